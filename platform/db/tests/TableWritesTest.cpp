// Set-based updates and bulk inserts: counts, deleted rows, refused values, faults and
// the caller's transaction.
#include "platform/db/TableWrites.h"

#include <tuple>

#include "platform/db/tests/DbFixture.h"

namespace orlex::db::testing {

using text::Decimal;

namespace {

// Builds an exact decimal with no double in between. The parse result is used unchecked, so the
// text must be a valid number.
Value num(const char* text) { return Value::numeric(*Decimal::parse(text)); }

class TableWritesTest : public DbTest {
protected:
    // K1..K5 with life 1.5 and cost 10.1234; K5 deleted.
    void SetUp() override {
        DbTest::SetUp();
        std::vector<std::vector<Value>> rows;
        // The table is fresh and the rows go in by order, so Ki gets record number i. goRecord(5)
        // below and the loop in lives() both depend on that.
        for (int i = 1; i <= 5; ++i)
            rows.push_back({Value::character("K" + std::to_string(i)), num("1.5"), num("10.1234")});
        WriteCount w = insertRows(session_, "astkind", {"kindno", "life", "cost"}, rows);
        ASSERT_TRUE(w.ok()) << w.result.message;
        ASSERT_EQ(w.rows, 5);
        Cursor* c = open("astkind");
        ASSERT_TRUE(c->goRecord(5));
        ASSERT_TRUE(c->deleteRecord().ok());
        // Closed so that each test starts with no astkind cursor left over from the setup.
        session_.close("astkind");
    }

