// What keeps a structure update from losing data: the checked dated backup before every
// kind of update, a failed backup that never stays behind as a good one, a swap that puts
// every file back when a move fails, and the leftovers and journals that stop a run.
#include "data/reindex/tests/MaintenanceFixture.h"

#include "data/reindex/ContainerCheck.h"

#include <fstream>

namespace orlex::data::testing {
namespace {

constexpr int kOk = 1, kYes = 6;

class DataSafety : public MaintenanceFixture {
protected:
    // The order of the steps sets up the counts the tests rely on: saved/ is copied between the
    // two fills, so it holds one astkind row while data/ holds two. The count after a run then
    // tells which folder the rows came from.
    void SetUp() override {
        buildData();
        fill("astkind", {{{"kindno", "A01"}, {"kindname", "土地資產"}}});
        fill("usermark", {{{"logno", "ADMIN"}}});
        // A named folder to restore from: a copy of data/ with one more category.
        std::filesystem::create_directories(workdir() / "saved");
        for (const char* file : {"as.db", "st.db", "ga.db", "sg.db"})
            std::filesystem::copy_file(dataFolder() / file, workdir() / "saved" / file);
        fill("astkind", {{{"kindno", "B02"}, {"kindname", "辦公設備"}}});
    }
    static QString saved() { return QStringLiteral("../saved/"); }
    // The name follows from the fixture's clock time, down to the second.
    std::filesystem::path dated() const { return workdir() / "bak" / "20240115_090500"; }
};

TEST_F(DataSafety, NamedFolderRestoreTakesAndChecksTheDatedBackupFirst) {
    script.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成"), kOk);
    ASSERT_TRUE(engine().structureUpdate(saved()).succeeded);
    EXPECT_EQ(rowCount("astkind"), 1) << "the rows came from the named folder";
    EXPECT_EQ(rowCount("astkind", dated()), 2) << "what data/ held is kept in the dated backup";
    EXPECT_TRUE(ContainerCheck::verify(dated(), "as", {{"astkind", 2}, {"usermark", 1}}));
    EXPECT_FALSE(std::filesystem::exists(workdir() / "data.old"));

    // A second update within the same second gets a folder of its own.
    script.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成"), kOk);
    // data/ holds one category since the first restore, so the second backup must show 1 while the
    // first one still shows 2. A reused folder name would have overwritten that 2.
    ASSERT_TRUE(engine().structureUpdate(QStringLiteral("BAK\\")).succeeded);
    EXPECT_EQ(rowCount("astkind", dated()), 2);
    EXPECT_EQ(rowCount("astkind", workdir() / "bak" / "20240115_090500_2"), 1);
}

TEST_F(DataSafety, FailedBackupChangesNothingAndLeavesNoFolderThatLooksGood) {
    std::filesystem::copy(kDist / "smp", workdir() / "smp");
    const FolderSnapshot before = snapshot(dataFolder());
    // One text for each kind of update that reads rows: a named folder, the sample set and the
    // latest backup. All three must stop at the backup.
    for (const QString& text : {saved(), QStringLiteral("SMP\\"), QStringLiteral("BAK\\")}) {
        SCOPED_TRACE(text.toStdString());
        environment.copyFile = copyFailingAt(2);
        script.expect(QLatin1Char('W'), QStringLiteral("^資料備份失敗,未作任何變更:\rdisk full"), kOk);
        EXPECT_FALSE(engine().structureUpdate(text).succeeded);
        EXPECT_TRUE(snapshot(dataFolder()) == before);
        // The next round also depends on this: the clock stands still, so it uses the same dated
        // name.
        EXPECT_FALSE(std::filesystem::exists(dated())) << "the partial dated copy was removed";
    }

    // The dated copy succeeded, the refresh of bak/ failed: bak/ holds no files then.
    environment.copyFile = copyFailingAt(7);
    script.expect(QLatin1Char('W'), QStringLiteral("^資料備份失敗"), kOk);
    EXPECT_FALSE(engine().structureUpdate(QStringLiteral("BAK\\")).succeeded);
    EXPECT_TRUE(snapshot(dataFolder()) == before);
    EXPECT_FALSE(std::filesystem::exists(workdir() / "bak" / "as.db"));
}

TEST_F(DataSafety, FailedMoveInTheSwapPutsEveryFileBack) {
    // A journal beside a container travels with it.
    std::ofstream(dataFolder() / "sg.db-journal").close();
    // The journal was closed without a byte written. It is therefore not hot and doesn't stop the
    // run, yet it has to be back in place after each failed swap.
    const FolderSnapshot before = snapshot(dataFolder());
    // With 1 the very first move fails and nothing has to be undone; the higher values fail after
    // earlier moves that must be reversed.
    for (int failing : {1, 2, 4, 7}) {
        SCOPED_TRACE(failing);
        int moves = 0;
        environment.moveFile = [&moves, failing](const std::filesystem::path& from, const std::filesystem::path& to,
                                                 std::string* error) {
            // The counter equals `failing` only once. The moves that put the files back come
            // through this same function and must succeed.
            if (++moves == failing) {
                *error = "device busy";
                return false;
            }
            std::error_code ec;
            std::filesystem::rename(from, to, ec);
            return !ec;
        };
        script.expect(QLatin1Char('W'), QStringLiteral("^資料結構更新失敗,資料目錄未變更:\rdevice busy"), kOk);
        EXPECT_FALSE(engine().structureUpdate(saved()).succeeded);
        EXPECT_TRUE(snapshot(dataFolder()) == before);
        // Each round makes its dated backup before the swap fails; the extra second gives the next
        // one its own folder name.
        clock.set(clock.now().addSecs(1));
    }
}

TEST_F(DataSafety, LeftoverDataOldAndHotJournalStopTheUpdateBeforeAnyChange) {
    std::filesystem::create_directories(workdir() / "data.old");
    std::ofstream(workdir() / "data.old" / "as.db") << "the only copy";
    // Taken over the whole work folder, not just data/, so it also proves that no backup was
    // started before the refusal.
    FolderSnapshot before = snapshot(workdir());
    script.expect(QLatin1Char('W'), QStringLiteral("data\\.old"), kOk);
    EXPECT_FALSE(engine().structureUpdate(QStringLiteral("BAK\\")).succeeded);
    EXPECT_TRUE(snapshot(workdir()) == before);
    // The leftover is tested before the journals, so it has to go or the second half would get the
    // first message again.
    std::filesystem::remove_all(workdir() / "data.old");

    // The content is what makes this journal hot, unlike an empty one.
    std::ofstream(dataFolder() / "as.db-journal") << "an unfinished transaction";
    before = snapshot(workdir());
    script.expect(QLatin1Char('W'), QStringLiteral("^資料庫:AS有未完成的交易記錄檔"), kOk);
    EXPECT_FALSE(engine().structureUpdate(QStringLiteral("BAK\\")).succeeded);
    EXPECT_TRUE(snapshot(workdir()) == before);
}

TEST_F(DataSafety, UnreadableSourceIsToldInWordsBeforeAnyChange) {
    // A file of 0 bytes is still there but holds no database, so the check of the saved files
    // refuses it before a lock or backup is taken. The expected text names "as.db" without its
    // folder.
    std::filesystem::resize_file(workdir() / "saved" / "as.db", 0);
    const FolderSnapshot before = snapshot(dataFolder());
    script.expect(QLatin1Char('W'), QStringLiteral("^來源目錄的資料庫檔案無法使用,未作任何變更:\ras\\.db 檔案不是本系統的資料庫檔案,或檔案已損壞$"), kOk);
    EXPECT_FALSE(engine().structureUpdate(saved()).succeeded);
    EXPECT_TRUE(snapshot(dataFolder()) == before);
}

// "BAK\" is not a named folder, so the damaged files are not kept aside: the backup fails and the
// message adds the hint to restore. The unchanged work folder shows that no partial copy remains.
TEST_F(DataSafety, DamagedDataFolderStopsTheBackupRunsAndPointsToARestore) {
    damageInTheMiddle(dataFolder() / "as.db");
    const FolderSnapshot before = snapshot(workdir());
    script.expect(QLatin1Char('W'),
                  QStringLiteral("^資料備份失敗,未作任何變更:[\\s\\S]*\r資料目錄中的資料庫已損壞,請在暫存目錄輸入完好的備份目錄"), kOk);
    EXPECT_FALSE(engine().structureUpdate(QStringLiteral("BAK\\")).succeeded);
    EXPECT_TRUE(snapshot(workdir()) == before);
}

// Two boxes are scripted: the opening question and the final message. A question about tables the
// sample set lacks would not fit the script.
TEST_F(DataSafety, SampleLoadKeepsUsersAndRightsFromTheBackup) {
    std::filesystem::copy(kDist / "smp", workdir() / "smp");
    script.expect(QLatin1Char('Y'), QStringLiteral("^載入範例"), kYes);
    script.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成"), kOk);
    ASSERT_TRUE(engine().loadSample().succeeded);
    // The one ADMIN row can only have come through the dated backup, as users are not read from
    // the sample folder.
    EXPECT_EQ(rows("usermark").size(), 1u);
    EXPECT_EQ(rows("usermark")[0]["logno"], "ADMIN");
    // The backup holds both categories from before the load, so the replaced rows are still kept
    // there.
    EXPECT_EQ(rowCount("astkind", dated()), 2);
}

}  // namespace
}  // namespace orlex::data::testing
