// The text box of the library's entry fields: its width counts Big5 bytes (a Chinese
// character takes two), an empty value is selected on entry so the first key replaces
// it, codes can be upper-cased as typed, and a numeric mask shows grouping and decimals.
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
    // The whole text is selected on entry, empty or not (date boxes: the first key
    // typed replaces the date shown).
    void setSelectAllOnEntry(bool on) { selectAllOnEntry_ = on; }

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
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void typed(const QString& text);
    int byteWidth_ = 0;
    bool upperCase_ = false;
    bool selectAllWhenEmpty_ = true;
    bool selectAllOnEntry_ = false;
    bool selectAfterClick_ = false;
    QString mask_;
};

}  // namespace orlex::framework
