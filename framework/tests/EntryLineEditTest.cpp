// The entry box: Big5 byte width, numeric masks with grouping and decimals, selection of
// an empty value on entry and on a click, dates typed over in their shape.
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include "framework/EntryLineEdit.h"
#include "framework/tests/FormFixture.h"
#include "platform/text/NumberMask.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;

// Exercises the entry box through simulated focus changes, clicks and keystrokes in a real window
// holding the box and a plain line edit. The second field exists to take the focus away: leaving
// the box is what formats its value, and a click counts as an entry only when the focus was
// elsewhere. Tests therefore configure the box, set a value, focus the other field, enter the box,
// type, and then read the text. Numeric masks, date pictures and selection on entry are settings
// of the same box, so a test that alternates between them resets the ones it does not want.
class EntryLineEditTest : public FormFixture {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        box = new EntryLineEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        FormDriver::showActive(&window);
    }
    // A point on the last character of a right-aligned value.
    QPoint onTheLastDigit() const {
        QStyleOptionFrame frame;
        frame.initFrom(box);
        const int end = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).right() - 2;
        // A third of a digit in from the right edge lies in the right half of the last digit, so
        // the nearest caret position is the one after it.
        return {end - QFontMetrics(box->font()).horizontalAdvance(QLatin1Char('0')) / 3, box->height() / 2};
    }
    QWidget window;
    // Both fields are children of window, which deletes them.
    EntryLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(EntryLineEditTest, WidthCountsBig5Bytes) {
    // A Chinese character takes two bytes in Big5 and a Latin letter one: 台北A is 2 + 2 + 1 = 5,
    // which fills the box, so 市 and X are both refused.
    box->setByteWidth(5);
    FormDriver::focus(box);
    FormDriver::type(QStringLiteral("台北A市X"));
    EXPECT_EQ(box->text(), QStringLiteral("台北A"));
}

TEST_F(EntryLineEditTest, NumericMaskGroupsAndKeepsDecimals) {
    box->setNumericMask(QString::fromStdString(text::getpiccomma(9, 2)));
    // A scaled value with two decimals: 123450 stands for 1234.50, and setNumber shows it grouped
    // at once.
    box->setNumber(text::Decimal::fromScaled(123450, 2));
    EXPECT_EQ(box->text(), QStringLiteral("1,234.50"));
    FormDriver::focus(box);
    box->setText(QStringLiteral("98765.4"));
    // Grouping and the padding of decimals happen on leaving: 98765.4 becomes 98,765.40.
    FormDriver::focus(other);
    EXPECT_EQ(box->text(), QStringLiteral("98,765.40"));
    ASSERT_TRUE(box->number().has_value());
    EXPECT_EQ(*box->number(), text::Decimal::fromScaled(9876540, 2));
    FormDriver::focus(box);
    // A letter does not fit the mask. It must neither be inserted nor wipe out the amount.
    FormDriver::type(QStringLiteral("x"));
    EXPECT_EQ(box->text(), QStringLiteral("98,765.40"));
}

TEST_F(EntryLineEditTest, EmptyValueIsSelectedOnEntry) {
    box->setNumericMask(QString::fromStdString(text::getimk(8, "2")));
    for (int value : {0, 5}) {
        SCOPED_TRACE(value);
        box->setNumber(value);
        // The box keeps the focus from the previous round, and without this step the click would
        // not be an entry.
        FormDriver::focus(other);
        FormDriver::clickAt(box, onTheLastDigit());
        // The click lands on a digit in both rounds, so only the value decides: 0 is selected for
        // replacement, 5 is left with a caret.
        EXPECT_EQ(box->hasSelectedText(), value == 0);
    }
}

constexpr FormDriver::Entry kEntries[] = {FormDriver::Entry::Tab, FormDriver::Entry::Click,
                                          FormDriver::Entry::TabThenClick, FormDriver::Entry::TwoClicks};
// Three blanks for the year and two each for month and day, the same nine positions as 115.12.31.
const QString kBlankDate = QStringLiteral("   .  .  ");

