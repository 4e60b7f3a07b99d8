// The re-index bar in the program as `orlex` wires it, headless: the program's own
// sessions let go of the data folder around the form, so maintenance, a structure update
// from the backup and the sample load all succeed; another process in the data is still
// refused. The sample load keeps the users and their rights.
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QDirIterator>
#include <QMap>
#include <QFile>

#include <QLabel>
#include <QMdiArea>
#include <QTest>
#include <QMdiSubWindow>
#include <QStatusBar>

#include "data/Builders.h"
#include "framework/stdforms.h"
#include "maintenance/forms/autondx.h"
#include "platform/db/Container.h"
#include "platform/db/ContainerFile.h"
#include "platform/db/DataSession.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/tests/ChildProcess.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "shell/desktop/FormSetWindow.h"
#include "shell/tests/ScriptedLoop.h"
#include "shell/tests/ShellFixture.h"
#include "shell/windows/FormRegistry.h"
#include "shell/windows/ProgramShell.h"
#include "shell/windows/ProgramWiring.h"
#include "shell/windows/ReindexStructureUpdateRunner.h"
#include "shell/windows/ShellMainWindow.h"
#include "shell/windows/ShellMenuBar.h"

namespace orlex::shell {
namespace {

using ui::testing::FormDriver;
// Answers the tests give to expected message boxes: kOk goes with the 'S' and 'W' boxes, kYes with
// the 'Y' questions.
constexpr int kOk = 1, kYes = 6;

// Fixture for runs through ProgramWiring. Window, loop and wiring are locals of each run, so a
// second run in the same test starts with new ones and meets what the first left in the working
// folder. That is how the tests below chain a start, a change on disk and another start.
class ProgramRunTest : public testing::ShellFixture {
protected:
    // One run of the program: start-up, then the re-index bar with `drive` as the user
    // of the form, then the end of the run.
    StartupSequence::Ending reindexFromMenu(const std::function<void(maintenance::autondx&)>& drive) {
        // The order of these locals matters: program is built from window and loop, and being
        // declared last it is destroyed first, while both still exist.
        ShellMainWindow window;
        testing::ScriptedLoop loop;
        ProgramWiring program(dir.path(), services, window, loop, QStringLiteral(ORLEX_TEST_DATA_DIR "/../dist"));
        bool formRan = false;
        // Must be set before run(). The callback takes the place of a user at the modal form: it
        // shows the form, then lets `drive` press the buttons. formRan proves the form really
        // opened, since otherwise the checks inside `drive` would be skipped without a word.
        program.reindex().setModalRun([&](maintenance::autondx& form) {
            FormDriver::showActive(form.form1());
            formRan = true;
            drive(form);
        });
        // Only stored here. The bar is triggered once run() has finished its start-up and enters
        // the loop, so a start-up that is refused never gets to it.
        loop.script = [&] { program.shell().menu()->action(QStringLiteral("系統資料索引"))->trigger(); };
        const StartupSequence::Ending ending = program.run();
        EXPECT_TRUE(formRan);
        EXPECT_EQ(loop.quits, 1) << "the re-index bar ends the run";
        return ending;
    }

    // Starts the program and leaves it at once through the menu's exit bar.
    StartupSequence::Ending startAndExit() {
        // Serves two purposes in the tests. As a first step it leaves a data folder that a test
        // can then damage; as a check its return value tells a normal run (Ended) from a refused
        // start (QuitDuringStartup).
        ShellMainWindow window;
        testing::ScriptedLoop loop;
        ProgramWiring program(dir.path(), services, window, loop, QStringLiteral(ORLEX_TEST_DATA_DIR "/../dist"));
        loop.script = [&] { program.shell().menu()->action(QStringLiteral("結束系統作業"))->trigger(); };
        return program.run();
    }

    // Path -> contents of every file under the working folder but the lock files.
    QMap<QString, QByteArray> files() const {
        // QMap keeps its keys sorted, so two snapshots compare equal whatever order the directory
        // iterator delivers the files in.
        QMap<QString, QByteArray> out;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Lock files may come and go with a mere start, so counting them would make an
            // untouched folder look changed.
            if (path.endsWith(QStringLiteral(".lck"))) continue;
            QFile file(path);
            // The key is the path relative to the working folder. A file that cannot be opened is
            // left out, so it shows up in a comparison as a missing entry.
            if (file.open(QIODevice::ReadOnly)) out.insert(QDir(dir.path()).relativeFilePath(path), file.readAll());
        }
        return out;
    }

