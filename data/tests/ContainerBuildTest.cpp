// Builds the containers with the engine in fresh folders and checks what the forms rely
// on: the catalog, narrowed custodian codes, write-back keys, view filters and orders,
// the primary keys and a rebuild over filled tables.
#include "data/Builders.h"
#include "data/Containers.h"

#include "platform/db/DataSession.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace orlex;
using db::Value;

namespace {

// Runs the real builders against temporary folders and inspects the result through a DataSession.
// The fixture builds four containers and attaches them for each test, and its helpers append rows,
// open views and collect a column as text. Tests usually write rows to a table and then compare
// what a view shows, or edit through a view and read the table back. Since every test has its own
// folder, rows from one never reach another.
Value chars(const char* t) { return Value::character(t); }
// A scale of 0 makes n a whole number, so number(2) is 2 and not a fraction.
Value number(long long n) { return Value::numeric(text::Decimal::fromScaled(n, 0)); }

class ContainerBuild : public ::testing::Test {
protected:
    // All containers are built before the session attaches any of them. The second argument of the
    // builders is the progress callback, left empty here. A failed assertion in SetUp keeps the
    // test body from running.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path().toStdString();
        for (auto* build : {&data::indexAs, &data::indexSt, &data::indexGa, &data::indexSg}) {
            const auto built = (*build)(folder_, {});
            ASSERT_TRUE(built) << built.message;
        }
        for (const char* name : {"as", "st", "ga", "sg"}) {
            const auto attached = session_.attachContainer(folder_, name);
            ASSERT_TRUE(attached) << attached.message;
        }
    }

    db::Cursor& table(const std::string& name) {
        db::DbResult result;
        db::Cursor* cursor = session_.use(name, {}, &result);
        EXPECT_NE(cursor, nullptr) << name << ": " << result.message;
        return *cursor;
    }

    // Appends one row to a table with the given values, written at once.
    db::DbResult append(const std::string& tableName, const std::vector<std::pair<const char*, Value>>& values) {
        // The row exists as soon as appendBlank succeeds. If a later replace fails, the row stays
        // with the values set so far, and the error is returned to the test.
        db::Cursor& cursor = table(tableName);
        if (auto r = cursor.appendBlank(); !r) return r;
        for (const auto& [field, value] : values)
            if (auto r = cursor.replace(field, value); !r) return r;
        return db::DbResult::success();
    }

    // The resolver answers only pkeyvalue, which stands in for the form property that filtered
    // views read. Any other parameter gets nullopt. The start key is captured by value, so the
    // resolver holds its own copy.
    db::Cursor& view(const std::string& name, const std::string& startKey = {}, const std::string& alias = {}) {
        db::DbResult result;
        db::Cursor* cursor = session_.openView(
            name, alias, true,
            [startKey](const std::string& param) -> std::optional<Value> {
                if (db::sameName(param, "pkeyvalue")) return Value::character(startKey);
                return std::nullopt;
            },
            &result);
        EXPECT_NE(cursor, nullptr) << name << ": " << result.message;
        return *cursor;
    }

    // Moves the cursor and leaves it at the end, so a test that needs a certain row must position
    // again afterwards. Values are compared in display form, which is why numbers appear as "1" in
    // the expectations.
    static std::vector<std::string> column(db::Cursor& cursor, const char* field) {
        std::vector<std::string> values;
        for (cursor.goTop(); !cursor.eof(); cursor.skip()) values.push_back(cursor.value(field).display());
        return values;
    }

    // Members are destroyed in reverse order, so the session goes away before the temporary folder
    // is removed. Keep the folder declared first.
    QTemporaryDir dir_;
    std::filesystem::path folder_;
    db::DataSession session_;
};

}  // namespace

// Uses its own folder instead of the fixture, because the fixture passes no progress callback. The
// expected list follows the order of the definitions in the sg container: the database, its
// tables, its views, then the closing message.
TEST(ContainerBuilder, ReportsEveryStepInBuilderOrder) {
    QTemporaryDir dir;
    std::vector<std::string> shown;
    ASSERT_TRUE(data::indexSg(dir.path().toStdString(), [&](const std::string& s) { shown.push_back(s); }));
    const std::vector<std::string> expected = {
        "Creating database...",        "Creating table TSEQNO...",   "Creating table MODELI...",
        "Creating table MODEL...",     "Creating table DBSOURCE...", "Creating view MODEL_SV...",
        "Creating view MODEL_V...",    "Creating view MODELI_V...",  "Finished."};
    EXPECT_EQ(shown, expected);
}

