// The text box of the library's entry fields: its width counts Big5 bytes (a Chinese
// character takes two), an empty value is selected on entry and on every click so the
// first key replaces it, codes can be upper-cased as typed, a numeric mask shows grouping
// and decimals, and a date box keeps its separators where they stand.
#pragma once

#include <QLineEdit>
#include <optional>

#include "platform/text/Decimal.h"

namespace orlex::framework {

class EntryLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryLineEdit(QWidget* parent = nullptr);

    // 0: no limit. Typing or pasting past the width is refused.
    void setByteWidth(int bytes);
    int byteWidth() const { return byteWidth_; }
    // Typed letters become upper case, the caret staying where it was; values the
    // program puts in are left alone.
    void setUpperCaseTyping(bool on) { upperCase_ = on; }
    void setSelectAllWhenEmpty(bool on) { selectAllWhenEmpty_ = on; }
    // The whole text is selected on entry, by a key or a click, empty or not (date boxes:
    // the first key typed replaces the date shown; a later click places the caret).
    void setSelectAllOnEntry(bool on) { selectAllOnEntry_ = on; }
    // A date box: `blankPicture` is the empty date as shown ("   .  .  "). While the text
    // has that shape, a digit typed replaces the one at the caret and a separator typed
    // moves past the next separator, so an edited date keeps its shape.
    void setDatePicture(const QString& blankPicture) { datePicture_ = blankPicture; }

    // A numeric mask of getimk or getpiccomma: the box holds a number shown through it.
    void setNumericMask(const QString& mask);
    const QString& numericMask() const { return mask_; }
    bool numeric() const { return !mask_.isEmpty(); }
    void setNumber(const text::Decimal& number);
    // nullopt when the text is not a number that fits the mask.
    std::optional<text::Decimal> number() const;

    // True when the value counts as empty: blanks, a zero number, a blank date picture.
    bool valueEmpty() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void typed(const QString& text);
    bool selectsEmptyValue() const { return selectAllWhenEmpty_ || selectAllOnEntry_; }
    // An amount or a date: a click beside its text, not on it, selects the value whole.
    bool valueBox() const { return numeric() || !datePicture_.isEmpty(); }
    bool besideText(QPoint at);
    bool hasDateShape(const QString& text) const;
    bool typeOverDate(const QString& typed);
    int byteWidth_ = 0;
    bool upperCase_ = false;
    bool selectAllWhenEmpty_ = true;
    bool selectAllOnEntry_ = false;
    bool clickedBesideText_ = false;
    bool selectAfterClick_ = false;
    QString mask_;
    QString datePicture_;
};

}  // namespace orlex::framework
