// The value change write-back: cost increments backed out and applied, change dates,
// the re-plan of the open periods around posted ones, the zero floor, deletes and an
// injected failure.
#include "slips/tests/SlipFixture.h"

#include "depreciation/ScheduleGeneration.h"
#include "slips/SlipMessages.h"
#include "slips/ValueChangeSlip.h"

namespace orlex::slips::testing {
namespace {

using depreciation::Method;
using depreciation::PeriodKind;
using text::Decimal;

// The tests set up an asset and usually a plan with some periods posted, save or remove a value
// change, then compare the cost string and the schedule strings. Expected charges are worked out
// by hand from the cost, the residual and the open periods.
class ValueChangeTest : public SlipFixture {
protected:
    ValueChangeTest() {
        setMark(304, "0");
        setMark(305, "V");
        setMark(201, "0");
        // 12000 over 12 months is an even 1000 a period, so a schedule that has returned to the
        // original cost is easy to recognise.
        asset("V1", {{"getcost", num(12000)}, {"totcost", num(12000)}, {"restcost", num(0)}, {"getdate", dat(day(2024, 1, 1))}});
        asset("V2", {{"getcost", num(6000)}, {"totcost", num(6000)}, {"getdate", dat(day(2024, 1, 1))}});
    }

    // A plan of n periods with its schedule built from the acquisition date and the
    // first `posted` periods posted (their charges in the asset's accumulated depreciation).
    void plan(const std::string& astno, Method method, PeriodKind kind, int n, int posted, const char* rate = "0") {
        depreciation::Plan p;
        p.astno = astno;
        p.deptype = method;
        p.sectype = kind;
        p.depsec = n;
        p.deprate = dec(rate);
        p.donesec = posted;
        p.nodosec = n - posted;
        // Accumulated depreciation is passed as zero even when periods are posted: the whole
        // schedule is built from the start, and posting is then only marked on the finished rows.
        const depreciation::AssetFigures figures{assetNumber(astno, "totcost"), Decimal(), assetNumber(astno, "restcost"),
                                                 session->queryValue("SELECT getdate FROM asset WHERE astno = '" + astno + "'")->dateValue()};
        const auto built = depreciation::buildNewSchedule(p, figures, {});
        ASSERT_TRUE(built.done());
        insert("asprice", {{"astno", txt(astno)}, {"deptype", num(int(method))}, {"sectype", num(int(kind))}, {"depsec", num(n)},
                           {"deprate", num(rate)}, {"donesec", num(posted)}, {"nodosec", num(n - posted)}});
        Decimal accumulated;
        for (const auto& r : built.rows) {
            const bool isPosted = r.secno <= Decimal(posted);
            // Takes the running total of the last posted row, relying on the rows coming in period
            // order. With 12000, a residual of 600 and 3 of 12 periods posted, that is 3 x 950 =
            // 2850; with none posted it stays zero.
            if (isPosted) accumulated = r.accdep;
            // Posted rows carry depmark 1, tsecno "P" and accmark 1. The tests use these to see
            // that a re-plan left them in place.
            insert("aspitem", {{"astno", txt(astno)}, {"secno", num(r.secno)}, {"bdepdate", dat(r.bdepdate)},
                               {"edepdate", dat(r.edepdate)}, {"depdate", dat(r.depdate)}, {"initdep", num(r.initdep)},
                               {"deprate", num(r.deprate)}, {"depcost", num(r.depcost)}, {"accdep", num(r.accdep)},
                               {"baldep", num(r.baldep)}, {"depmark", num(isPosted ? 1 : 0)},
                               {"tsecno", txt(isPosted ? "P" : "")}, {"accmark", num(isPosted ? 1 : 0)}});
        }
        db::Params key;
        key.set("a", txt(astno));
        ASSERT_TRUE(db::updateWhere(*session, "asset", {db::FieldAssignment::set("tdepcost", db::Value::numeric(accumulated))},
                                    "astno = :a", key).ok());
    }
    // A member named num hides the functions of that name outside the class, so the text and int
    // forms are repeated here beside the Decimal one.
    static db::Value num(const char* t) { return testing::num(t); }
    static db::Value num(int n) { return testing::num(n); }
    static db::Value num(Decimal d) { return db::Value::numeric(d); }

