// The events of an input control that the library handles itself: the key map, keys
// and clicks refused by the entry test, the edit menu and the double click.
#pragma once

#include <QObject>

namespace orlex::framework {

class FieldControl;

class FieldEventFilter : public QObject {
    Q_OBJECT
public:
    FieldEventFilter(FieldControl& control, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QObject* watched, QEvent* event);
    FieldControl& control_;
};

}  // namespace orlex::framework
