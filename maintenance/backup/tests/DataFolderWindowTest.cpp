// The backup and restore windows driven by their buttons over the four real containers:
// the folders read back file by file, the refusals and injected failures changing
// nothing, another workstation's presence refusing the run.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "framework/testing/ContainerFormFixture.h"
#include "maintenance/backup/DataFolderWindow.h"
#include "platform/db/Container.h"
#include "platform/db/ContainerFile.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/tests/ChildProcess.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::maintenance {
namespace {

namespace fs = std::filesystem;
using ui::testing::FormDriver;
using Snapshot = std::map<std::string, std::string>;  // file name -> bytes
// Drives the backup and restore windows through their buttons over a temporary working folder that
// holds data, bak and a settings file, then compares the folders with snapshots taken earlier.
// Most tests seed bak with backUp(), change the data so that the two sides differ, and let runOk()
// queue the expected messages and click. The windows let go of the containers and take them up
// again through two callbacks set in the fixture, and the count of releases shows whether a run
// got that far. Failures are injected through the copy and move hooks of the window's transfer
// object; one test calls that replacement directly.
constexpr int kOk = 1, kYes = 6, kNo = 7;
// Anchored at both ends, so the whole text of the question has to match.
const QString kQuestion = QStringLiteral("^請確定其他人員已離開系統，以免造成資料的流失$");

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string, and a link is read through to the file it leads to.
std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The files of a folder (lock files aside) with their bytes.
Snapshot snapshot(const fs::path& folder) {
    Snapshot files;
    // Only the top level is read: subfolders are left out and a test that cares about them checks
    // them itself. The file test follows links, so a link to a file appears with the bytes of its
    // target, while a link to a folder does not appear.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() != ".lck")
            files[entry.path().filename().string()] = bytes(entry.path());
    return files;
}

// The map keeps its keys sorted, so two of these lists compare equal whenever the same files are
// there, whatever order the folder listing gave. Used where the set of files matters and not their
// bytes.
std::vector<std::string> names(const Snapshot& files) {
    std::vector<std::string> out;
    for (const auto& [name, content] : files) out.push_back(name);
    return out;
}

// Replaces the whole content of an existing file. The folder has to exist already, as nothing here
// creates it or reports a failed write.
void write(const fs::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary);
    out << content;
}

class DataFolderWindowTest : public framework::testing::ContainerFormFixture {
protected:
    DataFolderWindowTest() {
        // Everything open is closed first, then each container is detached, so that the files can
        // be replaced. Counting the calls lets a test tell a run refused beforehand from one that
        // had begun to work on the data.
        environment.releaseData = [this] {
            session.closeAll();
            for (const std::string& name : session.containers()) session.detachContainer(name);
            ++releases;
        };
        // Only a container whose file exists is attached, because a restore may rightly leave one
        // out. A failed attach is recorded as a test failure, but the window is still told that
        // the data is back.
        environment.takeUpData = [this] {
            for (const char* name : {"as", "st", "ga", "sg"}) {
                const bool present = fs::exists(db::containerPath(data(), name));
                EXPECT_TRUE(!present || session.attachContainer(data(), name).ok()) << name;
            }
            return true;
        };
        // Each test starts with assets A1 to A3, a known settings text and an existing bak folder,
        // which a backup needs because it refuses a missing target.
        addAssets(3);
        write(settings(), "settings one");
        fs::create_directories(bak());
    }

    fs::path work() const { return fs::path(dir.path().toStdString()); }
    fs::path data() const { return work() / "data"; }
    fs::path bak() const { return work() / "bak"; }
    fs::path settings() const { return work() / "sysinit.ovl"; }

