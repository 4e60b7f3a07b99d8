// Strict date entry.
#include "framework/editing/StrictDateBox.h"

#include "framework/stdforms.h"

namespace orlex::framework {

// Ties a text box to the form set's date format: the text is parsed with it, and the field check
// refuses what does not parse.
StrictDateBox::StrictDateBox(stdforms& form, QWidget* parent, const QString& name) : stextbox(form, parent, name) {
    setSelectAllOnEntry(true);
    setDatePicture(QString::fromStdString(text::dtoc(text::Date(), formSet().dateFormat())));
}

std::optional<text::Date> StrictDateBox::date() const {
    if (text().trimmed().isEmpty()) return text::Date();
    return text::parseEnteredDate(text().trimmed().toStdString(), formSet().dateFormat());
}

bool StrictDateBox::check() {
    // An empty box yields the empty date, which still counts as a value here, so only unparsable
    // text gets the message.
    if (date()) return stextbox::check();
    formSet().showFieldMessage(QStringLiteral("日期格式不正確"), QStringLiteral("Invalid date"));
    return false;
}

}  // namespace orlex::framework
