// The quantity change write-back: back-out and application of the lines, the checks
// before the number and inside the transaction, deletes and two data sessions.
#include "slips/tests/SlipFixture.h"

#include "slips/QuantitySlip.h"
#include "slips/SlipMessages.h"

namespace orlex::slips::testing {
namespace {

using text::Decimal;

// Seeds two assets with quantities 10 and 4 and saves slips straight through QuantitySlip, without
// a window. Starting from different quantities makes it visible in qty() which asset a line has
// moved.
class QuantityTest : public SlipFixture {
protected:
    QuantityTest() {
        setMark(308, "0");
        setMark(309, "Q");
        asset("Q1", {{"tradeqty", num(10)}});
        asset("Q2", {{"tradeqty", num(4)}});
    }
    static db::Record line(int no, const char* astno, const char* kind, int qty) {
        return record({{"line_no", num(no)}, {"astno", txt(astno)}, {"kindno", txt(kind)}, {"tradeqty", num(qty)}});
    }
    // Builds a new QuantitySlip on each call, by default on the fixture's session and numbers. The
    // two-session test passes its own pair, so that its second writer works through a separate
    // session.
    QuantitySlip slip(db::DataSession* on = nullptr, core::DocumentNumbers* numbers = nullptr) {
        return QuantitySlip(on ? *on : *session, numbers ? *numbers : *documents, numbering(kQuantitySlip));
    }
    static SlipRows rows(std::vector<db::Record> lines, std::vector<Field> header = {}) {
        return {record(header), std::move(lines)};
    }
    std::string qty() { return assetNumber("Q1", "tradeqty").toString() + "/" + assetNumber("Q2", "tradeqty").toString(); }
};

TEST_F(QuantityTest, SaveResaveMoveAndDelete) {
    auto q = slip();
    // An empty slip number asks for a new one; passing "Q00001" in the later calls saves over that
    // slip.
    const SlipResult saved = q.save(rows({line(1, "Q1", "+", 5)}), {});
    ASSERT_TRUE(saved.done());
    EXPECT_EQ(saved.tradeno, "Q00001");
    EXPECT_EQ(qty(), "15/4");
    // Blanks around the sign are accepted. The old line is backed out before the new one is
    // applied: 15 - 5 + 3 = 13.
    ASSERT_TRUE(q.save(rows({line(1, "Q1", " + ", 3)}), "Q00001").done());
    EXPECT_EQ(qty(), "13/4");
    // The line moved to Q2 as a decrease; a line without an asset is dropped, one never
    // numbered is kept.
    ASSERT_TRUE(q.save(rows({line(1, "Q2", "-", 1), line(2, "", "+", 9), line(0, "Q1", "+", 2)}), "Q00001").done());
    // Q1 goes 13 - 3 + 2 = 12 and Q2 goes 4 - 1 = 3.
    EXPECT_EQ(qty(), "12/3");
    EXPECT_EQ(count("SELECT COUNT(*) FROM asmitem WHERE tradeno = 'Q00001'"), 2);
    // The dropped line does not hold on to its number 2, so the unnumbered line gets it.
    EXPECT_EQ(number("SELECT line_no FROM asmitem WHERE astno = 'Q1'"), Decimal(2));
    ASSERT_TRUE(q.remove("Q00001").done());
    EXPECT_EQ(qty(), "10/4");
    EXPECT_EQ(count("SELECT COUNT(*) FROM asmove") + count("SELECT COUNT(*) FROM asmitem"), 0);
}

TEST_F(QuantityTest, ChecksRefuseBeforeTheNumberIsTaken) {
    struct Case {
        const char* what;
        SlipRows slip;
        std::string message;
    };
    const std::string kind = std::string(messages::kKindSign) + "(項次 2)";
    // In the "below zero" case the lines are summed per asset: Q1 comes to 10 - 6 - 4 = 0, which
    // is allowed, while Q2 comes to 4 - 5 = -1, so the message names Q2 alone. The negative line
    // would leave Q1 at 9, so it is refused for its sign and not for the result.
    const Case cases[] = {
        {"supplier and custodian", rows({line(1, "Q1", "+", 1)}, {{"supno", txt("S1")}, {"keeperno", txt("K1")}}),
         std::string(messages::kOneCounterparty)},
        {"blank kind", rows({line(1, "Q1", "+", 1), line(2, "Q1", "", 1)}), kind},
        {"other kind", rows({line(1, "Q1", "+", 1), line(2, "Q1", "*", 1)}), kind},
        {"negative line", rows({line(1, "Q1", "+", -1)}), std::string(messages::kNegativeLineQuantity) + "(項次 1)"},
        {"below zero", rows({line(1, "Q1", "-", 6), line(2, "Q2", "-", 5), line(3, "Q1", "-", 4)}),
         std::string(messages::kQuantityBelowZero) + "Q2"},
        {"a line number the lines cannot hold", rows({line(1000, "Q1", "+", 1)}), std::string(messages::kTooManyLines) + "999.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SlipResult r = slip().save(c.slip, {});
        EXPECT_EQ(r.status, SlipStatus::Refused);
        EXPECT_FALSE(r.numberTaken);
        EXPECT_EQ(r.messages, std::vector<std::string>{c.message});
    }
    EXPECT_EQ(qty(), "10/4");
    // None of the refused saves has moved the counter, so the next slips are numbered from Q00001.
    EXPECT_EQ(text("SELECT asmoveno FROM asseqno"), "none");
    ASSERT_TRUE(slip().save(rows({line(1, "Q2", "-", 4)}, {{"deptno", txt("D1")}}), {}).done()) << "down to zero";
    // Deleting an increase that was used up since would go below zero.
    ASSERT_TRUE(slip().save(rows({line(1, "Q2", "+", 2)}), {}).done());
    ASSERT_TRUE(slip().save(rows({line(1, "Q2", "-", 2)}), {}).done());
    // Q00002 is the increase by 2. Q2 stands at 0 after the later decrease, so backing the
    // increase out would give -2.
    const SlipResult r = slip().remove("Q00002");
    EXPECT_EQ(r.status, SlipStatus::Refused);
    EXPECT_EQ(r.messages, std::vector<std::string>{std::string(messages::kQuantityBelowZero) + "Q2"});
    EXPECT_EQ(qty(), "10/0");
}

TEST_F(QuantityTest, TwoSessionsBothCountAndAFailedCommitLeavesEverything) {
    auto other = openSession();
    core::TableHelpers otherTables(state, messages, *other);
    core::DocumentNumbers otherNumbers(otherTables, messages, *other);
    auto here = slip();
    auto there = slip(other.get(), &otherNumbers);
    // The hook runs after the first slip has its number but before its transaction, so the other
    // session's save lands in between. The result must be 10 + 7 - 2 = 15; a quantity read before
    // the hook would give 8.
    here.saver().setBeforeTransaction([&] { ASSERT_TRUE(there.save(rows({line(1, "Q1", "+", 7)}), {}).done()); });
    const SlipResult mine = here.save(rows({line(1, "Q1", "-", 2)}), {});
    ASSERT_TRUE(mine.done());
    EXPECT_EQ(mine.tradeno, "Q00001") << "taken before the other one's";
    EXPECT_EQ(qty(), "15/4");

    // Stays in force for both the save and the delete below, and is cleared before the stored
    // values are checked.
    session->setFaultInjection({0, true});
    const SlipResult failed = slip().save(rows({line(1, "Q1", "+", 100)}), "Q00001");
    EXPECT_EQ(failed.status, SlipStatus::Failed);
    EXPECT_EQ(failed.messages, std::vector<std::string>{std::string(messages::kSaveFailed)});
    const SlipResult notGone = slip().remove("Q00001");
    EXPECT_EQ(notGone.messages, std::vector<std::string>{std::string(messages::kDeleteFailed)});
    session->setFaultInjection({});
    EXPECT_EQ(qty(), "15/4");
    // The line of the first save is still there with its 2, so the failed re-save did not leave
    // the old lines removed or the new 100 behind.
    EXPECT_EQ(number("SELECT tradeqty FROM asmitem WHERE tradeno = 'Q00001'"), Decimal(2));
}

}  // namespace
}  // namespace orlex::slips::testing
