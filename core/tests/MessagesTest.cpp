// The message call: kinds, buttons, titles, Esc answers, nchoice and the status window.
#include "core/tests/CoreFixture.h"

namespace orlex::core::testing {
namespace {

using ui::MessageButton;
using ui::MessageIcon;
using B = MessageButton;

// Checks how one message string is turned into a box, a status text or nothing. The first letter
// picks the kind and the rest is the text; the scripted service records the request and plays the
// user's answer. Expected boxes are registered before the call, and the answer comes back both as
// the return value and in state.nchoice. Status kinds answer 0 and go to a separate list, so a
// test can tell which way a text went.
class MessagesTest : public CoreFixture {};

// One row per box kind. escapeAnswer is what Esc has to count as: 1 for a lone Ok, 2 where there
// is a Cancel button, 0 for Yes/No and for Abort/Retry/Ignore.
struct KindCase {
    const char* text;
    char kind;
    MessageIcon icon;
    const char* title;
    QList<MessageButton> buttons;
    int escapeAnswer;
};

TEST_F(MessagesTest, EveryBoxKindOffersItsButtonsAndReturnsEachAnswer) {
    const KindCase cases[] = {
        {"S 查無資料", 'S', MessageIcon::Information, "訊息視窗", {B::Ok}, 1},
        {"W停止", 'W', MessageIcon::Stop, "警示視窗", {B::Ok}, 1},
        {"x確定?", 'X', MessageIcon::Stop, "警示視窗", {B::Ok, B::Cancel}, 2},
        {"y確定刪除本筆資料", 'Y', MessageIcon::Question, "選擇視窗", {B::Yes, B::No}, 0},
        {"Z存檔?", 'Z', MessageIcon::Question, "選擇視窗", {B::Yes, B::No, B::Cancel}, 2},
        {"R重試?", 'R', MessageIcon::Question, "訊息視窗", {B::Retry, B::Cancel}, 2},
        {"I中止?", 'I', MessageIcon::Question, "訊息視窗", {B::Abort, B::Retry, B::Ignore}, 0},
    };
    for (const KindCase& c : cases) {
        // Every button of the box is pressed once, so each possible answer is seen to come through
        // unchanged.
        for (MessageButton pressed : c.buttons) {
            const QString text = QString::fromUtf8(c.text);
            script.expect(QLatin1Char(c.kind), QString(), int(pressed));
            // Cleared so that an answer left from the round before cannot satisfy the nchoice
            // check.
            state.nchoice = 0;
            EXPECT_EQ(messages.msgbox(text), int(pressed)) << c.text;
            EXPECT_EQ(state.nchoice, int(pressed));
            const ui::MessageRequest& shown = script.messages().last().request;
            EXPECT_EQ(shown.kind, QLatin1Char(c.kind));
            // The kind letter is cut off and the rest trimmed: "S 查無資料" shows "查無資料". A small
            // letter works too: "x確定?" is reported as kind X.
            EXPECT_EQ(shown.text, text.mid(1).trimmed());
            EXPECT_EQ(shown.title, QString::fromUtf8(c.title));
            EXPECT_EQ(shown.icon, c.icon);
            EXPECT_EQ(shown.buttons, c.buttons);
            EXPECT_EQ(shown.escapeAnswer, c.escapeAnswer);
        }
    }
}

TEST_F(MessagesTest, EnglishTitlesAndAnEmptyInformationBox) {
    // The '!' at zero-based index 96 of mark string "0" switches the box titles to English.
    state.marks.setString(QStringLiteral("0"), QString(96, QLatin1Char('0')) + QStringLiteral("!"));
    // The second argument is a pattern for the text. "^$" matches empty text, because a lone "S"
    // must still open a box.
    script.expect(QLatin1Char('Y'), QStringLiteral("Delete"), 6).expect(QLatin1Char('S'), QStringLiteral("^$"), 1);
    EXPECT_EQ(messages.msgbox(QStringLiteral("YDelete?")), 6);
    EXPECT_EQ(script.messages().last().request.title, QStringLiteral("Message window"));
    EXPECT_EQ(messages.msgbox(QStringLiteral("S")), 1);
}

TEST_F(MessagesTest, StatusKindsAndTextsWithoutAKindLetter) {
    // Set to a leftover answer first, to show that a status text resets nchoice to 0.
    state.nchoice = 6;
    EXPECT_EQ(messages.msgbox(QStringLiteral("C圖表整理完成         ")), 0);
    EXPECT_EQ(state.nchoice, 0);
    EXPECT_EQ(messages.msgbox(QStringLiteral("D第一行\r第二行")), 0);
    // Empty text, text without a kind letter and the unknown letter Q show nothing and answer 0;
    // the count of two status texts below comes from C and D alone.
    for (const QString& text : {QString(), QStringLiteral("查無資料"), QStringLiteral("Q未知")}) {
        EXPECT_EQ(messages.msgbox(text), 0) << text.toStdString();
    }
    ASSERT_EQ(script.statusTexts().size(), 2);
    EXPECT_EQ(script.statusTexts()[0].text, QStringLiteral("圖表整理完成"));
    EXPECT_EQ(script.statusTexts()[0].wait, ui::StatusWait::GoOn);
    // Trimming touches the ends; the line break inside the text stays.
    EXPECT_EQ(script.statusTexts()[1].text, QStringLiteral("第一行\r第二行"));
    EXPECT_EQ(script.statusTexts()[1].wait, ui::StatusWait::UntilKey);
    EXPECT_TRUE(script.messages().isEmpty());
}

TEST_F(MessagesTest, BellboxPlaysTheFile) {
    messages.bellbox(QStringLiteral("ring.wav"));
    EXPECT_EQ(script.sounds(), QStringList{QStringLiteral("ring.wav")});
}

}  // namespace
}  // namespace orlex::core::testing