    std::filesystem::path data() const { return QDir(dir.path()).filesystemAbsolutePath() / "data"; }

    // Counts the live rows by verifying the container file, with no data session of its own. A
    // missing table gives -1, which keeps it apart from an empty one: rows("st", "addr") == 0
    // holds only if the table is still there. A failed verification is reported, but the lookup
    // goes on.
    long rows(const char* container, const std::string& table) const {
        const db::ContainerVerification checked = db::verifyContainerFile(db::containerPath(data(), container));
        EXPECT_TRUE(checked.ok()) << checked.result.message;
        const auto found = checked.tables.find(table);
        return found == checked.tables.end() ? -1 : long(found->second.live);
    }

    // Adds one row with the given logno to both usermark and useritem, leaving the other fields
    // blank. The session ends with the method, so it is not in the way of the next program run. A
    // failing ASSERT here returns from this helper only; the calling test continues.
    void addUser(const char* logno) {
        db::DataSession session;
        ASSERT_TRUE(session.attachContainer(data(), "as").ok());
        for (const char* table : {"usermark", "useritem"}) {
            db::Cursor* cursor = session.use(std::string("as.") + table);
            ASSERT_NE(cursor, nullptr);
            ASSERT_TRUE(cursor->appendBlank().ok());
            ASSERT_TRUE(cursor->replace("logno", db::Value::character(logno)).ok());
        }
    }
};

// With its setting on, the status bar shows under the workspace and follows the active
// form's table; with the setting off there is none.
TEST_F(ProgramRunTest, TheStatusBarFollowsItsSettingAndTheActiveForm) {
    // Both values run in the same folder, so the second pass also shows that the bar disappears
    // again once the setting is turned off.
    for (const bool shown : {true, false}) {
        writeSettings({{38, shown ? QStringLiteral("1") : QStringLiteral("0")}});
        ShellMainWindow window;
        testing::ScriptedLoop loop;
        ProgramWiring program(dir.path(), services, window, loop, QStringLiteral(ORLEX_TEST_DATA_DIR "/../dist"));
        loop.script = [&] {
            // Asked inside the script because visibility means something only while the main
            // window itself is shown.
            EXPECT_EQ(window.statusBar()->isVisible(), shown);
            program.shell().menu()->action(QStringLiteral("資產增加單管理系統"))->trigger();
            // Lets the pending window events run, so that the form just opened is the active
            // subwindow before it is looked up.
            FormDriver::settle();
            if (shown) {
                QMdiSubWindow* active = window.workspace().activeSubWindow();
                ASSERT_NE(active, nullptr);
                auto* host = qobject_cast<FormSetWindow*>(active->widget());
                ASSERT_NE(host, nullptr);
                // The expected text is built from the alias the form's session really has
                // selected. With an alias of "x" it would be "x", two blanks and "記錄: 無". An empty
                // alias is ruled out first, as it would leave nothing to prove that the text
                // follows the form.
                const std::string alias = host->formSet().session().selectedAlias();
                ASSERT_FALSE(alias.empty());
                EXPECT_EQ(window.recordText(), QString::fromStdString(alias) + QStringLiteral("  記錄: 無"));
                const auto* label = window.statusBar()->findChild<QLabel*>(QStringLiteral("recordPosition"));
                ASSERT_NE(label, nullptr);
                // recordText() is compared at once, but the label is given 400 ms of running event
                // loop to catch up before it is compared with the same text.
                QTest::qWait(400);
                EXPECT_EQ(label->text(), window.recordText());
            }
            program.shell().menu()->action(QStringLiteral("結束系統作業"))->trigger();
        };
        EXPECT_EQ(program.run(), StartupSequence::Ending::Ended);
    }
}

TEST_F(ProgramRunTest, MaintenanceBackupUpdateAndSampleLoadSucceedFromTheMenuAndKeepTheUsers) {
    // Expected boxes are registered before the run, because they come up and need their answer
    // while run() is still busy.
    messages.expect(QLatin1Char('S'), QStringLiteral("^資料索引完成$"), kOk);
    EXPECT_EQ(reindexFromMenu([](maintenance::autondx& form) { FormDriver::click(form.Gendbc1->Scmdbtn1); }),
              StartupSequence::Ending::Ended);
    EXPECT_TRUE(QFileInfo(QDir(dir.path()).filePath(QStringLiteral("smp"))).isDir()) << "the sample set is installed";

    // Added between the first and second run, so the structure update and the sample load both
    // have to carry this row. The count of 1 after each of them shows it was neither lost nor
    // doubled.
    addUser("ADMIN");
    messages.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成"), kOk);
    reindexFromMenu([](maintenance::autondx& form) { FormDriver::click(form.Gendbc1->Scmdbtn3); });
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("bak/as.db"))));
    EXPECT_EQ(rows("as", "usermark"), 1);

    // The sample load asks before it overwrites and reports when it is done, so two boxes are
    // expected, in this order.
    messages.expect(QLatin1Char('Y'), QStringLiteral("^載入範例將會覆蓋原有資料"), kYes);
    messages.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成"), kOk);
    reindexFromMenu([](maintenance::autondx& form) { FormDriver::click(form.Scmdbtn2); });
    // These checks also fail for a missing table, since rows() returns -1 for it.
    EXPECT_GT(rows("as", "asset"), 0);
    EXPECT_GT(rows("ga", "dept"), 0);
    EXPECT_GT(rows("st", "sup"), 0);
    EXPECT_EQ(rows("as", "usermark"), 1) << "the sample never replaces the users";
    EXPECT_EQ(rows("as", "useritem"), 1) << "nor their rights";
}

