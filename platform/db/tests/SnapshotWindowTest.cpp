// A long view or query result keeps the rows after the held ones in a temporary table and
// reads them in windows: walks, the grid, values typed from all rows, changes made in
// the cursor, later SQL over the alias and requeries behave as for a result held whole.
#include <QAbstractItemModelTester>

#include "platform/db/TableWrites.h"
#include "platform/db/tests/DbFixture.h"
#include "platform/text/Big5.h"

namespace orlex::db::testing {

namespace {

constexpr int kRows = 30000;
constexpr long kHeld = 1000;

class SnapshotWindowTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        int i = 0;
        WriteCount w = insertRows(session_, "astkind", {"kindno", "kindname", "pkno"}, [&](std::vector<Value>& row) {
            if (i == kRows) return false;
            row = {Value::character("K" + std::to_string(100000 + i)), Value::character("類別" + std::to_string(i)),
                   Value::integer(i)};
            ++i;
            return true;
        });
        ASSERT_TRUE(w.ok()) << w.result.message;
        session_.setSnapshotRowsHeld(kHeld);
    }

    long snapshotTables() {
        return static_cast<long>(
            session_.queryValue("SELECT count(*) FROM sqlite_temp_master WHERE name LIKE '\\_snap%' ESCAPE '\\'")
                ->integerValue());
    }

    // The result in pkno order, with a computed column whose widest value lies in the
    // rows after the held ones.
    Cursor* longQuery(const std::string& alias = "q") {
        DbResult r;
        Cursor* q = session_.query(
            "SELECT kindno, kindname, pkno, CASE WHEN pkno = 29000 THEN kindname || '的說明加長文字' ELSE kindname END AS remark "
            "FROM \"as\".astkind ORDER BY pkno",
            {}, alias, &r);
        EXPECT_TRUE(r.ok()) << r.message;
        return q;
    }

    static std::string kindnoOf(long i) { return "K" + std::to_string(100000 + i); }
};

}  // namespace

TEST_F(SnapshotWindowTest, WalksAndTheGridReadEveryRowAcrossTheHeldEdge) {
    Cursor* q = longQuery();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(snapshotTables(), 1);
    ASSERT_EQ(q->count(), kRows);
    // the computed column is typed from every row, the later ones too
    const FieldDef* remark = q->field("remark");
    ASSERT_NE(remark, nullptr);
    EXPECT_GE(remark->width, text::big5Width("類別29000的說明加長文字"));
    // forwards, backwards and in strides over the held edge and window edges
    q->goTop();
    for (long i = 0; i < kRows; ++i, q->skip()) ASSERT_EQ(q->value("kindno").text(), kindnoOf(i)) << i;
    EXPECT_TRUE(q->eof());
    q->goBottom();
    for (long i = kRows - 1; i >= 0; --i, q->skip(-1)) ASSERT_EQ(q->value("pkno").integerValue(), i) << i;
    EXPECT_TRUE(q->bof());
    long at = 0;
    q->goTop();
    for (long step : {999L, 1L, 1L, -3L, 129L, 20000L, -19000L, 7000L}) {
        q->skip(step);
        at += step;
        ASSERT_EQ(q->position(), at);
        ASSERT_EQ(q->value("kindno").text(), kindnoOf(at)) << at;
    }
    q->goModelRow(29000);
    EXPECT_EQ(q->value("remark").text(), "類別29000的說明加長文字");
    EXPECT_EQ(q->value("kindname").text(), "類別29000");

    QAbstractItemModelTester tester(q, QAbstractItemModelTester::FailureReportingMode::Warning);
    const int kindno = q->fieldIndex("kindno");
    for (int r : {0, 999, 1000, 1001, 15000, kRows - 1})
        EXPECT_EQ(q->data(q->index(r, kindno)).toString().toStdString(), kindnoOf(r)) << r;

    // a requery replaces the snapshot table; closing drops it
    ASSERT_TRUE(q->requery().ok());
    EXPECT_EQ(snapshotTables(), 1);
    q->goBottom();
    EXPECT_EQ(q->value("kindno").text(), kindnoOf(kRows - 1));
    session_.close("q");
    EXPECT_EQ(snapshotTables(), 0);
}

TEST_F(SnapshotWindowTest, ChangesInTheCursorStayAndLaterSqlSeesThem) {
    Cursor* q = longQuery();
    ASSERT_NE(q, nullptr);
    q->goModelRow(20000);
    ASSERT_TRUE(q->replace("kindname", Value::character("改過")).ok());
    ASSERT_TRUE(q->appendBlank().ok());
    ASSERT_TRUE(q->replace("kindno", Value::character("ZZZ")).ok());
    // walk far away so every window is let go, and come back
    q->goTop();
    for (int i = 0; i < 3 * kRows / 2; ++i) q->skip(i < kRows ? 1 : -1);
    q->goModelRow(20000);
    EXPECT_EQ(q->value("kindname").text(), "改過");
    q->goBottom();
    EXPECT_EQ(q->value("kindno").text(), "ZZZ");
    EXPECT_EQ(q->count(), kRows + 1);

    // the alias read by a later statement holds every row as the cursor shows it
    EXPECT_EQ(session_.queryValue("SELECT count(*) FROM q")->integerValue(), kRows + 1);
    EXPECT_EQ(session_.queryValue("SELECT kindno FROM q WHERE kindname = '改過'")->text(), kindnoOf(20000));
    EXPECT_TRUE(q->locate("pkno = 25000"));
    EXPECT_EQ(q->position(), 25000);
}