    // The setting affects only the re-plan done by the slip; plan() builds its schedule with
    // default settings.
    ValueChangeSlip slip(bool byDays = false) {
        depreciation::ScheduleSettings s;
        s.firstPeriodByDays = byDays;
        return ValueChangeSlip(*session, *documents, numbering(kValueChangeSlip), s);
    }
    static SlipRows rows(const char* astno, int inc, int des, text::Date date = day(2024, 6, 10)) {
        return {record({{"astno", txt(astno)}, {"incamo", num(inc)}, {"desamo", num(des)}, {"datadate", dat(date)}}), {}};
    }
    // Increase, decrease and total as one string, so "1000/200/12800" checks all three at once.
    std::string costs(const char* astno) {
        return assetNumber(astno, "inccost").toString() + "/" + assetNumber(astno, "descost").toString() + "/" +
               assetNumber(astno, "totcost").toString();
    }
    // "period:charge/book" of every row of the asset in period order.
    std::vector<std::string> schedule(const char* astno) {
        std::vector<std::string> out;
        // The rows are copied into strings and the cursor closed before returning, so the alias is
        // free for the next call. An asterisk after an entry marks a posted period.
        db::Cursor* c = session->query(std::string("SELECT secno, depcost, baldep, depmark FROM aspitem WHERE astno = '") + astno +
                                           "' ORDER BY secno",
                                       {}, "_rows");
        for (c->goTop(); !c->eof(); c->skip())
            out.push_back(c->value(0).number().toString() + ":" + c->value(1).number().toString() + "/" +
                          c->value(2).number().toString() + (c->value(3).number().isZero() ? "" : "*"));
        session->close("_rows");
        return out;
    }
};

TEST_F(ValueChangeTest, SaveResaveAndMoveKeepTheNetOfTheStoredSlip) {
    plan("V1", Method::StraightLine, PeriodKind::Month, 12, 0);
    plan("V2", Method::StraightLine, PeriodKind::Month, 6, 0);
    auto vc = slip();
    // 12000 + 1000 = 13000. Only the increase has an amount, so only incdate is set and desdate
    // stays empty.
    const SlipResult first = vc.save(rows("V1", 1000, 0), {});
    ASSERT_TRUE(first.done());
    EXPECT_EQ(first.tradeno, "V00001");
    EXPECT_EQ(costs("V1"), "1000/0/13000");
    EXPECT_EQ(assetText("V1", "incdate"), "2024/06/10");
    EXPECT_EQ(assetText("V1", "desdate"), "");
    EXPECT_EQ(schedule("V1").front(), "1:1083/11917") << "13000 over 12 periods";

    // The stored 1000 is backed out before the 600 goes in: 13000 - 1000 + 600 = 12600. Adding 600
    // on top would give 13600.
    ASSERT_TRUE(vc.save(rows("V1", 600, 0), "V00001").done());
    EXPECT_EQ(costs("V1"), "600/0/12600");
    EXPECT_EQ(count("SELECT COUNT(*) FROM asidpri"), 1);

    // Moved to V2: V1 loses the stored amounts and both schedules follow.
    ASSERT_TRUE(vc.save(rows("V2", 300, 100, day(2024, 7, 1)), "V00001").done());
    EXPECT_EQ(costs("V1"), "0/0/12000");
    // 6000 + 300 - 100 = 6200. Over 6 periods that is 1033 each for five, 5165 in all, and the
    // last takes the remaining 1035 so the book value ends at zero.
    EXPECT_EQ(costs("V2"), "300/100/6200");
    EXPECT_EQ(assetText("V2", "desdate"), "2024/07/01");
    EXPECT_EQ(schedule("V1").front(), "1:1000/11000");
    EXPECT_EQ(schedule("V2").size(), 6u);
    EXPECT_EQ(schedule("V2").back(), "6:1035/0");
    EXPECT_EQ(number("SELECT depsec FROM asprice WHERE astno = 'V2'"), Decimal(6)) << "the plan row is not written";
}

TEST_F(ValueChangeTest, DeleteBacksOutAndReplansFromTheRemainingCost) {
    plan("V1", Method::StraightLine, PeriodKind::Month, 12, 0);
    auto vc = slip();
    ASSERT_TRUE(vc.save(rows("V1", 1000, 200), {}).done());
    EXPECT_EQ(costs("V1"), "1000/200/12800");
    // Removing takes out both amounts, 12800 - 1000 + 200 = 12000, and the open periods are
    // planned again from that cost.
    const SlipResult removed = vc.remove("V00001");
    ASSERT_TRUE(removed.done());
    EXPECT_EQ(costs("V1"), "0/0/12000");
    EXPECT_EQ(assetText("V1", "incdate"), "2024/06/10") << "the change dates stay";
    EXPECT_EQ(schedule("V1").front(), "1:1000/11000");
    EXPECT_EQ(count("SELECT COUNT(*) FROM asidpri"), 0);
}

TEST_F(ValueChangeTest, PostedPeriodsKeepTheirNumbersAndTheRestEndsAtTheResidual) {
    db::Params key;
    key.set("a", txt("V1"));
    // The residual has to be set before plan() reads it: (12000 - 600) / 12 = 950 a period.
    ASSERT_TRUE(db::updateWhere(*session, "asset", {db::FieldAssignment::set("restcost", num(600))}, "astno = :a", key).ok());
    plan("V1", Method::StraightLine, PeriodKind::Month, 12, 3);
    EXPECT_EQ(assetNumber("V1", "tdepcost"), Decimal(2850));
    ASSERT_TRUE(slip().save(rows("V1", 1200, 0), {}).done());
    const auto rowsNow = schedule("V1");
    ASSERT_EQ(rowsNow.size(), 12u);
    // Posted rows keep the charge and book value of the old cost, 12000 - 950 = 11050, although
    // the total is now 13200.
    EXPECT_EQ(rowsNow[0], "1:950/11050*");
    EXPECT_EQ(rowsNow[2], "3:950/9150*");
    // U = 13200 - 2850 - 600 = 9750 over the 9 open periods: 1083, the last one absorbing.
    EXPECT_EQ(rowsNow[3], "4:1083/9267");
    // Eight periods at 1083 make 8664, so the last charges 9750 - 8664 = 1086 and the book value
    // stops at the residual of 600.
    EXPECT_EQ(rowsNow[11], "12:1086/600");
    EXPECT_EQ(text("SELECT bdepdate FROM aspitem WHERE astno = 'V1' AND secno = 4"), "2024/04/01");
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE astno = 'V1' AND tsecno = 'P' AND accmark = 1"), 3);
    // The opening figure of the first open period is cost less posted depreciation, 10350, with
    // the residual still in it.
    EXPECT_EQ(number("SELECT initdep FROM aspitem WHERE astno = 'V1' AND secno = 4"), Decimal(13200 - 2850));
}

TEST_F(ValueChangeTest, FirstPeriodByDaysFixedRateAndFullyPosted) {
    // Acquired on 16 April (30 days): 15 of them in the first period.
    asset("M1", {{"getcost", num(3000)}, {"totcost", num(3000)}, {"getdate", dat(day(2024, 4, 16))}});
    plan("M1", Method::StraightLine, PeriodKind::Month, 10, 0);
    ASSERT_TRUE(slip(true).save(rows("M1", 600, 0), {}).done());
    // C = 3600 / 10 = 360; the first row 360 x 15/30 = 180, the later (3600 - 180) / 9 = 380.
    EXPECT_EQ(schedule("M1")[0], "1:180/3420");
    // The days rule touches the first period alone; the second row is back to an even share,
    // leaving 3420 - 380 = 3040.
    EXPECT_EQ(schedule("M1")[1], "2:380/3040");

    asset("F1", {{"getcost", num(1000)}, {"totcost", num(1000)}, {"restcost", num(100)}, {"getdate", dat(day(2024, 1, 1))}});
    // The posted first year charged 1000 x 0.3690 = 369. The rate then applies to the whole
    // remaining value, 1131, without taking off the residual of 100.
    plan("F1", Method::FixedRate, PeriodKind::Year, 5, 1, "0.3690");
    ASSERT_TRUE(slip().save(rows("F1", 500, 0), {}).done());
    // PV = 1500 - 369 = 1131: the first rebuilt period charges PV x r.
    EXPECT_EQ(number("SELECT depcost FROM aspitem WHERE astno = 'F1' AND secno = 2"), dec("417.339"));
    EXPECT_EQ(number("SELECT initdep FROM aspitem WHERE astno = 'F1' AND secno = 2"), Decimal(1131));

    asset("P1", {{"getcost", num(1200)}, {"totcost", num(1200)}, {"getdate", dat(day(2024, 1, 1))}});
    plan("P1", Method::StraightLine, PeriodKind::Month, 3, 3);
    ASSERT_TRUE(slip().save(rows("P1", 300, 0), {}).done());
    // With no open period left the cost still rises to 1500, but there is nothing to re-plan, so
    // the schedule goes on ending at zero on the old cost.
    EXPECT_EQ(schedule("P1"), (std::vector<std::string>{"1:400/800*", "2:400/400*", "3:400/0*"}));
    EXPECT_EQ(costs("P1"), "300/0/1500");
}

TEST_F(ValueChangeTest, TotalBelowZeroIsRefusedBeforeTheNumber) {
    auto vc = slip();
    // 6000 - 6001 = -1, refused before a number is drawn, so the sequence table has no value yet.
    const SlipResult refused = vc.save(rows("V2", 0, 6001), {});
    EXPECT_EQ(refused.status, SlipStatus::Refused);
    EXPECT_FALSE(refused.numberTaken);
    EXPECT_EQ(refused.messages, std::vector<std::string>{std::string(messages::kTotalBelowZero)});
    EXPECT_EQ(costs("V2"), "0/0/6000");
    EXPECT_EQ(text("SELECT asidprino FROM asseqno"), "none");
    ASSERT_TRUE(vc.save(rows("V2", 0, 6000), {}).done()) << "down to zero is allowed";

    // Inside the transaction: another workstation lowered the cost after the check.
    auto other = openSession();
    // The first check sees 12000 - 200 = 11800 and passes. The other session then takes off 11900,
    // and the second check finds 100 - 200 below zero.
    vc.saver().setBeforeTransaction([&] {
        db::Params p;
        p.set("a", txt("V1"));
        ASSERT_TRUE(db::updateWhere(*other, "asset", {db::FieldAssignment::add("totcost", num(-11900))}, "astno = :a", p).ok());
    });
    const SlipResult late = vc.save(rows("V1", 0, 200), {});
    EXPECT_EQ(late.status, SlipStatus::Refused);
    // The refusal comes after the number was drawn, unlike the early one. The total of 100 is the
    // other session's result, with none of this slip's amounts in it.
    EXPECT_TRUE(late.numberTaken);
    EXPECT_EQ(costs("V1"), "0/0/100");
}

TEST_F(ValueChangeTest, AFailedWriteLeavesSlipAssetAndSchedule) {
    plan("V1", Method::StraightLine, PeriodKind::Month, 12, 2);
    auto vc = slip();
    ASSERT_TRUE(vc.save(rows("V1", 1000, 0), {}).done());
    // Taken after the first good save, so the comparison is with the re-planned rows and not with
    // those plan() built.
    const auto before = schedule("V1");
    session->setFaultInjection({0, true});
    const SlipResult failed = vc.save(rows("V1", 5000, 0), "V00001");
    session->setFaultInjection({});
    EXPECT_EQ(failed.status, SlipStatus::Failed);
    EXPECT_EQ(costs("V1"), "1000/0/13000");
    EXPECT_EQ(schedule("V1"), before);
    EXPECT_EQ(number("SELECT incamo FROM asidpri"), Decimal(1000));
    // The fault was cleared for the reads and is armed again for the delete, which must leave the
    // slip, the costs and the row count as they were.
    session->setFaultInjection({0, true});
    EXPECT_EQ(vc.remove("V00001").status, SlipStatus::Failed);
    session->setFaultInjection({});
    EXPECT_EQ(costs("V1"), "1000/0/13000");
    EXPECT_EQ(count("SELECT COUNT(*) FROM asidpri"), 1);
}

}  // namespace
}  // namespace orlex::slips::testing