TEST_F(EntryLineEditTest, AnEmptyValueIsReplacedHoweverTheBoxIsEntered) {
    struct Case {
        bool date;
        const char* typed;
        const char* shown;  // after leaving the box
    };
    for (const Case& c : {Case{false, "1200", "1200"}, Case{true, "115.12.31", "115.12.31"}, Case{true, "1151231", "1151231"}}) {
        for (FormDriver::Entry how : kEntries) {
            SCOPED_TRACE(std::string(c.typed) + ", " + FormDriver::entryName(how));
            // One box serves all twelve rounds, so each branch clears the mask or picture the
            // other one set before applying its own.
            if (c.date) {
                box->setNumericMask(QString());
                box->setDatePicture(kBlankDate);
                box->setSelectAllOnEntry(true);
                box->setText(kBlankDate);
            } else {
                box->setDatePicture(QString());
                box->setSelectAllOnEntry(false);
                box->setNumericMask(QStringLiteral("99999999"));
                box->setNumber(0);
            }
            FormDriver::focus(other);
            FormDriver::enter(box, how);
            // The keystrokes that follow are only meaningful if the entry gave the box the focus.
            ASSERT_EQ(FormDriver::focused(), box);
            FormDriver::type(QString::fromLatin1(c.typed));
            FormDriver::press(Qt::Key_Tab);
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        }
    }
}

TEST_F(EntryLineEditTest, AClickOnAnAmountEditsWhereItLandsAndBesideItReplacesIt) {
    // The width leaves empty space beside the right-aligned digits, which the click in the middle
    // needs to hit.
    box->setMinimumWidth(240);
    box->setNumericMask(QStringLiteral("99999999"));
    for (FormDriver::Entry how : kEntries) {
        SCOPED_TRACE(FormDriver::entryName(how));
        box->setNumber(12000);
        FormDriver::focus(other);
        FormDriver::enter(box, how);  // the middle of a wide box: beside the digits
        FormDriver::type(QStringLiteral("5"));
        FormDriver::press(Qt::Key_Tab);
        // Each way of entering has the whole amount replaced: 12000 becomes 5, not 120005.
        EXPECT_EQ(box->text(), QStringLiteral("5"));
    }
    box->setNumber(12000);
    FormDriver::focus(other);
    FormDriver::clickAt(box, onTheLastDigit());
    FormDriver::type(QStringLiteral("5"));
    FormDriver::press(Qt::Key_Tab);
    EXPECT_EQ(box->text(), QStringLiteral("120005")) << "the caret stood after the last digit";
}

TEST_F(EntryLineEditTest, ADateTypedAtTheCaretKeepsItsShape) {
    box->setDatePicture(kBlankDate);
    box->setSelectAllOnEntry(true);
    // Three pixels inside the left edge, on the first digit of the year; the caret goes in front
    // of it.
    const QPoint firstDigit(box->contentsRect().left() + 3, box->height() / 2);
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Digits overwrite in place and step over the dots: 11512 typed on 113.01.12 fills year and
    // month and leaves the day, giving 115.12.12. In x1-1/5 the letter, dash and slash are
    // ignored, so only 115 is written. Digits beyond the eighth position of the date, such as the
    // trailing 9999, are dropped.
    for (const Case& c : {Case{"1151231", "115.12.31"}, Case{"115.12.31", "115.12.31"}, Case{"11512", "115.12.12"},
                          Case{"x1-1/5", "115.01.12"}, Case{"11512319999", "115.12.31"}}) {
        SCOPED_TRACE(c.typed);
        box->setText(QStringLiteral("113.01.12"));
        FormDriver::focus(other);
        FormDriver::clickAt(box, firstDigit);
        ASSERT_EQ(FormDriver::focused(), box);
        EXPECT_EQ(box->selectedText(), box->text()) << "entered, the date is selected whole";
        // The first click entered the box and selected the date; a second one is needed to type at
        // a caret.
        FormDriver::clickAt(box, firstDigit);
        ASSERT_FALSE(box->hasSelectedText()) << "a click in the box places the caret";
        FormDriver::type(QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
    }
    // A separator typed moves past the next one: the month is typed after the year's end.
    box->setText(QStringLiteral("113.01.12"));
    // The box still has the focus from the last round, so this single click places the caret
    // without selecting.
    FormDriver::clickAt(box, firstDigit);
    // The 1 overwrites the first digit of the year, the dot jumps to the month and 05 replaces 01;
    // the remaining 13 of the year is kept.
    FormDriver::type(QStringLiteral("1.05"));
    EXPECT_EQ(box->text(), QStringLiteral("113.05.12"));
}

}  // namespace
}  // namespace orlex::framework::testing