TEST_F(ContainerBuild, CatalogHoldsEveryDefinedTableAndView) {
    for (const auto& def : {data::asContainer(), data::stContainer(), data::gaContainer(), data::sgContainer()}) {
        for (const auto& t : def.tables) {
            const auto stored = session_.tableDef(def.name + "." + t.name);
            ASSERT_TRUE(stored) << t.name;
            // This must be an ASSERT, as the loop below indexes the stored fields by the position
            // in the definition.
            ASSERT_EQ(stored->fields.size(), t.fields.size()) << t.name;
            for (size_t i = 0; i < t.fields.size(); ++i)
                EXPECT_EQ(db::typeNotation(stored->fields[i]), db::typeNotation(t.fields[i]))
                    << t.name << "." << t.fields[i].name;
            EXPECT_EQ(stored->tags.size(), t.tags.size()) << t.name;
            // The name is passed without its container prefix, so this also shows that a bare
            // table name leads to the right container.
            EXPECT_EQ(session_.containerOf(t.name), def.name) << t.name;
        }
        for (const auto& v : def.views) {
            const auto stored = session_.viewDef(def.name + "." + v.name);
            ASSERT_TRUE(stored) << v.name;
            EXPECT_EQ(stored->fields.size(), v.fields.size()) << v.name;
            EXPECT_EQ(stored->sendUpdates, v.sendUpdates) << v.name;
        }
    }
}

// The table holds the code in 10 characters while both views declare 5. K0001 fills those 5
// exactly, so the test shows that it comes through whole, and the last check confirms that the
// narrowing stays in the views.
TEST_F(ContainerBuild, CustodianViewsShowFiveByteCodes) {
    ASSERT_TRUE(append("keeper", {{"keeperno", chars("K0001")}, {"keepname", chars("王小明")}}));
    for (const char* name : {"keeper_v", "keeper_sv"}) {
        db::Cursor& keepers = view(name);
        ASSERT_NE(keepers.field("keeperno"), nullptr);
        EXPECT_EQ(keepers.field("keeperno")->width, 5) << name;
        EXPECT_EQ(column(keepers, "keeperno"), std::vector<std::string>{"K0001"}) << name;
    }
    EXPECT_EQ(table("keeper").field("keeperno")->width, 10);
}

// The code itself is edited, so it cannot serve to find the stored row again. The line number does
// not change and identifies it.
TEST_F(ContainerBuild, ReasonEditingViewWritesBackByLineNumber) {
    ASSERT_TRUE(append("reason", {{"line_no", number(1)}, {"reasno", chars("R1")}, {"reasname", chars("購入")}}));
    ASSERT_TRUE(append("reason", {{"line_no", number(2)}, {"reasno", chars("R2")}, {"reasname", chars("報廢")}}));
    db::Cursor& reasons = view("reason_v");
    // With table buffering the change is held in the view until tableUpdate sends it, which makes
    // the write-back a separate step to check.
    ASSERT_TRUE(reasons.setBuffering(db::Buffering::OptimisticTable));
    reasons.goTop();
    ASSERT_TRUE(reasons.replace("reasno", chars("R9")));  // a new code for line 1
    const auto written = reasons.tableUpdate(db::UpdateScope::AllRows, true);
    ASSERT_TRUE(written) << written.message;

    db::Cursor& stored = table("reason");
    EXPECT_EQ(stored.count(), 2);
    ASSERT_TRUE(stored.locate([](const db::Cursor& c) { return c.value("line_no") == number(1); }));
    EXPECT_EQ(stored.value("reasno").text(), "R9");
    EXPECT_EQ(stored.value("reasname").text(), "購入");
}

TEST_F(ContainerBuild, PickViewsFilterFromTheStartKey) {
    // Users are listed in the order they were added, the others in key order.
    for (const char* code : {"C", "A", "D", "B"}) ASSERT_TRUE(append("usermark", {{"logno", chars(code)}}));
    // The key B removes A and keeps C, D and B in the order they were added; a view sorted by key
    // would give B, C, D.
    EXPECT_EQ(column(view("usermark_sv", "B"), "logno"), (std::vector<std::string>{"C", "D", "B"}));
    EXPECT_EQ(column(view("usermark_sv", ""), "logno"), (std::vector<std::string>{"C", "A", "D", "B"}));

    for (const char* code : {"D2", "D1", "D3"}) ASSERT_TRUE(append("dept", {{"deptno", chars(code)}}));
    // The view is stored as detp_sv but opened under the alias dept_sv, so the two names differ on
    // purpose in this call.
    EXPECT_EQ(column(view("detp_sv", "D2", "dept_sv"), "deptno"), (std::vector<std::string>{"D2", "D3"}));
    EXPECT_EQ(column(view("detp_sv", "", "dept_sv"), "deptno"), (std::vector<std::string>{"D1", "D2", "D3"}));
}

