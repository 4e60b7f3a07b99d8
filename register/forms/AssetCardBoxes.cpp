// The asset card's own controls.
#include "register/forms/AssetCardBoxes.h"

namespace orlex::assets {

ShownBox::ShownBox(framework::stdforms& form, QWidget* parent, const QString& name, Show show)
    : QLineEdit(parent), FieldControl(form, this, framework::EntryRule::Always), show_(std::move(show)) {
    setObjectName(name);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}

void ShownBox::showValue(const db::Value& value) {
    // Keeps the value itself, not its display text, because controlValue hands it back to the
    // bound field.
    shown_ = value;
    setText(show_(value));
    setCursorPosition(0);
}

void CodeCombo::setRows(const QList<QPair<QString, QString>>& rows) {
    clear();
    // The blank row must stay first: showValue falls back to index 0 for a code that no row has.
    addItem(QString(), QString());
    for (const auto& [code, name] : rows) addItem(code + QLatin1Char(' ') + name, code);
}

db::Value CodeCombo::controlValue() const { return db::Value::character(currentData().toString().toStdString()); }

void CodeCombo::showValue(const db::Value& value) {
    // The bound code is trimmed before the search, so the codes given to setRows must carry no
    // padding.
    const int at = findData(QString::fromStdString(value.text()).trimmed());
    setCurrentIndex(at < 0 ? 0 : at);
}

}  // namespace orlex::assets
