// Plain text box.
#include "framework/stextbox.h"

namespace orlex::framework {

stextbox::stextbox(stdforms& form, QWidget* parent, const QString& name) : TextBox(form, Kind::Plain, parent) {
    setObjectName(name);
}

}  // namespace orlex::framework
