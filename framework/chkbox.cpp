// Check box.
#include "framework/chkbox.h"

namespace orlex::framework {

chkbox::chkbox(stdforms& form, QWidget* parent, const QString& name, const QString& caption)
    : QCheckBox(caption, parent), FieldControl(form, this, EntryRule::EditStates) {
    setObjectName(name);
    connect(this, &QCheckBox::toggled, this, [this] { acceptField(); });
    applyEntryState();
}

}  // namespace orlex::framework