    // Numbers run on from the last call: after the first three, addAssets(2) inserts A4 and A5, so
    // keys do not repeat within a test.
    void addAssets(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string number = "A" + std::to_string(++assets);
            insert("asset", {{"astno", c(number.c_str())}});
        }
    }
    // Counts from the container file in the given folder and not through the session, so it works
    // for bak as well as data, and checks on the way that the file is a sound container.
    long assetRows(const fs::path& folder) {
        const db::ContainerVerification v = db::verifyContainerFile(db::containerPath(folder, "as"));
        EXPECT_TRUE(v.ok()) << v.result.message;
        return long(v.tables.at("asset").all);
    }

    template <class Window>
    std::unique_ptr<Window> open() {
        auto form = std::make_unique<Window>(environment);
        form->start({9, 7});
        FormDriver::showActive(form->form1());
        return form;
    }
    // Box 0 is the source and box 1 the target in both windows, so the backup folder is box 1 of a
    // backup and box 0 of a restore.
    static void setBox(DataFolderWindow& form, int box, const QString& text) { form.Getkeys[std::size_t(box)]->Text1->setText(text); }
    QString path(const fs::path& folder, const char* tail = "/") const { return QString::fromStdString(folder.string()) + QLatin1String(tail); }

    // OK answered Yes; `outcome` is the kind and pattern of the message that ends the run.
    void runOk(DataFolderWindow& form, QChar kind, const QString& outcome) {
        // Both answers are queued before the click, since the question and the closing message
        // come up while the click is being handled. The final check fails the test if either
        // message did not appear.
        messages.expect(QLatin1Char('Y'), kQuestion, kYes);
        messages.expect(kind, outcome, kOk);
        FormDriver::click(form.Command1);
        messages.verifyAllConsumed();
    }
    // The window is gone again when this returns. A test that begins with it therefore starts with
    // bak filled and releases at 1.
    void backUp() {
        auto form = open<pbackup>();
        runOk(*form, QLatin1Char('S'), QStringLiteral("^資料庫備份完成，請重新進入系統$"));
    }

    // The number of the last asset inserted, not the rows now in the data folder: a restore lowers
    // the rows but not this.
    int assets = 0;
    int releases = 0;
};

TEST_F(DataFolderWindowTest, BackupLeavesExactlyTheDataFilesAndSettingsWithSubfoldersUntouched) {
    // The same target typed with a slash, with no separator and with a backslash has to give the
    // same result.
    for (const char* tail : {"/", "", "\\"}) {
        SCOPED_TRACE(tail);
        // A stray file that a successful backup must clear away, next to a subfolder that it must
        // leave alone.
        write(bak() / "extra.txt", "old");
        fs::create_directories(bak() / "20240101_000000");
        write(bak() / "20240101_000000" / "keep.txt", "kept");
        auto form = open<pbackup>();
        EXPECT_EQ(form->Getkeys[0]->Label1->text(), QStringLiteral("資料庫來源"));
        EXPECT_EQ(form->Getkeys[0]->Text1->text(), dir.path() + QStringLiteral("/DATA/"));
        EXPECT_EQ(form->Getkeys[1]->Text1->text(), dir.path() + QStringLiteral("/BAK/"));
        // The blanks around the path are part of the test: they must be trimmed before the folder
        // is looked up.
        setBox(*form, 1, QStringLiteral("  ") + path(bak(), tail) + QStringLiteral(" "));
        runOk(*form, QLatin1Char('S'), QStringLiteral("^資料庫備份完成，請重新進入系統$"));

        Snapshot expected = snapshot(data());
        expected["sysinit.ovl"] = "settings one";
        // The containers are compared by name and then by row count, not by bytes; only the
        // settings file is compared by content.
        EXPECT_EQ(names(snapshot(bak())), names(expected));
        EXPECT_EQ(snapshot(bak())["sysinit.ovl"], "settings one");
        EXPECT_EQ(assetRows(bak()), 3);
        EXPECT_EQ(bytes(bak() / "20240101_000000" / "keep.txt"), "kept");
        EXPECT_FALSE(fs::exists(work() / "bak.new"));
        EXPECT_FALSE(fs::exists(work() / "bak.old"));
        // The program took its data up again.
        EXPECT_NE(session.use("asset", "back"), nullptr);
        session.close("back");
    }
    // One release for each of the three rounds.
    EXPECT_EQ(releases, 3);
}

