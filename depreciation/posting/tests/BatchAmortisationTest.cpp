// The batch amortisation run over a real container: straight-line figures, the residual
// option, period counts, existing plans, the posting option, condition lists, skipped
// assets and a failed run.
#include "depreciation/posting/BatchAmortisation.h"
#include "depreciation/posting/tests/PostingFixture.h"

namespace orlex::depreciation::testing {
namespace {

class BatchTest : public PostingFixture {
protected:
    // The acquisition date is fixed at 2021-01-01, so yearly periods end on 31 December 2021, 2022
    // and so on. No residual is set, which leaves the whole cost to be spread.
    void asset(const std::string& astno, int cost, int years, int months, const std::string& cond = "01") {
        insert("asset", {{"astno", txt(astno)}, {"totcost", num(cost)}, {"nusey", num(years)}, {"usem", num(months)},
                         {"condno", txt(cond)}, {"getdate", dat(day(2021, 1, 1))}});
    }
    // Bounds wide enough for the assets made here; a test copies them and narrows one field, so a
    // missing asset can be traced to that field.
    BatchCriteria all() const {
        BatchCriteria c;
        c.astnoFrom = "";
        c.astnoTo = "ZZZZ";
        c.getdateFrom = day(2000, 1, 1);
        c.getdateTo = day(2030, 12, 31);
        return c;
    }
    BatchResult run(BatchOptions options = {}) { return run(options, all()); }
    BatchResult run(BatchOptions options, BatchCriteria criteria, int decimals = 2) {
        ScheduleSettings s;
        s.amountDecimals = decimals;
        return runBatchAmortisation(*session, criteria, options, s);
    }
    // Joins the first column of the rows with spaces at two decimals, so even a period number
    // reads back as "4.00". A query giving several rows needs an ORDER BY for the text to be
    // comparable.
    std::string column(const std::string& sql) {
        std::string out;
        db::Cursor* c = session->query(sql, {}, "_col");
        for (c->goTop(); !c->eof(); c->skip()) out += (out.empty() ? "" : " ") + c->value(0).number().toString(2);
        session->close("_col");
        return out;
    }
};

TEST_F(BatchTest, StraightLineFiguresAndTheResidualOption) {
    asset("A1", 700, 3, 0);
    BatchResult r = run();
    ASSERT_TRUE(r.ok()) << r.result.message;
    EXPECT_EQ(r.planned, 1);
    // 700 / 3 rounds to 233.33. The last period takes what is left, 700 − 466.66 = 233.34, so the
    // balance ends at exactly zero.
    EXPECT_EQ(column("SELECT depcost FROM aspitem ORDER BY secno"), "233.33 233.33 233.34");
    EXPECT_EQ(column("SELECT accdep FROM aspitem ORDER BY secno"), "233.33 466.66 700.00");
    EXPECT_EQ(column("SELECT baldep FROM aspitem ORDER BY secno"), "466.67 233.34 0.00");
    EXPECT_EQ(column("SELECT initdep FROM aspitem ORDER BY secno"), "700.00 700.00 700.00");
    EXPECT_EQ(value("SELECT edepdate FROM aspitem WHERE secno = 1"), "2021/12/31");
    EXPECT_EQ(value("SELECT deptype || '/' || sectype || '/' || depsec || '/' || donesec || '/' || nodosec FROM asprice"), "1/1/3/0/3");

    BatchOptions remainder;
    remainder.remainderToResidual = true;
    // Needed because the first run left a plan, and an existing plan is kept while this option is
    // off.
    remainder.replanExisting = true;
    ASSERT_TRUE(run(remainder).ok());
    // Whole charges of 233 make 699; the remaining 1 becomes the asset's residual and the closing
    // balance of period 3.
    EXPECT_EQ(column("SELECT depcost FROM aspitem ORDER BY secno"), "233.00 233.00 233.00");
    EXPECT_EQ(column("SELECT restcost FROM asset"), "1.00");
    EXPECT_EQ(column("SELECT baldep FROM aspitem WHERE secno = 3"), "1.00");
}

TEST_F(BatchTest, PeriodCountsExistingPlansAndPosting) {
    asset("A1", 660, 5, 6);
    BatchOptions monthly;
    monthly.kind = PeriodKind::Month;
    ASSERT_TRUE(run(monthly).ok());
    // 5 years and 6 months give 5 × 12 + 6 = 66 monthly periods of 10 each.
    EXPECT_EQ(number("SELECT COUNT(*) FROM aspitem"), 66);
    BatchOptions yearly;
    ASSERT_TRUE(run(yearly).ok());
    EXPECT_EQ(number("SELECT COUNT(*) FROM aspitem"), 66) << "an existing plan stays with the option off";

    // Another two periods posted, then a yearly re-plan: the posted rows stay.
    ASSERT_TRUE(db::updateWhere(*session, "aspitem", {db::FieldAssignment::set("depmark", num(1))}, "secno <= 2").ok());
    ASSERT_TRUE(db::updateWhere(*session, "aspitem", {db::FieldAssignment::set("accmark", num(1))}, "secno = 3").ok());
    // Matches the two rows marked posted above, 2 × 10. The transferred row 3 is not posted, so
    // its charge is not in the total.
    ASSERT_TRUE(db::updateWhere(*session, "asset", {db::FieldAssignment::set("tdepcost", num(20))}, "astno = 'A1'").ok());
    yearly.replanExisting = true;
    ASSERT_TRUE(run(yearly).ok());
    EXPECT_EQ(number("SELECT COUNT(*) FROM aspitem WHERE depmark = 1"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM aspitem WHERE accmark = 1"), 1) << "a transferred row stays";
    EXPECT_EQ(number("SELECT COUNT(*) FROM aspitem"), 5) << "kept rows count against the five yearly periods";
    EXPECT_EQ(column("SELECT secno FROM aspitem WHERE depmark = 0 AND accmark = 0 ORDER BY secno"), "4.00 5.00");
    // 660 − 20 posted = 640, halved over periods 4 and 5. The 10 of the transferred row is not
    // deducted, although that row takes up a period.
    EXPECT_EQ(column("SELECT depcost FROM aspitem WHERE secno = 4"), "320.00") << "U 640 over the two open periods";
    EXPECT_EQ(number("SELECT donesec FROM asprice"), 2);
    // Five periods less the two posted: the transferred row still counts as open.
    EXPECT_EQ(number("SELECT nodosec FROM asprice"), 3);
    EXPECT_EQ(number("SELECT tdepcost FROM asset"), 20);
}

TEST_F(BatchTest, PostingOption) {
    asset("A1", 700, 3, 0);
    BatchOptions post;
    post.post = true;
    // One day short of the first period's end, 2021-12-31.
    post.postUpTo = day(2021, 12, 30);
    ASSERT_TRUE(run(post).ok());
    EXPECT_EQ(number("SELECT COUNT(*) FROM aspitem WHERE depmark = 1"), 0) << "before the first end posts nothing";
    EXPECT_EQ(number("SELECT tdepcost FROM asset"), 0);
    EXPECT_EQ(number("SELECT donesec FROM asprice"), 0);
    EXPECT_EQ(number("SELECT nodosec FROM asprice"), 3);

    post.replanExisting = true;
    // Exactly the end of period 2, which shows that the limit includes the day itself: two rows
    // post, 2 × 233.33 = 466.66.
    post.postUpTo = day(2022, 12, 31);
    ASSERT_TRUE(run(post).ok());
    EXPECT_EQ(number("SELECT COUNT(*) FROM aspitem WHERE depmark = 1"), 2);
    EXPECT_EQ(column("SELECT tdepcost FROM asset"), "466.66");
    EXPECT_EQ(number("SELECT donesec FROM asprice"), 2);
    EXPECT_EQ(number("SELECT nodosec FROM asprice"), 1);

    // After the last period: everything posted, A = T − R. The re-plan keeps the two
    // posted rows and spreads U = 700 − 466.66 over the last one.
    post.postUpTo = day(2030, 1, 1);
    ASSERT_TRUE(run(post).ok());
    EXPECT_EQ(number("SELECT COUNT(*) FROM aspitem WHERE depmark = 1"), 3);
    EXPECT_EQ(column("SELECT tdepcost FROM asset"), "700.00");
    EXPECT_EQ(number("SELECT donesec FROM asprice"), 3);
}

TEST_F(BatchTest, CriteriaSkippedAssetsAndFailure) {
    asset("A1", 700, 3, 0, "1");
    asset("A2", 700, 3, 0, "11");
    // Zero years and zero months leave no life to spread the cost over; A3 and A4 must be skipped
    // and named in the message without failing the run.
    asset("A3", 700, 0, 0, "11");
    asset("A4", 700, 0, 0, "11");
    BatchCriteria c = all();
    // One code padded with spaces and followed by a comma. It must match A2's whole code "11" and
    // not A1's "1", which is only a part of it.
    c.conditions = "11   ,";
    BatchResult r = run({}, c);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.planned, 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM asprice WHERE astno = 'A1'"), 0) << "\"11,\" does not select code 1";
    EXPECT_EQ(r.skippedMessage(), "S財產編號:A3年限為輸入,請檢查\n財產編號:A4年限為輸入,請檢查");

    c = all();
    c.astnoTo = "";
    r = run({}, c);
    EXPECT_EQ(r.planned, 0) << "a blank upper bound lets only blank numbers through";

    // A2 already has its plan from the run above, so the check compares with this count and not
    // with zero.
    const long plansBefore = number("SELECT COUNT(*) FROM asprice");
    db::FaultInjection faults;
    // The third write fails, after two have gone through. Neither a plan nor a schedule row may
    // remain for A1, so the run has to undo its earlier writes too.
    faults.failWriteNumber = 3;
    session->setFaultInjection(faults);
    r = run();
    session->setFaultInjection({});
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(number("SELECT COUNT(*) FROM asprice"), plansBefore);
    EXPECT_EQ(number("SELECT COUNT(*) FROM aspitem WHERE astno = 'A1'"), 0);
}

}  // namespace
}  // namespace orlex::depreciation::testing
