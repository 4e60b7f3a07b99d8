// The plain text box of query, print and selection windows and of the value range.
#pragma once

#include "framework/TextBox.h"

namespace orlex::framework {

class stextbox : public TextBox {
    Q_OBJECT
public:
    stextbox(stdforms& form, QWidget* parent, const QString& name);
};

}  // namespace orlex::framework
