// Structure update runs over a filled working folder: carrying rows into a changed
// schema, the backups, the links, the in-use check and the refusals and failures that
// must leave the data folder as it was.
#include "data/reindex/tests/MaintenanceFixture.h"

#include "data/reindex/ContainerCheck.h"
#include "data/reindex/ContainerPlan.h"
#include "platform/db/Container.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/tests/ChildProcess.h"
#include "platform/text/StringFunctions.h"

#include <algorithm>
#include <fstream>

namespace orlex::data::testing {
namespace {

using Rows = std::vector<std::map<std::string, std::string>>;
// Each test starts from containers with a few known rows, queues the dialogs it expects and calls
// structureUpdate with a text for the source folder. Successful runs are judged by the rows read
// back, by the backups and by the progress steps. Refused and failed runs are judged by comparing
// snapshots taken before and after, so a single changed byte is noticed. The clock is fixed, so
// tests that start a second backup move it on first.
constexpr int kOk = 1, kYes = 6, kNo = 7;

// The running definitions with `astkind` changed: `kindnote` added, `itemno` dropped and
// `kindname` narrowed to six bytes.
db::ContainerDef changedAs(const std::string& container) {
    db::ContainerDef def = runningProgramDefinitions()(container);
    // The other containers keep their running definitions, so differences after the update come
    // from astkind alone.
    if (container != "as") return def;
    for (db::TableDef& table : def.tables) {
        // Table names are in capitals in the definitions, while the view below names its source in
        // lower case. Both comparisons are exact, so the wrong case would silently change nothing.
        if (table.name != "ASTKIND") continue;
        std::erase_if(table.fields, [](const db::FieldDef& f) { return f.name == "itemno"; });
        for (db::FieldDef& f : table.fields)
            if (f.name == "kindname") f.width = 6;
        table.fields.push_back(db::FieldDef::C("kindnote", 20));
    }
    // The views over astkind have to follow the table: one that still listed itemno would name a
    // field that is gone.
    for (db::ViewDef& view : def.views) {
        if (view.from != "astkind") continue;
        std::erase_if(view.fields, [](const db::ViewFieldDef& f) { return f.name == "itemno"; });
        for (db::ViewFieldDef& f : view.fields)
            if (f.name == "kindname") f.declared.width = 6;
    }
    return def;
}

class StructureUpdate : public MaintenanceFixture {
protected:
    void SetUp() override {
        buildData();
        fill("astkind", {{{"kindno", "A01"}, {"kindname", "土地資產"}, {"itemno", "1101"}},
                         {{"kindno", "B02"}, {"kindname", "辦公設備"}, {"itemno", "1301"}}});
        fill("asset", {{{"astno", "A0100001"}, {"astname", "台北廠房土地"}, {"kindno", "A01"}, {"getcost", "1200000.5"},
                        {"getdate", "20190301"}}});
        fill("dept", {{{"deptno", "10"}, {"deptname", "管理部"}}});
        fill("model", {{{"modelno", "M1"}}});
    }

    // The pattern has no end anchor, so a completion message with further text after it is
    // accepted too. It must be queued before each run that is meant to succeed.
    void expectCompleted() { script.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成"), kOk); }
};

TEST_F(StructureUpdate, BackupCarriesRowsByNameIntoTheChangedSchemaAndBothBackupsVerify) {
    const FolderSnapshot before = snapshot(dataFolder());
    expectCompleted();
    // Lower case and surrounding blanks are deliberate: the text must still be taken as the backup
    // source.
    const MaintenanceOutcome outcome = engine(changedAs).structureUpdate(QStringLiteral("  bak\\   "));
    EXPECT_TRUE(outcome.closeForm);
    EXPECT_TRUE(outcome.succeeded) << outcome.report.describe().toStdString();

    const Rows kinds = rows("astkind");
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0].at("kindno"), "A01");
    EXPECT_EQ(kinds[0].at("kindname"), "土地資");  // cut to six Big5 bytes
    EXPECT_EQ(kinds[0].at("kindnote"), "");
    EXPECT_FALSE(kinds[0].count("itemno"));
    const auto kindResult = std::find_if(outcome.report.tables.begin(), outcome.report.tables.end(),
                                         [](const TableResult& t) { return t.table == "astkind"; });
    ASSERT_NE(kindResult, outcome.report.tables.end());
    // Both names have four characters, eight bytes in Big5, and lose one character to fit six, so
    // each of the two rows counts as cut.
    EXPECT_EQ(kindResult->cut, 2);
    EXPECT_EQ(rows("asset").at(0).at("astname"), "台北廠房土地");
    // The expected date goes through the same display conversion, so the test does not depend on
    // the date format.
    EXPECT_EQ(rows("asset").at(0).at("getdate"), db::Value::date(*text::Date::fromDtos("20190301")).display());
    EXPECT_EQ(rowCount("dept"), 1);
    EXPECT_EQ(rowCount("model"), 1);