TEST_F(ProgramRunTest, OpenFormsAreClosedFirstAndOneInTheMiddleOfAnEntryKeepsTheRunGoing) {
    ShellMainWindow window;
    testing::ScriptedLoop loop;
    ProgramWiring program(dir.path(), services, window, loop, QStringLiteral(ORLEX_TEST_DATA_DIR "/../dist"));
    // A work form with a private data session of its own, holding the containers.
    program.forms().add(QStringLiteral("probe"), [](const FormRequest& request) -> QWidget* {
        // The form set is started before it is handed over; the window then owns it through the
        // moved unique_ptr. The Private kind gives each form its own session, which the re-index
        // has to get closed before it can work on the containers.
        auto formSet = std::make_unique<framework::stdforms>(*request.environment, QStringLiteral("probe"),
                                                             framework::stdforms::SessionKind::Private);
        formSet->start();
        return new FormSetWindow(std::move(formSet));
    });
    bool formRan = false;
    program.reindex().setModalRun([&](maintenance::autondx& form) {
        FormDriver::showActive(form.form1());
        formRan = true;
        FormDriver::click(form.Gendbc1->Scmdbtn3);
    });
    // Starts at -1 so that a script that never gets as far as the refusal cannot pass for a count
    // of windows.
    int openAfterRefusal = -1;
    bool homeAfterRefusal = false;
    loop.script = [&] {
        // Remembered so that homeAfterRefusal becomes true only if the home form existed before
        // the refusal and still exists after it.
        const bool homeBefore = program.shell().homeForm() != nullptr;
        QMdiSubWindow* editing = program.shell().opener().open(QStringLiteral("probe"), std::nullopt);
        auto* probe = qobject_cast<FormSetWindow*>(editing->widget());
        // Puts the form in the middle of an entry. This is the state that makes the re-index bar
        // answer with the 'W' box instead of closing the windows.
        probe->formSet().setPCondflag(int(framework::EditState::Edit));
        messages.expect(QLatin1Char('W'), QStringLiteral("^請先存檔或放棄下列視窗中的編輯"), kOk);
        program.shell().menu()->action(QStringLiteral("系統資料索引"))->trigger();
        // Qt deletes objects marked with deleteLater() only when control gets back to an event
        // loop, which does not happen inside the script. Flushing these events by hand makes sure
        // that a window closed by mistake is really gone before the count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        openAfterRefusal = int(window.workspace().subWindowList().size());
        homeAfterRefusal = homeBefore && program.shell().homeForm() != nullptr;

        // Back in Browse, the same form no longer holds up the bar. A further open adds to what
        // has to be closed, and the second trigger then goes through to the structure update.
        probe->formSet().setPCondflag(int(framework::EditState::Browse));
        program.shell().opener().open(QStringLiteral("probe"), std::nullopt);
        messages.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成"), kOk);
        program.shell().menu()->action(QStringLiteral("系統資料索引"))->trigger();
    };
    EXPECT_EQ(program.run(), StartupSequence::Ending::Ended);
    EXPECT_EQ(openAfterRefusal, 2) << "the form in the middle of an entry and the home form stayed open";
    EXPECT_TRUE(homeAfterRefusal) << "the refusal keeps the home form";
    EXPECT_TRUE(formRan) << "the forms in browse let go of their sessions";
    // The bar was triggered twice but the loop is told to quit once: the refused attempt must
    // leave the run going.
    EXPECT_EQ(loop.quits, 1);

}

