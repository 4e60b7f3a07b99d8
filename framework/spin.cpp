// Spinner.
#include "framework/spin.h"

#include <QLineEdit>

namespace orlex::framework {

// Watches its inner line edit, runs acceptField when Qt reports the editing finished, and applies
// the entry state last.
spin::spin(stdforms& form, QWidget* parent, const QString& name)
    : QSpinBox(parent), FieldControl(form, this, EntryRule::EditStates) {
    setObjectName(name);
    watch(lineEdit());
    connect(this, &QSpinBox::editingFinished, this, [this] { acceptField(); });
    applyEntryState();
}

}  // namespace orlex::framework