// Plain columns of one table beside its record number: the rows after the held ones are
// not copied but read again from the table by record number. The rows stay those of the
// moment of the query; a row deleted since keeps its place and its values.
TEST_F(SnapshotWindowTest, AResultOfOneTablesColumnsIsReadByRecordNumber) {
    DbResult r;
    Cursor* q = session_.query("SELECT _recno, kindno, kindname, pkno FROM \"as\".astkind ORDER BY pkno DESC", {}, "q", &r);
    ASSERT_NE(q, nullptr) << r.message;
    EXPECT_EQ(snapshotTables(), 0);
    ASSERT_EQ(q->count(), kRows);
    q->goTop();
    for (long i = 0; i < kRows; ++i, q->skip()) ASSERT_EQ(q->value("kindno").text(), kindnoOf(kRows - 1 - i)) << i;
    const int kindname = q->fieldIndex("kindname");
    for (int row : {0, 999, 1000, 20000, kRows - 1})
        EXPECT_EQ(q->data(q->index(row, kindname)).toString().toStdString(), "類別" + std::to_string(kRows - 1 - row)) << row;

    DataSession other;
    ASSERT_TRUE(other.attachContainer(folder_, "as").ok());
    ASSERT_TRUE(insertRows(other, "astkind", {"kindno", "pkno"}, {{Value::character("NEW"), Value::integer(kRows)}}).ok());
    Cursor* theirs = other.use("astkind");
    ASSERT_TRUE(theirs->locate("pkno = 15000"));
    ASSERT_TRUE(theirs->deleteRecord().ok());
    EXPECT_EQ(q->count(), kRows);
    q->goModelRow(kRows - 1 - 15000);
    EXPECT_EQ(q->value("kindno").text(), kindnoOf(15000));
    q->goTop();
    EXPECT_EQ(q->value("kindno").text(), kindnoOf(kRows - 1));
    ASSERT_TRUE(q->requery().ok());
    EXPECT_EQ(q->count(), kRows);
    EXPECT_EQ(q->value("kindno").text(), "NEW");
}

// A record that a join lists twice fills both its rows.
TEST_F(SnapshotWindowTest, ARecordThatAJoinListsTwiceFillsBothRows) {
    ASSERT_TRUE(insertRows(session_, "as_brout", {"broutno"}, {{Value::character("B1")}, {Value::character("B2")}}).ok());
    DbResult r;
    Cursor* joined = session_.query("SELECT k._recno AS _recno, k.kindno AS kindno FROM \"as\".astkind k, \"as\".as_brout b "
                                    "ORDER BY k.pkno, b.broutno",
                                    {}, "joined", &r);
    ASSERT_NE(joined, nullptr) << r.message;
    EXPECT_EQ(snapshotTables(), 0);
    ASSERT_EQ(joined->count(), 2 * kRows);
    for (int i : {0, 499, 500, 12345, kRows - 1}) {
        joined->goModelRow(2 * i);
        EXPECT_EQ(joined->value("kindno").text(), kindnoOf(i)) << i;
        joined->skip();
        EXPECT_EQ(joined->value("kindno").text(), kindnoOf(i)) << i;
    }
}

// A compound select, whose later part names other columns under the first part's
// origins, is copied.
TEST_F(SnapshotWindowTest, ACompoundResultIsCopied) {
    DbResult r;
    Cursor* both = session_.query("SELECT _recno, kindno FROM \"as\".astkind UNION ALL SELECT _recno, kindname FROM \"as\".astkind",
                                  {}, "both", &r);
    ASSERT_NE(both, nullptr) << r.message;
    EXPECT_EQ(snapshotTables(), 1);
    ASSERT_EQ(both->count(), 2 * kRows);
    both->goModelRow(kRows + 5);
    EXPECT_EQ(both->value("kindno").text(), "類別5");
}

TEST_F(SnapshotWindowTest, AResultReadInsideATransactionIsHeldWhole) {
    ASSERT_TRUE(session_.begin().ok());
    Cursor* q = longQuery();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(snapshotTables(), 0);
    ASSERT_TRUE(session_.rollback().ok());
    q->goBottom();
    EXPECT_EQ(q->value("kindno").text(), kindnoOf(kRows - 1));
    EXPECT_EQ(q->count(), kRows);
}

}  // namespace orlex::db::testing
