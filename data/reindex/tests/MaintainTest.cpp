// The maintain button: pack and re-index with the links, emptying under "ZAP", the
// maintenance command line and its rights, and the sample data.
#include "data/reindex/tests/MaintenanceFixture.h"

#include "data/reindex/MaintenanceCommandRunner.h"

namespace orlex::data::testing {
namespace {

// Runs the engine's maintain and loadSample calls against real container files in a temporary
// folder, with the dialogs answered in advance. A test queues the messages it expects, calls the
// engine, then compares the outcome with row counts read back from disk and with folder snapshots.
// SetUp leaves one live and one deleted row in astkind, so packing, emptying and doing nothing
// give different stored counts. The constants are the answers the scripted dialogs return.
constexpr int kOk = 1, kYes = 6, kNo = 7;

// Stands in for a real script runner: it reports success without running anything and leaves the
// error text untouched, so a test can tell from the list whether a command got past the rights
// check.
class RecordingRunner final : public MaintenanceCommandRunner {
public:
    bool run(const QString& statement, QString*) override {
        statements << statement;
        return true;
    }
    QStringList statements;
};

class Maintain : public MaintenanceFixture {
protected:
    void SetUp() override {
        buildData();
        fill("astkind", {{{"kindno", "A01"}, {"kindname", "土地"}}, {{"kindno", "B02"}, {"kindname", "設備"}}});
        // One deleted row for the pack to remove.
        db::DataSession session;
        ASSERT_TRUE(session.attachContainer(dataFolder(), "as"));
        db::Cursor* kinds = session.use("astkind");
        // locate leaves the cursor on B02, which is the row deleteRecord then marks. The row stays
        // in the file until a pack.
        ASSERT_TRUE(kinds->locate([](const db::Cursor& c) { return c.value("kindno").text() == "B02"; }));
        ASSERT_TRUE(kinds->deleteRecord());
    }

    // Counts marked rows too, while rowCount does not see them. After SetUp this gives 2 and
    // rowCount gives 1; after a pack both give 1.
    long storedKinds() {
        db::DataSession session;
        EXPECT_TRUE(session.attachContainer(dataFolder(), "as"));
        return session.use("astkind")->countWithDeleted();
    }
};

TEST_F(Maintain, ReindexPacksEveryProcessedTableAndCountsAsTheLinksSay) {
    struct Case {
        bool ledger, stock;
        int total;
    };
    // The total drops by the tables of a linked container: 53 - 9 for the ledger gives 44, and 44
    // - 4 for the stock gives 40.
    for (const Case c : {Case{false, false, 53}, Case{true, false, 44}, Case{true, true, 40}}) {
        setLinks(c.ledger, c.stock);
        // The fixture appends the steps of each run to one vector, so it must be emptied for the
        // size check below to count this run alone.
        progress.clear();
        const auto ledger = snapshot(dataFolder())["ga.db"];
        script.expect(QLatin1Char('S'), QStringLiteral("^資料索引完成$"), kOk);
        const MaintenanceOutcome outcome = engine().maintain(QStringLiteral("zap"));  // not "ZAP": packs only
        EXPECT_TRUE(outcome.closeForm);
        EXPECT_TRUE(outcome.succeeded) << outcome.report.describe().toStdString();
        ASSERT_EQ(static_cast<int>(progress.size()), c.total);
        EXPECT_EQ(progress.back(), (MaintenanceProgress{c.total, c.total}));
        if (c.ledger) {
            // A linked ledger belongs to another program's data, so the run must leave its file
            // byte for byte as it was.
            EXPECT_EQ(snapshot(dataFolder())["ga.db"], ledger);
        }
    }
    EXPECT_EQ(storedKinds(), 1);
    EXPECT_EQ(rowCount("astkind"), 1);
}

TEST_F(Maintain, ZapAsksBacksUpEmptiesAndSeedsTheShippedRowsAgain) {
    // Declining keeps the form open, leaves even the marked row in place and makes no backup. The
    // blanks around ZAP do not stop it from being recognised.
    script.expect(QLatin1Char('Y'), QStringLiteral("^清空所有資料表"), kNo);
    EXPECT_FALSE(engine().maintain(QStringLiteral(" ZAP ")).closeForm);
    EXPECT_EQ(storedKinds(), 2);
    EXPECT_FALSE(std::filesystem::exists(workdir() / "bak"));

    script.expect(QLatin1Char('Y'), QStringLiteral("^清空所有資料表"), kYes);
    script.expect(QLatin1Char('S'), QStringLiteral("^資料索引完成$"), kOk);
    EXPECT_TRUE(engine().maintain(QStringLiteral("ZAP")).succeeded);
    // Emptying removes the marked row as well; a count that ignored deleted rows could not show
    // that.
    EXPECT_EQ(storedKinds(), 0);
    EXPECT_EQ(rowCount("kind"), 9);
    EXPECT_EQ(rowCount("dbsource"), 3);
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "menuitem.db"));
    EXPECT_EQ(rowCount("astkind", workdir() / "bak"), 1);
    // The folder name is the fixture's fixed clock, 2024-01-15 09:05:00. The count is 1 because
    // the deleted row was copied along but is not seen by rowCount.
    EXPECT_EQ(rowCount("astkind", workdir() / "bak" / "20240115_090500"), 1);
}