TEST_F(ProgramRunTest, VersionUpdateThatLeavesNoUsableDataEndsTheStartUp) {
    ASSERT_EQ(startAndExit(), StartupSequence::Ending::Ended);
    // Records an older version than the program's own in an existing data folder, which makes the
    // next start-up open the re-index form by itself, with no menu involved.
    writeSettings({{105, QStringLiteral("0")}}, QStringLiteral("rpt;prg;udf;jpg;frm;lib"), QStringLiteral("06.00.0001"));
    ShellMainWindow window;
    testing::ScriptedLoop loop;
    ProgramWiring program(dir.path(), services, window, loop, QStringLiteral(ORLEX_TEST_DATA_DIR "/../dist"));
    // While the form is open the ledger container goes missing (a half-copied folder).
    program.reindex().setModalRun([&](maintenance::autondx& form) {
        FormDriver::showActive(form.form1());
        // Removed only once the form is open. A container missing before the start would be
        // refused at once and the form would never appear, so the loss has to happen here to reach
        // the check after the update.
        QFile::remove(QDir(dir.path()).filePath(QStringLiteral("data/ga.db")));
        EXPECT_TRUE(FormDriver::click(form.Gendbc1->Scmdbtn4));
    });
    messages.expect(QLatin1Char('Y'), QStringLiteral("^請確認已先作備份"), kYes);
    messages.expect(QLatin1Char('W'), QStringLiteral("^資料庫檔案遺失:data/ga\\.db"), kOk);
    EXPECT_EQ(program.run(), StartupSequence::Ending::QuitDuringStartup);
    // The start-up ends the program itself, before the loop is in use, so nobody asks the loop to
    // quit.
    EXPECT_EQ(loop.quits, 0);
    // A fresh state restored from disk shows what was really saved. The old number must still be
    // there, so that the unfinished update is not taken as done at the next start.
    core::AppState reread;
    reread.workdir = dir.path();
    ASSERT_TRUE(core::SettingsStore::restore(reread, nullptr).ok());
    EXPECT_EQ(reread._xoldverno, QStringLiteral("06.00.0001")) << "the version is not recorded";
}

