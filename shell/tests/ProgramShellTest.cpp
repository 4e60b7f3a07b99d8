// The whole run on the real windows: an empty folder starts, builds its containers,
// shows the main window, menu and home form, and a scripted loop ends it through the
// menu's exit bar or an exit zone of the home form.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "core/common/Init.h"
#include "platform/db/Container.h"
#include "platform/db/ContainerFile.h"
#include "platform/db/DataSession.h"
#include "platform/db/locks/tests/ChildProcess.h"
#include "platform/db/tests/CrashVfs.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "shell/StartupSequence.h"
#include "shell/tests/ShellFixture.h"
#include "shell/home/fmenu.h"
#include "shell/windows/ProgramShell.h"
#include "shell/windows/ShellMainWindow.h"
#include "shell/windows/ShellMenuBar.h"

namespace orlex::shell {
namespace {

// Replaces the event loop: exec() runs the script once and returns, which ends the run. quit()
// only counts, so a script goes on after the exit bar was triggered, and a test can tell one
// request to quit from two.
class ScriptedLoop final : public RunLoop {
public:
    std::function<void()> script;
    bool ran = false;
    int quits = 0;
    void exec() override {
        ran = true;
        // Calling an empty std::function throws, so a test without a script simply gets a loop
        // that ends at once.
        if (script) script();
    }
    void quit() override { ++quits; }
};

class RecordingLog final : public ChangeLogPort {
public:
    QStringList records;
    void archiveIfDue() override {}
    void insertlog(const QString& sysname, const QString& tradeno, const QString& cmdname) override {
        // Note the order: the command name comes before the trade number, unlike in the
        // parameters. Of the number only its presence is kept, as "key" or "-", so a test can
        // compare whole records without knowing the value, as in "進入系統|ORLEX|key".
        records << sysname + QLatin1Char('|') + cmdname + QLatin1Char('|') + (tradeno.isEmpty() ? QStringLiteral("-") : QStringLiteral("key"));
    }
};

// Puts the shell together by hand instead of through ProgramWiring, so that the log, the loop and
// the structure update can be replaced by test doubles. These are members and outlive a run, which
// lets a test read them afterwards.
class ProgramShellTest : public testing::ShellFixture {
protected:
    StartupSequence::Ending run() {
        core::TempFiles temp(state);
        core::Init init(state, msg, clock, temp);
        // Parts mostly carries plain pointers to members of the fixture, so nothing is handed over
        // and the fixture has to outlive the shell.
        ProgramShell::Parts parts;
        parts.state = &state;
        parts.messages = &msg;
        parts.services = services;
        parts.window = &window;
        parts.loop = &loop;
        parts.forms = &forms;
        parts.structureUpdate = &update;
        parts.changeLog = &log;
        parts.seedFolder = QStringLiteral(ORLEX_TEST_DATA_DIR "/../dist/seed");
        ProgramShell shell(parts);
        // Scripts reach the shell through this pointer. It is set only while the sequence runs and
        // cleared before the local shell is destroyed, so anything a test wants from the shell
        // must be read inside the script.
        current = &shell;
        StartupSequence sequence(state, init, msg, clock, shell, update, &log, dir.path());
        const StartupSequence::Ending ending = sequence.run();
        current = nullptr;
        return ending;
    }