// The codes AB, ABC and A tell the possible comparisons apart. A prefix match would also return
// ABC, and a start-key filter with >= would do the same, while equality leaves the two AB rows.
TEST_F(ContainerBuild, PhrasePickViewMatchesOnEqualityOnly) {
    ASSERT_TRUE(append("phrase", {{"phraseno", chars("AB")}, {"phrasename", chars("乙")}}));
    ASSERT_TRUE(append("phrase", {{"phraseno", chars("ABC")}, {"phrasename", chars("丙")}}));
    ASSERT_TRUE(append("phrase", {{"phraseno", chars("AB")}, {"phrasename", chars("甲")}}));
    ASSERT_TRUE(append("phrase", {{"phraseno", chars("A")}, {"phrasename", chars("丁")}}));
    db::Cursor& phrases = view("phrase_sv", "AB");
    EXPECT_EQ(column(phrases, "phraseno"), (std::vector<std::string>{"AB", "AB"}));
    EXPECT_EQ(column(phrases, "phrasename"), (std::vector<std::string>{"乙", "甲"}));  // Big5 A441 before A5D2
}

TEST_F(ContainerBuild, GeneralAccountViewKeepsCodesEndingInThreeZeros) {
    for (const char* code : {"1101-000", "1101-001", "1102-000", "2101-010", "2101-000"})
        ASSERT_TRUE(append("items", {{"itemno", chars(code)}}));
    // The key 1102 sorts before 1102-000, so that code is included and 1101-000 is not. 2101-010
    // passes the start key but is dropped because it does not end in 000; items_sv below keeps it.
    auto general = column(view("items1_sv", "1102"), "itemno");
    std::sort(general.begin(), general.end());  // the view sets no order
    EXPECT_EQ(general, (std::vector<std::string>{"1102-000", "2101-000"}));
    EXPECT_EQ(column(view("items_sv", "1102"), "itemno"),
              (std::vector<std::string>{"1102-000", "2101-000", "2101-010"}));
}

// Three cases are set up: A1 has both an asset and a schedule row, X9 has just a schedule row, and
// A2 has just an asset. The join starts from the schedule, so A1 and X9 appear and A2 does not.
TEST_F(ContainerBuild, ScheduleJoinLeavesAssetFieldsEmptyWithoutAnAsset) {
    ASSERT_TRUE(append("asset", {{"astno", chars("A1")}, {"astname", chars("筆記型電腦")}}));
    ASSERT_TRUE(append("asset", {{"astno", chars("A2")}, {"astname", chars("no plan")}}));
    ASSERT_TRUE(append("aspitem", {{"astno", chars("A1")}, {"secno", number(1)}}));
    ASSERT_TRUE(append("aspitem", {{"astno", chars("X9")}, {"secno", number(1)}}));
    db::Cursor& joined = view("aspiast_v");
    EXPECT_EQ(joined.count(), 2);  // an asset without schedule rows is absent
    ASSERT_TRUE(joined.locate([](const db::Cursor& c) { return c.value("astno_a").text() == "X9"; }));
    // The missing side is null rather than blank, which lets a reader of the view tell an absent
    // asset from one with an empty name. The schedule's own secno is still filled.
    EXPECT_TRUE(joined.value("astno_b").isNull());
    EXPECT_TRUE(joined.value("astname").isNull());
    EXPECT_EQ(joined.value("secno"), number(1));
    ASSERT_TRUE(joined.locate([](const db::Cursor& c) { return c.value("astno_a").text() == "A1"; }));
    EXPECT_EQ(joined.value("astno_b").text(), "A1");
    EXPECT_EQ(joined.value("astname").text(), "筆記型電腦");
}

TEST_F(ContainerBuild, AMonthOfScheduleRowsIsFoundThroughAnIndex) {
    // the posting's fetch: the unposted rows due in a range of dates
    db::DbResult result;
    db::Cursor* plan = session_.query(
        "EXPLAIN QUERY PLAN SELECT astno FROM aspitem WHERE depdate BETWEEN :f AND :t AND depmark <> 1",
        [] {
            db::Params p;
            p.set("f", chars("20240101"));
            p.set("t", chars("20240131"));
            return p;
        }(),
        "plan", &result);
    ASSERT_NE(plan, nullptr) << result.message;
    std::string details;
    // A plan may have several rows, so their texts are joined before searching. A plain table scan
    // would not contain USING INDEX, and the failure message prints the whole plan.
    for (plan->goTop(); !plan->eof(); plan->skip()) details += plan->value("detail").text() + "\n";
    EXPECT_NE(details.find("USING INDEX"), std::string::npos) << details;
    EXPECT_NE(details.find("depdate"), std::string::npos) << details;
}

