// Memo box.
#include "framework/textget.h"

#include "framework/PhrasePicker.h"
#include "framework/stdforms.h"

namespace orlex::framework {

// The mouse events of a plain text edit arrive at its viewport, so that is watched as well as the
// box itself. Tab moves on to the next control instead of entering a tab character.
textget::textget(stdforms& form, QWidget* parent, const QString& name)
    : QPlainTextEdit(parent), FieldControl(form, this, EntryRule::EditStates) {
    setObjectName(name);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    watch(viewport());
    applyEntryState();
}

// The picker gets the field's width only for a character field; a memo or unbound box passes 0.
// Without a result the text stays as it is, and the focus returns to the box either way.
void textget::doubleClicked() {
    if (!penablephrase) return;
    const QString shared = formSet().english() ? QStringLiteral("Common") : QStringLiteral("共用片語");
    const db::FieldDef* field = binding().field();
    const int width = field && field->type == db::FieldType::Character ? field->width : 0;
    PhraseRequest request{toPlainText(), pphrasefilter, shared, plookform, pshowrow, pshowcol, width};
    if (const auto joined = PhrasePicker::run(formSet(), request)) setPlainText(*joined);
    setFocus(Qt::OtherFocusReason);
}

// The value type follows the bound field; without a field it is a memo.
db::Value textget::controlValue() const {
    const db::FieldDef* field = binding().field();
    const std::string value = toPlainText().toStdString();
    return field && field->type == db::FieldType::Character ? db::Value::character(value) : db::Value::memo(value);
}

void textget::showValue(const db::Value& value) { setPlainText(QString::fromStdString(value.text())); }

// Read-only still lets the user scroll and select the text. The base class has to be told as well.
void textget::setEnterable(bool enterable) {
    setReadOnly(!enterable);
    FieldControl::setEnterable(enterable);
}

}  // namespace orlex::framework
