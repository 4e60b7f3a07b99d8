// The server link, the catalogue in both modes and the server procedures, over the
// SQLite ODBC driver, with failures injected by the faulty link.
#include "pos/core/CatalogQueries.h"
#include "platform/text/Big5.h"
#include "pos/core/ServerProcedures.h"
#include "pos/tests/PosTestFixture.h"

using namespace orlex;
using namespace orlex::pos;
using namespace orlex::pos::testing;

namespace {

// Holds two sources over the same catalogue: local reads through the session, server through
// env.server. Faults set on faulty reach only the second path, so a test can break the server's
// reads.
class ServerTest : public PosTestFixture {
protected:
    // Reduces a result to one text field per row, in row order, so that two sources can be
    // compared with a single vector equality. A failed read is recorded as a test failure and
    // gives an empty list, so two failed reads cannot pass as equal.
    std::vector<std::string> names(CatalogSource& source, const CatalogQuery& query, const char* field, long limit = -1) {
        std::vector<std::string> list;
        const auto rows = source.rows(query, limit);
        EXPECT_TRUE(rows.has_value());
        if (rows) {
            for (const db::Record& r : *rows) list.push_back(r.get(field).text());
        }
        return list;
    }
    LocalCatalogSource local{session};
    ServerCatalogSource server{env.server};
};

}  // namespace

TEST_F(ServerTest, BothSourcesGiveTheSameRowsInTheSameOrder) {
    struct Case { CatalogQuery query; const char* field; long count; };
    // The expected count is stated beside each query because comparing the sources alone would
    // also pass if both were empty or wrong in the same way.
    const Case cases[] = {
        {queries::menus(), "tsmname", 3},
        {queries::kinds(QStringLiteral("M01")), "mkdname", 9},
        {queries::goodsRows(QStringLiteral("M01"), 1), "goodname2", 30},
        {queries::seasoningItems(QStringLiteral("S2")), "tstname", 10},
        {queries::seasoningGroups(QStringLiteral("1"), QStringLiteral("M01"), 1, 1), "gtstno", 1},
        {queries::setMealGroups(QStringLiteral("M01"), 1, 2), "pkname", 2},
        {queries::kinds(QStringLiteral("M'01")), "mkdname", 0},  // a quote in a key is data
    };
    for (const Case& c : cases) {
        EXPECT_EQ(local.count(c.query), c.count) << c.query.table;
        EXPECT_EQ(server.count(c.query), c.count) << c.query.table;
        EXPECT_EQ(names(local, c.query, c.field), names(server, c.query, c.field)) << c.query.table;
    }
    // Equal line_no: goods 5 and 6 come in serial order.
    const auto goods = names(server, queries::goodsRows(QStringLiteral("M01"), 1), "goodname2", 6);
    // Stops the test before goods[4] and goods[5] are indexed in a list that came back short.
    ASSERT_EQ(goods.size(), 6u);
    EXPECT_EQ(goods[4], "餐點05");
    EXPECT_EQ(goods[5], "餐點06");
    // The link stops fetching at the limit.
    EXPECT_EQ(names(server, queries::goodsRows(QStringLiteral("M01"), 1), "goodname2", 3).size(), 3u);
}

TEST_F(ServerTest, KeysArePaddedOrCutToTheirWidthAtACharacterBoundary) {
    // "M01", six blanks and a Chinese character: 11 Big5 bytes, cut before the character.
    const CatalogQuery cut = queries::kinds(QStringLiteral("M01      午"));
    // Cutting through the two-byte character would leave half of it in the key, and nothing would
    // match. Dropping it whole leaves M01 and blanks, which finds the same nine kinds as the plain
    // key.
    EXPECT_EQ(local.count(cut), 9);
    EXPECT_EQ(server.count(cut), 9);
    EXPECT_EQ(server.count(queries::kinds(QStringLiteral("M01   "))), 9);
    // Padding must not turn the comparison into a prefix search: M0 filled with blanks is a
    // different key from M01 and finds nothing.
    EXPECT_EQ(server.count(queries::kinds(QStringLiteral("M0"))), 0);
}

TEST_F(ServerTest, AFailedReadIsNoRows) {
    // Only the table behind kinds fails. The result is an empty optional, not 0, so a caller can
    // tell a failed read from a menu without kinds; menus, read from another table, still answers.
    faulty.failTable = "ts_tsmmk";
    EXPECT_FALSE(server.count(queries::kinds(QStringLiteral("M01"))).has_value());
    EXPECT_FALSE(server.rows(queries::kinds(QStringLiteral("M01")), 5).has_value());
    EXPECT_TRUE(server.count(queries::menus()).has_value());
}

