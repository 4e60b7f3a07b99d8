// A slider with the entry field "目前刻度": while the form set is in edit state 1 or 3,
// moving the slider or changing its value copies the value into the field's box; in any
// other state the box is left as it is.
#pragma once

#include <QFrame>
#include <QSlider>

#include "framework/getkey.h"

namespace orlex::framework {

class getslider : public QFrame {
    Q_OBJECT
public:
    getslider(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Getslider1"));
    QSlider* Slider1;
    getkey* Getkey1;

private:
    void copyValue(int value);
    stdforms& form_;
};

}  // namespace orlex::framework
