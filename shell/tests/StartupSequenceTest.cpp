// The start-up order over a recording host: the checks that quit, the search path, the
// version check and the login and loop decisions.
#include <gtest/gtest.h>

#include "core/common/Init.h"
#include "shell/OperatingSystemCheck.h"
#include "shell/StartupSequence.h"
#include "shell/tests/ShellFixture.h"

namespace orlex::shell {
namespace {

class RecordingHost final : public StartupHost {
public:
    QString osText = QStringLiteral("WINDOWS 6.01");
    bool loginAnswer = true;
    QStringList calls;

    QString operatingSystemText() const override { return osText; }
    bool prepareData(bool* builtNew) override {
        *builtNew = false;
        calls << QStringLiteral("data");
        return true;
    }
    void showMainWindow(const QString& caption) override { calls << QStringLiteral("window:") + caption; }
    void buildMenu() override { calls << QStringLiteral("menu"); }
    bool runLogin() override {
        calls << QStringLiteral("login");
        return loginAnswer;
    }
    void openHomeForm() override { calls << QStringLiteral("home"); }
    void runEventLoop() override { calls << QStringLiteral("loop"); }
    void closeWindows() override { calls << QStringLiteral("close"); }
};

// Reports failure unless a test sets `succeeds`, so by default an update that ran still counts as
// not done.
class CountingUpdate final : public StructureUpdateRunner {
public:
    bool succeeds = false;
    int runs = 0;
    bool run() override {
        ++runs;
        return succeeds;
    }
};

class RecordingConsole final : public core::MaintenanceConsole {
public:
    int runs = 0;
    void run(core::AppState&) override { ++runs; }
};

class StartupSequenceTest : public testing::ShellFixture {
protected:
    // Init, the temporary files and the sequence live only for this call, as in one program run.
    // The search path is therefore copied into the fixture before the sequence goes away, for the
    // tests to read afterwards.
    StartupSequence::Ending start() {
        core::TempFiles temp(state);
        core::StartupFacilities facilities;
        facilities.console = &console;
        core::Init init(state, msg, clock, temp, facilities);
        StartupSequence sequence(state, init, msg, clock, host, update, nullptr, dir.path() + QStringLiteral("/tk"));
        const StartupSequence::Ending ending = sequence.run();
        searchPath = sequence.searchPath();
        return ending;
    }

    RecordingHost host;
    CountingUpdate update;
    RecordingConsole console;
    SearchPath searchPath;
};

TEST_F(StartupSequenceTest, OperatingSystemTextsAreComparedAsText) {
    struct Case {
        const char* text;
        bool refused;
    };
    // The accepted texts sort no higher than "WINDOWS 6.02" as text: "WINDOWS 10.0" passes because
    // "1" comes before "6", and "DEBIAN 12" because "D" comes before "W". The refused text shows
    // that lower case and a trailing blank do not matter.
    for (const Case& c : {Case{"WINDOWS 6.02", false}, Case{"WINDOWS 10.0", false}, Case{"windows 6.03 ", true},
                          Case{"DEBIAN 12", false}, Case{"(Unknown)", false}}) {
        EXPECT_EQ(OperatingSystemCheck::refuses(QString::fromLatin1(c.text)), c.refused) << c.text;
    }
}

TEST_F(StartupSequenceTest, RefusedSystemQuitsAtOnceUnlessTheMarkerSkipsTheCheck) {
    writeSettings({});
    host.osText = QStringLiteral("WINDOWS 6.03");
    messages.expect(QLatin1Char('W'), QStringLiteral("相容性問題"), 1);
    EXPECT_EQ(start(), StartupSequence::Ending::QuitDuringStartup);
    EXPECT_TRUE(host.calls.isEmpty());

    host.calls.clear();
    // The system text is still the refused one and no further message is scripted, so only the
    // marker file can bring this start to the loop.
    touch(QStringLiteral("sysinit.pas"));
    EXPECT_EQ(start(), StartupSequence::Ending::Ended);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("loop")));
}

TEST_F(StartupSequenceTest, ShortStoredSearchPathsAreReplaced) {
    struct Case {
        QString stored;
        QString kept;
    };
    const QString eleven = QStringLiteral("rpt;prg;jpg");
    const QString twelve = QStringLiteral("rpt;prg;jpgx");
    // The limit lies between 11 and 12 characters: "rpt;prg;jpg" gives way to the replacement
    // path, "rpt;prg;jpgx" stays. An empty stored path ends up as the six-folder one.
    for (const Case& c : {Case{eleven, SearchPath::kReplacementPath}, Case{twelve, twelve},
                          Case{QString(), QStringLiteral("rpt;prg;udf;jpg;frm;lib")}}) {
        writeSettings({}, c.stored);
        start();
        EXPECT_TRUE(searchPath.text().endsWith(QLatin1Char(';') + c.kept)) << c.stored.toStdString();
    }
}

TEST_F(StartupSequenceTest, LedgerLinkWithBlankPathAddsNothing) {
    // Each link takes one switch position and a 25-character path: switch 1 with path 2 to 26,
    // then switch 27 with path from 28. Both switches are on, but the first path is blank, so only
    // the second may add a comma and a folder.
    writeSettings({}, QStringLiteral("rpt;prg;udf;jpg;frm;lib"), QString::fromLatin1(core::AppState::kProgramVersion),
                  {{1, QStringLiteral("1")}, {2, QString(25, QLatin1Char(' '))}, {27, QStringLiteral("1")},
                   {28, QStringLiteral("..\\Stock\\Data").leftJustified(25)}});
    start();
    EXPECT_FALSE(searchPath.text().contains(QStringLiteral(",,")));
    EXPECT_TRUE(searchPath.text().endsWith(QStringLiteral("lib,..\\Stock\\Data")));
    EXPECT_EQ(searchPath.text().count(QLatin1Char(',')), 1);
}

