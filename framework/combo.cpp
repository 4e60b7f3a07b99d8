// Drop-down list.
#include "framework/combo.h"

namespace orlex::framework {

combo::combo(stdforms& form, QWidget* parent, const QString& name)
    : QComboBox(parent), FieldControl(form, this, EntryRule::EditStates) {
    setObjectName(name);
    connect(this, &QComboBox::activated, this, [this] { acceptField(); });
    applyEntryState();
}

db::Value combo::controlValue() const {
    const db::FieldDef* field = binding().field();
    if (field && field->type != db::FieldType::Character) return db::Value::numeric(currentIndex() + 1);
    return db::Value::character(currentText().toStdString());
}

void combo::showValue(const db::Value& value) {
    if (value.kind() == db::ValueKind::Character) {
        setCurrentIndex(findText(QString::fromStdString(value.text())));
    } else {
        setCurrentIndex(int(value.number().toLongLong()) - 1);
    }
}

}  // namespace orlex::framework