TEST_F(DataFolderWindowTest, RefusalsChangeNothing) {
    backUp();
    fs::create_directories(work() / "empty");
    // Gives the restore a source folder that exists but holds no container.
    write(work() / "empty" / "note.txt", "no containers");
    const Snapshot dataBefore = snapshot(data()), bakBefore = snapshot(bak());
    struct Case {
        bool restore;
        const char* source;  // null: kept as filled; "" blank
        const char* target;
        const char* message;
    };
    // A missing backup folder brings the same message from both windows, as the target of a backup
    // and as the source of a restore. The last case spells one folder in two ways, differing in
    // case and in a trailing backslash, and must still be seen as the same folder.
    const Case cases[] = {
        {false, "   ", nullptr, "^目錄不可為空白，請輸入$"},
        {false, nullptr, "", "^目錄不可為空白，請輸入$"},
        {false, "nosuch", nullptr, "^資料庫來源目錄不存在，請先建立$"},
        {false, nullptr, "nosuch", "^資料庫存放目錄不存在，請先建立$"},
        {true, "nosuch", nullptr, "^資料庫存放目錄不存在，請先建立$"},
        {true, nullptr, "nosuch", "^資料庫還原目錄不存在，請先建立$"},
        {true, "empty", nullptr, "^資料存放目錄內無可用之資料庫檔案$"},
        {false, "data", "DATA\\", "^來源目錄與目的目錄相同，請重新輸入$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::unique_ptr<DataFolderWindow> form;
        if (c.restore) form = open<preduce>();
        else form = open<pbackup>();
        // Blank texts as they are, names under the working folder.
        const auto relative = [this](const char* name) {
            const QString text = QString::fromUtf8(name);
            return text.trimmed().isEmpty() ? text : dir.path() + QLatin1Char('/') + text;
        };
        // A null leaves the path the window filled in, so each case spoils only what it names.
        if (c.source) setBox(*form, 0, relative(c.source));
        if (c.target) setBox(*form, 1, relative(c.target));
        runOk(*form, QLatin1Char('W'), QString::fromUtf8(c.message));
        EXPECT_EQ(snapshot(data()), dataBefore);
        EXPECT_EQ(snapshot(bak()), bakBefore);
    }
    // No to the question: nothing at all happens.
    auto form = open<preduce>();
    // Only the question is queued, as no closing message may follow a No; runOk() would wait for
    // one.
    messages.expect(QLatin1Char('Y'), kQuestion, kNo);
    FormDriver::click(form->Command1);
    EXPECT_EQ(snapshot(data()), dataBefore);
    // Still the single release of the opening backup: none of the refusals, nor the No, let go of
    // the data.
    EXPECT_EQ(releases, 1);
}

TEST_F(DataFolderWindowTest, CopyFailurePartWayLeavesThePreviousBackupByteIdentical) {
    backUp();
    // The data now has 5 assets and the backup 3, so a backup replaced even in part would show.
    addAssets(2);
    const Snapshot before = snapshot(bak());
    auto form = open<pbackup>();
    int copies = 0;
    form->transfer().setCopy([&copies](const fs::path& from, const fs::path& to, std::string* error) {
        // Copies one and two go through the real copy and the third fails. A fourth attempt would
        // raise the count to 4, so the check for 3 below also proves that the run stops at the
        // first failure.
        if (++copies == 3) {
            *error = "disk full";
            return false;
        }
        return FolderTransfer::engineCopy()(from, to, error);
    });
    runOk(*form, QLatin1Char('S'), QStringLiteral("資料被暫用，請確定其他人都退出系統\rdisk full$"));
    EXPECT_EQ(copies, 3);
    EXPECT_EQ(snapshot(bak()), before);
    EXPECT_EQ(assetRows(bak()), 3);
    EXPECT_FALSE(fs::exists(work() / "bak.new"));
    EXPECT_FALSE(fs::exists(work() / "bak.old"));
}

TEST_F(DataFolderWindowTest, AnotherWorkstationInTheDataFolderRefusesTheRun) {
    session.closeAll();
    // The child process takes a shared lock on the lock file of the as container and then blocks
    // on receive(), which keeps the lock manager alive and the lock held until the parent sends
    // its word. Even a shared hold has to be enough to refuse the run.
    db::testing::ChildProcess holder([this](db::testing::LineChannel& channel) {
        db::LockManager locks;
        const bool ok = locks.openShared(db::LockManager::lockFileFor(db::containerPath(data(), "as").string())) ==
                        db::LockResult::Acquired;
        channel.send(ok ? "held" : "failed");
        channel.receive();
    });
    // Waits until the lock is really held; without this the backup could start before the child
    // has it.
    ASSERT_EQ(holder.channel().receive(), "held");
    // A completed backup would delete this file, so its survival shows that bak was not replaced.
    write(bak() / "extra.txt", "old");
    const Snapshot before = snapshot(bak());
    auto form = open<pbackup>();
    runOk(*form, QLatin1Char('W'), QStringLiteral("^資料庫:AS使用中,請離線後,確認無使用者正在使用$"));
    EXPECT_EQ(snapshot(bak()), before);
    holder.channel().send("done");
    EXPECT_EQ(holder.wait(), 0);
}

TEST_F(DataFolderWindowTest, RestoreBringsBackTheDataAndTheBackupsSettings) {
    backUp();
    // The data goes to 3 + 4 = 7 assets while the backup keeps 3, so the count afterwards tells
    // which side is in place.
    addAssets(4);
    write(settings(), "settings two");
    ASSERT_EQ(assetRows(data()), 7);
    auto form = open<preduce>();
    EXPECT_EQ(form->Getkeys[0]->Label1->text(), QStringLiteral("資料存放目錄"));
    EXPECT_EQ(form->Getkeys[1]->Label1->text(), QStringLiteral("資料還原目錄"));
    runOk(*form, QLatin1Char('W'), QStringLiteral("^資料庫還原成功，請重新進入系統$"));
    EXPECT_EQ(assetRows(data()), 3);
    EXPECT_EQ(bytes(settings()), "settings one");
    // The settings travel inside the backup folder but belong in the working folder, so they must
    // not be left among the containers.
    EXPECT_FALSE(fs::exists(data() / "sysinit.ovl"));
    Snapshot restored = snapshot(bak());
    restored.erase("sysinit.ovl");
    EXPECT_EQ(names(snapshot(data())), names(restored));
    EXPECT_FALSE(fs::exists(work() / "data.old"));

    // A backup without settings file keeps the working one.
    fs::remove(bak() / "sysinit.ovl");
    write(settings(), "settings three");
    auto again = open<preduce>();
    runOk(*again, QLatin1Char('W'), QStringLiteral("^資料庫還原成功，請重新進入系統$"));
    EXPECT_EQ(bytes(settings()), "settings three");
}

TEST_F(DataFolderWindowTest, SwapFailureDuringRestoreLeavesDataAndSettingsByteIdentical) {
    backUp();
    addAssets(4);
    write(settings(), "settings two");
    // The tables are closed before this snapshot and again before the later one, so both read the
    // files in the same state.
    session.closeAll();
    const Snapshot before = snapshot(data());
    auto form = open<preduce>();
    int moves = 0;
    form->transfer().setMove([&moves](const fs::path& from, const fs::path& to, std::string* error) {
        // The data folder's files go aside; the second staged file refuses to come in.
        if (from.parent_path().filename() == "data.new" && ++moves == 2) {
            *error = "no room";
            return false;
        }
        return FolderTransfer::plainRename()(from, to, error);
    });
    runOk(*form, QLatin1Char('W'), QStringLiteral("資料被暫用，請確定其他人都退出系統\rno room$"));
    session.closeAll();
    EXPECT_EQ(snapshot(data()), before);
    EXPECT_EQ(bytes(settings()), "settings two");
    // Seven rows, not the backup's three, show that the old container is back and readable.
    EXPECT_EQ(assetRows(data()), 7);
    EXPECT_FALSE(fs::exists(work() / "data.old"));
    EXPECT_FALSE(fs::exists(work() / "data.new"));
}

// Links in the backup, in the data folder or as the working folder's settings file:
// refused with the link named, and neither the folders nor what the links lead to change.
TEST_F(DataFolderWindowTest, LinksAreRefusedAndNothingOutsideChanges) {
    backUp();
    const fs::path outside = work() / "outside";
    fs::create_directories(outside / "folder");
    // A sound container as the link's target, so the refusal comes from the link and not from what
    // it holds.
    fs::copy_file(bak() / "as.db", outside / "as.db");
    write(outside / "victim.txt", "outside");
    write(outside / "folder" / "inner.txt", "inner");
    // The snapshot does not enter subfolders, so the inner file is added by hand.
    const auto outsideBytes = [&] {
        Snapshot all = snapshot(outside);
        all["folder/inner.txt"] = bytes(outside / "folder" / "inner.txt");
        return all;
    };
    struct Case {
        bool restore;
        fs::path link;   // made a link to `to`, replacing what stood there
        fs::path to;
    };
    const Case cases[] = {
        {true, bak() / "as.db", outside / "as.db"},
        {true, bak() / "more", outside / "folder"},
        {true, data() / "sysinit.ovl", outside / "victim.txt"},
        {true, data() / "old", outside / "folder"},
        {false, bak() / "sysinit.ovl", outside / "victim.txt"},
        {false, data() / "more", outside / "folder"},
        {false, settings(), outside / "victim.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.string());
        // Whatever stood at the link's place waits here and is put back at the end of the round. A
        // leftover from an earlier round is removed first, or it would be moved into a place that
        // had been empty.
        const fs::path kept = work() / "kept";
        std::error_code ec;
        fs::remove(kept, ec);
        if (fs::exists(c.link)) fs::rename(c.link, kept);
        fs::create_symlink(c.to, c.link);
        // Taken after the link is made, so the comparison covers the folders as the window finds
        // them.
        const Snapshot dataBefore = snapshot(data()), bakBefore = snapshot(bak()), outsideBefore = outsideBytes();
        const std::string settingsBefore = bytes(settings());
        std::unique_ptr<DataFolderWindow> form;
        if (c.restore) form = open<preduce>();
        else form = open<pbackup>();
        runOk(*form, QLatin1Char('W'),
              QStringLiteral("^目錄內含連結，無法執行，請移除:\r.*") + QRegularExpression::escape(QString::fromStdString(c.link.string())));
        EXPECT_EQ(snapshot(data()), dataBefore);
        EXPECT_EQ(snapshot(bak()), bakBefore);
        EXPECT_EQ(outsideBytes(), outsideBefore);
        EXPECT_EQ(bytes(settings()), settingsBefore);
        // The link itself must survive too, neither deleted nor replaced by a plain file.
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_FALSE(fs::exists(work() / "data.new") || fs::exists(work() / "bak.new"));
        // Removes the link only, not what it leads to.
        fs::remove(c.link);
        if (fs::exists(kept)) fs::rename(kept, c.link);
    }
    // The checks pass again once the links are gone.
    auto form = open<preduce>();
    runOk(*form, QLatin1Char('W'), QStringLiteral("^資料庫還原成功，請重新進入系統$"));
}

// The replacement itself, called without the window's check (a link made after it):
// a link among the source's files, or as the staging or aside folder, fails it with the
// target and what the links lead to unchanged.
TEST_F(DataFolderWindowTest, TheReplacementRefusesLinksOfItsOwn) {
    const fs::path source = work() / "source", target = work() / "target", outside = work() / "outside";
    fs::create_directories(source);
    fs::create_directories(target);
    fs::create_directories(outside);
    write(source / "note.txt", "new");
    write(target / "note.txt", "old");
    write(outside / "victim.txt", "outside");
    EXPECT_TRUE(liesIn(target / "note.txt", target));
    EXPECT_FALSE(liesIn(target / "note.txt", outside));
    const FolderTransfer transfer;
    struct Case {
        fs::path link, to;
        const char* failure;
    };
    const Case cases[] = {
        {source / "as.db", outside / "victim.txt", "links are not copied"},
        {work() / "target.new", outside, "is a link"},
        {work() / "target.old", outside, "is a link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.string());
        fs::create_symlink(c.to, c.link);
        // A link does not count as lying in its own folder. The links named target.new and
        // target.old lead to a place that is also under the working folder, and the answer must
        // still be false.
        EXPECT_FALSE(liesIn(c.link, c.link.parent_path()));
        const db::DbResult r = transfer.replace(source, target, {}, {});
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.message.find(c.failure), std::string::npos) << r.message;
        EXPECT_EQ(snapshot(target), (Snapshot{{"note.txt", "old"}}));
        EXPECT_EQ(snapshot(outside), (Snapshot{{"victim.txt", "outside"}}));
        fs::remove(c.link);
    }
    // The same two folders without a link go through, so the failures above came from the links
    // and left nothing behind that blocks a later run.
    ASSERT_TRUE(transfer.replace(source, target, {}, {}).ok());
    EXPECT_EQ(snapshot(target), (Snapshot{{"note.txt", "new"}}));
}

TEST_F(DataFolderWindowTest, ADamagedOrMissingContainerInTheBackupIsRefusedWithTheDataFolderUnchanged) {
    backUp();
    addAssets(2);
    write(settings(), "settings two");
    // An intact copy of the backup from which each case rebuilds bak, so the damage of one case
    // does not reach the next.
    const fs::path pristine = work() / "pristine";
    fs::copy(bak(), pristine);
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* message;
    };
    const std::string ga = bytes(pristine / "ga.db");
    // The damages grow harder to notice. The third keeps the first 1024 bytes and the full length,
    // so a look at the start or the size is not enough; the fourth is a sound container under the
    // wrong name; the fifth leaves as.db intact and only puts a journal beside it.
    const Case cases[] = {
        {"garbage", [&] { write(bak() / "ga.db", std::string(4096, 'x')); }, "^資料庫檔案無法使用，未做任何變更:\r.*ga\\.db"},
        {"cut", [&] { write(bak() / "ga.db", ga.substr(0, ga.size() / 2)); }, "^資料庫檔案無法使用，未做任何變更:\r.*ga\\.db"},
        {"page damaged", [&] { write(bak() / "ga.db", ga.substr(0, 1024) + std::string(ga.size() - 1024, '\xff')); },
         "^資料庫檔案無法使用，未做任何變更:\r.*ga\\.db"},
        {"another container", [&] { fs::copy_file(pristine / "st.db", bak() / "ga.db", fs::copy_options::overwrite_existing); },
         "^資料庫檔案無法使用，未做任何變更:\r.*ga\\.db"},
        {"hot journal", [&] { write(bak() / "as.db-journal", std::string(512, '\x01')); },
         "^資料庫檔案無法使用，未做任何變更:\r.*as\\.db-journal"},
        {"missing", [&] { fs::remove(bak() / "sg.db"); }, "^資料存放目錄內缺少資料庫檔案，無法還原:\r.*sg\\.db$"},
    };
    session.closeAll();
    const Snapshot before = snapshot(data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(bak());
        fs::copy(pristine, bak());
        c.damage();
        auto form = open<preduce>();
        runOk(*form, QLatin1Char('W'), QString::fromUtf8(c.message));
        session.closeAll();
        EXPECT_EQ(snapshot(data()), before);
        EXPECT_EQ(bytes(settings()), "settings two");
    }
    EXPECT_EQ(releases, 1);  // only the backup let go of the data
    EXPECT_EQ(assetRows(data()), 5);

    // Under the ledger link the program takes ga from the linked folder: a backup without
    // it restores, and the data folder is left without it too.
    state.marks.setMark(QStringLiteral("2"), 1, QStringLiteral("1"));
    fs::remove_all(bak());
    fs::copy(pristine, bak());
    // Missing from the backup as sg was above, where it was a reason to refuse; with the mark set,
    // ga is not required.
    fs::remove(bak() / "ga.db");
    auto form = open<preduce>();
    runOk(*form, QLatin1Char('W'), QStringLiteral("^資料庫還原成功，請重新進入系統$"));
    EXPECT_FALSE(fs::exists(data() / "ga.db"));
    EXPECT_EQ(assetRows(data()), 3);
}

TEST_F(DataFolderWindowTest, BrowseFillsTheBoxAndACancelLeavesItEmpty) {
    auto form = open<pbackup>();
    dialogs.expectFolder(dir.path() + QStringLiteral("/elsewhere"));
    FormDriver::click(form->Browse[1]);
    EXPECT_EQ(form->Getkeys[1]->Text1->text(), dir.path() + QStringLiteral("/elsewhere"));
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_EQ(dialogs.calls().last().text, QStringLiteral("請選擇一磁碟目錄"));
    EXPECT_EQ(dialogs.calls().last().file.caption, dir.path());
    // An empty answer stands for a cancelled dialog. The box held the filled-in source path
    // before, and that path is not kept.
    dialogs.expectFolder(QString());
    FormDriver::click(form->Browse[0]);
    EXPECT_TRUE(form->Getkeys[0]->Text1->text().isEmpty());
}

}  // namespace
}  // namespace orlex::maintenance
