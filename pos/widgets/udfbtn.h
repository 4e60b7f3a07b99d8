// The generic command button: a click runs the host procedure named after the button,
// its trimmed name followed by "_click"; a missing or failing procedure is reported.
#pragma once

#include <QPushButton>

namespace orlex::pos {

class udfbtn : public QPushButton {
    Q_OBJECT
public:
    udfbtn(QWidget* parent, const QString& name);
    void Click();
};

}  // namespace orlex::pos
