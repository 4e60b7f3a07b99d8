// The help window over a help table built in the working folder: the rows listed by
// number at the asked topic, and the message when there is no help to show.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QTableWidget>
#include <QTextBrowser>

#include "platform/db/DataSession.h"
#include "shell/desktop/DesktopHelpTopics.h"
#include "shell/tests/ShellFixture.h"

namespace orlex::shell {
namespace {

// Exercises DesktopHelpTopics against a real table file rather than a stub. Each test writes the
// file through a session of its own, then calls showTopic, which either reports through the
// message object or opens the help window. The window is modal, so the test reads its widgets from
// a callback given to setModalRun and copies what it sees into locals that are checked after the
// call returns. Message expectations are set before the call that should raise them.
class HelpTopicsTest : public testing::ShellFixture {
protected:
    struct Row {
        const char* number;
        const char* topic;
        const char* text;
    };
    // The session lives only inside this helper, so the rows have to be in the file when it
    // returns. A failed ASSERT leaves this helper alone, not the test that called it.
    void writeHelpTable(const std::vector<Row>& rows) {
        db::DataSession session;
        const db::TableDef def{"HELPKV", {db::FieldDef::C("helpno", 10), db::FieldDef::C("topic", 40), db::FieldDef::M("helptext")}, {}};
        const std::string file = QDir(dir.path()).filePath(QStringLiteral("helpkv.db")).toStdString();
        db::Cursor* c = session.createFreeTable(file, def, "helpkv");
        ASSERT_NE(c, nullptr);
        for (const Row& row : rows) {
            ASSERT_TRUE(c->appendBlank().ok());
            ASSERT_TRUE(c->replace("helpno", db::Value::character(row.number)).ok());
            ASSERT_TRUE(c->replace("topic", db::Value::character(row.topic)).ok());
            ASSERT_TRUE(c->replace("helptext", db::Value::memo(row.text)).ok());
        }
        ASSERT_TRUE(c->tableUpdate().ok());
    }

    DesktopHelpTopics help{state, msg, nullptr};
};

TEST_F(HelpTopicsTest, NoTableOrNoRowsSaysThereIsNoHelp) {
    messages.expect(QLatin1Char('S'), QStringLiteral("^無說明資料$"), 1);
    help.showTopic(QStringLiteral("CH07"));
    // The same message is expected from two different states: first with no file written by this
    // test, now with a table that has its columns but no rows.
    writeHelpTable({});
    messages.expect(QLatin1Char('S'), QStringLiteral("^無說明資料$"), 1);
    help.showTopic(QStringLiteral("CH07"));
}

TEST_F(HelpTopicsTest, ListsTheTopicsByNumberAndShowsTheAskedOnesText) {
    writeHelpTable({{"CH07", "公告欄", "公告欄的操作:\n按新增輸入公告。"}, {"CH01", "基本資料", ""}, {"CH03", "異動作業", "異動"}});
    QStringList shown;
    int current = -1;
    QStringList texts;
    help.setModalRun([&](QDialog& window) {
        auto* list = window.findChild<QTableWidget*>(QStringLiteral("topics"));
        auto* text = window.findChild<QTextBrowser*>(QStringLiteral("text"));
        // These asserts end the callback only; the expectations after showTopic still run and then
        // fail on the unfilled locals.
        ASSERT_NE(list, nullptr);
        ASSERT_NE(text, nullptr);
        for (int row = 0; row < list->rowCount(); ++row)
            shown << list->item(row, 0)->text() + QLatin1Char(' ') + list->item(row, 1)->text();
        current = list->currentRow();
        texts << text->toPlainText();
        list->setCurrentCell(0, 0);  // another topic: its text, or the note that it has none
        texts << text->toPlainText();
    });
    help.showTopic(QStringLiteral("CH07"));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("CH01 基本資料"), QStringLiteral("CH03 異動作業"),
                                  QStringLiteral("CH07 公告欄")}));
    // CH07 was written first but sorts last of the three, so its row is 2, counting from 0.
    EXPECT_EQ(current, 2);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("公告欄的操作:\n按新增輸入公告。"), QStringLiteral("基本資料\n\n本主題尚無說明內容")}));

    help.showTopic(QStringLiteral("異動作業"));  // a form's caption finds its topic by title
    // The callback has run a second time and appended to shown and texts again, so only current,
    // which it overwrites, can be compared here.
    EXPECT_EQ(current, 1);
}

}  // namespace
}  // namespace orlex::shell
