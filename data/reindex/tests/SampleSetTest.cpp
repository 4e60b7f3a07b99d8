// The shipped sample set as a whole: a saved table for every table the containers hold,
// loaded without a loss, and rows that agree with each other, so that every form shows
// a consistent company. Runs over the installed set, so it keeps holding as the set grows.
#include "data/reindex/tests/MaintenanceFixture.h"

#include "core/common/DocumentNumbers.h"
#include "core/common/SettingsStore.h"
#include "data/reindex/ContainerPlan.h"
#include "data/reindex/SavedTableSource.h"

namespace orlex::data::testing {
namespace {

// Loads the installed sample through the engine and then questions the resulting containers with
// SQL. SetUp builds empty containers and copies the sample beside them; each test does its own
// load, because the fixture makes a new folder for every test. The consistency queries count
// offending rows, so 0 is the passing answer. The last test goes the other way and checks that the
// stored settings produce numbers that follow on from the loaded documents.
constexpr int kOk = 1, kYes = 6;

class SampleSet : public MaintenanceFixture {
protected:
    void SetUp() override {
        buildData();
        // The folder is named in lower case here and in capitals in the maintain tests; the engine
        // has to find it under both.
        std::filesystem::copy(kDist / "smp", workdir() / "smp");
    }

    // Returns -1 when the query gives no value, which fails checks for 0 as well as checks for
    // more than 0. An SQL error is reported with its statement and the test goes on.
    long count(db::DataSession& session, const std::string& sql) {
        db::DbResult result;
        const auto value = session.queryValue(sql, {}, &result);
        EXPECT_TRUE(result.ok()) << sql << ": " << result.message;
        return value ? long(value->integerValue()) : -1;
    }
};

TEST_F(SampleSet, HoldsEveryTableAndLoadsWithoutALoss) {
    std::unique_ptr<SavedTableSource> sample;
    // Opens the sample directly, without the engine, so a table missing from the set is named here
    // before the load is tried.
    ASSERT_TRUE(SavedTableSource::open(workdir() / "smp", &sample));
    const ContainerPlan plan = ContainerPlan::standard();
    // The plan supplies the table list, so a table added to it is demanded of the sample without a
    // change here.
    for (const PlannedContainer& container : plan.containers())
        for (const std::string& table : container.tables) EXPECT_TRUE(sample->holds(container.name, table)) << table;

    script.expect(QLatin1Char('Y'), QStringLiteral("^載入範例"), kYes);
    script.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成$"), kOk);
    const MaintenanceOutcome outcome = engine().loadSample();
    ASSERT_TRUE(outcome.succeeded) << outcome.report.describe().toStdString();
    for (const TableResult& table : outcome.report.tables)
        EXPECT_EQ(table.appended, table.read) << table.table;
    for (const char* table : {"asset", "aspitem", "desset", "asidpri", "astitem", "asmitem", "asdpitem", "as_broitem",
                              "as_bkiitem", "as_risk", "as_asfix", "chkaitem", "astaitem", "dpditem", "cr_pubmsg",
                              "phrase", "sup", "dept", "keeper", "items", "acitem", "modeli", "addr"})
        EXPECT_GT(rowCount(table), 0) << table;
    EXPECT_EQ(rowCount("usermark"), 0) << "the sample carries no users";
    EXPECT_EQ(rowCount("useritem"), 0) << "nor rights";
}

TEST_F(SampleSet, RowsAgreeAcrossTables) {
    script.expect(QLatin1Char('Y'), QStringLiteral("^載入範例"), kYes);
    script.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成$"), kOk);
    ASSERT_TRUE(engine().loadSample().succeeded);
    db::DataSession session;
    // All four are attached because some queries join across containers, such as an asset in as
    // with its department in ga.
    for (const char* container : {"as", "st", "ga", "sg"}) ASSERT_TRUE(session.attachContainer(dataFolder(), container));

    // Guards the checks below: a query that counts offenders also gives 0 on empty tables.
    ASSERT_GT(count(session, "select count(*) from \"as\".asdpitem"), 0) << "the queries see the loaded rows";
    // Every asset a slip, plan or line names is in the register.
    for (const char* table : {"aspitem", "asprice", "desset", "asidpri", "astitem", "asmitem", "asdpitem", "as_broitem",
                              "as_bkiitem", "as_risk", "as_asfix", "chkaitem", "astaitem", "accitem", "deptdrate", "dpditem"})
        EXPECT_EQ(count(session, std::string("select count(*) from \"as\".") + table +
                                     " t where not exists (select 1 from \"as\".asset a where a.astno = t.astno)"),
                  0)
            << table;
    // Codes the register uses exist.
    const char* const codes[] = {
        "select count(*) from \"as\".asset a where not exists (select 1 from \"as\".astkind k where k.kindno = a.kindno)",
        "select count(*) from \"as\".asset a where not exists (select 1 from \"as\".keeper k where k.keeperno = a.keeperno)",
        "select count(*) from \"as\".asset a where not exists (select 1 from \"ga\".dept d where d.deptno = a.deptno)",
        "select count(*) from \"as\".asset a where not exists (select 1 from \"as\".usecond c where c.condno = a.condno)",
        "select count(*) from \"as\".asset a where a.supno <> '' and not exists (select 1 from \"st\".sup s where s.supno = a.supno)",
        "select count(*) from \"sg\".modeli m where not exists (select 1 from \"ga\".items i where i.itemno = m.itemno)",
        "select count(*) from \"st\".addr t where t.fatherno <> '' and not exists (select 1 from \"st\".addr c where c.serno = t.fatherno)",
    };
    for (const char* sql : codes) EXPECT_EQ(count(session, sql), 0) << sql;
    // Accumulated depreciation is what the posted periods charged, and the plans count them.
    EXPECT_EQ(count(session, "select count(*) from \"as\".asset a where abs(a.tdepcost - (select coalesce(sum(p.depcost), 0) "
                             "from \"as\".aspitem p where p.astno = a.astno and p.depmark = 1)) > 0.005"),
              0);
    // The plan's donesec must equal the number of posted periods of the same asset: with three
    // periods marked, anything but 3 is counted.
    EXPECT_EQ(count(session, "select count(*) from \"as\".asprice r where r.donesec <> (select count(*) from \"as\".aspitem p "
                             "where p.astno = r.astno and p.depmark = 1)"),
              0);
    // Every posting line is a posted period; every transferred period has a balanced voucher.
    EXPECT_EQ(count(session, "select count(*) from \"as\".asdpitem d where not exists (select 1 from \"as\".aspitem p "
                             "where p.astno = d.astno and p.secno = d.secno and p.depmark = 1)"),
              0);
    // This one matches on the asset alone: one transferred period is enough.
    EXPECT_EQ(count(session, "select count(*) from \"as\".astaitem t where not exists (select 1 from \"as\".aspitem p "
                             "where p.astno = t.astno and p.accmark = 1)"),
              0);
    // Compares each of the two header totals with the sum of its own column over the voucher's
    // lines.
    EXPECT_EQ(count(session, "select count(*) from \"ga\".acc v where v.tpricea <> (select sum(l.pricea) from \"ga\".acitem l "
                             "where l.accno = v.accno) or v.tpriceb <> (select sum(l.priceb) from \"ga\".acitem l where l.accno = v.accno)"),
              0);
    // Exact counts, unlike the lower bounds elsewhere: 22 addresses at the top and 368 beneath
    // them. That each parent exists was checked above.
    EXPECT_EQ(count(session, "select count(*) from \"st\".addr where fatherno = ''"), 22);
    EXPECT_EQ(count(session, "select count(*) from \"st\".addr where fatherno <> ''"), 368);
}

// After the sample is loaded, the settings are those its rows were made with: the next
// number of every document kind follows the sample's own, and its four-digit account codes
// fit the chart's code rule.
TEST_F(SampleSet, ItsSettingsContinueItsNumbersAndCodes) {
    script.expect(QLatin1Char('Y'), QStringLiteral("^載入範例"), kYes);
    script.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成$"), kOk);
    ASSERT_TRUE(engine().loadSample().succeeded);
    // A second state that shares nothing but the folder, so the values below come from what was
    // stored on disk and not from the fixture's memory.
    core::AppState stored;
    stored.workdir = state.workdir;
    // The marks are declared before the restore fills them and normalised after it, before any is
    // read.
    stored.marks.declare();
    ASSERT_TRUE(core::SettingsStore::restore(stored, nullptr).ok());
    stored.marks.normalise();
    EXPECT_EQ(stored._xtitle.trimmed(), QStringLiteral("範例科技股份有限公司"));
    EXPECT_EQ(stored.getmark(348, 1), QStringLiteral("1")) << "account codes without the xxxx-xxx mask";

    db::DataSession session;
    ASSERT_TRUE(session.attachContainer(dataFolder(), "as"));
    // (counter field, table and number field of the documents, the mark of its letter)
    const struct {
        const char* counter;
        const char* table;
        const char* number;
        int letterMark;
    } kinds[] = {{"astno", "asset", "astno", 301},         {"dessetno", "desset", "tradeno", 303},
                 {"asidprino", "asidpri", "tradeno", 305}, {"astranno", "astran", "tradeno", 307},
                 {"asmoveno", "asmove", "tradeno", 309},   {"asdepno", "asdep", "tradeno", 311},
                 {"broutno", "as_brout", "broutno", 315},  {"bkinno", "as_bkin", "bkinno", 317},
                 {"riskseqno", "as_risk", "rtradeno", 319}, {"asfixno", "as_asfix", "tradeno", 321},
                 {"chkasno", "chkas", "tradeno", 323},     {"astaseqno", "astacc", "astaccno", 341}};
    for (const auto& kind : kinds) {
        // Names the counter in each failure message of this round, since the checks themselves are
        // the same for all kinds.
        SCOPED_TRACE(kind.counter);
        // The counters share one table with a field for each document kind, so the field name is
        // what selects the counter.
        const auto counter = session.queryValue(std::string("SELECT ") + kind.counter + " FROM \"as\".asseqno");
        const auto highest = session.queryValue(std::string("SELECT max(") + kind.number + ") FROM \"as\"." + kind.table);
        ASSERT_TRUE(counter && highest);
        const QString next = core::DocumentNumbers::nextNumber(QString::fromStdString(counter->text()),
                                                               stored.getmark(kind.letterMark, 1));
        // This compares text, not numbers: A0100010 sorts after A0100009, but A9 would also sort
        // after A10. The equal length checked below is what makes the order reliable.
        EXPECT_GT(next.toStdString(), highest->text()) << "sorts after the sample's own";
        EXPECT_EQ(next.left(1), QString::fromStdString(highest->text()).left(1)) << "with the sample's letter";
        EXPECT_EQ(next.size(), qsizetype(highest->text().size()));
    }
}

}  // namespace
}  // namespace orlex::data::testing
