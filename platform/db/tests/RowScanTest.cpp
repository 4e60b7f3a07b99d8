// Scanning a query's rows without a cursor: live rows in the query's order, columns typed
// by the table columns they name, parameters bound, a stop and a failing select.
#include "platform/db/RowScan.h"

#include "platform/db/TableWrites.h"
#include "platform/db/tests/DbFixture.h"

namespace orlex::db::testing {
namespace {

class RowScanTest : public DbTest {
protected:
    // The base SetUp has to run first: it attaches the container that the rows are stored in.
    void SetUp() override {
        DbTest::SetUp();
        storeKindsOneDeleted();
    }
};

TEST_F(RowScanTest, VisitsTheLiveRowsTypedAsTheirColumns) {
    Params params;
    params.set("from", Value::character("K1"));
    std::vector<std::string> kinds;
    // K3 also meets kindno >= 'K1', so only its deletion can keep it out of the result. The checks
    // inside the visitor are EXPECTs, since ASSERT can't be used in a lambda that returns bool.
    const DbResult r = scanRows(session_,
                                "SELECT kindno AS code, life, buydate, life * 2 AS twice FROM astkind WHERE kindno >= :from "
                                "ORDER BY kindno",
                                params, [&](const ScannedRow& row) {
                                    // A column is found by its alias whatever the case, and an
                                    // unknown name gives -1.
                                    EXPECT_EQ(row.column("CODE"), 0);
                                    EXPECT_EQ(row.column("nosuch"), -1);
                                    EXPECT_EQ(row.value(1).kind(), ValueKind::Numeric) << "typed by the life column";
                                    EXPECT_EQ(row.value("buydate").kind(), ValueKind::Date);
                                    // twice is an expression and names no table column, so only
                                    // its amount is compared, not its kind.
                                    EXPECT_EQ(row.value("twice").number(), row.value("life").number() * text::Decimal(2));
                                    kinds.push_back(row.value("code").text());
                                    return true;
                                });
    ASSERT_TRUE(r.ok()) << r.message;
    // K1 comes first although K2 was stored first, so the order is that of the select.
    EXPECT_EQ(kinds, (std::vector<std::string>{"K1", "K2"})) << "the deleted row is not live";
}

TEST_F(RowScanTest, StopsWhenTheVisitSaysSoAndReportsAFailingSelect) {
    int visited = 0;
    // The first visit raises visited to 1, and 1 < 1 is false, which ends the scan. Two live rows
    // are stored, so a count of 1 proves the stop, and a scan stopped this way still reports ok.
    EXPECT_TRUE(scanRows(session_, "SELECT kindno FROM astkind", {}, [&](const ScannedRow&) { return ++visited < 1; }).ok());
    EXPECT_EQ(visited, 1);
    EXPECT_FALSE(scanRows(session_, "SELECT nosuch FROM astkind", {}, [](const ScannedRow&) { return true; }).ok());
}

}  // namespace
}  // namespace orlex::db::testing
