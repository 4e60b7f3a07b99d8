// The change log: rows with every field, the layout upgrade, and the start-up archive.
#include "core/tests/DataFixture.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/text/Big5.h"
#include "platform/ui/SystemHostIdentity.h"

namespace orlex::core::testing {
namespace {

// Drives the change log against a real table in a temporary folder and reads the stored rows back
// through a cursor. SetUp fixes the date, run id, user and log switch, and the base fixture fixes
// the clock and host, so rows can be compared with literal values. Each test first creates the
// table with crtkvlog or lets prepare rebuild an old one, then writes through a ChangeLog and
// opens the table with openLog. The helpers and the logs share one session, so the alias syskvlog
// is closed again after each look.
class ChangeLogTest : public DataFixture {
protected:
    void SetUp() override {
        // Position 104 is the log switch: 103 zeros and a final 1 turn it on. The first test later
        // sets that position to 0 and expects no further row.
        state.marks.setString(QString(), QString(103, QLatin1Char('0')) + QStringLiteral("1"));
        state._xtoday = *text::Date::make(2024, 1, 15);
        state._xsysrunid = QStringLiteral("_0avcoyzzqq4m0bod");  // as a start makes one
        state._xnowuser = QStringLiteral("u01");
    }
    // Opens the table through the helpers and finds its cursor by alias. The caller closes the
    // alias when done.
    db::Cursor* openLog() {
        EXPECT_TRUE(tables.openfile(log.tablePath()).ok());
        return session.cursor("syskvlog");
    }
    // Appends the rows in one transaction. Only the first gets the given sysname, so a test can
    // recognise it; the other fields stay blank. A failed ASSERT here leaves this helper but not
    // the calling test.
    void fill(long rows, const char* first) {
        db::Cursor* c = openLog();
        ASSERT_TRUE(session.begin().ok());
        for (long i = 0; i < rows; ++i) {
            ASSERT_TRUE(c->appendBlank().ok());
            ASSERT_TRUE(c->replace("sysname", text(i == 0 ? first : "form")).ok());
        }
        ASSERT_TRUE(session.commit().ok());
        tables.close(QStringLiteral("syskvlog"));
    }
    long rows() {
        // Deleted rows are counted as well, so the 0 expected after an archive cannot come from
        // rows that are merely marked as deleted.
        const long n = openLog()->countWithDeleted();
        tables.close(QStringLiteral("syskvlog"));
        return n;
    }
};

TEST_F(ChangeLogTest, RowCarriesEveryFieldAndFollowsTheSwitch) {
    ASSERT_TRUE(log.crtkvlog().ok());
    session.select("as");
    // The blanks around the command name are deliberate: the row must still show the translated
    // caption. ABORTBTN below covers upper case, and exitbtn a name that is stored as given.
    log.insertlog(QStringLiteral("資產增加單管理系統"), QStringLiteral("A0001"), QStringLiteral(" prnbtn "),
                  QString(), QString(), QString());
    state.marks.setString(QStringLiteral("0"), QString(96, QLatin1Char('0')) + QStringLiteral("!"));
    log.insertlog(QStringLiteral("x"), QString(), QStringLiteral("ABORTBTN"), QStringLiteral("m"), QStringLiteral("n"),
                  QString(), QStringLiteral("DBF"), QStringLiteral("remark"));
    log.insertlog(QStringLiteral("x"), QString(), QStringLiteral("exitbtn"), QString(), QString(), QString());
    state.marks.setMark(QString(), 104, QStringLiteral("0"));
    log.insertlog(QStringLiteral("skipped"), QString(), QString(), QString(), QString(), QString());

    db::Cursor* c = openLog();
    // Three of the four calls leave a row; the one made after the switch went to 0 does not.
    ASSERT_EQ(c->count(), 3);
    c->goTop();
    EXPECT_EQ(c->value("datadate").dateValue(), *text::Date::make(2024, 1, 15));
    EXPECT_EQ(c->value("sysname"), text("資產增加單管理系統"));
    EXPECT_EQ(c->value("tradeno"), text("A0001"));
    EXPECT_EQ(c->value("starttime"), text("09:05:00"));
    EXPECT_EQ(c->value("cmdname"), text("列印"));
    // The fixture's host identity is "WS01#alice"; the part before the hash goes to hostid and the
    // part after it to osuser.
    EXPECT_EQ(c->value("hostid"), text("WS01"));
    EXPECT_EQ(c->value("osuser"), text("alice"));
    EXPECT_EQ(c->value("dbuser"), text("u01"));
    EXPECT_EQ(c->value("transnote"), text("20240115/_0avcoyzzqq4m0bod"));
    c->skip();
    EXPECT_EQ(c->value("cmdname"), text("Abort"));
    EXPECT_EQ(c->value("okmark"), text("m"));
    EXPECT_EQ(c->value("rem").text(), "remark");
    // The fifth argument, "n", stands between the slash and the run id. In the first row it was
    // empty, so the run id follows the slash directly.
    EXPECT_EQ(c->value("transnote"), text("20240115/n_0avcoyzzqq4m0bod"));
    c->skip();
    EXPECT_EQ(c->value("cmdname"), text("exitbtn"));
    tables.close(QStringLiteral("syskvlog"));
}

// The workstation's own identity names the account also where the login environment
// sets neither USER nor LOGNAME.
TEST_F(ChangeLogTest, OsUserComesFromTheSystemWithoutUserOrLogname) {
    const QByteArray user = qgetenv("USER"), logname = qgetenv("LOGNAME");
    qunsetenv("USER");
    qunsetenv("LOGNAME");
    ui::SystemHostIdentity system;
    // Copies the service table and swaps the host alone. The new log keeps the fixture's state and
    // session, so openLog can read the row it writes.
    ui::UiServices other = services;
    other.host = &system;
    ChangeLog systemLog(state, messages, tables, session, other);
    ASSERT_TRUE(systemLog.crtkvlog().ok());
    systemLog.insertlog(QStringLiteral("x"), QString(), QString(), QString(), QString(), QString());
    // A null array means the variable was not set, as opposed to set but empty, so an unset
    // variable stays unset.
    if (!user.isNull()) qputenv("USER", user);
    if (!logname.isNull()) qputenv("LOGNAME", logname);
    // The expected name comes from the effective user id and does not depend on the environment.
    // The returned record is static storage owned by the C library and must not be freed.
    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    db::Cursor* c = openLog();
    c->goTop();
    EXPECT_EQ(c->value("osuser"), text(account->pw_name));
    EXPECT_FALSE(c->value("osuser").text().empty());
    tables.close(QStringLiteral("syskvlog"));
}

TEST_F(ChangeLogTest, HostIdentityWithoutHashIsTheUser) {
    // With no hash in the identity the whole string counts as the user, and hostid stays empty.
    ui::FixedHostIdentity plain(QStringLiteral("onlyuser"));
    ui::UiServices other = services;
    other.host = &plain;
    ChangeLog plainLog(state, messages, tables, session, other);
    ASSERT_TRUE(plainLog.crtkvlog().ok());
    plainLog.insertlog(QStringLiteral("x"), QString(), QString(), QString(), QString(), QString());
    db::Cursor* c = openLog();
    c->goTop();
    EXPECT_EQ(c->value("hostid"), text(""));
    EXPECT_EQ(c->value("osuser"), text("onlyuser"));
    tables.close(QStringLiteral("syskvlog"));
}

// A note too long for the field gives way; the run id stays whole, so every row still
// names its start row's run id.
TEST_F(ChangeLogTest, RunIdStaysWholeWhateverTheNote) {
    ASSERT_TRUE(log.crtkvlog().ok());
    // The start row carries the run id in tradeno too, which gives the later rows something to be
    // matched with.
    log.insertlog(QStringLiteral("進入系統"), state._xsysrunid, QStringLiteral("ORLEX"), QString(), QString(), QString());
    log.insertlog(QStringLiteral("x"), QString(), QString(), QString(), QStringLiteral("很長的備註文字很長的備註文字"), QString());
    db::Cursor* c = openLog();
    ASSERT_EQ(c->count(), 2);
    c->goTop();
    EXPECT_EQ(c->value("tradeno"), text("_0avcoyzzqq4m0bod"));
    const QString start = QString::fromStdString(c->value("transnote").text()).trimmed();
    EXPECT_TRUE(start.endsWith(QString::fromStdString(c->value("tradeno").text()).trimmed()));
    c->skip();
    const std::string noted = c->value("transnote").text();
    // The note had 14 characters and 7 remain. Date and slash take 9 columns, 7 Chinese characters
    // take 14 in Big5 and the run id takes 17, 40 in all.
    EXPECT_EQ(noted, "20240115/很長的備註文字_0avcoyzzqq4m0bod");
    EXPECT_LE(text::big5Width(noted), ChangeLog::kTransnoteWidth);
    tables.close(QStringLiteral("syskvlog"));
}

TEST_F(ChangeLogTest, OldLayoutIsRebuiltKeepingItsRows) {
    // Without "rem", and with "transnote" too narrow for the run id.
    for (bool withRem : {false, true}) {
        SCOPED_TRACE(withRem ? "narrow note" : "no rem");
        db::TableDef old = ChangeLog::tableDef();
        // transnote is the last field. Date, slash and run id alone need 9 + 17 = 26 columns, so
        // 20 cannot hold them.
        old.fields.back().width = 20;
        // Counted from 0, rem is field 9, right before transnote. The first pass therefore has
        // both defects of the old layout, the second only the narrow field.
        if (!withRem) old.fields.erase(old.fields.begin() + 9);
        // The second pass would otherwise meet the table that the first pass rebuilt.
        QFile::remove(log.tablePath() + QStringLiteral(".db"));
        ASSERT_NE(session.createFreeTable(log.tablePath().toStdString(), old, "oldlog"), nullptr);
        db::Cursor* c = session.cursor("oldlog");
        for (const char* name : {"one", "two"}) {
            ASSERT_TRUE(c->appendBlank().ok());
            ASSERT_TRUE(c->replace("sysname", text(name)).ok());
        }
        // The old table is closed before prepare has to replace it.
        session.close("oldlog");

        ASSERT_TRUE(log.prepare().ok());
        c = openLog();
        EXPECT_GE(c->fieldIndex("rem"), 0);
        EXPECT_EQ(c->field("transnote")->width, ChangeLog::kTransnoteWidth);
        ASSERT_EQ(c->count(), 2);
        c->goTop();
        EXPECT_EQ(c->value("sysname"), text("one"));
        tables.close(QStringLiteral("syskvlog"));
        EXPECT_TRUE(log.prepare().ok());  // current layout: left alone
        EXPECT_EQ(rows(), 2);
    }
}

TEST_F(ChangeLogTest, ArchiveOnlyPastTheThresholdAndOnlyOnceTheFileIsSafe) {
    ASSERT_TRUE(log.crtkvlog().ok());
    fill(ChangeLog::kArchiveThreshold, "say \"hi\"");
    // Exactly at the threshold of 10000 rows nothing is due; the one row added next makes it 10001
    // and tips the balance.
    EXPECT_EQ(log.archiveIfDue().status, ChangeLog::Archive::Status::NotDue);
    EXPECT_EQ(rows(), 10000);
    fill(1, "last");

    // Another workstation has the log open: archiving is put off to a later start.
    db::LockManager otherWorkstation;
    const std::string lockFile = db::LockManager::lockFileFor((log.tablePath() + QStringLiteral(".db")).toStdString());
    // A second lock manager holding the shared lock plays the other workstation. The data fixture
    // switches lock waiting off, so the refusal comes at once.
    ASSERT_EQ(otherWorkstation.openShared(lockFile), db::LockResult::Acquired);
    // The expected message must be scripted before the call that shows it.
    script.expect(QLatin1Char('Y'), QStringLiteral("下次封存"), 6);
    EXPECT_EQ(log.archiveIfDue().status, ChangeLog::Archive::Status::Postponed);
    otherWorkstation.closeShared(lockFile);
    EXPECT_EQ(rows(), 10001);

    // The archive cannot be written: the log stays as it was.
    ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("upd"))).removeRecursively());
    // A plain file now has the folder's name, so no archive file can be created below it.
    QFile blocker(dir.filePath(QStringLiteral("upd")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ChangeLog::Archive failed = log.archiveIfDue();
    EXPECT_EQ(failed.status, ChangeLog::Archive::Status::Failed);
    EXPECT_EQ(rows(), 10001);

    // The file has to go first, because the folder needs the same name.
    ASSERT_TRUE(blocker.remove());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("upd")));
    const ChangeLog::Archive archived = log.archiveIfDue();
    ASSERT_EQ(archived.status, ChangeLog::Archive::Status::Archived) << archived.outcome.message().toStdString();
    // The name is built from the date and the hour of the fixed clock, 09:05 on 15 January 2024.
    EXPECT_EQ(archived.file, dir.filePath(QStringLiteral("upd/kvlog20240115_09.csv")));
    EXPECT_EQ(rows(), 0);
    ASSERT_GE(script.statusTexts().size(), 1);
    EXPECT_EQ(script.statusTexts().last().text, QStringLiteral("封存異動記錄檔中,請稍後........."));

    QFile csv(archived.file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_EQ(lines.size(), 10003);  // header, 10001 rows, the empty tail
    // The archive has no rem column, although the table has that field.
    EXPECT_EQ(lines[0].trimmed(), QByteArray("datadate,sysname,tradeno,starttime,cmdname,hostid,osuser,dbuser,okmark,transnote"));
    // fill left the date blank, so the line starts with a comma. Quotes inside a text are doubled,
    // and an empty text is written as a pair of quotes.
    EXPECT_TRUE(lines[1].startsWith(",\"say \"\"hi\"\"\",\"\"")) << lines[1].toStdString();

    // The start record is the first row of the emptied log; a second archive in the same
    // hour would get a name of its own.
    log.insertlog(QStringLiteral("進入系統"), state._xsysrunid, QStringLiteral("ORLEX"), QString(), QString(), QString());
    db::Cursor* c = openLog();
    ASSERT_EQ(c->count(), 1);
    c->goTop();
    EXPECT_EQ(c->value("sysname"), text("進入系統"));
    tables.close(QStringLiteral("syskvlog"));
    // The file for this date and hour exists by now, so the name gets the suffix _2 and the first
    // archive is not overwritten.
    EXPECT_EQ(log.archiveFile(state._xtoday, 9), dir.filePath(QStringLiteral("upd/kvlog20240115_09_2.csv")));
}

}  // namespace
}  // namespace orlex::core::testing