    ShellMainWindow window;
    ScriptedLoop loop;
    FormRegistry forms;
    NullStructureUpdateRunner update;
    RecordingLog log;
    ProgramShell* current = nullptr;
};

TEST_F(ProgramShellTest, EmptyFolderStartsWithDefaultsAndTheMenuExitEndsTheRun) {
    QString caption;
    bool homeAtBottom = false;
    loop.script = [&] {
        // Copied during the run, because the title is empty again once the run has ended, as
        // checked further down.
        caption = window.windowTitle();
        ASSERT_NE(current->homeForm(), nullptr);
        current->opener().open(QStringLiteral("asset"), std::make_pair(1, 1));
        // Activating a subwindow normally raises it. Doing so with the one created first, and then
        // reading the stacking order, whose first entry is the bottom window, shows that the home
        // form stays beneath the others.
        window.workspace().setActiveSubWindow(window.workspace().subWindowList().first());
        ui::testing::FormDriver::settle();
        homeAtBottom = window.workspace().subWindowList(QMdiArea::StackingOrder).first()->widget() ==
                       current->homeForm()->form1()->parentWidget();
        EXPECT_EQ(state._xtop1, text::Decimal::fromScaled(25, 2));
        EXPECT_EQ(state._xtop2, text::Decimal(3));
        EXPECT_EQ(state._xleft3 - state._xleft1, text::Decimal::fromScaled(2675, 2));
        current->menu()->action(QStringLiteral("結束系統作業"))->trigger();
    };
    EXPECT_EQ(run(), StartupSequence::Ending::Ended);
    EXPECT_TRUE(loop.ran);
    EXPECT_EQ(loop.quits, 1);
    EXPECT_TRUE(log.records.isEmpty()) << "change logging is off";
    EXPECT_EQ(caption, QStringLiteral("固定資產管理系統  公司名稱:   軟體版本:標準版/版序_06.00.0077"));
    EXPECT_TRUE(homeAtBottom);
    for (const char* container : {"as", "st", "ga", "sg"}) {
        EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/data/") + QLatin1String(container) + QStringLiteral(".db")));
    }
    // Restored from disk into a fresh state, so the check covers what the first start saved and
    // not what it held in memory.
    core::AppState reread;
    reread.workdir = dir.path();
    ASSERT_TRUE(core::SettingsStore::restore(reread, nullptr).ok());
    EXPECT_EQ(reread._xoldverno, QStringLiteral("06.00.0077")) << "a new structure needs no update";
    EXPECT_EQ(reread.getmark(40, 1), QStringLiteral("0"));
    EXPECT_TRUE(window.windowTitle().isEmpty());
}

TEST_F(ProgramShellTest, HomeExitZoneWritesOneExitRecordWhenLoggingIsOn) {
    writeSettings({{104, QStringLiteral("1")}});
    loop.script = [&] { ui::testing::FormDriver::click(current->homeForm()->exitZone(2)); };
    EXPECT_EQ(run(), StartupSequence::Ending::Ended);
    // Comparing the complete list also rules out a second exit record, which could arise if both
    // the exit zone and the end of the run wrote one.
    EXPECT_EQ(log.records, (QStringList{QStringLiteral("進入系統|ORLEX|key"), QStringLiteral("離開系統|ORLEX|key")}));
    EXPECT_EQ(loop.quits, 1);
}

TEST_F(ProgramShellTest, ReindexBarClosesTheHomeFormAndEndsTheRun) {
    bool homeGone = false;
    loop.script = [&] {
        current->menu()->action(QStringLiteral("系統資料索引"))->trigger();
        // The script never returns to an event loop, so deferred deletions have to be flushed here
        // before homeForm() can be expected to be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        homeGone = current->homeForm() == nullptr;
    };
    EXPECT_EQ(run(), StartupSequence::Ending::Ended);
    EXPECT_TRUE(homeGone);
    EXPECT_EQ(loop.quits, 1);
}

// A workstation dies in the middle of a commit over "as" and "ga"; the next start of the
// program on that folder rolls the commit back in both.
TEST_F(ProgramShellTest, AStartAfterACrashMidCommitLeavesNoHalfTransaction) {
    loop.script = [&] { current->menu()->action(QStringLiteral("結束系統作業"))->trigger(); };
    ASSERT_EQ(run(), StartupSequence::Ending::Ended);
    const std::string data = (dir.path() + QStringLiteral("/data")).toStdString();
    // Container and table pairs, used by the child for writing and again at the end for checking.
    // Two containers are needed, as only a commit across several can be left half done.
    const std::vector<std::pair<std::string, std::string>> marked = {{"as", "as.asset"}, {"ga", "ga.kind"}};
    {
        // Killed right before the commit point: both containers are written, both
        // journals still name the super-journal.
        db::testing::ChildProcess child([&](db::testing::LineChannel& channel) {
            // Installed before the first container is attached, so that the child's file access
            // goes through it.
            db::testing::installCrashVfs();
            db::DataSession session;
            for (const char* name : {"as", "st", "ga", "sg"})
                if (!session.attachContainer(data, name)) return channel.send("cannot attach");
            if (!session.begin()) return channel.send("cannot begin");
            for (const auto& [container, table] : marked) {
                db::Cursor* c = session.use(table);
                if (!c || !c->appendBlank() || !c->replace(c->fields().front().name, db::Value::character("ZZCRASH")))
                    return channel.send("cannot write " + table);
            }
            // Armed only after both rows are written, so the process dies inside commit() and not
            // during an earlier write. The message after the commit is sent only if it did not
            // die.
            db::testing::armCrash(db::testing::CrashPoint::BeforeSuperJournalDelete, 1);
            session.commit();
            channel.send("commit survived");
        });
        // A child that dies sends nothing and the result is empty. If text does arrive, it names
        // the step that failed, and it is dereferenced only then.
        std::optional<std::string> said = child.channel().receive();
        EXPECT_FALSE(said.has_value()) << *said;
        EXPECT_EQ(child.wait(), -1);
    }
    // Both journals must be on disk, otherwise the next start would have nothing to roll back and
    // the test would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(data + "/as.db-journal"));
    ASSERT_TRUE(std::filesystem::exists(data + "/ga.db-journal"));

    loop.script = [&] { current->menu()->action(QStringLiteral("結束系統作業"))->trigger(); };
    ASSERT_EQ(run(), StartupSequence::Ending::Ended);
    for (const char* name : {"as", "st", "ga", "sg"}) {
        const db::ContainerVerification v = db::verifyContainerFile(db::containerPath(data, name));
        EXPECT_TRUE(v.ok()) << v.result.message;
        EXPECT_FALSE(std::filesystem::exists(data + "/" + name + ".db-journal")) << name;
    }
    db::DataSession session;
    for (const auto& [container, table] : marked) {
        ASSERT_TRUE(session.attachContainer(data, container));
        // The same first field the child wrote its mark to. The count must be 0 in both tables: a
        // mark left in just one of them would be the half transaction.
        const std::string field = session.tableDef(table)->fields.front().name;
        db::Params p;
        p.set("mark", db::Value::character("ZZCRASH"));
        EXPECT_EQ(session.queryValue("SELECT count(*) FROM " + table + " WHERE " + field + " = :mark", p)->integerValue(), 0)
            << table << " keeps none of the interrupted commit";
    }
}

}  // namespace
}  // namespace orlex::shell