TEST_F(ServerTest, GetsqlnameReadsOneValueAndRetriesAsTheMarkSays) {
    ServerProcedures procedures(env);
    const db::Value key = db::Value::memo(text::big5Pad("S2", 20));
    EXPECT_EQ(procedures.getsqlname(key, "ts_tstst", "gtstno", "gtstno, gtstname", "gtstname").text(), "加料");
    // An unknown key and an empty value both give empty text without a status message: finding
    // nothing is not a failed access, so it is not retried.
    EXPECT_EQ(procedures.getsqlname(db::Value::memo(text::big5Pad("NONE", 20)), "ts_tstst", "gtstno", "gtstname",
                                    "gtstname").text(), "");
    EXPECT_EQ(procedures.getsqlname(db::Value(), "ts_tstst", "gtstno", "gtstname", "gtstname").text(), "");
    EXPECT_TRUE(messages.statusTexts().isEmpty());

    // A missing result field is step 1; without a Tab probe the look-up gives up at once.
    EXPECT_EQ(procedures.getsqlname(key, "ts_tstst", "gtstno", "gtstno", "gtstname").text(), "");
    ASSERT_EQ(messages.statusTexts().size(), 1);
    EXPECT_EQ(messages.statusTexts().front().text, QStringLiteral("遠端存取中.........#1"));
    // Two retries after the first try.
    env.tabPressed = [] { return false; };
    // With the probe answering false, only the limit ends the loop: one try and two retries add
    // three status texts to the one already there.
    setMark(QString(), 101, QStringLiteral("  2"));
    EXPECT_EQ(procedures.getsqlname(key, "ts_tstst", "gtstno", "gtstno", "gtstname").text(), "");
    ASSERT_EQ(messages.statusTexts().size(), 1 + 3);

    // A failing call is step 3; without a limit, Tab gives up.
    setMark(QString(), 101, QStringLiteral("  0"));
    faulty.failTable = "ts_tstst";
    int tries = 0;
    // The probe is asked once per failed try and says yes the fifth time, so five tries leave five
    // more texts, nine in all.
    env.tabPressed = [&tries] { return ++tries == 5; };
    EXPECT_EQ(procedures.get2sqlname(key, db::Value::numeric(1), "ts_tstst", "gtstno", "gtstno", "gtstname",
                                     "gtstname").text(), "");
    EXPECT_EQ(tries, 5);
    EXPECT_EQ(messages.statusTexts().size(), 1 + 3 + 5);
    EXPECT_EQ(messages.statusTexts().back().text, QStringLiteral("遠端存取中.........#3"));

    setMark(QStringLiteral("0"), 97, QStringLiteral("!"));
    // The limit is needed here: the probe's counter is already past 5 and will not say yes again.
    // The table still fails, so the step is 3 although the result field is now in the list.
    setMark(QString(), 101, QStringLiteral("  1"));
    procedures.getsqlname(key, "ts_tstst", "gtstno", "gtstname", "gtstname");
    EXPECT_EQ(messages.statusTexts().back().text, QStringLiteral("Remote Access.........#3"));
}

TEST_F(ServerTest, SqlrunSaysWhenTheChannelCannotBeBuilt) {
    ServerProcedures procedures(env);
    EXPECT_TRUE(procedures.sqlrun("UPDATE ts_tsmenu SET showmk = ? WHERE tsmno = ?",
                                  {db::Value::numeric(0), db::Value::memo(text::big5Pad("M02", 10))}));
    // Two of the three menus now have showmk 0. The one left at 1 is the number that the failure
    // checks below rely on.
    EXPECT_EQ(server.count({"tsmenu", {serialKey("showmk", 0)}, {}, {}}), 2);
    ServerRows rows;
    EXPECT_TRUE(procedures.sqlrun("SELECT tsmname FROM ts_tsmenu WHERE tsmno = ?", {db::Value::memo(text::big5Pad("M03", 10))}, &rows));
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows.front().get("tsmname").text(), "點心");

    // The link counts statements from the start of the test, so the next one is the current count
    // plus one.
    faulty.failStatementNumber = faulty.statements() + 1;
    messages.expect(QLatin1Char('W'), QStringLiteral("^通道無法建立,請重新進入$"), 1);
    EXPECT_FALSE(procedures.sqlrun("UPDATE ts_tsmenu SET showmk = 1", {}));
    EXPECT_EQ(server.count({"tsmenu", {serialKey("showmk", 1)}, {}, {}}), 1);  // nothing written

    // A commit that fails leaves nothing behind.
    faulty.failCommit = true;
    // Works on the link itself, without the procedures. The update succeeds inside the transaction
    // and only the commit fails, so a count still at 1 shows that the update was undone.
    EXPECT_GE(faulty.begin(), 0);
    EXPECT_TRUE(faulty.execute("UPDATE ts_tsmenu SET showmk = 1", {}).ok());
    EXPECT_LT(faulty.commit(), 0);
    EXPECT_EQ(server.count({"tsmenu", {serialKey("showmk", 1)}, {}, {}}), 1);
}

TEST_F(ServerTest, TheConnectionStringIsNeverInTheDiagnostic) {
    OdbcServerLink link;
    std::string error;
    // No driver has this name, so connect has to fail and fill the diagnostic, which must not
    // repeat the password. The link then stays unconnected, and a query on it reports an error.
    EXPECT_FALSE(link.connect("DRIVER={No Such Driver};UID=sa;PWD=topsecret;", &error));
    EXPECT_EQ(error.find("topsecret"), std::string::npos);
    EXPECT_FALSE(link.query("SELECT 1", {}).ok());
}
