// The change log at start-up as the program wires it: a log that cannot be opened,
// brought up to date or archived is reported with its file, and the run goes on.
#include <QDir>
#include <QFile>

#include "platform/db/DataSession.h"
#include "shell/CoreChangeLog.h"
#include "shell/tests/ShellFixture.h"

namespace orlex::shell {
namespace {

class CoreChangeLogTest : public testing::ShellFixture {
protected:
    CoreChangeLogTest() {
        state.marks.declare();
        state.marks.normalise();
        state.marks.setString(QString(), QString(103, QLatin1Char('0')) + QStringLiteral("1"));
        state._xtoday = *text::Date::make(2024, 1, 15);
        QDir(dir.path()).mkdir(QStringLiteral("upd"));
    }
    QString logFile() { return log.log().tablePath() + QStringLiteral(".db"); }
    void fill(long rows) {
        db::DataSession session;
        db::Cursor* c = session.useFreeTable(logFile().toStdString(), "kvlog");
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(session.begin().ok());
        for (long i = 0; i < rows; ++i) ASSERT_TRUE(c->appendBlank().ok());
        ASSERT_TRUE(session.commit().ok());
    }

    CoreChangeLog log{state, msg, services};
};

TEST_F(CoreChangeLogTest, AnArchiveThatCannotBeWrittenNamesItsFileAndKeepsTheLog) {
    log.prepare();
    ASSERT_TRUE(QFile::exists(logFile()));
    fill(core::ChangeLog::kArchiveThreshold + 1);
    // upd is a file, so no archive can be written into it.
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("upd"))).removeRecursively());
    touch(QStringLiteral("upd"));
    messages.expect(QLatin1Char('W'), QStringLiteral("^異動記錄檔封存失敗:.*/upd/kvlog20240115_09\\.csv\\r.*\\r記錄檔保留不變"),
                    1);
    log.archiveIfDue();
    EXPECT_EQ(messages.messages().size(), 1);
    log.release();
    db::DataSession session;
    db::Cursor* c = session.useFreeTable(logFile().toStdString(), "kvlog");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->countWithDeleted(), core::ChangeLog::kArchiveThreshold + 1) << "nothing of the log was lost";
}

TEST_F(CoreChangeLogTest, ALogThatCannotBeOpenedAtStartUpNamesItsFile) {
    QFile damaged(logFile());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    messages.expect(QLatin1Char('W'), QStringLiteral("^異動記錄檔無法開啟或更新格式:.*syskvlog\\.db"), 1);
    log.prepare();
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(QFile::exists(logFile())) << "the damaged log is left for the administrator";
}

}  // namespace
}  // namespace orlex::shell
