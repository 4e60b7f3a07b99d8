// Plain command button.
#include "framework/scmdbtn.h"

#include "platform/ui/forms/KeyMap.h"

namespace orlex::framework {

// Converts the designed caption's access-key mark for Qt and sets the object name by which
// stdforms::member finds controls.
scmdbtn::scmdbtn(QWidget* parent, const QString& name, const QString& designedCaption)
    : QPushButton(ui::KeyMap::accessKeyCaption(designedCaption), parent) {
    setObjectName(name);
}

}  // namespace orlex::framework
