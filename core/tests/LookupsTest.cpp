// Name look-ups: results, typed misses and the pointers they leave.
#include "core/tests/DataFixture.h"

namespace orlex::core::testing {
namespace {

// Checks the name look-ups against four small tables, looking at the value returned and at the
// state left behind. SetUp fills and opens the tables, deletes one row and selects asset. Every
// test then calls look-ups that search other tables, and compares the cursor positions and the
// selected alias afterwards. Callers may rely on those pointers, so a change in where a look-up
// leaves a cursor counts as a change in its result.
class LookupsTest : public DataFixture {
protected:
    void SetUp() override {
        // D02 stands twice, so a test can tell the first match from the list of matches. D03 is
        // deleted further down.
        addRows("dept", {{{"deptno", text("D01")}, {"deptname", text("財務部")}},
                         {{"deptno", text("D02")}, {"deptname", text("總務部")}},
                         {{"deptno", text("D02")}, {"deptname", text("第二個")}},
                         {{"deptno", text("D03")}, {"deptname", text("已刪除")}}});
        // A2 points to D09, which dept does not hold; the two-table look-up needs such a broken
        // link.
        addRows("asset", {{{"astno", text("A1")}, {"deptno", text("D02")}},
                          {{"astno", text("A2")}, {"deptno", text("D09")}}});
        addRows("as_brout", {{{"broutno", text("B1")}, {"tradedate", db::Value::date(*text::Date::make(2024, 1, 2))}}});
        addRows("as_broitem",
                {{{"broutno", text("B1")}, {"astno", text("A1")}, {"tradeqty", db::Value::numeric(3)}}});
        for (const char* t : {"dept", "asset", "as_brout", "as_broitem"}) ASSERT_NE(session.use(t), nullptr);
        db::Cursor* dept = session.cursor("dept");
        // deleteRecord acts on the current row, so the cursor has to stand on D03 first.
        ASSERT_TRUE(dept->locate([](const db::Cursor& c) { return c.value("deptno") == text("D03"); }));
        ASSERT_TRUE(dept->deleteRecord().ok());
        // Selected last, after the tables were opened, so that the tests have a known alias to
        // find unchanged.
        session.select("asset");
    }
};

TEST_F(LookupsTest, HitLeavesThePointerOnTheRowMissPastTheEnd) {
    db::Cursor* dept = session.cursor("dept");
    // Trailing blanks in the key do not count, so "D02   " finds D02. A shorter key is a different
    // key: "D0" below finds nothing.
    EXPECT_EQ(lookups.getname(text("D02   "), "dept", "deptno", "deptname"), text("總務部"));  // first of two
    EXPECT_EQ(dept->value("deptname"), text("總務部"));
    EXPECT_EQ(session.selectedAlias(), "asset");

    EXPECT_EQ(lookups.getname(text("D07"), "dept", "deptno", "deptname"), text(""));
    EXPECT_TRUE(dept->eof());
    EXPECT_EQ(lookups.getname(text("D03"), "dept", "deptno", "deptname"), text(""));  // deleted
    EXPECT_EQ(lookups.getname(text("D0"), "dept", "deptno", "deptname"), text(""));   // exact, no prefix match
    EXPECT_EQ(lookups.getname2(text("B1"), text("A1"), "as_broitem", "broutno", "astno", "tradeqty"),
              db::Value::numeric(3));
    EXPECT_EQ(session.selectedAlias(), "asset");
}

TEST_F(LookupsTest, TypedMissesGiveTheEmptyValueOfTheField) {
    // Unlike getname, which gives empty text on a miss, getfldname answers in the field's own
    // type: an empty date here, a zero for tradeqty below.
    const db::Value missingDate = lookups.getfldname(text("B9"), "as_brout", "broutno", "tradedate");
    EXPECT_EQ(missingDate.kind(), db::ValueKind::Date);
    EXPECT_TRUE(missingDate.dateValue().isEmpty());
    const db::Value missingQty = lookups.get2fldname(text("B1"), text("A9"), "as_broitem", "broutno", "astno", "tradeqty");
    EXPECT_EQ(missingQty.kind(), db::ValueKind::Numeric);
    EXPECT_TRUE(missingQty.number().isZero());
    EXPECT_EQ(lookups.getfldname(text("B1"), "as_brout", "broutno", "tradedate").dateValue(), *text::Date::make(2024, 1, 2));
    EXPECT_TRUE(session.cursor("as_brout")->eof() == false);
}

// A return that names no field is an expression over the row found; a miss gives the
// empty value of the expression's type.
TEST_F(LookupsTest, ReturnExpressionsAreEvaluatedOnTheRowFound) {
    // With the pointer on D01 the expression joins "D01", "-" and the name. The same route
    // computes tradeqty * 2 as 3 * 2 = 6.
    EXPECT_EQ(lookups.getfldname(text("D01"), "dept", "deptno", "rtrim(deptno) || '-' || deptname"), text("D01-財務部"));
    EXPECT_EQ(lookups.get2fldname(text("B1"), text("A1"), "as_broitem", "broutno", "astno", "tradeqty * 2"),
              db::Value::numeric(6));
    const db::Value missedNumber =
        lookups.get2fldname(text("B1"), text("A9"), "as_broitem", "broutno", "astno", "tradeqty * 2");
    EXPECT_EQ(missedNumber.kind(), db::ValueKind::Numeric);
    EXPECT_TRUE(missedNumber.number().isZero());
    // On a miss the expression is not worked out over blanks, which would give "!"; the answer is
    // empty text.
    EXPECT_EQ(lookups.getfldname(text("D07"), "dept", "deptno", "deptname || '!'"), text(""));
    EXPECT_EQ(session.selectedAlias(), "asset");
}

TEST_F(LookupsTest, GetbfldnameListsTheFieldOfEveryMatchingRow) {
    // Names come in row order, joined by a comma without a blank.
    EXPECT_EQ(lookups.getbfldname(text("D02"), "dept", "deptno", "deptname", text::DateFormat::Roc), "總務部,第二個");
    EXPECT_EQ(lookups.getbfldname(text("D03"), "dept", "deptno", "deptname", text::DateFormat::Roc), "") << "deleted";
    // Dates are written in the format passed in: the Roc year is 2024 - 1911 = 113, hence
    // "113.01.02".
    EXPECT_EQ(lookups.getbfldname(text("B1"), "as_brout", "broutno", "tradedate", text::DateFormat::Roc), "113.01.02");
    EXPECT_EQ(session.selectedAlias(), "asset");
}

TEST_F(LookupsTest, TwoTableLookupFallsBackToTheIntermediateValue) {
    // A1 leads to D02 in asset, and D02 to its name in dept.
    EXPECT_EQ(lookups.getname2t(text("A1"), "asset", "astno", "deptno", "dept", "deptno", "deptname"), text("總務部"));
    // A2 leads to D09, which dept lacks, so the code itself comes back. The first table stays on
    // A2 while dept runs past its end.
    EXPECT_EQ(lookups.getname2t(text("A2"), "asset", "astno", "deptno", "dept", "deptno", "deptname"), text("D09"));
    EXPECT_TRUE(session.cursor("dept")->eof());
    EXPECT_EQ(session.cursor("asset")->value("astno"), text("A2"));
    EXPECT_EQ(session.selectedAlias(), "asset");
}

}  // namespace
}  // namespace orlex::core::testing
