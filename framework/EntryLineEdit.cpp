// Byte width, select-all on entry, upper case and the numeric mask of the entry box.
#include "framework/EntryLineEdit.h"

#include <QFocusEvent>
#include <cstdlib>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>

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
    // A click decides on its release, after it placed the caret.
    if (event->reason() == Qt::MouseFocusReason) {
        selectAfterClick_ = selectAllOnEntry_;
        return;
    }
    if (selectAllOnEntry_ || (selectAllWhenEmpty_ && valueEmpty())) selectAll();
}

bool EntryLineEdit::besideText(QPoint at) {
    // The press has put the caret at the character boundary nearest the click: a click
    // beside the text leaves it at an end, away from where the click landed.
    const int caret = cursorPosition();
    if (caret != 0 && caret != text().size()) return false;
    // After the end of a date there is nothing to type over.
    if (caret == text().size() && hasDateShape(text())) return true;
    const int slack = QFontMetrics(font()).averageCharWidth() / 2 + 1;
    return std::abs(at.x() - cursorRect().center().x()) > slack;
}

void EntryLineEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    clickedBesideText_ = event->button() == Qt::LeftButton && valueBox() && besideText(event->position().toPoint());
}

void EntryLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // Typing after a click on an empty value (a 0, a blank date) replaces it, however the
    // box got the focus; so does typing after a click beside an amount or a date, and
    // after the click that enters a box selected whole on entry.
    if ((selectsEmptyValue() && valueEmpty()) || ((clickedBesideText_ || selectAfterClick_) && !hasSelectedText()))
        selectAll();
    clickedBesideText_ = false;
    selectAfterClick_ = false;
}

bool EntryLineEdit::hasDateShape(const QString& value) const {
    if (value.size() != datePicture_.size()) return false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const bool separator = datePicture_.at(i) != QLatin1Char(' ');
        if (separator != (value.at(i) == datePicture_.at(i))) return false;
        if (!separator && value.at(i) != QLatin1Char(' ') && !value.at(i).isDigit()) return false;
    }
    return true;
}

bool EntryLineEdit::typeOverDate(const QString& typed) {
    if (datePicture_.isEmpty() || isReadOnly() || typed.size() != 1 || !typed.at(0).isPrint()) return false;
    const QString value = text();
    // A value selected whole is replaced by what is typed, in any shape the date takes.
    if (!hasDateShape(value) || (hasSelectedText() && selectedText().size() == value.size())) return false;
    const QChar ch = typed.at(0);
    qsizetype at = hasSelectedText() ? selectionStart() : cursorPosition();
    const auto separatorAt = [this](qsizetype i) { return i < datePicture_.size() && datePicture_.at(i) != QLatin1Char(' '); };
    if (ch.isDigit()) {
        while (separatorAt(at)) ++at;
        if (at >= value.size()) return true;  // the date is full: the key is refused
        setSelection(int(at), 1);
        insert(QString(ch));
        return true;
    }
    const qsizetype first = datePicture_.indexOf(QRegularExpression(QStringLiteral("[^ ]")));
    if (first < 0 || ch != datePicture_.at(first)) return true;  // a date takes digits and its separator
    // A separator typed right after one is taken as that one; else it moves past the next.
    if (at > 0 && separatorAt(at - 1)) return true;
    while (at < value.size() && !separatorAt(at)) ++at;
    if (at < value.size()) setCursorPosition(int(at + 1));
    return true;
}

void EntryLineEdit::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && typeOverDate(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryLineEdit::focusOutEvent(QFocusEvent* event) {
    if (numeric()) {
        if (const auto n = number()) setNumber(*n);
    }
    QLineEdit::focusOutEvent(event);
}

}  // namespace orlex::framework
