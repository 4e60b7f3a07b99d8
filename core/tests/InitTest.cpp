// Start-up and shut-down of a run: start values, restore, folders, markers, sessions.
#include "core/tests/CoreFixture.h"

#include <QDir>
#include <QFile>

#include "platform/db/locks/LockManager.h"

namespace orlex::core::testing {
namespace {

// Runs the start-up and shut-down sequence against a temporary work folder and checks what it
// leaves in AppState and on disk. A test first prepares settings, marker files or work tables,
// then starts the run, since the start reads them once and acts on them. The recording console and
// keyboard stand in for the real hooks and show whether the start reached them. Later calls to
// Init::run on the same state cover the shortened start, a private session and the shut-down.
class InitTest : public CoreFixture {};

struct RecordingConsole final : MaintenanceConsole {
    int runs = 0;
    void run(AppState&) override { ++runs; }
};

// Layout ids are appended, not replaced, so a test that starts twice has to clear the list in
// between.
struct RecordingKeyboard final : KeyboardLayouts {
    int declared = 0;
    QStringList loaded;
    void declareTextMapping() override { ++declared; }
    void loadLayouts(const QStringList& ids) override { loaded += ids; }
};

TEST_F(InitTest, StartOnAnEmptyFolderGivesDefaultsAndFolders) {
    ASSERT_EQ(startUp(), Init::Result::Ready);
    EXPECT_EQ(state._xtoday, *text::Date::make(2024, 1, 15));
    EXPECT_EQ(state._xformrgb, text::Decimal(14215660));
    EXPECT_EQ(state._xprgver, QStringLiteral("DBF"));
    EXPECT_EQ(state._xsyspath.size(), 23);
    EXPECT_EQ(state._xbkdir, QStringLiteral("KV_BACK"));
    EXPECT_EQ(state._xdtglist, QStringLiteral("DBUSER"));
    // The run id has no fixed value, so the checks cover its form: a leading underscore and at
    // least ten characters.
    EXPECT_GE(state._xsysrunid.size(), 10);
    EXPECT_TRUE(state._xsysrunid.startsWith(QLatin1Char('_')));
    EXPECT_TRUE(state._xtfile.endsWith(state._xalias));
    // The work file is named after the alias, and its last path part must differ from the run id.
    EXPECT_NE(state._xtfile.section(QLatin1Char('/'), -1), state._xsysrunid);
    for (const char* folder : {"upd", "bak", "jpg", "prg", "temp"}) {
        EXPECT_TRUE(QDir(dir.filePath(QString::fromLatin1(folder))).exists()) << folder;
    }
    EXPECT_TRUE(state.switches.deletedRowsHidden);
    EXPECT_TRUE(state.switches.unlimitedLockRetry);
    EXPECT_FALSE(state.switches.exclusiveOpens);
    EXPECT_EQ(state.switches.minimumDecimals, 5);
}

TEST_F(InitTest, StartRemovesTheWorkTablesOfSessionsThatAreGone) {
    // A killed run leaves its work table and a lock file that nobody holds; a running
    // one holds its lock file open.
    const QDir temp(dir.filePath(QStringLiteral("temp")));
    // The start would make this folder itself, but the leftover files have to be in place before
    // it runs.
    ASSERT_TRUE(QDir().mkpath(temp.path()));
    // Neither an unheld lock file nor a leading underscore is enough for removal: as.db has a lock
    // file nobody holds and _rawcsv001.csv starts with an underscore, yet both stay.
    const QStringList files = {QStringLiteral("_dead00001.db"), QStringLiteral("_dead00001.db.lck"),
                               QStringLiteral("_live00001.db"), QStringLiteral("_live00001.db.lck"),
                               QStringLiteral("_rawcsv001.csv"), QStringLiteral("as.db"), QStringLiteral("as.db.lck")};
    for (const QString& name : files) {
        QFile f(temp.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The lock lasts as long as this manager, so it has to live past startUp. Without it the
    // _live00001 pair would look just like the dead one.
    db::LockManager running;
    ASSERT_EQ(running.openShared(temp.filePath(QStringLiteral("_live00001.db.lck")).toStdString()), db::LockResult::Acquired);

    ASSERT_EQ(startUp(), Init::Result::Ready);
    EXPECT_EQ(temp.entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("_live00001.db"), QStringLiteral("_live00001.db.lck"), QStringLiteral("_rawcsv001.csv"),
                           QStringLiteral("as.db"), QStringLiteral("as.db.lck")}));
}

TEST_F(InitTest, StoredValuesReplaceStartValuesAndSessionValuesAreIgnored) {
    // The 30 zeros put the '2' at zero-based index 30 of _xsysmark, and the restored date type is
    // expected to be '2'.
    writeSettings({
        QStringLiteral("_xsysmark C \"%1\"").arg(QString(30, QLatin1Char('0')) + QStringLiteral("2") +
                                                 QString(30, QLatin1Char('0')) + QStringLiteral("0")),
        QStringLiteral("_xformrgb C \"red\""),          // not a number: the default colour
        QStringLiteral("_xtemppath C \"tmp\\\\work\\\\\""),
        QStringLiteral("_xoldverno C \"06.00.0070\""),
        QStringLiteral("_xnowpwd C \"leaked\""),
        QStringLiteral("_xur A 1 1 C \"1111111111\""),
        QStringLiteral("_xsomeday D 20240101"),
    });
    // Registered before the start, because the warning about the unreadable colour comes up during
    // it. The script answers 1 and the default colour stays in force.
    script.expect(QLatin1Char('W'), QStringLiteral("_xformrgb"), 1);
    ASSERT_EQ(startUp(), Init::Result::Ready);
    EXPECT_EQ(state._xformrgb, text::Decimal(14215660));
    EXPECT_EQ(state._xoldverno, QStringLiteral("06.00.0070"));
    // The password and the rights matrix belong to a session, so values for them in the file must
    // not reach the state.
    EXPECT_TRUE(state._xnowpwd.isEmpty());
    EXPECT_TRUE(state._xur.cell(1, 1).isEmpty());
    EXPECT_EQ(state.switches.dateType, '2');
    EXPECT_TRUE(state.switches.nullsAsEmptyText);
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("tmp/work"))).exists());
    EXPECT_TRUE(state._xtfile.startsWith(dir.filePath(QStringLiteral("tmp/work/"))));
    // The name _xsomeday is kept in otherVariables instead of being dropped.
    EXPECT_TRUE(state.otherVariables.contains(QStringLiteral("_xsomeday")));
}