TEST_F(ProgramRunTest, AnotherProcessInTheDataStillStopsTheStructureUpdate) {
    ASSERT_EQ(startAndExit(), StartupSequence::Ending::Ended);
    const std::filesystem::path asFile = db::containerPath(data(), "as");
    // The lock is held in a child process because the program lets go of its own sessions before
    // the update; only a foreign holder can still block it. The child reports "held" and then
    // waits in receive(), which keeps its LockManager and the lock alive.
    db::testing::ChildProcess holder([&asFile](db::testing::LineChannel& channel) {
        db::LockManager locks;
        const bool held = locks.openShared(db::LockManager::lockFileFor(asFile.string())) == db::LockResult::Acquired;
        channel.send(held ? "held" : "failed");
        channel.receive();
    });
    // Wait for the answer before going on. Without it the update might run before the child has
    // its lock and succeed.
    ASSERT_EQ(holder.channel().receive(), "held");
    QFile file(QString::fromStdString(asFile.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    messages.expect(QLatin1Char('W'), QStringLiteral("^資料庫:AS使用中,請離線後,確認無使用者正在使用$"), kOk);
    reindexFromMenu([](maintenance::autondx& form) { FormDriver::click(form.Gendbc1->Scmdbtn3); });
    // Neither the container nor the backup folder may show a trace: the refusal has to come before
    // the update writes its backup, not only before it replaces the data.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_FALSE(QDir(QDir(dir.path()).filePath(QStringLiteral("bak"))).exists(QStringLiteral("as.db")));
    // The child sits in receive() until this message arrives, so it must be sent before wait(),
    // which would otherwise not return.
    holder.channel().send("done");
    EXPECT_EQ(holder.wait(), 0);
}

TEST_F(ProgramRunTest, StartUpRefusesADataFolderThatLostAContainerOrAnUpdateHalfWay) {
    ASSERT_EQ(startAndExit(), StartupSequence::Ending::Ended);
    const QString dataPath = QDir(dir.path()).filePath(QStringLiteral("data"));
    // One way to spoil the folder, the way to undo it, and the message the start-up must give. All
    // cases share one folder, so each mend has to restore it fully for the next case.
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::function<void()> mend;
        QString message;
    };
    // Parking place outside the data folder, used for ga.db and later for sg.db. Each mend moves
    // the file back, which matters because QFile::rename() does not overwrite an existing target.
    const QString saved = QDir(dir.path()).filePath(QStringLiteral("ga.saved"));
    // A leftover folder holding a container or a journal, as an interrupted rebuild leaves it.
    const auto halfDone = [&](const QString& folder, const QString& file) {
        // Creates an empty file. For these leftovers its name is enough to stop the start-up; the
        // content plays no part.
        QDir(dir.path()).mkdir(folder);
        QFile(QDir(dir.path()).filePath(folder + QLatin1Char('/') + file)).open(QIODevice::WriteOnly);
    };
    const Case cases[] = {
        {"one container missing", [&] { QFile::rename(dataPath + QStringLiteral("/ga.db"), saved); },
         [&] { QFile::rename(saved, dataPath + QStringLiteral("/ga.db")); },
         QStringLiteral("^資料庫檔案遺失:data/ga\\.db\\(其他資料庫檔案仍在")},
        {"data.old left over", [&] { halfDone(QStringLiteral("data.old"), QStringLiteral("as.db")); },
         [&] { QDir(QDir(dir.path()).filePath(QStringLiteral("data.old"))).removeRecursively(); },
         QStringLiteral("^資料結構更新未完成或正在進行中:工作目錄中留有 data\\.old")},
        {"data.new left over", [&] { halfDone(QStringLiteral("data.new"), QStringLiteral("st.db-journal")); },
         [&] { QDir(QDir(dir.path()).filePath(QStringLiteral("data.new"))).removeRecursively(); },
         QStringLiteral("留有 data\\.new")},
        {"zero-byte container",
         [&] {
             // Moves the real container away and creates an empty file under its name, so the
             // container is present but has 0 bytes.
             QFile::rename(dataPath + QStringLiteral("/sg.db"), saved);
             QFile(dataPath + QStringLiteral("/sg.db")).open(QIODevice::WriteOnly);
         },
         [&] {
             QFile::remove(dataPath + QStringLiteral("/sg.db"));
             QFile::rename(saved, dataPath + QStringLiteral("/sg.db"));
         },
         QStringLiteral("^資料庫 SG 無法使用:data/sg\\.db 檔案是空的\\(0 位元組\\)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        // Taken after the damage, so the comparison shows only what the refused start itself did
        // to the folder.
        const QMap<QString, QByteArray> before = files();
        messages.expect(QLatin1Char('W'), c.message, kOk);
        EXPECT_EQ(startAndExit(), StartupSequence::Ending::QuitDuringStartup);
        EXPECT_TRUE(files() == before) << "nothing built, nothing changed";
        c.mend();
    }
    EXPECT_EQ(startAndExit(), StartupSequence::Ending::Ended) << "the mended folder starts again";
    // A run that ended right after its swap leaves lock files only: no reason to stop.
    halfDone(QStringLiteral("data.new"), QStringLiteral("as.db.lck"));
    QDir(dir.path()).mkpath(QStringLiteral("data.new/.sessions"));
    EXPECT_EQ(startAndExit(), StartupSequence::Ending::Ended);
}

TEST_F(ProgramRunTest, StartUpOffersTheRestoreFromTheNewestSoundBackupForADamagedContainer) {
    ASSERT_EQ(startAndExit(), StartupSequence::Ending::Ended);
    const QDir work(dir.path());
    // A sound backup, and a newer one that is itself damaged.
    for (const char* stamp : {"20240110_180000", "20240112_180000"}) {
        work.mkpath(QStringLiteral("bak/") + QLatin1String(stamp));
        for (const char* file : {"as.db", "st.db", "ga.db", "sg.db"})
            ASSERT_TRUE(QFile::copy(work.filePath(QStringLiteral("data/") + QLatin1String(file)),
                                    work.filePath(QStringLiteral("bak/%1/%2").arg(QLatin1String(stamp), QLatin1String(file)))));
    }
    // Overwrites the first 32 bytes. ReadWrite does not truncate, so the size and the rest of the
    // content stay as they were and the file differs from the zero-byte case.
    const auto damageHeader = [&](const QString& file) {
        QFile f(work.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(QByteArray(32, 'Z'));
    };
    // Counted after the backups were copied and before CLERK is added, so the live data ends up
    // one row ahead of the backup. The final count can then tell restored rows from live ones.
    const long usersInTheBackup = rows("as", "usermark");
    addUser("CLERK");
    // Only sg.db of the newer backup is spoiled, although the container to be restored is as.db. A
    // backup therefore counts as sound only as a whole set, and the choice must fall back to
    // 20240110_180000. The user had to be added earlier, while data/as.db could still be opened.
    damageHeader(QStringLiteral("bak/20240112_180000/sg.db"));
    damageHeader(QStringLiteral("data/as.db"));
    QFile damaged(work.filePath(QStringLiteral("data/as.db")));
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    const QByteArray damagedBytes = damaged.readAll();

    ShellMainWindow window;
    testing::ScriptedLoop loop;
    ProgramWiring program(dir.path(), services, window, loop, QStringLiteral(ORLEX_TEST_DATA_DIR "/../dist"));
    QString boxText;
    program.reindex().setModalRun([&](maintenance::autondx& form) {
        FormDriver::showActive(form.form1());
        // Read before the click and with nothing typed by the test, so it shows the folder the
        // start-up itself filled in, which the update then restores from.
        boxText = form.Gendbc1->Getkey1->Text1->text().trimmed();
        FormDriver::click(form.Gendbc1->Scmdbtn3);
    });
    // Needed because the start-up continues into the loop after the restore, and the run must
    // still be ended.
    loop.script = [&] { program.shell().menu()->action(QStringLiteral("結束系統作業"))->trigger(); };
    messages.expect(QLatin1Char('Y'),
                    QStringLiteral("^資料庫 AS 無法使用:data/as\\.db [\\s\\S]*最新的完好備份是 \\.\\.\\\\bak\\\\20240110_180000\\\\:在暫存目錄輸入它後按「結構更新」"
                                   "[\\s\\S]*是否現在開啟系統資料索引管理系統"),
                    kYes);
    messages.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成\r原資料目錄的資料庫已損壞,其檔案已原樣保留於 data\\.damaged_"), kOk);
    EXPECT_EQ(program.run(), StartupSequence::Ending::Ended) << "the start-up goes on with the restored data";
    EXPECT_EQ(boxText, QStringLiteral("..\\bak\\20240110_180000\\"));
    EXPECT_EQ(rows("as", "usermark"), usersInTheBackup) << "the rows of the backup, made before the user was added";

    // The folder name has a varying ending, hence the pattern. Exactly one match is required
    // before front() is used.
    const QStringList kept = work.entryList({QStringLiteral("data.damaged_*")}, QDir::Dirs);
    ASSERT_EQ(kept.size(), 1);
    QFile keptFile(work.filePath(kept.front() + QStringLiteral("/as.db")));
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(keptFile.readAll() == damagedBytes) << "kept byte for byte";
}

TEST_F(ProgramRunTest, AnEmptyLocalPlaceNameTreeReceivesTheShippedOneAtStart) {
    ASSERT_EQ(startAndExit(), StartupSequence::Ending::Ended);
    // The lower bound gives the last comparison its value: without it, a tree missing or empty in
    // both runs would also compare as equal.
    const long shipped = rows("st", "addr");
    EXPECT_GT(shipped, 300) << "a new folder is seeded with the tree";
    {
        // The block ends the session before the program starts on the same container.
        db::DataSession session;
        ASSERT_TRUE(session.attachContainer(data(), "st").ok());
        // With no condition given, all rows go but the table stays, so rows() gives 0 and not -1.
        ASSERT_TRUE(session.use("addr")->deleteWhere().ok());
    }
    ASSERT_EQ(rows("st", "addr"), 0);
    ASSERT_EQ(startAndExit(), StartupSequence::Ending::Ended);
    EXPECT_EQ(rows("st", "addr"), shipped) << "an existing folder with an empty tree receives it";
}

TEST_F(ProgramRunTest, LinkedLedgerIsAttachedFromItsFolderAndNeverBuiltHere) {
    // The sibling's data folder with its own ledger container.
    const QString sibling = QDir(dir.path()).filePath(QStringLiteral("ledger"));
    ASSERT_TRUE(QDir().mkpath(sibling));
    // Builds the ledger container in the sibling folder beforehand, because a linked container is
    // only attached by the program and never created.
    ASSERT_TRUE(data::indexGa(QDir(sibling).filesystemAbsolutePath(), {}).ok());
    // The current program version is written along with the link so that no version update gets in
    // the way. The folder name is padded to 25 characters: "ledger" is 6 long and gets 19 blanks.
    writeSettings({}, QStringLiteral("rpt;prg;udf;jpg;frm;lib"), QString::fromLatin1(core::AppState::kProgramVersion),
                  {{1, QStringLiteral("1")}, {2, QStringLiteral("ledger").leftJustified(25)}});
    bool attachedThere = false;
    {
        ShellMainWindow window;
        testing::ScriptedLoop loop;
        ProgramWiring program(dir.path(), services, window, loop, QStringLiteral(ORLEX_TEST_DATA_DIR "/../dist"));
        loop.script = [&] {
            // Asked while the program runs, as the session belongs to it. The result may be empty
            // and is tested before it is dereferenced.
            const auto file = program.shell().session().containerFile("ga");
            attachedThere = file && file->parent_path() == QDir(sibling).filesystemAbsolutePath();
            program.shell().menu()->action(QStringLiteral("結束系統作業"))->trigger();
        };
        EXPECT_EQ(program.run(), StartupSequence::Ending::Ended);
    }
    EXPECT_TRUE(attachedThere);
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("data/ga.db"))));
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("data/as.db"))));

    // With the stock link too, both come from their folders and only as and sg are local.
    ASSERT_TRUE(data::indexSt(QDir(sibling).filesystemAbsolutePath(), {}).ok());
    writeSettings({}, QStringLiteral("rpt;prg;udf;jpg;frm;lib"), QString::fromLatin1(core::AppState::kProgramVersion),
                  {{1, QStringLiteral("1")}, {2, QStringLiteral("ledger").leftJustified(25)},
                   {27, QStringLiteral("1")}, {28, QStringLiteral("ledger").leftJustified(25)}});
    // With the whole data folder gone the start has to build again, and what it builds shows which
    // containers it regards as local.
    QDir(QDir(dir.path()).filePath(QStringLiteral("data"))).removeRecursively();
    EXPECT_EQ(startAndExit(), StartupSequence::Ending::Ended);
    for (const char* local : {"as", "sg"})
        EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("data/%1.db").arg(QLatin1String(local)))));
    for (const char* linked : {"st", "ga"})
        EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("data/%1.db").arg(QLatin1String(linked)))));

    // The sibling's container gone: a clear refusal, nothing built in its place.
    ASSERT_TRUE(QFile::remove(QDir(sibling).filePath(QStringLiteral("ga.db"))));
    messages.expect(QLatin1Char('W'), QStringLiteral("^無法開啟連結的總帳資料庫 GA:.*ga\\.db 檔案不存在"), kOk);
    EXPECT_EQ(startAndExit(), StartupSequence::Ending::QuitDuringStartup);
    // Looked for in both places: the refusal must neither fall back to a local ledger nor create a
    // new one in the sibling's folder.
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("data/ga.db"))));
    EXPECT_FALSE(QFile::exists(QDir(sibling).filePath(QStringLiteral("ga.db"))));
}

}  // namespace
}  // namespace orlex::shell
