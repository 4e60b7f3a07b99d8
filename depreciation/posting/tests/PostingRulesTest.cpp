// The posting slip's rules over a real container: month codes, the fetch of due rows,
// save, re-save and delete with their effects on schedule, plan and asset, no double
// posting, atomic failures and two sessions posting one asset.
#include "depreciation/posting/ConditionList.h"
#include "depreciation/posting/MonthCode.h"
#include "depreciation/posting/PostingFetch.h"
#include "depreciation/posting/PostingSave.h"
#include "depreciation/posting/tests/PostingFixture.h"

namespace orlex::depreciation::testing {
namespace {

TEST(MonthCode, ProposalAndPeriod) {
    // With the flag set, the year counts from 1911 and is padded to four digits: 2026 − 1911 = 115
    // gives "0115", then the month "12". Without it the code is plain year and month.
    EXPECT_EQ(monthCodeOf(day(2026, 12, 5), true), "011512");
    EXPECT_EQ(monthCodeOf(day(2026, 12, 5), false), "202612");
    struct Case {
        const char* code;
        bool roc;
        int year, month, lastDay;  // year 0: refused
    };
    // "011302" is 113 + 1911 = 2024, a leap year, hence the 29th; 2025 ends February on the 28th.
    // The refused codes have a month 13, too few digits and a letter.
    for (const Case& c : {Case{"011512", true, 2026, 12, 31}, Case{"202612", false, 2026, 12, 31},
                          Case{"011302", true, 2024, 2, 29}, Case{"202502", false, 2025, 2, 28},
                          Case{"202413", false, 0, 0, 0}, Case{"2024", false, 0, 0, 0}, Case{"20a401", false, 0, 0, 0}}) {
        SCOPED_TRACE(c.code);
        const auto period = periodOfMonthCode(c.code, c.roc);
        if (c.year == 0) {
            EXPECT_FALSE(period);
            continue;
        }
        // Fatal, because the next lines dereference the period.
        ASSERT_TRUE(period);
        EXPECT_EQ(period->first, day(c.year, c.month, 1));
        EXPECT_EQ(period->last, day(c.year, c.month, c.lastDay));
    }
}

TEST(ConditionList, WholeCodesOnly) {
    struct Case {
        const char* list;
        const char* code;
        bool kept;
    };
    // A list with nothing but spaces and commas sets no condition and lets every code through.
    // Otherwise a code must equal a whole entry, with surrounding spaces ignored on both sides:
    // "11" does not let "1" in.
    for (const Case& c : {Case{"", "1", true}, Case{" , ,", "7", true}, Case{"11   ,", "1", false}, Case{"11   ,", "11", true},
                          Case{"01,02   ,", "02   ", true}, Case{"01,02", "03", false}, Case{" 5 ,", "5", true}}) {
        SCOPED_TRACE(std::string(c.list) + "/" + c.code);
        EXPECT_EQ(conditionListMatches(c.list, c.code), c.kept);
    }
}

class PostingTest : public PostingFixture {
protected:
    PostingTest() {
        // A1: 1200 over 12 months from 2024-01 at 100; A2 and A3 likewise at 50, A3 off the books.
        assetWithPlan("A1", 1200, 12, 100, day(2024, 1, 1));
        // Another department and kind than A1, so the two assets differ in more than their number.
        assetWithPlan("A2", 600, 12, 50, day(2024, 1, 1), "D2", "K2");
        assetWithPlan("A3", 600, 12, 50, day(2024, 1, 1));
        // tabchk 1 takes A3 off the books. Its open rows are due like the others, so a fetch that
        // ignored the mark would show in the counts below.
        EXPECT_TRUE(db::updateWhere(*session, "asset", {db::FieldAssignment::set("tabchk", num(1))}, "astno = 'A3'").ok());
    }
    // An empty own number means a new slip. Two blank lines are asked for, so line counts run two
    // above the rows found.
    PostingFetch fetch(text::Date from, text::Date to, const std::string& dept = {}, const std::string& own = {}) {
        PostingFetchCriteria c;
        c.bdate = from;
        c.edate = to;
        c.deptno = dept;
        c.ownTradeno = own;
        c.blankLines = 2;
        return fetchPostingLines(*session, c);
    }
    // The header says March 2024 whatever the lines hold; some tests save February or April lines
    // under it.
    PostingHeader header(const std::string& tradeno) {
        PostingHeader h;
        h.tradeno = tradeno;
        h.datadate = day(2024, 3, 31);
        h.bdate = day(2024, 3, 1);
        h.edate = day(2024, 3, 31);
        h.monthno = "202403";
        return h;
    }
    PostingResult save(const std::string& tradeno, const std::vector<PostingLine>& lines, bool isNew,
                       bool offBook = false) {
        return savePosting(*session, header(tradeno), lines, isNew, PostingSettings{offBook});
    }
    // Gives A1 and A2, each with period 3, followed by two blank lines. Tests rely on that order
    // when they use index 1 for A2.
    std::vector<PostingLine> march() { return fetch(day(2024, 3, 1), day(2024, 3, 31)).lines; }
};

TEST_F(PostingTest, FetchTakesOpenRowsOfAssetsOnTheBooks) {
    PostingFetch f = fetch({}, day(2024, 2, 29));
    // Periods 1 and 2 of A1 and A2 make four rows; with the two blank lines the slip has six. Rows
    // come by asset and then by period, so A2 starts at index 2.
    EXPECT_EQ(f.fetched, 4) << "an empty start takes every open row due so far";
    ASSERT_EQ(f.lines.size(), 6u);
    EXPECT_EQ(f.lines[0].astno, "A1");
    EXPECT_EQ(f.lines[1].secno, text::Decimal(2));
    EXPECT_EQ(f.lines[2].astno, "A2");
    EXPECT_EQ(f.lines[2].astname, "A2 name");
    EXPECT_EQ(f.lines[2].depcost, text::Decimal(50));
    EXPECT_EQ(f.lines[5].line_no, text::Decimal(6));
    EXPECT_TRUE(f.lines[5].isBlank());
    EXPECT_EQ(f.lines[5].depmark, 1);

    // Saves the blank lines along with the rest, though they are ticked by default; they must
    // neither post nor block the save.
    ASSERT_TRUE(save("00001", f.lines, true).done());
    EXPECT_EQ(fetch({}, day(2024, 2, 29)).fetched, 0) << "posted rows are not fetched";

    PostingFetch none = fetch(day(2024, 3, 1), day(2024, 3, 31), "D9");
    EXPECT_EQ(none.fetched, 2);
    ASSERT_EQ(none.lines.size(), 2u);
    EXPECT_TRUE(none.lines[0].isBlank() && none.lines[1].isBlank());
    // "00" and a blank setting both fall back to 20 lines; a positive number is taken as it is.
    EXPECT_EQ(blankLineCount("00"), 20);
    EXPECT_EQ(blankLineCount("05"), 5);
    EXPECT_EQ(blankLineCount("  "), 20);
}

TEST_F(PostingTest, SaveResaveAndDelete) {
    std::vector<PostingLine> lines = march();
    ASSERT_TRUE(save("00001", lines, true).done());
    // One row each for A1 and A2. Every posting shows in three places that must agree: the row's
    // depmark, the plan's done and open counts, and the asset's tdepcost.
    EXPECT_EQ(number("SELECT COUNT(*) FROM aspitem WHERE depmark = 1"), 2);
    EXPECT_EQ(number("SELECT donesec FROM asprice WHERE astno = 'A1'"), 1);
    EXPECT_EQ(number("SELECT nodosec FROM asprice WHERE astno = 'A1'"), 11);
    EXPECT_EQ(number("SELECT tdepcost FROM asset WHERE astno = 'A1'"), 100);
    EXPECT_EQ(number("SELECT COUNT(*) FROM asdpitem WHERE tradeno = '00001'"), 2) << "blank lines are dropped";

    // Untick A2 and re-save: only its period reopens.
    lines[1].depmark = 0;
    // A re-save first takes back what the slip had posted and then posts the ticked lines. A1 thus
    // ends at 100 again and not at 200, while A2 returns to no periods done and 12 open.
    ASSERT_TRUE(save("00001", lines, false).done());
    EXPECT_EQ(number("SELECT depmark FROM aspitem WHERE astno = 'A2' AND secno = 3"), 0);
    EXPECT_EQ(number("SELECT donesec FROM asprice WHERE astno = 'A2'"), 0);
    EXPECT_EQ(number("SELECT nodosec FROM asprice WHERE astno = 'A2'"), 12);
    EXPECT_EQ(number("SELECT tdepcost FROM asset WHERE astno = 'A2'"), 0);
    EXPECT_EQ(number("SELECT tdepcost FROM asset WHERE astno = 'A1'"), 100);
    EXPECT_EQ(number("SELECT depmark FROM aspitem WHERE astno = 'A1' AND secno = 3"), 1);

    // Regenerating the saved slip keeps its own period and adds the reopened one.
    PostingFetch again = fetch(day(2024, 3, 1), day(2024, 3, 31), {}, "00001");
    // A1's period 3 is already posted, but by slip 00001 itself; passing that number lets the
    // fetch offer it again. A2's period 3 is simply open.
    ASSERT_EQ(again.fetched, 2);
    ASSERT_TRUE(save("00001", again.lines, false).done());
    EXPECT_EQ(number("SELECT tdepcost FROM asset WHERE astno = 'A1'"), 100);
    EXPECT_EQ(number("SELECT tdepcost FROM asset WHERE astno = 'A2'"), 50);
    EXPECT_EQ(number("SELECT donesec FROM asprice WHERE astno = 'A1'"), 1);

    // Deleting must bring all three assets and plans back to zero as well as remove the header and
    // its lines, so the sums run over the whole tables.
    ASSERT_TRUE(deletePosting(*session, "00001", {}).done());
    EXPECT_EQ(number("SELECT COUNT(*) FROM aspitem WHERE depmark = 1"), 0);
    EXPECT_EQ(number("SELECT SUM(tdepcost) FROM asset"), 0);
    EXPECT_EQ(number("SELECT SUM(donesec) FROM asprice"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM asdep"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM asdpitem"), 0);
}

TEST_F(PostingTest, OffBookRuleOnTheLastPeriod) {
    // A4: 200 over 2 months, residual 0.
    assetWithPlan("A4", 200, 2, 100, day(2024, 2, 1));
    // The same steps run with the rule off and on; only the mark after the second slip may differ.
    for (const bool rule : {false, true}) {
        SCOPED_TRACE(rule);
        // A4's second and last period is posted first, by way of the March fetch. That brings it
        // to 100 of 200, so the asset stays on the books even with the rule on.
        ASSERT_TRUE(save("00001", march(), true, rule).done());
        EXPECT_EQ(number("SELECT tabchk FROM asset WHERE astno = 'A4'"), 0) << "value remains";
        // February adds the missing 100 and the total reaches the cost. The mark therefore depends
        // on the value left and not on which period is posted last.
        ASSERT_TRUE(save("00002", fetch(day(2024, 2, 1), day(2024, 2, 29)).lines, true, rule).done());
        EXPECT_EQ(number("SELECT tabchk FROM asset WHERE astno = 'A4'"), rule ? 1 : 0);
        EXPECT_EQ(number("SELECT tabchk FROM asset WHERE astno = 'A1'"), 0);
        // Deleting reopens February, value remains again, and the mark must be taken off.
        ASSERT_TRUE(deletePosting(*session, "00002", PostingSettings{rule}).done());
        EXPECT_EQ(number("SELECT tabchk FROM asset WHERE astno = 'A4'"), 0);
        // Clears the March postings too, so the second pass of the loop starts from open rows.
        ASSERT_TRUE(deletePosting(*session, "00001", PostingSettings{rule}).done());
    }
}

TEST_F(PostingTest, NothingIsPostedTwice) {
    const std::vector<PostingLine> first = march();
    // Both sets are fetched before either is saved, so the second still shows period 3 as open
    // when it no longer is. Only a check at save time can catch this.
    const std::vector<PostingLine> second = march();
    ASSERT_TRUE(save("00001", first, true).done());
    const std::string before = snapshot();
    PostingResult r = save("00002", second, true);
    EXPECT_EQ(r.outcome, PostingOutcome::Refused);
    EXPECT_EQ(r.message, std::string(postingmessages::kPostedTwice) + "\nA1 期別 3\nA2 期別 3");
    // The refusal comes before anything is kept: neither slip 00002 nor any mark or total may
    // appear.
    EXPECT_EQ(snapshot(), before);

    std::vector<PostingLine> copied = fetch(day(2024, 4, 1), day(2024, 4, 30)).lines;
    // Puts A1's period 4 on the slip twice. The lines alone reveal this, so checkPostingLines
    // finds it without a session, and the message names the period once.
    copied.insert(copied.begin() + 1, copied[0]);
    r = checkPostingLines(copied);
    EXPECT_EQ(r.outcome, PostingOutcome::Refused);
    EXPECT_EQ(r.message, std::string(postingmessages::kPostedTwice) + "\nA1 期別 4");
    EXPECT_EQ(save("00003", copied, true).outcome, PostingOutcome::Refused);

    std::vector<PostingLine> gone = fetch(day(2024, 4, 1), day(2024, 4, 30)).lines;
    // A1's plan has 12 periods, so there is no row 40. A2's line on the same slip is still good,
    // yet it must not be posted either.
    gone[0].secno = text::Decimal(40);
    r = save("00003", gone, true);
    EXPECT_EQ(r.outcome, PostingOutcome::Refused);
    EXPECT_EQ(r.message, std::string(postingmessages::kMissingRows) + "\nA1 期別 40");
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PostingTest, ARefusalNamesTheFirstPeriodsAndCountsTheRest) {
    std::vector<PostingLine> lines;
    std::string shown;
    for (int n = 1; n <= 13; ++n) {
        PostingLine line;
        line.astno = "B" + std::to_string(100 + n);
        // Each line goes in twice, giving 13 doubled periods. The message names the first ten in
        // line order and counts the other 13 − 10 = 3. No such assets exist in the tables; this
        // check reads only the lines.
        line.secno = text::Decimal(1);
        lines.push_back(line);
        lines.push_back(line);
        if (n <= 10) shown += "\n" + line.astno + " 期別 1";
    }
    const PostingResult r = checkPostingLines(lines);
    EXPECT_EQ(r.outcome, PostingOutcome::Refused);
    EXPECT_EQ(r.message, std::string(postingmessages::kPostedTwice) + shown + "\n其餘 3 筆");
}

TEST_F(PostingTest, AFailedWriteOrCommitChangesNothing) {
    const std::vector<PostingLine> lines = march();
    ASSERT_TRUE(save("00001", lines, true).done());
    std::vector<PostingLine> edited = lines;
    edited[1].depmark = 0;
    const std::string before = snapshot();
    // Re-save: 2 lines unposted (3 writes each), 1 posted, off-book rule, header, delete, insert.
    for (long n = 1; n <= 14; ++n) {
        // Each pass makes a later write fail, so every step of the re-save is interrupted once.
        // The snapshot must match after each failure, or the next pass would start from a
        // half-changed slip.
        SCOPED_TRACE(n);
        db::FaultInjection faults;
        faults.failWriteNumber = n;
        session->setFaultInjection(faults);
        const PostingResult r = save("00001", edited, false, true);
        // Cleared straight away, so that the restoring save and the snapshot run without the
        // fault.
        session->setFaultInjection({});
        // Once n is past the last write the fault no longer strikes and the save succeeds. That
        // ends the loop, after the original lines are saved again so the snapshot below can match.
        if (r.done()) {
            EXPECT_GT(n, 8) << "every step writes at least one row";
            ASSERT_TRUE(save("00001", lines, false, true).done());
            break;
        }
        EXPECT_EQ(r.outcome, PostingOutcome::Failed);
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_EQ(snapshot(), before);
    db::FaultInjection commit;
    // Here all the writes succeed and only the commit fails, so the save and the delete must both
    // undo a complete set of changes.
    commit.failCommit = true;
    session->setFaultInjection(commit);
    EXPECT_EQ(save("00001", edited, false).outcome, PostingOutcome::Failed);
    EXPECT_EQ(deletePosting(*session, "00001", {}).outcome, PostingOutcome::Failed);
    session->setFaultInjection({});
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PostingTest, TwoSessionsPostOtherPeriodsOfOneAsset) {
    auto other = openSession();
    const std::vector<PostingLine> march3 = march();
    PostingFetchCriteria april;
    april.bdate = day(2024, 4, 1);
    april.edate = day(2024, 4, 30);
    // Fetched by the second session before the first one saves, so what it read of A1 predates the
    // March posting.
    const std::vector<PostingLine> april4 = fetchPostingLines(*other, april).lines;
    ASSERT_TRUE(save("00001", march3, true).done());
    PostingHeader h = header("00002");
    ASSERT_TRUE(savePosting(*other, h, april4, true, {}).done());
    // 100 for March and 100 for April. A save that wrote back a total read earlier would leave 100
    // here and lose the other session's posting.
    EXPECT_EQ(number("SELECT tdepcost FROM asset WHERE astno = 'A1'"), 200);
    EXPECT_EQ(number("SELECT donesec FROM asprice WHERE astno = 'A1'"), 2);
}

}  // namespace
}  // namespace orlex::depreciation::testing
