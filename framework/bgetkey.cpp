// Bare code box.
#include "framework/bgetkey.h"

namespace orlex::framework {

bgetkey::bgetkey(stdforms& form, QWidget* parent, const QString& name) : CodeBox(form, Kind::Bare, parent) {
    setObjectName(name);
}

}  // namespace orlex::framework
