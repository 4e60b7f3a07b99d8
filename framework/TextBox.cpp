// Value, check and pickers of the free-value text box.
#include "framework/TextBox.h"

#include "framework/PhrasePicker.h"
#include "framework/SpreadsheetOpener.h"
#include "framework/stdforms.h"
#include "platform/text/NumberMask.h"
#include "platform/ui/forms/DialogServices.h"

namespace orlex::framework {

TextBox::TextBox(stdforms& form, Kind kind, QWidget* parent)
    : EntryLineEdit(parent), FieldControl(form, this, EntryRule::EditStates), kind_(kind) {
    applyEntryState();
}

QString TextBox::phraseGroup() const {
    if (kind_ == Kind::Labelled) return captionGroup ? captionGroup() : QStringLiteral("欄位說明");
    return pselectcap;
}

void TextBox::sourceBound() {
    const db::FieldDef* field = binding().field();
    if (!field) return;
    if (field->type == db::FieldType::Character) setByteWidth(field->width);
    setSelectAllOnEntry(field->type == db::FieldType::Date);
    if (field->type == db::FieldType::Date) setDatePicture(QString::fromStdString(text::dtoc(text::Date(), formSet().dateFormat())));
    if (field->type == db::FieldType::Numeric && !numeric()) {
        setNumericMask(QString::fromStdString(text::getimk(field->width, std::to_string(field->decimals))));
    }
}

db::Value TextBox::controlValue() const {
    const db::FieldDef* field = binding().field();
    if (!field) return db::Value::character(text().toStdString());
    if (numeric()) return db::Value::numeric(number().value_or(0));
    return FieldBinding::parseText(text(), *field, formSet().dateFormat()).value_or(db::Value());
}

void TextBox::showValue(const db::Value& value) {
    if (numeric()) {
        setNumber(value.number());
    } else {
        setText(FieldBinding::displayText(value, formSet().dateFormat()));
    }
}

bool TextBox::check() {
    const db::FieldDef* field = binding().field();
    const bool valid = numeric() ? number().has_value()
                                 : (!field || FieldBinding::parseText(text(), *field, formSet().dateFormat()).has_value());
    if (!valid) formSet().showFieldMessage(QStringLiteral("資料格式不正確"), QStringLiteral("Invalid value"));
    return valid;
}

void TextBox::setEnterable(bool enterable) {
    setReadOnly(!enterable);
    FieldControl::setEnterable(enterable);
}

void TextBox::doubleClicked() {
    if (penablephrase) {
        pickPhrase();
    } else if (penablecalendar) {
        pickDate();
    } else if (kind_ == Kind::Labelled && penablephoto) {
        pickPhoto();
    } else if (kind_ == Kind::Labelled && penableexcel) {
        pickSpreadsheet();
    } else {
        return;
    }
    setFocus(Qt::OtherFocusReason);
}

void TextBox::pickPhrase() {
    const bool englishShared = kind_ == Kind::Plain && formSet().english();
    PhraseRequest request{text(), phraseGroup(), englishShared ? QStringLiteral("Common") : QStringLiteral("共用片語"),
                          plookform, pshowrow, pshowcol, byteWidth()};
    if (const auto joined = PhrasePicker::run(formSet(), request)) setText(*joined);
}

void TextBox::pickDate() {
    const auto* dialogs = formSet().environment().ui.dialogs;
    if (!dialogs || !dialogs->calendar) return;
    db::DataSession& session = formSet().session();
    const std::string alias = session.selectedAlias();
    const auto current = text::parseDate(text().toStdString(), formSet().dateFormat());
    QDate start;
    if (current && !current->isEmpty()) start = QDate(current->year(), current->month(), current->day());
    const QDate picked = dialogs->calendar->pickDate(start);
    if (!alias.empty()) session.select(alias);
    if (!picked.isValid()) return;
    if (const auto date = text::Date::make(picked.year(), picked.month(), picked.day())) {
        setText(QString::fromStdString(text::dtoc(*date, formSet().dateFormat())));
    }
}

QString TextBox::pathOrDialog() {
    const QString start = text().trimmed();
    if (!start.isEmpty()) return start;
    const auto* dialogs = formSet().environment().ui.dialogs;
    if (!dialogs || !dialogs->files) return {};
    return dialogs->files->openFile(QString(), QStringLiteral("*"));
}

void TextBox::pickPhoto() {
    const auto* dialogs = formSet().environment().ui.dialogs;
    if (!dialogs || !dialogs->picks) return;
    const QString start = pathOrDialog();
    db::DataSession& session = formSet().session();
    const std::string alias = session.selectedAlias();
    const QString result = dialogs->picks->pick({pphotoform, start, pshowrow, pshowcol, &formSet(), {pphotostype}});
    if (!alias.empty()) session.select(alias);
    if (result.trimmed() != ui::noShow()) setText(result);
}

void TextBox::pickSpreadsheet() {
    const QString path = pathOrDialog();
    if (!path.isEmpty() && formSet().environment().spreadsheets) formSet().environment().spreadsheets->open(path);
    setText(path);
}

}  // namespace orlex::framework
