// Byte width, select-all on entry, upper case and the numeric mask of the entry box.
#include "framework/EntryLineEdit.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include "framework/Big5WidthValidator.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"

namespace orlex::framework {

EntryLineEdit::EntryLineEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, &EntryLineEdit::typed);
}

void EntryLineEdit::setByteWidth(int bytes) {
    byteWidth_ = bytes;
    delete validator();
    setValidator(new Big5WidthValidator(byteWidth_, mask_, this));
}

void EntryLineEdit::setNumericMask(const QString& mask) {
    mask_ = mask;
    setAlignment(Qt::AlignRight);
    setByteWidth(int(mask.size()));
    setNumber(number().value_or(0));
}

void EntryLineEdit::setNumber(const text::Decimal& n) {
    setText(QString::fromStdString(text::alltrim(text::formatMask(n, mask_.toStdString()))));
}

std::optional<text::Decimal> EntryLineEdit::number() const {
    return text::parseMask(text().toStdString(), mask_.toStdString());
}

bool EntryLineEdit::valueEmpty() const {
    if (numeric()) {
        const auto n = number();
        return n && n->isZero();
    }
    for (QChar c : text()) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('/') && c != QLatin1Char('.')) return false;
    }
    return true;
}

void EntryLineEdit::typed(const QString& value) {
    if (!upperCase_) return;
    const QString upper = value.toUpper();
    if (upper == value) return;
    const int caret = cursorPosition();
    setText(upper);
    setCursorPosition(caret);
}

void EntryLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!selectAllOnEntry_ && (!selectAllWhenEmpty_ || !valueEmpty())) return;
    // A click places the caret after the focus arrived; select once the click is done.
    selectAfterClick_ = event->reason() == Qt::MouseFocusReason;
    selectAll();
}

void EntryLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectAfterClick_ && !hasSelectedText()) selectAll();
    selectAfterClick_ = false;
}

void EntryLineEdit::focusOutEvent(QFocusEvent* event) {
    if (numeric()) {
        if (const auto n = number()) setNumber(*n);
    }
    QLineEdit::focusOutEvent(event);
}

}  // namespace orlex::framework