    // life of every row in record order, the deleted one included
    std::vector<std::string> lives() {
        // Goes by record number because a walk over live rows would pass over K5. It closes the
        // astkind alias at the end, so a test can't go on using a cursor it opened on that alias
        // before calling this.
        std::vector<std::string> out;
        Cursor* c = open("astkind");
        for (std::int64_t r = 1; r <= 5; ++r) {
            EXPECT_TRUE(c->goRecord(r));
            out.push_back(c->value("life").number().toString(1));
        }
        session_.close("astkind");
        return out;
    }
};

}  // namespace

TEST_F(TableWritesTest, UpdateCountsTheLiveRowsItSelectsAndLeavesDeletedOnes) {
    struct Case {
        const char* condition;
        Params params;
        long rows;
        std::vector<std::string> lives;
    };
    Params k2;
    k2.set("k", Value::character("K2"));
    // each case raises life by 1 over the rows it selects, on top of the cases before it
    const Case cases[] = {
        {"kindno = 'K9'", {}, 0, {"1.5", "1.5", "1.5", "1.5", "1.5"}},
        {"kindno = :k", k2, 1, {"1.5", "2.5", "1.5", "1.5", "1.5"}},
        {"life < 2", {}, 3, {"2.5", "2.5", "2.5", "2.5", "1.5"}},
        {"", {}, 4, {"3.5", "3.5", "3.5", "3.5", "1.5"}},
    };
    // The cases build on one another, so their order matters. After the second, K2 stands at 2.5,
    // and life < 2 fits K1, K3, K4 and K5. K5 is deleted, which leaves 3 rows. The empty condition
    // then takes all 4 live rows.
    for (const Case& k : cases) {
        WriteCount w = updateWhere(session_, "astkind", {FieldAssignment::add("life", num("1"))}, k.condition, k.params);
        ASSERT_TRUE(w.ok()) << k.condition << ": " << w.result.message;
        EXPECT_EQ(w.rows, k.rows) << k.condition;
        EXPECT_EQ(lives(), k.lives) << k.condition;
    }

    // values and increments together; the increment is rounded to the field's decimals,
    // a REAL column does not drift over repeated increments
    Cursor* c = open("astkind");
    // Opened only after the last call of lives(), which would have closed it.
    ASSERT_TRUE(c->goRecord(1));
    for (int i = 0; i < 10; ++i) {
        WriteCount w = updateWhere(session_, "astkind",
                                   {FieldAssignment::add("cost", num("0.00005")), FieldAssignment::add("pkno", Value::integer(2)),
                                    FieldAssignment::set("kindname", Value::character("raised"))},
                                   "kindno = 'K1'");
        ASSERT_TRUE(w.ok()) << w.result.message;
        ASSERT_EQ(w.rows, 1);
    }
    // a cursor of the session opened before the writes sees them at its next move
    c->goTop();
    // Each 0.00005 is rounded to 0.0001 before it is added, so ten runs give 10.1234 + 0.0010 =
    // 10.1244. Adding the unrounded amounts would end at 10.1239.
    EXPECT_EQ(c->value("cost").number(), num("10.1244").number());
    // pkno wasn't named in the insert and so began at its empty value 0; ten increments of 2 make
    // 20.
    EXPECT_EQ(c->value("pkno").integerValue(), 20);
    EXPECT_EQ(c->value("kindname").text(), "raised");
    // K1 gives 101244 and K2 to K4 give 101234 each, 404946 in all. The deleted K5 isn't in the
    // sum, and round() takes off the noise of adding doubles.
    EXPECT_EQ(session_.queryValue("SELECT round(sum(cost) * 10000) FROM astkind")->number(), Decimal(101244 + 3 * 101234));
}

TEST_F(TableWritesTest, ValuesThatDoNotFitAreRefusedWithNothingWritten) {
    // Puts K3 at the edge of the field: one more would make 1000.0, which is six characters in a
    // field of five.
    ASSERT_EQ(updateWhere(session_, "astkind", {FieldAssignment::set("life", num("999.0"))}, "kindno = 'K3'").rows, 1);
    struct Case {
        std::vector<FieldAssignment> sets;
        const char* field;
    };
    const Case cases[] = {
        // K3 would reach 1000.0; the other rows would fit
        {{FieldAssignment::add("life", num("1")), FieldAssignment::set("kindname", Value::character("x"))}, "life"},
        {{FieldAssignment::add("life", num("-1000"))}, "life"},
        {{FieldAssignment::set("cost", num("1000000000"))}, "cost"},
        {{FieldAssignment::set("buydate", Value::character("20230229"))}, "buydate"},
        {{FieldAssignment::add("kindno", num("1"))}, "kindno"},
        {{FieldAssignment::add("life", Value::character("1"))}, "life"},
        {{FieldAssignment::set("nosuch", num("1"))}, "nosuch"},
    };
    // The sign takes a place too: 1.5 - 1000 = -998.5 needs six characters. cost has room for nine
    // digits before the point and gets ten, and 2023 has no 29 February. A field that doesn't
    // exist is also InvalidValue, not NotFound.
    for (const Case& k : cases) {
        WriteCount w = updateWhere(session_, "astkind", k.sets);
        EXPECT_EQ(w.result.code, DbCode::InvalidValue) << k.field;
        // The message spells the table as its definition does, in capitals, although the call
        // names it in lower case.
        EXPECT_NE(w.result.message.find(std::string("ASTKIND.") + k.field), std::string::npos) << w.result.message;
        EXPECT_EQ(w.rows, 0);
    }
    EXPECT_EQ(lives(), (std::vector<std::string>{"1.5", "1.5", "999.0", "1.5", "1.5"}));
    // The first case also sets kindname to x, a value that would fit. No row may have it, since
    // one refused field refuses the whole update.
    EXPECT_EQ(session_.queryValue("SELECT count(*) FROM astkind WHERE kindname <> ''")->number(), Decimal(0));

    // one bad row of a bulk insert: none of the rows is written
    std::vector<std::vector<Value>> rows = {{Value::character("N1"), Value::date({})},
                                            {Value::character("N2"), Value::character("20240230")},
                                            {Value::character("N3"), Value::date({})}};
    // February 2024 has 29 days, so N2's date doesn't exist. Rows are counted from 1 in the
    // message, and N1, which is valid, must not stay behind either.
    WriteCount w = insertRows(session_, "astkind", {"kindno", "buydate"}, rows);
    EXPECT_EQ(w.result.code, DbCode::InvalidValue);
    EXPECT_NE(w.result.message.find("ASTKIND.buydate"), std::string::npos);
    EXPECT_NE(w.result.message.find("row 2"), std::string::npos) << w.result.message;
    EXPECT_EQ(session_.queryValue("SELECT count(*) FROM astkind")->number(), Decimal(4));
}

TEST_F(TableWritesTest, FaultsAndKeyClashesRollTheWholeWriteBack) {
    // the third of four row writes fails
    session_.setFaultInjection({3, false});
    // The writes to K1 and K2 succeed before the third fails, so the unchanged lives show that
    // both were undone.
    WriteCount w = updateWhere(session_, "astkind", {FieldAssignment::add("life", num("1"))});
    EXPECT_EQ(w.result.code, DbCode::Error);
    EXPECT_EQ(w.rows, 0);
    EXPECT_EQ(lives(), (std::vector<std::string>{"1.5", "1.5", "1.5", "1.5", "1.5"}));

    // The fifth of ten inserts fails, and the four rows before it must go as well.
    session_.setFaultInjection({5, false});
    std::vector<std::vector<Value>> rows;
    for (int i = 0; i < 10; ++i) rows.push_back({Value::character("B" + std::to_string(i))});
    EXPECT_EQ(insertRows(session_, "as_brout", {"broutno"}, rows).result.code, DbCode::Error);
    EXPECT_EQ(session_.queryValue("SELECT count(*) FROM as_brout")->number(), Decimal(0));
    // Switches the fault off, so that the next failure can come only from the duplicate key.
    session_.setFaultInjection({});

    // a duplicate primary key within the rows
    rows.push_back({Value::character("B3")});
    // The rows are now B0 to B9 and a second B3. The clash arises at the eleventh, and the ten
    // before it are undone.
    w = insertRows(session_, "as_brout", {"broutno"}, rows);
    EXPECT_EQ(w.result.code, DbCode::KeyClash);
    EXPECT_EQ(session_.queryValue("SELECT count(*) FROM as_brout")->number(), Decimal(0));

    // inside the caller's transaction: a failed write undoes only itself, the caller
    // decides about the rest; fields not named take their empty values
    ASSERT_TRUE(session_.begin().ok());
    // Takes the second B3 off again, which leaves ten rows with distinct keys.
    rows.pop_back();
    w = insertRows(session_, "as_brout", {"broutno"}, rows);
    ASSERT_TRUE(w.ok()) << w.result.message;
    EXPECT_EQ(w.rows, 10);
    EXPECT_EQ(insertRows(session_, "as_brout", {"broutno"}, {{Value::character("B0")}}).result.code, DbCode::KeyClash);
    // B0 to B4 are still there, so the clash just before undid only its own insert and left the
    // open transaction usable.
    EXPECT_EQ(updateWhere(session_, "as_brout", {FieldAssignment::set("memo", Value::character("m"))}, "broutno < 'B5'").rows, 5);
    // tradedate was never named. It matches '' and so holds the empty date's text; a NULL would
    // not match and the count would be 0.
    EXPECT_EQ(session_.queryValue("SELECT count(*) FROM as_brout WHERE memo = 'm' AND tradedate = ''")->number(), Decimal(5));
    ASSERT_TRUE(session_.rollback().ok());
    EXPECT_EQ(session_.queryValue("SELECT count(*) FROM as_brout")->number(), Decimal(0));
}

TEST_F(TableWritesTest, KeyedWritesAndSetDeletesReachOnlyLiveRowsOfTheirKeys) {
    // Makes a source that hands out one row per call and returns false at the end. It owns its
    // rows and its position, so each call of rowsOf gives a fresh source that can be read once.
    // The key comes first in a row, then the values in the order of the named fields.
    auto rowsOf = [](std::vector<std::vector<Value>> rows) {
        return [rows = std::move(rows), at = std::size_t(0)](std::vector<Value>& row) mutable {
            if (at >= rows.size()) return false;
            row = rows[at++];
            return true;
        };
    };
    // K5 is deleted and K9 not stored: neither is written
    WriteCount w = updateByKey(session_, "astkind", "kindno", {"life", "kindname"},
                               rowsOf({{Value::character("K2"), num("7"), Value::character("seven")},
                                       {Value::character("K5"), num("8"), Value::character("x")},
                                       {Value::character("K9"), num("9"), Value::character("x")}}));
    ASSERT_TRUE(w.ok()) << w.result.message;
    // A key without a live row isn't an error. It just adds nothing to the count.
    EXPECT_EQ(w.rows, 1);
    EXPECT_EQ(lives(), (std::vector<std::string>{"1.5", "7.0", "1.5", "1.5", "1.5"}));
    EXPECT_EQ(session_.queryValue("SELECT kindname FROM astkind WHERE kindno = 'K2'")->text(), "seven");

    // a value that does not fit, and a fault among the rows: nothing of the call is written
    w = updateByKey(session_, "astkind", "kindno", {"life"}, rowsOf({{Value::character("K1"), num("2")},
                                                                       {Value::character("K3"), num("1000")}}));
    // K1's value 2 would fit, but K3's 1000 in the second row doesn't, so K1 keeps its 1.5.
    EXPECT_EQ(w.result.code, DbCode::InvalidValue);
    EXPECT_NE(w.result.message.find("row 2"), std::string::npos) << w.result.message;
    // K1's delete goes through and K3's fails; the count of 4 below shows that K1 is live again.
    session_.setFaultInjection({2, false});
    w = deleteByKey(session_, "astkind", "kindno", rowsOf({{Value::character("K1")}, {Value::character("K3")}}));
    EXPECT_EQ(w.result.code, DbCode::Error);
    session_.setFaultInjection({});
    EXPECT_EQ(session_.queryValue("SELECT count(*) FROM astkind")->number(), Decimal(4));
    EXPECT_EQ(lives(), (std::vector<std::string>{"1.5", "7.0", "1.5", "1.5", "1.5"}));

    w = deleteByKey(session_, "astkind", "kindno",
                    rowsOf({{Value::character("K1")}, {Value::character("K5")}, {Value::character("K3")}}));
    ASSERT_TRUE(w.ok()) << w.result.message;
    // K5 was deleted before, so only K1 and K3 count.
    EXPECT_EQ(w.rows, 2);
    Params p;
    p.set("life", num("5"));
    // K2 with life 7.0 and K4 with 1.5 are left, and only K2 is above 5.
    w = deleteWhere(session_, "astkind", "life > :life", p);
    ASSERT_TRUE(w.ok()) << w.result.message;
    EXPECT_EQ(w.rows, 1);
    EXPECT_EQ(session_.queryValue("SELECT group_concat(kindno) FROM astkind")->text(), "K4");
    // Without a condition every live row goes, here just K4. An unknown table gives NotFound,
    // whereas an unknown field gives InvalidValue.
    EXPECT_EQ(deleteWhere(session_, "astkind").rows, 1);
    EXPECT_EQ(deleteWhere(session_, "nosuch").result.code, DbCode::NotFound);

    // an update that gives a live row another's primary key
    ASSERT_EQ(insertRows(session_, "as_brout", {"broutno"}, {{Value::character("B1")}, {Value::character("B2")}}).rows, 2);
    // broutno is both the key to search by and the field to write: the row found as B1 is to
    // become B2, which another live row holds.
    w = updateByKey(session_, "as_brout", "broutno", {"broutno"}, rowsOf({{Value::character("B1"), Value::character("B2")}}));
    EXPECT_EQ(w.result.code, DbCode::KeyClash);
}

TEST_F(TableWritesTest, UpdateEachRaisesEveryRowByItsOwnIncrement) {
    // K1 + 1, K9 (no row), K2 + 2, the deleted K5 untouched
    const std::vector<std::pair<const char*, const char*>> runs = {{"K1", "1"}, {"K9", "5"}, {"K2", "2"}, {"K5", "7"}};
    std::size_t at = 0;
    // Called once per run. It fills one value for each assignment, in their order, and binds the
    // :k of the condition. It counts in at, outside the lambda, so the source can be run again
    // once at is back at 0.
    const auto source = [&](std::vector<Value>& values, Params& params) {
        if (at >= runs.size()) return false;
        values = {num(runs[at].second), Value::character("seen")};
        params.set("k", Value::character(runs[at].first));
        ++at;
        return true;
    };
    std::vector<long> changed;
    // The assignments carry empty values here because each run brings its own.
    WriteCount w = updateEach(session_, "astkind", {FieldAssignment::add("life", {}), FieldAssignment::set("kindname", {})},
                              "kindno = :k", source, &changed);
    ASSERT_TRUE(w.ok()) << w.result.message;
    EXPECT_EQ(w.rows, 2);
    // One entry for each run, zeros included, so that the caller can tell which runs found no live
    // row.
    EXPECT_EQ(changed, (std::vector<long>{1, 0, 1, 0}));
    EXPECT_EQ(lives(), (std::vector<std::string>{"2.5", "3.5", "1.5", "1.5", "1.5"}));

    // a result out of range on the last run refuses the whole call, naming the field
    at = 0;
    // K3 would reach 2.5, which fits, but K4 would reach 1000.5. K3's change is undone with the
    // refusal.
    const std::vector<std::pair<const char*, const char*>> tooFar = {{"K3", "1"}, {"K4", "999"}};
    const auto far = [&](std::vector<Value>& values, Params& params) {
        if (at >= tooFar.size()) return false;
        values = {num(tooFar[at].second)};
        params.set("k", Value::character(tooFar[at].first));
        ++at;
        return true;
    };
    w = updateEach(session_, "astkind", {FieldAssignment::add("life", {})}, "kindno = :k", far);
    EXPECT_EQ(w.result.code, DbCode::InvalidValue);
    EXPECT_NE(w.result.message.find("life"), std::string::npos) << w.result.message;
    EXPECT_EQ(lives(), (std::vector<std::string>{"2.5", "3.5", "1.5", "1.5", "1.5"}));

    // every changed row is one write of the fault seam
    FaultInjection faults;
    // The run for K9 changes no row and so isn't counted as a write. K1 is the first write and K2
    // the second, which fails and takes K1's raise back with it.
    faults.failWriteNumber = 2;
    session_.setFaultInjection(faults);
    at = 0;
    w = updateEach(session_, "astkind", {FieldAssignment::add("life", {}), FieldAssignment::set("kindname", {})}, "kindno = :k",
                   source);
    session_.setFaultInjection({});
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(lives(), (std::vector<std::string>{"2.5", "3.5", "1.5", "1.5", "1.5"}));
}

TEST_F(TableWritesTest, StagedRowsFindTheirRowsAndRaiseEachOnceByItsGroup) {
    // K1 by its true record number, K2 twice (a wrong number, none), the deleted K5 and K9 match nothing
    const std::vector<std::tuple<const char*, const char*, std::int64_t>> given = {
        {"K1", "1", 1}, {"K2", "2", 4}, {"K2", "0.5", 0}, {"K5", "7", 5}, {"K9", "5", 0}};
    std::size_t at = 0;
    // The record number in a row is only a hint, kept if that live record has the row's kindno.
    // K2's hint of 4 points at K4, so K2 is looked up by key and gets 2.
    const WriteCount staged = stageRows(session_, "_kinds", "astkind", {"kindno", "life"}, {"kindno"},
                                        [&](std::vector<Value>& values, std::int64_t& rowId) {
                                            if (at >= given.size()) return false;
                                            const auto& [kind, life, row] = given[at++];
                                            values = {Value::character(kind), num(life)};
                                            rowId = row;
                                            return true;
                                        });
    ASSERT_TRUE(staged.ok()) << staged.result.message;
    EXPECT_EQ(staged.rows, 5);
    std::vector<std::int64_t> rowIds;
    Cursor* ids = session_.query("SELECT _rid AS rid FROM _kinds ORDER BY _n", {}, "ids");
    ASSERT_NE(ids, nullptr);
    for (ids->goTop(); !ids->eof(); ids->skip()) rowIds.push_back(ids->value("rid").number().toLongLong());
    session_.close("ids");
    // In the order staged. 0 marks a row without a live match, as for the deleted K5, even though
    // its hint of 5 was its true number.
    EXPECT_EQ(rowIds, (std::vector<std::int64_t>{1, 2, 2, 0, 0}));

    // Runs the same update by the record numbers found while staging and then by the key itself.
    // Both must reach the same rows.
    for (const char* match : {"_rid", "kindno"}) {
        SCOPED_TRACE(match);
        // Read anew in each round, because the second adds to what the first has stored.
        const std::vector<std::string> before = lives();
        // s stands for the staged rows that belong to one table row. K2 has two of them, so it is
        // raised once by 2 + 0.5 = 2.5 rather than written twice.
        WriteCount w = updateFromStage(session_, "astkind", "_kinds", match,
                                       {StagedAssignment::add("life", "sum(s.life)"), StagedAssignment::set("kindname", Value::character("staged"))});
        ASSERT_TRUE(w.ok()) << w.result.message;
        EXPECT_EQ(w.rows, 2) << "each row once";
        EXPECT_EQ(lives()[0], (*Decimal::parse(before[0]) + Decimal(1)).toString(1));
        EXPECT_EQ(lives()[1], (*Decimal::parse(before[1]) + *Decimal::parse("2.5")).toString(1));
        EXPECT_EQ(lives()[4], "1.5") << "the deleted row is left alone";
    }
    // Two rounds: K1 is 1.5 + 1 + 1 = 3.5 and K2 is 1.5 + 2.5 + 2.5 = 6.5.
    EXPECT_EQ(lives(), (std::vector<std::string>{"3.5", "6.5", "1.5", "1.5", "1.5"}));
    Params k1;
    k1.set("k", Value::character("K1"));
    // The condition leaves out K1 although it is staged. K2 has two staged rows, so count(*) adds
    // 2 and makes 8.5.
    EXPECT_EQ(updateFromStage(session_, "astkind", "_kinds", "_rid", {StagedAssignment::add("life", "count(*)")}, "kindno <> :k", k1).rows, 1);
    EXPECT_EQ(lives(), (std::vector<std::string>{"3.5", "8.5", "1.5", "1.5", "1.5"}));

    // a result out of range, or a failing write, leaves every row as it was
    WriteCount w = updateFromStage(session_, "astkind", "_kinds", "_rid", {StagedAssignment::add("life", "sum(s.life) * 1000")});
    EXPECT_EQ(w.result.code, DbCode::InvalidValue);
    EXPECT_NE(w.result.message.find("life"), std::string::npos) << w.result.message;
    FaultInjection faults;
    // The update changes two rows. The second write fails, so the first must be undone.
    faults.failWriteNumber = 2;
    session_.setFaultInjection(faults);
    EXPECT_FALSE(updateFromStage(session_, "astkind", "_kinds", "kindno", {StagedAssignment::add("life", "count(*)")}).ok());
    session_.setFaultInjection({});
    EXPECT_EQ(lives(), (std::vector<std::string>{"3.5", "8.5", "1.5", "1.5", "1.5"}));
    // a field set to its group's own value
    ASSERT_EQ(updateFromStage(session_, "astkind", "_kinds", "kindno", {StagedAssignment::take("life", "max(s.life)")}).rows, 2);
    // take replaces the old value instead of adding to it: K1 gets 1, and K2 gets the larger of 2
    // and 0.5.
    EXPECT_EQ(lives(), (std::vector<std::string>{"1.0", "2.0", "1.5", "1.5", "1.5"}));
    EXPECT_EQ(updateFromStage(session_, "astkind", "x; DROP TABLE y", "_rid", {StagedAssignment::add("life", "1")}).result.code,
              DbCode::InvalidValue);
    dropStage(session_, "_kinds");
    // With the stage dropped, an update from it fails instead of passing as one that matched no
    // rows.
    EXPECT_FALSE(updateFromStage(session_, "astkind", "_kinds", "_rid", {StagedAssignment::add("life", "1")}).ok());
}

TEST_F(TableWritesTest, LookupsSetEachRowFromItsKeyAndWriteOnlyWhatChanges) {
    ASSERT_EQ(updateWhere(session_, "astkind", {FieldAssignment::set("kindname", Value::character("一二三"))}, "kindno = 'K1'").rows, 1);
    ASSERT_EQ(updateWhere(session_, "astkind", {FieldAssignment::set("kindname", Value::character("ab"))}, "kindno = 'K2'").rows, 1);
    ASSERT_EQ(updateWhere(session_, "astkind", {FieldAssignment::set("kindname", Value::character("cd"))}, "kindno = 'K3'").rows, 1);
    // name is 4 wide, so 一二三, which needs 6, must come out as 一二.
    const TableDef def{"LINES", {FieldDef::C("code", 10), FieldDef::C("name", 4), FieldDef::N("life", 5, 1)}, {}};
    DbResult made;
    Cursor* lines = session_.createFreeTable(folder_ / "lines", def, "lines", &made);
    ASSERT_NE(lines, nullptr) << made.message;
    // K1 stale and cut; "K2 " with a trailing blank; K3 already right; K5's row is deleted;
    // K9 is nobody's code
    const char* codes[][2] = {{"K1", "old"}, {"K2 ", ""}, {"K3", "cd"}, {"K5", "x"}, {"K9", "old"}};
    for (const auto& [code, name] : codes) {
        ASSERT_TRUE(lines->appendBlank().ok());
        ASSERT_TRUE(lines->replace("code", Value::character(code)).ok());
        ASSERT_TRUE(lines->replace("name", Value::character(name)).ok());
    }
    // The update after this works on the stored table, so the rows appended in the cursor are
    // written out first.
    ASSERT_TRUE(lines->tableUpdate().ok());
    ASSERT_TRUE(updateWhere(session_, "LINES", {FieldAssignment::set("life", num("1.5"))}, "code = 'K3'").ok());

    // Each entry names the field to fill, the field here that holds the code, then the table to
    // look in, its key field and the field to take.
    const WriteCount w = updateFromLookups(session_, "LINES",
                                           {{"name", "code", "astkind", "kindno", "kindname"},
                                            {"life", "code", "astkind", "kindno", "life"}});
    ASSERT_TRUE(w.ok()) << w.result.message;
    // K1 and K2 get both values. K5 and K9 find no live row, so their names are emptied and their
    // life stays 0.0, and that counts as a change too.
    EXPECT_EQ(w.rows, 4) << "K3 holds its values already";
    std::vector<std::string> got;
    for (lines->goTop(); !lines->eof(); lines->skip())
        got.push_back(lines->value("name").text() + "|" + lines->value("life").number().toString(1));
    EXPECT_EQ(got, (std::vector<std::string>{"一二|1.5", "ab|1.5", "cd|1.5", "|0.0", "|0.0"}));
    // Nothing is left to write, not even for K1. The stored 一二 must therefore be compared with the
    // cut value; against the full 一二三 it would differ on every run.
    EXPECT_EQ(updateFromLookups(session_, "LINES", {{"name", "code", "astkind", "kindno", "kindname"}}).rows, 0);

    // a column of another type, or a number wider than the field, is refused
    for (const LookupAssignment& bad : {LookupAssignment{"life", "code", "astkind", "kindno", "kindname"},
                                        LookupAssignment{"life", "code", "astkind", "kindno", "cost"},
                                        LookupAssignment{"name", "code", "astkind", "kindno", "nosuch"}}) {
        // cost is refused for its declared width: the stored 10.1234 has only two digits before
        // the point, but the column allows more than life can hold.
        const WriteCount refused = updateFromLookups(session_, "LINES", {bad});
        EXPECT_EQ(refused.result.code, DbCode::InvalidValue) << bad.value;
        EXPECT_EQ(refused.rows, 0);
    }
    // A missing table to look in is NotFound, whereas a missing column in a known table was
    // InvalidValue above.
    EXPECT_EQ(updateFromLookups(session_, "LINES", {{"name", "code", "nosuch", "kindno", "kindname"}}).result.code,
              DbCode::NotFound);
}

}  // namespace orlex::db::testing
