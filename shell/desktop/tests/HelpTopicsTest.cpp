// The help window over a help table built in the working folder: the rows listed by
// number at the asked topic, and the message when there is no help to show.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QTableWidget>

#include "platform/db/DataSession.h"
#include "shell/desktop/DesktopHelpTopics.h"
#include "shell/tests/ShellFixture.h"

namespace orlex::shell {
namespace {

class HelpTopicsTest : public testing::ShellFixture {
protected:
    void writeHelpTable(const std::vector<std::pair<const char*, const char*>>& rows) {
        db::DataSession session;
        const db::TableDef def{"HELPKV", {db::FieldDef::C("helpno", 10), db::FieldDef::C("topic", 40)}, {}};
        const std::string file = QDir(dir.path()).filePath(QStringLiteral("helpkv.db")).toStdString();
        db::Cursor* c = session.createFreeTable(file, def, "helpkv");
        ASSERT_NE(c, nullptr);
        for (const auto& [number, topic] : rows) {
            ASSERT_TRUE(c->appendBlank().ok());
            ASSERT_TRUE(c->replace("helpno", db::Value::character(number)).ok());
            ASSERT_TRUE(c->replace("topic", db::Value::character(topic)).ok());
        }
        ASSERT_TRUE(c->tableUpdate().ok());
    }

    DesktopHelpTopics help{state, msg, nullptr};
};

TEST_F(HelpTopicsTest, NoTableOrNoRowsSaysThereIsNoHelp) {
    messages.expect(QLatin1Char('S'), QStringLiteral("^無說明資料$"), 1);
    help.showTopic(QStringLiteral("CH07"));
    writeHelpTable({});
    messages.expect(QLatin1Char('S'), QStringLiteral("^無說明資料$"), 1);
    help.showTopic(QStringLiteral("CH07"));
}

TEST_F(HelpTopicsTest, ListsTheTopicsByNumberWithTheAskedOneCurrent) {
    writeHelpTable({{"CH07", "公告欄"}, {"CH01", "基本資料"}, {"CH03", "異動作業"}});
    QStringList shown;
    int current = -1;
    help.setModalRun([&](QDialog& window) {
        auto* list = window.findChild<QTableWidget*>(QStringLiteral("topics"));
        ASSERT_NE(list, nullptr);
        for (int row = 0; row < list->rowCount(); ++row)
            shown << list->item(row, 0)->text() + QLatin1Char(' ') + list->item(row, 1)->text();
        current = list->currentRow();
    });
    help.showTopic(QStringLiteral("CH07"));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("CH01 基本資料"), QStringLiteral("CH03 異動作業"),
                                  QStringLiteral("CH07 公告欄")}));
    EXPECT_EQ(current, 2);
}

}  // namespace
}  // namespace orlex::shell