TEST_F(InitTest, ConsoleMarkerRunsTheConsoleAndEndsTheStart) {
    QFile marker(dir.filePath(QStringLiteral("sysinit.exe")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    RecordingConsole console;
    RecordingKeyboard keyboard;
    // The marker is handled ahead of the rest: the console runs once, the marker is deleted, and
    // the start returns Quit before it declares the keyboard mapping or creates the upd folder.
    EXPECT_EQ(startUp({&console, &keyboard, {}, {}}), Init::Result::Quit);
    EXPECT_EQ(console.runs, 1);
    EXPECT_FALSE(marker.exists());
    EXPECT_EQ(keyboard.declared, 0);
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("upd"))).exists());
}

TEST_F(InitTest, ChangeLogAndKeyboardFollowTheirSettings) {
    QString main(500, QLatin1Char(' '));
    // Two marks are set before the start: '1' at index 103 of _xsysmark and '!' at index 128 of
    // _xsysmark0. With both in force the full start prepares the change log once and loads two
    // layouts.
    main[103] = QLatin1Char('1');
    QString zero = QString(128, QLatin1Char('0')) + QStringLiteral("!");
    writeSettings({QStringLiteral("_xsysmark C \"%1\"").arg(main), QStringLiteral("_xsysmark0 C \"%1\"").arg(zero)});
    RecordingKeyboard keyboard;
    int prepared = 0;
    ASSERT_EQ(startUp({nullptr, &keyboard, [&](AppState&) { ++prepared; }, {}}), Init::Result::Ready);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(keyboard.declared, 1);
    EXPECT_EQ(keyboard.loaded, (QStringList{QStringLiteral("00000409"), QStringLiteral("00000404")}));

    // The shortened start prepares no change log and loads no layouts.
    keyboard.loaded.clear();
    Init(state, messages, clock, temp, {nullptr, &keyboard, [&](AppState&) { ++prepared; }, {}}).run(3);
    // The counter was not reset, so a value still at 1 means the second run made no further call.
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(keyboard.loaded.isEmpty());
}

TEST_F(InitTest, PrivateSessionAndShutDown) {
    // Index 30 holds '3' and index 37 holds '1' (30 blanks, the '3', six blanks, the '1'). The
    // private session below is expected to show them as date type '3' and a visible status bar.
    writeSettings({QStringLiteral("_xsysmark C \"%1\"").arg(QString(30, QLatin1Char(' ')) + QStringLiteral("3") +
                                                          QString(6, QLatin1Char(' ')) + QStringLiteral("1"))});
    ASSERT_EQ(startUp(), Init::Result::Ready);
    // One minute past midnight of the next day: the run that follows must take the date from the
    // clock again and not keep the one from the start.
    clock.set(QDateTime(QDate(2024, 1, 16), QTime(0, 1)));
    // The caller owns these switches. run(2) fills the object it is given, starting here from the
    // platform defaults.
    SessionSwitches privateSession = SessionSwitches::platformDefaults();
    Init init(state, messages, clock, temp);
    init.run(2, &privateSession);
    EXPECT_EQ(state._xtoday, *text::Date::make(2024, 1, 16));
    EXPECT_TRUE(privateSession.deletedRowsHidden);
    EXPECT_EQ(privateSession.dateType, '3');
    EXPECT_TRUE(privateSession.statusBarShown);

    // Starts as true so that the false checked below can only come from the hook having been
    // called.
    bool closedAll = true;
    // run(0) is the shut-down. It calls the closing hook with false, puts the switches back to the
    // platform defaults and empties the run id, but leaves workdir as it was.
    Init(state, messages, clock, temp, {nullptr, nullptr, {}, [&](bool all) { closedAll = all; }}).run(0);
    EXPECT_FALSE(closedAll);
    EXPECT_EQ(state.switches, SessionSwitches::platformDefaults());
    EXPECT_TRUE(state._xsysrunid.isEmpty());
    EXPECT_EQ(state.workdir, dir.path());
}

}  // namespace
}  // namespace orlex::core::testing