TEST_F(ContainerBuild, VoucherLinesOfATransferInterleaveByLineNumber) {
    ASSERT_TRUE(append("astacc", {{"astaccno", chars("T1")}}));
    ASSERT_TRUE(append("astacc", {{"astaccno", chars("T2")}}));
    for (const char* voucher : {"V1", "V2"})
        for (int line = 1; line <= 3; ++line)
            ASSERT_TRUE(append("accitem", {{"astaccno", chars("T1")}, {"accno", chars(voucher)}, {"line_no", number(line)}}));
    ASSERT_TRUE(append("accitem", {{"astaccno", chars("T2")}, {"accno", chars("V3")}, {"line_no", number(1)}}));

    // The header view has to be opened first, because the line view takes its astaccno from the
    // header's current row.
    db::Cursor& header = view("astacc_v");  // on T1
    db::Cursor& lines = view("accitem_v");
    EXPECT_EQ(column(lines, "line_no"), (std::vector<std::string>{"1", "1", "2", "2", "3", "3"}));
    auto vouchers = column(lines, "accno");
    // Which voucher comes first within a line number is left open, so the test counts V1 once
    // among the first two rows instead of fixing the order.
    EXPECT_EQ(std::count(vouchers.begin(), vouchers.begin() + 2, "V1"), 1);
    EXPECT_EQ(std::count(vouchers.begin(), vouchers.end(), "V3"), 0);

    header.skip();  // on T2: the line view follows at its next re-query
    ASSERT_TRUE(lines.requery());
    EXPECT_EQ(column(lines, "accno"), std::vector<std::string>{"V3"});
}

TEST_F(ContainerBuild, LendingSlipNumbersAreUniqueAmongLiveRows) {
    ASSERT_TRUE(append("as_brout", {{"broutno", chars("B00001")}}));
    db::Cursor& slips = table("as_brout");
    // Appends directly rather than through append(), so the cursor stays on the refused row and
    // that row can be deleted afterwards.
    ASSERT_TRUE(slips.appendBlank());
    // The clash is reported by replace, when the duplicate number is written, and not by the
    // preceding appendBlank.
    EXPECT_EQ(slips.replace("broutno", chars("B00001")).code, db::DbCode::KeyClash);
    ASSERT_TRUE(slips.deleteRecord());  // the refused row stays blank; a deleted row blocks nothing

    ASSERT_TRUE(slips.locate([](const db::Cursor& c) { return c.value("broutno").text() == "B00001"; }));
    ASSERT_TRUE(slips.deleteRecord());
    const auto again = append("as_brout", {{"broutno", chars("B00001")}});
    EXPECT_TRUE(again) << again.message;
    // Three rows were added in total: the first slip, the refused blank one and the new slip. The
    // first two are marked deleted, so 1 is live and 3 remain when deleted rows are counted.
    EXPECT_EQ(table("as_brout").count(), 1);
    EXPECT_EQ(table("as_brout").countWithDeleted(), 3);
}

TEST_F(ContainerBuild, RebuildingEmptiesEveryTableWithoutAsking) {
    ASSERT_TRUE(append("asset", {{"astno", chars("A1")}}));
    ASSERT_TRUE(append("as_brout", {{"broutno", chars("B1")}}));
    ASSERT_TRUE(append("dept", {{"deptno", chars("D1")}}));
    // Open cursors are closed and both containers detached before the rebuild, so the session is
    // not holding tables that are about to be replaced. They are attached again afterwards to read
    // the new state.
    session_.closeAll();
    for (const char* name : {"as", "ga"}) ASSERT_TRUE(session_.detachContainer(name));

    ASSERT_TRUE(data::indexAs(folder_, {}));
    ASSERT_TRUE(data::indexGa(folder_, {}));
    ASSERT_TRUE(session_.attachContainer(folder_, "as"));
    ASSERT_TRUE(session_.attachContainer(folder_, "ga"));
    // Counting deleted rows as well shows that the tables are really empty, and not just filled
    // with rows marked as deleted.
    for (const auto& def : {data::asContainer(), data::gaContainer()})
        for (const auto& t : def.tables) EXPECT_EQ(table(def.name + "." + t.name).countWithDeleted(), 0) << t.name;
    // The tables are not the whole container: a view definition must also be available again after
    // the rebuild.
    EXPECT_TRUE(session_.viewDef("as.asset_v"));
}