TEST_F(StartupSequenceTest, WithoutRightsControlNoLoginAndTheLoopRuns) {
    writeSettings({{40, QStringLiteral("0")}});
    EXPECT_EQ(start(), StartupSequence::Ending::Ended);
    // The whole list is compared, so an extra login call would fail as well. The stored title has
    // a blank between its two words, and the caption shows it without that blank.
    const QStringList expected = {QStringLiteral("data"),
                                  QStringLiteral("window:固定資產管理系統  公司名稱:測試公司   軟體版本:標準版/版序_06.00.0077"),
                                  QStringLiteral("menu"), QStringLiteral("home"), QStringLiteral("loop"),
                                  QStringLiteral("close")};
    EXPECT_EQ(host.calls, expected);
    EXPECT_TRUE(state._xsysrunid.isEmpty()) << "Init mode 0 released the variables";
}

TEST_F(StartupSequenceTest, AbandonedLoginOpensTheHomeFormButNoLoop) {
    writeSettings({{40, QStringLiteral("1")}});
    // A false answer from the login does not cut the start-up short as a quit does: the home form
    // still opens and only the loop is left out.
    host.loginAnswer = false;
    EXPECT_EQ(start(), StartupSequence::Ending::LoginAbandoned);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("home")));
    EXPECT_FALSE(host.calls.contains(QStringLiteral("loop")));
}

TEST_F(StartupSequenceTest, ConsoleMarkerRunsTheConsoleAndIsGoneAfterwards) {
    writeSettings({});
    touch(QStringLiteral("sysinit.exe"));
    EXPECT_EQ(start(), StartupSequence::Ending::QuitDuringStartup);
    EXPECT_EQ(console.runs, 1);
    // The start has to remove the marker itself; if the file stayed, the next start would end in
    // the console again.
    EXPECT_FALSE(QFile::exists(state.workPath(QStringLiteral("sysinit.exe"))));
    EXPECT_TRUE(host.calls.isEmpty()) << "the main window is never set up";
}

TEST_F(StartupSequenceTest, VersionIsRecordedOnlyAfterTheStructureUpdateRan) {
    // Position 105 holding "0" switches the version check on, and the empty stored version makes
    // it ask. Answer 6 lets the update run; answer 7, used in the next test, quits.
    writeSettings({{105, QStringLiteral("0")}}, QStringLiteral("rpt;prg;udf;jpg;frm;lib"), QString());
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否繼續"), 6).expect(QLatin1Char('S'), QStringLiteral("尚未更新"), 1);
    EXPECT_EQ(start(), StartupSequence::Ending::Ended);
    EXPECT_EQ(update.runs, 1);
    core::AppState reread;
    reread.workdir = dir.path();
    // Read back from the settings file into a separate state, because the next start goes by what
    // was saved and not by what is in memory.
    ASSERT_TRUE(core::SettingsStore::restore(reread, nullptr).ok());
    EXPECT_TRUE(reread._xoldverno.isEmpty()) << "not run: the question comes again";

    update.succeeds = true;
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否繼續"), 6).expect(QLatin1Char('S'), QStringLiteral("版本已更新為06.00.0077"), 1);
    start();
    ASSERT_TRUE(core::SettingsStore::restore(reread, nullptr).ok());
    EXPECT_EQ(reread._xoldverno, QStringLiteral("06.00.0077"));
}

TEST_F(StartupSequenceTest, RefusedUpdateQuitsAndOtherMarkValuesSkipTheCheck) {
    writeSettings({{105, QStringLiteral("0")}}, QStringLiteral("rpt;prg;udf;jpg;frm;lib"), QStringLiteral("06.00.0001"));
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否繼續"), 7).expect(QLatin1Char('S'), QStringLiteral("請重新確認"), 1);
    EXPECT_EQ(start(), StartupSequence::Ending::QuitDuringStartup);
    EXPECT_FALSE(host.calls.contains(QStringLiteral("window:") + StartupSequence::mainWindowCaption(state)));

    // The stored version is empty here too, yet no question is scripted: with "1" at position 105
    // the check must not ask. The counter covers both starts, so 0 also shows that the refused one
    // ran no update.
    writeSettings({{105, QStringLiteral("1")}}, QStringLiteral("rpt;prg;udf;jpg;frm;lib"), QString());
    EXPECT_EQ(start(), StartupSequence::Ending::Ended);
    EXPECT_EQ(update.runs, 0);
}

TEST_F(StartupSequenceTest, UnderRightsControlOnlyAUserAllowedToReindexRunsTheUpdate) {
    writeSettings({{40, QStringLiteral("1")}, {105, QStringLiteral("0")}}, QStringLiteral("rpt;prg;udf;jpg;frm;lib"),
                  QString());
    // Only the notice is scripted, not the question whether to go on. The recording login succeeds
    // but grants no rights, so the user counts as one who may not re-index, and the start ends
    // after the login without reaching the loop.
    messages.expect(QLatin1Char('S'), QStringLiteral("須先執行系統資料索引"), 1);
    EXPECT_EQ(start(), StartupSequence::Ending::QuitDuringStartup);
    EXPECT_EQ(update.runs, 0);
    EXPECT_TRUE(host.calls.contains(QStringLiteral("login")));
    EXPECT_FALSE(host.calls.contains(QStringLiteral("loop")));
}

}  // namespace
}  // namespace orlex::shell
