// The help-topic search: the two criteria exclude each other, a topic is a literal,
// case-sensitive substring, a number is the answer as typed, and an empty result's quit
// hands back ten blanks.
#include <gtest/gtest.h>

#include "data/Seed.h"
#include "framework/testing/ContainerFormFixture.h"
#include "maintenance/forms/helpsfmt.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::maintenance {
namespace {

using ui::testing::FormDriver;

// Each test builds a free table of four topics, opens the real search window and drives it with
// focus, typing and clicks. A scripted answer in dialogs stands in for the user's choice in the
// pick list, and its callback reads the rows the search produced. What found() and releasing()
// return afterwards is the outcome being checked.
class HelpSearchTest : public framework::testing::ContainerFormFixture {
protected:
    HelpSearchTest() {
        db::Cursor* topics = session.createFreeTable((dir.path() + QStringLiteral("/helpkv.db")).toStdString(),
                                                     data::helpTopicTable(), "helpfill");
        EXPECT_NE(topics, nullptr);
        // The topics are picked to tell kinds of matching apart: a wildcard reading of "%" would
        // list all four rows instead of H02, and a search that ignores case would list H04 beside
        // H03 for "abc".
        for (const auto& [no, topic] : std::vector<std::pair<const char*, const char*>>{
                 {"H01", "資產增加"}, {"H02", "折舊 100%"}, {"H03", "Report abc"}, {"H04", "report ABC"}}) {
            EXPECT_TRUE(topics->appendBlank().ok());
            EXPECT_TRUE(topics->replace("helpno", c(no)).ok());
            EXPECT_TRUE(topics->replace("topic", c(topic)).ok());
        }
        EXPECT_TRUE(topics->tableUpdate().ok());
        session.close("helpfill");
    }
    std::unique_ptr<helpsfmt> open() {
        auto window = std::make_unique<helpsfmt>(environment);
        window->start();
        FormDriver::showActive(window->form1());
        return window;
    }
    // Reads whichever alias is selected at the moment of the call, so it must run while the search
    // result is current. The walk leaves that cursor at its end.
    QStringList listed() {
        QStringList numbers;
        db::Cursor* rows = session.cursor(session.selectedAlias());
        for (rows->goTop(); !rows->eof(); rows->skip()) numbers << QString::fromStdString(rows->value("helpno").text());
        return numbers;
    }
};

TEST_F(HelpSearchTest, NumberAndTopicExcludeEachOther) {
    auto window = open();
    EXPECT_EQ(window->form1()->windowTitle(), QStringLiteral("寇梵操作說明查詢視窗"));
    FormDriver::focus(window->Helpno->Text1);
    FormDriver::type(QStringLiteral("H"));
    EXPECT_FALSE(window->Topic->Text1->isEnabled());
    FormDriver::press(Qt::Key_Backspace);
    EXPECT_TRUE(window->Topic->Text1->isEnabled());
    FormDriver::focus(window->Topic->Text1);
    FormDriver::type(QStringLiteral("abc"));
    EXPECT_FALSE(window->Helpno->Text1->isEnabled());
    // Three letters need three Backspaces, since the other box is expected back once this one is
    // empty.
    FormDriver::press(Qt::Key_Backspace);
    FormDriver::press(Qt::Key_Backspace);
    FormDriver::press(Qt::Key_Backspace);
    EXPECT_TRUE(window->Helpno->Text1->isEnabled());
}

TEST_F(HelpSearchTest, TopicIsALiteralCaseSensitiveSubstring) {
    struct Case {
        const char* typed;
        std::vector<const char*> listed;
        const char* answer;
    };
    // " 增加 " must find 資產增加, which has no blank before 增加, so the typed text has to be trimmed
    // before matching. Answers are ten characters wide: "H02" plus seven blanks.
    const Case cases[] = {{"%", {"H02"}, "H02       "}, {"abc", {"H03"}, "H03       "}, {" 增加 ", {"H01"}, "H01       "},
                          {"zzz", {}, "          "}};
    for (const Case& k : cases) {
        auto window = open();
        window->Topic->Text1->setText(QString::fromUtf8(k.typed));
        QStringList seen;
        // The pick is scripted before the click because the click itself runs the search and the
        // pick; the callback is the point where the rows can be read.
        dialogs.expectPick(QStringLiteral("lookhelp"), QString::fromUtf8(k.answer),
                           [&](const ui::PickRequest&) { seen = listed(); });
        FormDriver::click(window->Okbtn);
        QStringList expected;
        for (const char* no : k.listed) expected << QString::fromUtf8(no);
        EXPECT_EQ(seen, expected) << k.typed;
        EXPECT_EQ(window->found(), QString::fromUtf8(k.answer));
        EXPECT_TRUE(window->releasing());
    }
    EXPECT_EQ(lookhelp().cancelKey, QString(10, QLatin1Char(' '))) << "an empty result's quit hands back ten blanks";
}

TEST_F(HelpSearchTest, NumberIsTheAnswerAndBothBlankSearchNothing) {
    {
        auto window = open();
        window->Helpno->Text1->setText(QStringLiteral("H04"));
        FormDriver::click(window->Okbtn);
        EXPECT_EQ(window->found(), QStringLiteral("H04       "));
    }
    // With both boxes blank no pick is scripted, and found() is an empty string, not the ten
    // blanks that a search without hits returns.
    auto window = open();
    FormDriver::click(window->Okbtn);
    EXPECT_TRUE(window->found().isEmpty());
    EXPECT_TRUE(window->releasing());
}

}  // namespace
}  // namespace orlex::maintenance
