// The table records' statements over both sources: the conditional station lock, the
// area numbers, trimmed comparisons with bound values, a server table without paylock.
#include "pos/tests/TableFixture.h"

namespace orlex::pos::testing {
namespace {

// Runs the table store's statements against local tables (false) and the server (true), expecting
// the same results from both. A statement's affected row count tells whether its condition
// matched, and the fixture's tableRow() and hasTable() read the stored row back to confirm it.
// Changes to area numbers are made between begin() and commit() or rollback().
class TableStoreTest : public TableFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(TableStoreTest, StationLockIsTakenOnlyWhereNoStationHoldsIt) {
    TableStore s = store(GetParam());
    const QString t = QStringLiteral("A01"), a = QStringLiteral("A");
    EXPECT_EQ(s.takeStationLock(t, a, QStringLiteral("POS01")).rows, 1);
    // A count of 0 means refused: the condition finds no free row, and the first holder's id stays
    // in place, as the next line checks.
    EXPECT_EQ(s.takeStationLock(t, a, QStringLiteral("POS02")).rows, 0);
    EXPECT_EQ(rowText(tableRow(GetParam(), "A", 1), "opuser"), QStringLiteral("POS01"));
    EXPECT_EQ(s.releaseStationLock(t, a, QStringLiteral("POS02")).rows, 0);  // not its lock
    EXPECT_EQ(rowLong(tableRow(GetParam(), "A", 1), "opmark"), 1);
    EXPECT_EQ(s.releaseStationLock(t, a, QStringLiteral("POS01")).rows, 1);
    EXPECT_EQ(s.takeStationLock(t, a, QStringLiteral("POS02")).rows, 1);
    EXPECT_EQ(s.releaseStationLock(t, a).rows, 1);  // the administrator's release
    const db::Record row = tableRow(GetParam(), "A", 1);
    EXPECT_EQ(rowLong(row, "opmark"), 0);
    EXPECT_TRUE(rowText(row, "opuser").isEmpty());
}

TEST_P(TableStoreTest, AreaNumbersRiseAndAMissingAreaStartsAtZero) {
    TableStore s = store(GetParam());
    std::string error;
    ASSERT_TRUE(s.begin(&error)) << error;
    // The call returns the number after raising: area A stands at 8, so 8 + 2 = 10. The fallback
    // of -1 turns a failed call into a failed comparison.
    EXPECT_EQ(s.raiseAreaNumber(QStringLiteral("A"), 2, &error).value_or(-1), 10);
    // Area C has no number yet, so counting starts at 0 and 0 + 3 = 3.
    EXPECT_EQ(s.raiseAreaNumber(QStringLiteral("C"), 3, &error).value_or(-1), 3);
    ASSERT_TRUE(s.commit(&error)) << error;
    EXPECT_EQ(s.lastLine(QStringLiteral("A"), &error).value_or(0), text::Decimal(8));
    EXPECT_EQ(s.lastLine(QStringLiteral("C"), &error).value_or(0), text::Decimal(1));
}

TEST_P(TableStoreTest, TextsAreComparedTrimmedAndAQuoteIsData) {
    TableStore s = store(GetParam());
    ASSERT_TRUE(s.insertTable({"areano", "pkno", "tableno"}, {db::Value::character("A"), db::Value::numeric(9),
                                                            db::Value::character("A' OR '1'='1")})
                    .ok);
    // Blanks around the table number and after the area must not prevent the match, and the quotes
    // must find exactly the row inserted above.
    const TableRows quoted = s.tableAt(QStringLiteral("  A' OR '1'='1 "), QStringLiteral("A "));
    ASSERT_EQ(quoted.rows.size(), 1u);
    EXPECT_EQ(rowLong(quoted.rows.front(), "pkno"), 9);
    // Pasted into the statement, this text would match every row; as a bound value it is just a
    // table number that does not exist. The release below checks the same for an update, where 0
    // rows must change.
    EXPECT_TRUE(s.tableAt(QStringLiteral("' OR 1=1 --"), QStringLiteral("A")).rows.empty());
    EXPECT_EQ(s.releaseStationLock(QStringLiteral("x' OR '1'='1"), QStringLiteral("A")).rows, 0);
}

TEST_P(TableStoreTest, ARolledBackTransactionLeavesTheRows) {
    TableStore s = store(GetParam());
    std::string error;
    ASSERT_TRUE(s.begin(&error)) << error;
    ASSERT_TRUE(s.deleteTable(QStringLiteral("A"), 2).ok);
    ASSERT_TRUE(s.raiseAreaNumber(QStringLiteral("A"), 5, &error));
    // Undoes both the deletion and the raise, so table 2 is back and the number reads 8 again, not
    // 13.
    s.rollback();
    EXPECT_TRUE(hasTable(GetParam(), "A", 2));
    const TableRows area = s.select("tsarea", "LTRIM(RTRIM(areano)) = ?", {db::Value::character("A")});
    ASSERT_TRUE(area.first());
    EXPECT_EQ(rowLong(*area.first(), "imaxno"), 8);
}

INSTANTIATE_TEST_SUITE_P(Sources, TableStoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Server" : "Local"; });

class ServerWithoutPaylock : public TableFixture {
protected:
    // Set in the constructor because GoogleTest calls SetUp after it, so the choice is in place
    // before any set-up work.
    ServerWithoutPaylock() { withPaylock = false; }
};

TEST_F(ServerWithoutPaylock, TheRowReadCarriesNoPaylockColumn) {
    const TableRows r = store(true).tableAt(QStringLiteral("A01"), QStringLiteral("A"));
    ASSERT_TRUE(r.ok && r.first());
    // The column must really be missing from the result, yet rowLong() still reads it as 0, so
    // callers need no special case for such a server.
    EXPECT_EQ(std::count(r.columns.begin(), r.columns.end(), std::string("paylock")), 0);
    EXPECT_EQ(rowLong(*r.first(), "paylock"), 0);
}

}  // namespace
}  // namespace orlex::pos::testing
