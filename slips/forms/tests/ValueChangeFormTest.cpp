// The value change window driven by keys: a slip saved, re-saved and deleted with the
// asset's costs and schedule following, a refusal that keeps the entry and takes no
// number.
#include "slips/forms/tests/SlipFormFixture.h"

#include "slips/forms/asidpri.h"

namespace orlex::slips::testing {
namespace {

// Drives the value change window over one asset and its depreciation schedule, and checks that
// saving, re-saving and deleting a slip move both together. The constructor seeds a cost of 12000
// spread over twelve periods; the tests enter an increase or a decrease, save with F3 and read the
// totals back through costs(). Since there is a single asset, the queries on it need no condition.
class ValueChangeFormTest : public SlipFormFixture {
protected:
    ValueChangeFormTest() {
        setMark(304, QStringLiteral("0"));
        setMark(305, QStringLiteral("V"));
        insert("asset", {{"astno", c("A1")}, {"astname", c("堆高機")}, {"getcost", num(12000)}, {"totcost", num(12000)},
                         {"deptno", c("D01")}, {"inplace", c("廠房")}, {"getdate", db::Value::date(*text::Date::make(2024, 1, 1))}});
        insert("asprice", {{"astno", c("A1")}, {"deptype", num(1)}, {"sectype", num(2)}, {"depsec", num(12)}, {"nodosec", num(12)}});
        // Twelve periods of 1000 use up the cost exactly: the balance is 11000 after period 1 and
        // 0 after period 12.
        for (int period = 1; period <= 12; ++period)
            insert("aspitem", {{"astno", c("A1")}, {"secno", num(period)}, {"depcost", num(1000)},
                               {"baldep", num(12000 - 1000 * period)}});
    }
    // Gives increase/decrease/total, where the total is the original cost plus increases less
    // decreases: 12000 + 1200 - 0 reads "1200/0/13200".
    std::string costs() {
        return number("SELECT inccost FROM asset") + "/" + number("SELECT descost FROM asset") + "/" +
               number("SELECT totcost FROM asset");
    }
};

TEST_F(ValueChangeFormTest, SaveResaveAndDeleteMoveTheCostsAndTheSchedule) {
    auto form = open<asidpri>({1, 3});
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產增減值系統"));
    FormDriver::click(form->Cmdmenu1->newbtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("V00001"));
    enter(form->Astno->Text1, QStringLiteral("A1"));
    EXPECT_EQ(form->Deptno->Text1->text().trimmed(), QStringLiteral("D01"));
    EXPECT_EQ(form->Astname->text(), QStringLiteral("堆高機"));
    enter(form->Incamo->Text1, QStringLiteral("1200"));
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
    FormDriver::press(Qt::Key_F3);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(costs(), "1200/0/13200");
    EXPECT_EQ(text("SELECT incdate FROM asset"), "2024/03/15");
    // The location was never typed; the slip takes it from the asset.
    EXPECT_EQ(text("SELECT inplace FROM asidpri WHERE tradeno = 'V00001'"), "廠房");
    // The increase is spread evenly over the twelve periods: 1200 / 12 = 100 on top of 1000.
    EXPECT_EQ(number("SELECT depcost FROM aspitem WHERE secno = 1"), "1100");
    EXPECT_EQ(form->Inccost->text(), QStringLiteral("1200")) << "the asset as it stands";

    FormDriver::click(form->Cmdmenu1->editbtn);
    enter(form->Incamo->Text1, QStringLiteral("600"));
    FormDriver::press(Qt::Key_F3);
    // The re-save replaces the slip's earlier amount and does not add to it: 12000 + 600 = 12600,
    // not 13800. Each period likewise gets 600 / 12 = 50.
    EXPECT_EQ(costs(), "600/0/12600");
    EXPECT_EQ(number("SELECT depcost FROM aspitem WHERE secno = 1"), "1050");

    messages.expect(QLatin1Char('Y'), QStringLiteral("確定刪除本筆資料"), kYes);
    FormDriver::click(form->Cmdmenu1->delbtn);
    messages.verifyAllConsumed();
    // Deleting takes the slip's effect back out of the asset, unlike a transfer slip, whose
    // changes stay.
    EXPECT_EQ(costs(), "0/0/12000");
    EXPECT_EQ(number("SELECT COUNT(*) FROM asidpri"), "0");
    EXPECT_EQ(number("SELECT depcost FROM aspitem WHERE secno = 1"), "1000");
    // The schedule rows are rewritten in place, so there are still twelve.
    EXPECT_EQ(number("SELECT COUNT(*) FROM aspitem"), "12");
}

TEST_F(ValueChangeFormTest, ADecreaseSetsOnlyTheDecreaseDate) {
    // Gives the asset an earlier increase date, so that a save wrongly touching it would show.
    ASSERT_TRUE(db::updateWhere(session, "asset", {db::FieldAssignment::set("incdate", db::Value::date(*text::Date::make(2023, 5, 1)))},
                                "astno = 'A1'")
                    .ok());
    auto form = open<asidpri>({1, 3});
    FormDriver::click(form->Cmdmenu1->newbtn);
    enter(form->Astno->Text1, QStringLiteral("A1"));
    enter(form->Desamo->Text1, QStringLiteral("500"));
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
    FormDriver::press(Qt::Key_F3);
    messages.verifyAllConsumed();
    EXPECT_EQ(costs(), "0/500/11500");
    // Joined inside the query, the dates come back in their stored form without slashes, unlike
    // the single date read in the test above.
    EXPECT_EQ(text("SELECT incdate || ' ' || desdate FROM asset"), "20230501 20240315") << "the increase date kept";
}

TEST_F(ValueChangeFormTest, TotalBelowZeroKeepsTheEntryAndTakesNoNumber) {
    auto form = open<asidpri>({1, 3});
    FormDriver::click(form->Cmdmenu1->newbtn);
    enter(form->Astno->Text1, QStringLiteral("A1"));
    // One more than the cost of 12000, the smallest whole amount that is refused, as the total
    // would be -1.
    enter(form->Desamo->Text1, QStringLiteral("12001"));
    messages.expect(QLatin1Char('S'), QStringLiteral("減值後合計成本不可小於零,請檢查"), kOk);
    FormDriver::press(Qt::Key_F3);
    messages.verifyAllConsumed();
    // Flag 1 means the entry is still open; after a completed save it is 2.
    EXPECT_EQ(form->pCondflag(), 1);
    // The number shown on a new slip is a preview: the counter is untouched as long as the save is
    // refused.
    EXPECT_EQ(text("SELECT asidprino FROM asseqno"), "none");
    EXPECT_EQ(costs(), "0/0/12000");
    FormDriver::press(Qt::Key_F4);
    EXPECT_EQ(number("SELECT COUNT(*) FROM asidpri"), "0");
}

}  // namespace
}  // namespace orlex::slips::testing