    // Both backups hold the old structure and rows, exactly the files data/ had.
    const std::filesystem::path dated = workdir() / "bak" / "20240115_090500";
    for (const auto& folder : {workdir() / "bak", dated}) {
        // bak may hold more than data/ did, because the snapshot is recursive and the dated folder
        // lies inside it.
        EXPECT_EQ(snapshot(folder).size() >= before.size(), true);
        for (const auto& [file, content] : before) EXPECT_EQ(snapshot(folder)[file], content) << folder << "/" << file;
        EXPECT_TRUE(ContainerCheck::verify(folder, "as", {{"astkind", 2}, {"asset", 1}}));
        // The dropped field can still be read here, which shows that the backup kept the old
        // structure and not just the rows.
        EXPECT_EQ(rows("astkind", folder).at(0).at("itemno"), "1101");
    }
    // The folders used while swapping the data must not remain after a successful run.
    EXPECT_FALSE(std::filesystem::exists(workdir() / "data.new"));
    EXPECT_FALSE(std::filesystem::exists(workdir() / "data.old"));
}

TEST_F(StructureUpdate, SharedPhraseGroupIsThereExactlyOnceAfterEveryRefill) {
    for (int run = 0; run < 2; ++run) {
        // Backup folders are named to the second, so moving the clock gives each run a folder of
        // its own.
        clock.set(clock.now().addSecs(60));
        expectCompleted();
        EXPECT_TRUE(engine().structureUpdate(QStringLiteral("BAK\\")).succeeded);
        const Rows groups = rows("phmst");
        // SetUp does not fill in this group. The first run shows that it is added, the second that
        // it is not added again when it already comes back from the backup.
        EXPECT_EQ(std::count_if(groups.begin(), groups.end(), [](const auto& r) { return r.at("phmstno") == "共用片語"; }), 1)
            << "run " << run;
    }
}

TEST_F(StructureUpdate, ProgressCountsEveryTableAndJumpsOverTheLinkedLedger) {
    setLinks(true, false);
    const FolderSnapshot ledger = {{"ga", snapshot(dataFolder())["ga.db"]}};
    expectCompleted();
    ASSERT_TRUE(engine().structureUpdate(QStringLiteral("BAK\\")).succeeded);
    EXPECT_EQ(snapshot(dataFolder())["ga.db"], ledger.at("ga")) << "the linked ledger was touched";
    std::vector<int> done;
    for (const auto& step : progress) {
        // The total stays 53 although the ledger is skipped, unlike the maintain button, whose
        // total shrinks to 44.
        EXPECT_EQ(step.total, 53);
        done.push_back(step.done);
    }
    const auto at40 = std::find(done.begin(), done.end(), 40);
    ASSERT_NE(at40, done.end());
    // The nine ledger tables are passed in one step, from 40 to 49, and counting then goes on one
    // by one.
    EXPECT_EQ(*(at40 + 1), 49);
    EXPECT_EQ(*(at40 + 2), 50);
    EXPECT_EQ(progress.back().done, 53);
}

TEST_F(StructureUpdate, BothLinksRebuildOnlyAsAndSg) {
    setLinks(true, true);
    fill("sup", {{{"supno", "S1"}}});
    const FolderSnapshot before = snapshot(dataFolder());
    expectCompleted();
    ASSERT_TRUE(engine().structureUpdate(QStringLiteral("BAK\\")).succeeded);
    const FolderSnapshot after = snapshot(dataFolder());
    EXPECT_EQ(after.at("st.db"), before.at("st.db"));
    EXPECT_EQ(after.at("ga.db"), before.at("ga.db"));
    // The changed file proves that a rebuild took place; without it, a run that did nothing would
    // pass the two checks above.
    EXPECT_NE(after.at("as.db"), before.at("as.db"));
}

TEST_F(StructureUpdate, AnotherWorkstationInTheDataStopsTheRunBeforeAnyFileChanges) {
    // The containers and the function list beside them are held alike.
    if (!std::filesystem::exists(dataFolder() / "menuitem.db")) std::ofstream(dataFolder() / "menuitem.db") << "";
    for (const char* held : {"as", "menuitem"}) {
        SCOPED_TRACE(held);
        // The lock is held by a separate process, as another workstation would hold it. It lasts
        // until the child receives a line and its lock manager goes out of scope.
        db::testing::ChildProcess holder([this, held](db::testing::LineChannel& channel) {
            db::LockManager locks;
            const bool ok = locks.openShared(db::LockManager::lockFileFor(db::containerPath(dataFolder(), held).string())) ==
                            db::LockResult::Acquired;
            channel.send(ok ? "held" : "failed");
            channel.receive();
        });
        // Waiting for this answer makes sure that the lock is held before the engine looks for it.
        ASSERT_EQ(holder.channel().receive(), "held");
        const FolderSnapshot before = snapshot(workdir());
        script.expect(QLatin1Char('W'),
                      QStringLiteral("^資料庫:") + QString::fromStdString(text::upper(held)) +
                          QStringLiteral("使用中,請離線後,確認無使用者正在使用$"),
                      kOk);
        const MaintenanceOutcome outcome = engine().structureUpdate(QStringLiteral("BAK\\"));
        // The form closes here although nothing was done, unlike after a refused folder text,
        // where the user can correct the entry.
        EXPECT_TRUE(outcome.closeForm);
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_EQ(snapshot(workdir()), before);
        EXPECT_FALSE(std::filesystem::exists(workdir() / "bak"));
        // The child has to let go and exit before the next round, which expects a message about a
        // different container.
        holder.channel().send("done");
        EXPECT_EQ(holder.wait(), 0);
    }
}

TEST_F(StructureUpdate, SourceFoldersThatHoldNothingAreRefusedBeforeAnythingChanges) {
    std::filesystem::create_directories(workdir() / "emptyone");
    struct Case {
        QString text;
        QString message;
    };
    const Case cases[] = {
        {QStringLiteral("nosuch\\"), QStringLiteral("^來源目錄不存在:nosuch")},
        {QStringLiteral("../emptyone/"), QStringLiteral("^來源目錄中沒有可回覆的資料表")},
        {QStringLiteral("   "), QStringLiteral("^請輸入資料來源目錄$")},
        {QStringLiteral("SMP\\"), QStringLiteral("^來源目錄不存在")},  // no sample folder installed here
    };
    const FolderSnapshot before = snapshot(workdir());
    for (const Case& c : cases) {
        script.expect(QLatin1Char('W'), c.message, kOk);
        const MaintenanceOutcome outcome = engine().structureUpdate(c.text);
        EXPECT_FALSE(outcome.closeForm) << c.text.toStdString();
        EXPECT_EQ(snapshot(workdir()), before) << c.text.toStdString();
    }
}

TEST_F(StructureUpdate, MissingSavedTablesAreListedAndNoStopsTheRun) {
    std::filesystem::create_directories(workdir() / "old");
    std::filesystem::copy_file(dataFolder() / "as.db", workdir() / "old" / "as.db");
    const FolderSnapshot before = snapshot(workdir());
    // The list separates containers with carriage returns, hence the pattern that matches any
    // character including line ends.
    script.expect(QLatin1Char('Y'), QStringLiteral("來源目錄缺少下列資料表[\\s\\S]*\rST: addr, phmst, phrase, sup\r[\\s\\S]*\rSG: dbsource"), kNo);
    EXPECT_FALSE(engine().structureUpdate(QStringLiteral("../old")).closeForm);
    EXPECT_EQ(snapshot(workdir()), before);

    script.expect(QLatin1Char('Y'), QStringLiteral("來源目錄缺少下列資料表"), kYes);
    expectCompleted();
    // The same folder is given as an absolute path in capitals with a backslash, and still has to
    // be found.
    ASSERT_TRUE(engine().structureUpdate(QString::fromStdString(workdir().string()) + QStringLiteral("/OLD\\")).succeeded);
    EXPECT_EQ(rowCount("astkind"), 2);
    // The source had no ga container, so dept ends up empty: rows come from the chosen source and
    // are not filled up from the old data/.
    EXPECT_EQ(rowCount("dept"), 0);
}

TEST_F(StructureUpdate, FailedCopyOrAppendLeavesTheDataFolderByteIdentical) {
    const FolderSnapshot before = snapshot(dataFolder());
    // The first two files are copied and the third fails, so the run stops with a partial backup
    // and data/ unread by any later step.
    environment.copyFile = copyFailingAt(3);
    script.expect(QLatin1Char('W'), QStringLiteral("^資料備份失敗,未作任何變更:\rdisk full"), kOk);
    EXPECT_FALSE(engine().structureUpdate(QStringLiteral("BAK\\")).succeeded);
    EXPECT_EQ(snapshot(dataFolder()), before);

    environment.copyFile = {};
    // Now the backup succeeds and the second write of the refill fails, which tests the later
    // stage, after the new folder has been started.
    environment.refillFaults.failWriteNumber = 2;
    // One second is enough to give this attempt a different dated folder from the failed one.
    clock.set(clock.now().addSecs(1));
    script.expect(QLatin1Char('W'), QStringLiteral("^資料結構更新失敗,資料目錄未變更:\r[\\s\\S]*錯誤"), kOk);
    const MaintenanceOutcome outcome = engine().structureUpdate(QStringLiteral("BAK\\"));
    EXPECT_TRUE(outcome.closeForm);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(snapshot(dataFolder()), before);
    // The half-filled new folder has to be removed, or it would be in the way of the next run.
    EXPECT_FALSE(std::filesystem::exists(workdir() / "data.new"));
}

TEST_F(StructureUpdate, NewAsksBacksUpAndLeavesOnlyTheShippedRows) {
    script.expect(QLatin1Char('Y'), QStringLiteral("^重建資料結構"), kNo);
    const FolderSnapshot before = snapshot(workdir());
    EXPECT_FALSE(engine().structureUpdate(QStringLiteral("NEW")).closeForm);
    EXPECT_EQ(snapshot(workdir()), before);

    script.expect(QLatin1Char('Y'), QStringLiteral("^重建資料結構"), kYes);
    expectCompleted();
    ASSERT_TRUE(engine().structureUpdate(QStringLiteral("NEW")).succeeded);
    EXPECT_EQ(rowCount("astkind"), 0);
    // The shared phrase group that a refill adds is absent after NEW; the shipped rows of kind and
    // dbsource are still there.
    EXPECT_EQ(rowCount("phmst"), 0);
    EXPECT_EQ(rowCount("kind"), 9);
    EXPECT_EQ(rowCount("dbsource"), 3);
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "menuitem.db"));
    // Both backups keep the rows that the rebuild dropped, so the old data can still be restored.
    EXPECT_EQ(rowCount("astkind", workdir() / "bak"), 2);
    EXPECT_EQ(rowCount("astkind", workdir() / "bak" / "20240115_090500"), 2);
}

}  // namespace
}  // namespace orlex::data::testing
