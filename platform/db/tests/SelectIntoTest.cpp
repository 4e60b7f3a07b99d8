// Filling a free table from a SELECT: rows in the select's order, deleted rows left out,
// nulls as empty values, parameters bound, a failing select reported.
#include "platform/db/SelectInto.h"

#include "platform/db/TableWrites.h"
#include "platform/db/tests/DbFixture.h"

namespace orlex::db::testing {
namespace {

class SelectIntoTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        storeKindsOneDeleted();
    }
    // kindname is only 2 wide on purpose, so that the longer text selected into it must be cut.
    // The table has no tags, so no key can refuse a row. The result may be null, which the caller
    // has to check.
    Cursor* freeTable() {
        const TableDef def{"REPORT",
                           {FieldDef::C("kindno", 10), FieldDef::C("kindname", 2), FieldDef::N("life", 5, 1), FieldDef::D("buydate"),
                            FieldDef::C("label", 10), FieldDef::N("twice", 8, 0)},
                           {}};
        DbResult r;
        Cursor* table = session_.createFreeTable(folder_ / "report", def, "rpt", &r);
        EXPECT_NE(table, nullptr) << r.message;
        return table;
    }
};

TEST_F(SelectIntoTest, FillsTheTableInTheSelectsOrder) {
    Cursor* table = freeTable();
    ASSERT_NE(table, nullptr);
    Params params;
    params.set("from", Value::character("K1"));
    // as_brout is empty here, so the LEFT JOIN finds no partner and still keeps each kind. K3
    // would pass the condition as well and is left out only because it is deleted.
    const AppendReport added = appendSelect(*table,
                                            "SELECT k.kindno, k.kindname || 'long' AS kindname, k.life, k.buydate, "
                                            "CASE WHEN k.kindno = 'K1' THEN NULL ELSE 'x' END AS label, k.life * 2 AS twice "
                                            "FROM astkind k LEFT JOIN as_brout b ON b.broutno = k.kindno WHERE k.kindno >= :from "
                                            "ORDER BY k.kindno",
                                            params);
    ASSERT_TRUE(added.ok()) << added.error;
    EXPECT_EQ(added.appended, 2) << "the deleted row is not live";
    ASSERT_EQ(table->count(), 2);
    table->goTop();
    EXPECT_EQ(table->value("kindno").text(), "K1");
    // The select gives 一long. 一 takes both places of the width of 2, so nothing of "long" is left.
    EXPECT_EQ(table->value("kindname").text(), "一") << "cut to the field's width when read";
    EXPECT_EQ(table->value("label").text(), "") << "a null is the empty value";
    EXPECT_EQ(table->value("buydate").dateValue(), *text::Date::make(2024, 1, 1));
    table->skip();
    EXPECT_EQ(table->value("kindno").text(), "K2");
    // K2 has life 2, doubled by the select to 4 and stored without decimals.
    EXPECT_EQ(table->value("twice").number().toString(0), "4");
    EXPECT_EQ(table->value("label").text(), "x");

    const AppendReport failed = appendSelect(*table, "SELECT nosuch FROM astkind", {});
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(table->count(), 2) << "nothing added";
}

TEST_F(SelectIntoTest, ATableWithAPrimaryKeyRefusesClashingRowsWhole) {
    Cursor* lend = open("as_brout");
    ASSERT_NE(lend, nullptr);
    // Both rows carry B1. The first one alone would be accepted, so the count of 0 below shows
    // that it was taken back together with the second.
    const AppendReport clash =
        appendSelect(*lend, "SELECT 'B1' AS broutno, NULL AS tradedate, NULL AS memo UNION ALL SELECT 'B1', NULL, 'x'", {});
    EXPECT_FALSE(clash.ok()) << "a clash is not resolved by dropping a row";
    EXPECT_EQ(lend->count(), 0);
    // The same key now goes in, so the refused call left no trace of B1 behind.
    const AppendReport added = appendSelect(*lend, "SELECT 'B1' AS broutno, NULL AS tradedate, NULL AS memo", {});
    ASSERT_TRUE(added.ok()) << added.error;
    lend->goTop();
    EXPECT_EQ(lend->value("memo").text(), "") << "a null is the empty value";
    // A null date arrives as the empty date, just as the null memo arrives as empty text.
    EXPECT_TRUE(lend->value("tradedate").dateValue().isEmpty());
}

}  // namespace
}  // namespace orlex::db::testing