TEST_F(Maintain, QuitInAnyCaseRunsNothingAndCommandsNeedALoggedInUserWithTheRight) {
    RecordingRunner runner;
    // Must be set before engine() is called, because each engine works on its own copy of the
    // environment.
    environment.commands = &runner;
    const FolderSnapshot before = snapshot(workdir());
    // No rights pair and no user are set yet, so these runs also show that quitting needs neither.
    for (const char* quit : {"@QUIT", "@quit", "  @Quit "}) {
        script.expect(QLatin1Char('S'), QStringLiteral("^結束資料維護$"), kOk);
        EXPECT_FALSE(engine().maintain(QString::fromUtf8(quit)).closeForm);
    }
    // The version update opens the form before the login, without a rights pair.
    script.expect(QLatin1Char('W'), QStringLiteral("^維護指令僅限"), kOk);
    engine().maintain(QStringLiteral("@pack all"));
    // Opened from the menu, but without rights control nobody has logged in.
    environment.rightsPair = std::pair{19, 10};
    state._xnowuser = QStringLiteral("ADMIN");
    script.expect(QLatin1Char('W'), QStringLiteral("^維護指令僅限"), kOk);
    engine().maintain(QStringLiteral("@pack all"));
    // Under rights control with the cell refused, then granted.
    state.marks.setString(QString(), QString(500, QLatin1Char('0')));
    // Mark 40 switches rights control on; the line above first sets the whole string to zeros so
    // that no other mark interferes.
    state.marks.setMark(QString(), 40, QStringLiteral("1"));
    state._xur.setCell(19, 10, QStringLiteral("0111111111"));
    script.expect(QLatin1Char('W'), QStringLiteral("^維護指令僅限"), kOk);
    engine().maintain(QStringLiteral("@pack all"));
    EXPECT_TRUE(runner.statements.isEmpty());
    EXPECT_EQ(snapshot(workdir()), before);

    // The two cell strings differ in the first digit alone, so that digit decides whether commands
    // may run.
    state._xur.setCell(19, 10, QStringLiteral("1111111111"));
    script.expect(QLatin1Char('S'), QStringLiteral("^完成pack all指令,請繼續<@QUIT結束>$"), kOk);
    EXPECT_FALSE(engine().maintain(QStringLiteral("@pack all")).closeForm);
    // One entry proves that the refused attempts never reached the runner, and that the leading @
    // is taken off before the statement is passed on.
    EXPECT_EQ(runner.statements, QStringList{QStringLiteral("pack all")});
}

TEST_F(Maintain, SampleDataAsksBacksUpThenRefillsFromTheInstalledSampleFolderKeepingTheUsers) {
    std::filesystem::copy(kDist / "smp", workdir() / "SMP");
    fill("usermark", {{{"logno", "ADMIN"}, {"logname", "系統管理員"}}});
    fill("useritem", {{{"logno", "ADMIN"}, {"funno", "0101"}}, {{"logno", "ADMIN"}, {"funno", "0102"}}});
    QStringList boxTexts;
    // The lambda refers to a local list, so no engine may call it after this test has ended.
    environment.boxText = [&boxTexts](const QString& text) { boxTexts << text; };
    script.expect(QLatin1Char('Y'), QStringLiteral("^載入範例將會覆蓋原有資料,無法回覆$"), kNo);
    const FolderSnapshot before = snapshot(workdir());
    EXPECT_FALSE(engine().loadSample().closeForm);
    EXPECT_EQ(snapshot(workdir()), before);

    script.expect(QLatin1Char('Y'), QStringLiteral("^載入範例"), kYes);
    script.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成$"), kOk);
    const MaintenanceOutcome outcome = engine().loadSample();
    EXPECT_TRUE(outcome.succeeded) << outcome.report.describe().toStdString();
    // A single entry after two runs shows that the declined one did not touch the box text.
    EXPECT_EQ(boxTexts, QStringList{QStringLiteral("SMP\\")});
    EXPECT_EQ(rowCount("usermark", workdir() / "bak" / "20240115_090500"), 1) << "the dated backup came first";
    // The sample itself carries no users or rights, so these rows can only be the ones filled in
    // above.
    EXPECT_EQ(rowCount("usermark"), 1);
    EXPECT_EQ(rowCount("useritem"), 2);
    EXPECT_GE(rowCount("asset"), 30);
    for (const auto& [table, rows] : std::map<std::string, long>{{"aspitem", 100}, {"asprice", 30}, {"keeper", 5}, {"dept", 5}})
        EXPECT_GE(rowCount(table), rows) << table;
}

}  // namespace
}  // namespace orlex::data::testing
