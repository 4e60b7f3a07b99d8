// Goods touches on the ordering stand-in: the lines a touch makes (sizes, seasonings,
// set meals, stops and cancels, the keypad), the promotions and the tax, and whole
// clicks that fail or are refused, in both modes.
#include "framework/TextBox.h"
#include "framework/fgetkey.h"
#include "framework/getkey.h"
#include "pos/core/OptionKeys.h"
#include "pos/core/PromotionRules.h"
#include "pos/tests/OrderingFixture.h"

using namespace orlex;
using namespace orlex::pos;
using namespace orlex::pos::testing;

namespace {

// Clicks goods tiles on the ordering screen and compares the resulting order with worked prices,
// keys and counters. A test first puts marks, catalogue rows, dialog answers and expected messages
// in place, then clicks, then reads the lines through order(). The header counters imaxno and
// bmaxno supply the lines' pkno and bpkno, so startOrder with chosen counters makes the next
// numbers predictable. Dialog answers must be set before the click that opens the dialog. Other
// tests call the price and date rules directly, make server reads fail, or follow the order into
// the host's views and tables.
QString setMealMemo() {
    return QStringLiteral(",") + optionKey(QStringLiteral("P1"), 1) + quantityField(2) + QStringLiteral(",") +
           optionKey(QStringLiteral("P2"), 2) + quantityField(0);
}

// The parse result is dereferenced unchecked, so the text has to be a valid number.
text::Decimal dec(const char* s) { return *text::Decimal::parse(s); }

class OrderingTest : public OrderingFixture {
protected:
    void SetUp() override {
        OrderingFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself before it opens the screen.
        if (IsSkipped()) return;
        open(GetParam());
    }
    QString box(const char* name) { return host_->box(QString::fromLatin1(name)); }
    // A promotion row of a goods of menu M01 valid all of today.
    static PosCatalogue::Row promotion(long gpkno, PosCatalogue::Row own, const char* from = "00:00",
                                       const char* to = "23:59") {
        // The defaults cover December 2026 from 00:00 to 23:59, so a test that names no times gets
        // a promotion valid all day.
        PosCatalogue::Row row{{"tsmno", "M01"},
                              {"gpkno", std::to_string(gpkno)},
                              {"begdate", "2026-12-01"},
                              {"enddate", "2026-12-31"},
                              {"beghour", std::string(from, 2)},
                              {"begmin", std::string(from + 3, 2)},
                              {"endhour", std::string(to, 2)},
                              {"endmin", std::string(to + 3, 2)}};
        // The caller's fields are appended and not merged, so a name already listed above would
        // stand in the row twice.
        row.insert(row.end(), own.begin(), own.end());
        return row;
    }
    // The date falls inside the default promotion range, so the time of day decides whether a
    // window holds.
    void at(int hour, int minute) { clock.set(QDateTime(QDate(2026, 12, 28), QTime(hour, minute))); }
};

}  // namespace

TEST_P(OrderingTest, GoodsClicksMakeTheirLines) {
    // A size of 150 on a tile of 120.
    dialogs.expect(QStringLiteral("tsbomadd1"), [](const auto&, QVariantMap& v) {
        v[QStringLiteral("lRet")] = true;
        v[QStringLiteral("lnSizeprice")] = 150;
        v[QStringLiteral("lcSmemo")] = serialText(3);
        v[QStringLiteral("lcSmemon")] = QStringLiteral("大");
    });
    click(QStringLiteral("G001"), 120);
    ASSERT_EQ(order().lines.size(), 1u);
    // The chosen size's price of 150 takes the place of the tile's 120, and does not add to it.
    EXPECT_EQ(order().lines[0].saleprice2, 150);
    EXPECT_EQ(order().lines[0].saleprice, 150);
    EXPECT_EQ(order().lines[0].rem, QStringLiteral("大"));
    EXPECT_EQ(order().lines[0].sizerem, QStringLiteral("大"));
    EXPECT_EQ(order().lines[0].line_no, 1);
    EXPECT_EQ(order().lines[0].pkno, 1);
    EXPECT_EQ(box("getkey6"), QStringLiteral("150"));
    EXPECT_EQ(box("stextbox1"), QStringLiteral("餐點01"));
    EXPECT_EQ(box("stextbox8"), QStringLiteral("1"));

    // Seasonings of 10 on a list price of 80.
    startOrder();
    dialogs.expect(QStringLiteral("tsbomadd1"), [](const auto&, QVariantMap& v) {
        v[QStringLiteral("lRet")] = true;
        v[QStringLiteral("lnOaddprice")] = 10;
        v[QStringLiteral("lcOmemo")] = QStringLiteral(",") + optionKey(QStringLiteral("T1"), 1);
        v[QStringLiteral("lcOmemon")] = QStringLiteral("辣+10");
    });
    click(QStringLiteral("G001"), 80);
    ASSERT_EQ(order().lines.size(), 1u);
    EXPECT_EQ(order().lines[0].saleprice2, 80);
    EXPECT_EQ(order().lines[0].oaddpri, 10);
    // The list price of 80 and the add-on of 10 are kept in their own fields, and saleprice is
    // their sum.
    EXPECT_EQ(order().lines[0].saleprice, 90);
    // The slash stands before the seasonings even when there is no size text in front of it.
    EXPECT_EQ(order().lines[0].rem, QStringLiteral("/辣+10"));

    // A set meal of two items on an order whose imaxno is 7.
    startOrder(7, 3);
    dialogs.answer(QStringLiteral("tsbomadd2"), QStringLiteral("lcPmemo"), setMealMemo());
    click(QStringLiteral("G002"));
    ASSERT_EQ(order().lines.size(), 3u);
    const auto& l = order().lines;
    // The keys go on from imaxno 7, so three lines take 8, 9 and 10.
    EXPECT_EQ((std::vector<long>{l[0].pkno, l[1].pkno, l[2].pkno}), (std::vector<long>{8, 9, 10}));
    // The goods and its items share one bundle number, the one after bmaxno 3.
    EXPECT_EQ((std::vector<long>{l[0].bpkno, l[1].bpkno, l[2].bpkno}), (std::vector<long>{4, 4, 4}));
    EXPECT_EQ((std::vector<long>{l[0].line_no, l[1].line_no, l[2].line_no}), (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(l[1].goodname2, QStringLiteral("-雞腿"));
    EXPECT_EQ(l[2].goodname2, QStringLiteral("-咖啡"));
    EXPECT_EQ(l[1].tradeqty, 2);
    // The memo gives the second item a quantity of 0, and its line still gets 1.
    EXPECT_EQ(l[2].tradeqty, 1);
    EXPECT_EQ(l[1].okind, kinds::attached);
    // The line keeps the bare option key, without the comma and quantity that surround it in the
    // memo.
    EXPECT_EQ(l[1].pmemo, optionKey(QStringLiteral("P1"), 1));
    // The counter ends on the last key handed out: 7 plus three lines.
    EXPECT_EQ(order().header.imaxno, 10);
    EXPECT_EQ(box("stextbox5"), QStringLiteral("1"));  // items start with "-"

    // Nothing chosen in the set-meal dialog: nothing added, counters kept.
    startOrder(7, 3);
    // No answer is prepared this time, so lcPmemo comes back with nothing chosen.
    click(QStringLiteral("G002"));
    EXPECT_TRUE(order().lines.empty());
    EXPECT_EQ(order().header.imaxno, 7);

    // A set meal without set-meal entries opens nothing and adds nothing.
    setMenuGoods(2, "pakqty", 0);
    // The number of calls is taken before the click, since the earlier clicks already opened
    // dialogs.
    const qsizetype calls = dialogs.calls().size();
    click(QStringLiteral("G002"));
    EXPECT_EQ(dialogs.calls().size(), calls);
    EXPECT_TRUE(order().lines.empty());

    // Stopped goods.
    setMenuGoods(3, "stopmark", 1);
    messages.expect(QLatin1Char('S'), QStringLiteral("^此商品已停售$"), 1);
    click(QStringLiteral("G003"));
    EXPECT_TRUE(order().lines.empty());
    // A stopped goods is turned away before a key is taken. The time-limited refusal further down
    // differs: there the counters move.
    EXPECT_EQ(order().header.imaxno, 7);
}

TEST_P(OrderingTest, TheCashierPicksTheLineAndTypesTheCustomerTaxAndInvoiceKind) {
    touchSlot("kindctn", "kbtn", 2);
    click(QStringLiteral("G031"), 120);
    click(QStringLiteral("G032"), 120);
    ASSERT_EQ(order().lines.size(), 2u);
    // current counts from 0, so 1 is the second line, the one added last.
    EXPECT_EQ(order().current, 1);
    EXPECT_TRUE(ui::testing::FormDriver::clickCell(host_->xbrowse1, 0, 1));
    EXPECT_EQ(order().current, 0);
    for (framework::TextBox* box : {host_->getkey7->Text1, host_->getkey11->Text1}) {
        ui::testing::FormDriver::click(box);
        // Typing goes to the box just clicked, so the click has to come before the text. The tax
        // box gets 12 and the invoice box its kind.
        ui::testing::FormDriver::type(box == host_->getkey7->Text1 ? QStringLiteral("12") : QStringLiteral("三聯"));
    }
    ui::testing::FormDriver::click(host_->fgetkey2->Text1);
    ui::testing::FormDriver::type(QStringLiteral("C001"));
    EXPECT_EQ(host_->taxBox(), 12);
    EXPECT_EQ(host_->invoiceKind(), QStringLiteral("三聯"));
    EXPECT_EQ(host_->customerNumber(), QStringLiteral("C001"));
}

TEST_P(OrderingTest, TheKeypadOpensForItsGoodsExceptInMobileOrdering) {
    setMenuGoods(32, "kbmark", 1);
    touchSlot("kindctn", "kbtn", 2);
    click(QStringLiteral("G032"), 100);
    // Counts the openings by dialog name, so the later expectation of 1 shows that the second
    // click did not add one.
    EXPECT_EQ(dialogs.names().count(QStringLiteral("shape7")), 1);
    env.xMobilemark = 1;
    click(QStringLiteral("G032"), 100);
    // In mobile ordering the goods still becomes a line; just the keypad is left out.
    EXPECT_EQ(order().lines.size(), 2u);
    EXPECT_EQ(dialogs.names().count(QStringLiteral("shape7")), 1);
}

TEST_P(OrderingTest, GrantedLinesComeBeforeTheSetMealItems) {
    setMark("8", 364, "1");
    // One unit of goods 2 is enough to earn one unit of goods 4, at 10, so a single click triggers
    // the grant.
    addRow("promotion2", promotion(2, {{"tsmno2", "M01"}, {"gpkno2", "4"}, {"tradeqty", "1"}, {"tradeqty2", "1"},
                                        {"promprice", "10"}}));
    dialogs.answer(QStringLiteral("tsbomadd2"), QStringLiteral("lcPmemo"), setMealMemo());
    dialogs.expect(QStringLiteral("getitemg"), [](const auto& call, QVariantMap& v) {
        EXPECT_EQ(call.variables.value(QStringLiteral("goodno")).toString().trimmed(), QStringLiteral("G004"));
        // lnRet_ok set to 1 accepts the offered goods, which makes the granted line appear.
        v[QStringLiteral("lnRet_ok")] = 1;
    });
    click(QStringLiteral("G002"));
    // Four lines: the set meal, the granted goods and the two items of the memo.
    ASSERT_EQ(order().lines.size(), 4u);
    const auto& l = order().lines;
    EXPECT_EQ(l[1].goodno.trimmed(), QStringLiteral("G004"));
    EXPECT_EQ(l[1].okind, kinds::promoted);
    EXPECT_EQ(l[1].saleprice, 10);
    EXPECT_EQ((std::vector<long>{l[0].line_no, l[1].line_no, l[2].line_no, l[3].line_no}),
              (std::vector<long>{1, 2, 3, 4}));
    EXPECT_EQ(l[2].goodname2, QStringLiteral("-雞腿"));
    // Keys: the goods 1, the granted line 2, the items 3 and 4; bundles 1, 2, 1, 1.
    EXPECT_EQ((std::vector<long>{l[0].pkno, l[1].pkno, l[2].pkno, l[3].pkno}), (std::vector<long>{1, 2, 3, 4}));
    EXPECT_EQ((std::vector<long>{l[0].bpkno, l[1].bpkno, l[2].bpkno, l[3].bpkno}), (std::vector<long>{1, 2, 1, 1}));
}

TEST_P(OrderingTest, TimeLimitedSalesHoldInsideTheirWindowOnly) {
    touchSlot("kindctn", "kbtn", 2);
    setMark("8", 362, "1");
    addRow("promotion3", promotion(31, {{"promprice", "90"}}, "11:00", "14:00"));
    // 14:00 is the end of the window itself and still counts as inside; one minute later the sale
    // is refused.
    at(14, 0);
    click(QStringLiteral("G031"), 103);
    ASSERT_EQ(order().lines.size(), 1u);
    // The promotion's 90 replaces the tile's 103.
    EXPECT_EQ(order().lines[0].saleprice2, 90);
    EXPECT_EQ(order().lines[0].okind, kinds::promoted);
    // Refused at 14:01: the taken key and bundle stay taken, no line.
    at(14, 1);
    messages.expect(QLatin1Char('S'), QStringLiteral("^此商品為限時銷售$"), 1);
    click(QStringLiteral("G031"), 103);
    EXPECT_EQ(order().lines.size(), 1u);
    // The first sale took key 1 and the refused click took key 2, although it left no line.
    EXPECT_EQ(order().header.imaxno, 2);
    EXPECT_EQ(order().header.bmaxno, 2);
}

TEST_P(OrderingTest, AWindowAcrossMidnightNeverHolds) {
    touchSlot("kindctn", "kbtn", 2);
    setMark("8", 362, "1");
    addRow("promotion3", promotion(31, {{"promprice", "90"}}, "22:00", "02:00"));
    // 23:00 lies after the start, but with both ends compared on one day no time is at or after
    // 22:00 and also at or before 02:00.
    at(23, 0);
    messages.expect(QLatin1Char('S'), QStringLiteral("^此商品為限時銷售$"), 1);
    click(QStringLiteral("G031"), 103);
    EXPECT_TRUE(order().lines.empty());
}

TEST_P(OrderingTest, DayFlagsOfTheTimeLimitedPromotion) {
    touchSlot("kindctn", "kbtn", 2);
    setMark("8", 363, "1");
    // Only day10: the goods may not be sold on any day.
    addRow("promotion1", promotion(31, {{"promprice", "80"}, {"day10", "1"}}));
    messages.expect(QLatin1Char('S'), QStringLiteral("^此商品為限時促銷$"), 1);
    click(QStringLiteral("G031"), 103);
    EXPECT_TRUE(order().lines.empty());

    // day8 and day9 on a holiday: no match, no price (G032's own promotion).
    addRow("holitem", {{"holdate", "2026-12-28"}});
    // day8 and day9 are both set, and on this holiday they do not add up to a match.
    addRow("promotion1", promotion(32, {{"promprice", "80"}, {"day8", "1"}, {"day9", "1"}}));
    click(QStringLiteral("G032"), 105);
    ASSERT_EQ(order().lines.size(), 1u);
    // The goods sells at the tile's 105. A day mismatch here costs the promotion price but not the
    // sale, unlike the day10 row above, which blocks it.
    EXPECT_EQ(order().lines[0].saleprice2, 105);
    EXPECT_TRUE(order().lines[0].okind.isEmpty());
}

TEST_P(OrderingTest, TheQuantityPromotionGrantsOnTheThirdUnit) {
    touchSlot("kindctn", "kbtn", 2);
    setMark("8", 364, "1");
    // Three units of goods 31 grant one unit of goods 4 at 50 percent.
    addRow("promotion2", promotion(31, {{"tsmno2", "M01"}, {"gpkno2", "4"}, {"tradeqty", "3"}, {"tradeqty2", "1"},
                                        {"promdis", "50"}}));
    click(QStringLiteral("G031"), 103);
    click(QStringLiteral("G031"), 103);
    // Two units are below the three required, so the choice has not been offered yet.
    EXPECT_TRUE(dialogs.names().filter(QStringLiteral("getitemg")).isEmpty());
    dialogs.expect(QStringLiteral("getitemg"), [](const auto& call, QVariantMap& v) {
        // The most that may be granted: three units divided by the three required, times one.
        EXPECT_EQ(call.variables.value(QStringLiteral("lnMaxqty")).toString(), QStringLiteral("1"));
        EXPECT_EQ(call.variables.value(QStringLiteral("touchedName")).toString(), QStringLiteral("牛肉麵"));
        v[QStringLiteral("lnRet_ok")] = 1;
    });
    click(QStringLiteral("G031"), 103);
    ASSERT_EQ(order().lines.size(), 4u);
    // The three counted lines are marked, which keeps them from being counted again for the next
    // grant.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(order().lines[std::size_t(i)].gnote15, QStringLiteral("Y"));
    // Half of G004's list price of 104 (master 0, menu 104).
    EXPECT_EQ(order().lines[3].saleprice, 52);
    // The granted line carries the mark too.
    EXPECT_EQ(order().lines[3].gnote15, QStringLiteral("Y"));
    // The next unit starts a new count.
    click(QStringLiteral("G031"), 103);
    // After the fourth click the dialog has still opened once: with the first three lines marked,
    // the new unit counts as 1 of 3.
    EXPECT_EQ(dialogs.names().count(QStringLiteral("getitemg")), 1);
}

TEST_P(OrderingTest, TheMatchingPromotionAddsTheTickedRows) {
    touchSlot("kindctn", "kbtn", 2);
    setMark("8", 366, "1");
    // Two units of G031 open the choice: G004 at 20, or G001 at half its price of 104.
    addRow("promotion5", promotion(31, {{"promno", "P5"}, {"line_no", "1"}, {"tsmno2", "M01"}, {"gpkno2", "1"},
                                        {"tradeqty", "2"}, {"tradeqty2", "1"}, {"promprice", "20"}}));
    // This second row offers goods 4 at half price with a tradeqty2 of 2, and it is the row ticked
    // below.
    addRow("promotion5", promotion(31, {{"promno", "P5"}, {"line_no", "2"}, {"tsmno2", "M01"}, {"gpkno2", "4"},
                                        {"tradeqty", "2"}, {"tradeqty2", "2"}, {"promdis", "50"}}));
    click(QStringLiteral("G031"), 103);
    // One unit does not reach the tradeqty of 2, so the choice list stays closed.
    EXPECT_TRUE(dialogs.names().filter(QStringLiteral("gettsmenui2")).isEmpty());
    long rowAtOpen = -1;
    // Ticks row 2 with a quantity of 3, and records in rowAtOpen the row the list stood on when
    // the dialog opened.
    dialogs.tickChoices(session, {{2, 3}}, &rowAtOpen);
    click(QStringLiteral("G031"), 103);
    ASSERT_EQ(dialogs.names().count(QStringLiteral("gettsmenui2")), 1);
    EXPECT_EQ(rowAtOpen, 1);  // the list reaches the dialog at its first row
    ASSERT_EQ(order().lines.size(), 3u);
    const OrderLine& added = order().lines[2];
    EXPECT_EQ(added.goodno.trimmed(), QStringLiteral("G004"));
    EXPECT_EQ(added.goodname2, QStringLiteral("餐點04"));
    // The quantity is the 3 entered in the dialog and not the row's tradeqty2 of 2.
    EXPECT_EQ(added.tradeqty, 3);
    // Half of the list price of 104.
    EXPECT_EQ(added.saleprice, 52);
    EXPECT_EQ(added.saleprice2, 52);
    EXPECT_EQ(added.okind, kinds::promoted);
    EXPECT_EQ(added.line_no, 3);
    // Both units that opened the choice are marked as used.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(order().lines[std::size_t(i)].gnote15, QStringLiteral("Y"));
    EXPECT_EQ(tempFilesLeft(), QStringList());  // the choice table's files are erased

    // Nothing ticked: no line, nothing marked.
    startOrder(10, 10);
    dialogs.tickChoices(session, {});
    click(QStringLiteral("G031"), 103);
    click(QStringLiteral("G031"), 103);
    EXPECT_EQ(order().lines.size(), 2u);
    // Without a tick the two units stay unmarked.
    EXPECT_TRUE(order().lines[0].gnote15.isEmpty());
}

TEST_P(OrderingTest, TheFullAmountCountsTheOtherLinesOnly) {
    touchSlot("kindctn", "kbtn", 2);
    setMark("8", 365, "1");
    addRow("promotion4", promotion(31, {{"dstype", "2"}, {"setamo", "500"}, {"promprice", "50"}}));
    // One below the required amount and exactly on it, to fix that reaching 500 is enough.
    for (const int others : {499, 500}) {
        Order o;
        OrderLine other;
        other.tradeqty = 1;
        other.saleprice = other.saleprice2 = others;
        other.pkno = other.bpkno = other.line_no = 1;
        o.append(other);
        // The line is appended by hand, so the counters are set to match. Otherwise the clicked
        // goods would be given key 1 as well.
        o.header.imaxno = o.header.bmaxno = 1;
        host_->orderBuffer().commit(o);
        click(QStringLiteral("G031"), 600);
        ASSERT_EQ(order().lines.size(), 2u);
        // The goods costs 600 and would pass 500 by itself. With 499 on the other line it still
        // sells at 600, so its own price is not counted; with 500 it drops to 50.
        EXPECT_EQ(order().lines[1].saleprice2, others == 500 ? 50 : 600) << others;
    }
}

TEST_P(OrderingTest, ACustomerDiscountGivesWayToAPromotionPrice) {
    setMark("8", 317, "1");
    setMark("8", 362, "1");
    addRow("ctm", {{"ctmno", "C01"}, {"discrate", "90"}});
    // No times are given, so the promotion holds at whatever time the fixture's clock shows.
    addRow("promotion3", promotion(1, {{"promprice", "100"}}));
    host_->fgetkey2->Text1->setText(QStringLiteral("C01"));
    dialogs.expect(QStringLiteral("tsbomadd1"), [](const auto&, QVariantMap& v) {
        v[QStringLiteral("lRet")] = true;
        v[QStringLiteral("lnOaddprice")] = 10;
        v[QStringLiteral("lcOmemon")] = QStringLiteral("辣+10");
    });
    click(QStringLiteral("G001"), 120);
    ASSERT_EQ(order().lines.size(), 1u);
    // The promotion price of 100 plus the seasonings of 10. With the customer's 90 percent on top
    // it would have been 99.
    EXPECT_EQ(order().lines[0].saleprice, 110);
    // Without a promotion the rate stands: 90 % of 120 + 10.
    setMark("8", 362, "0");
    dialogs.expect(QStringLiteral("tsbomadd1"), [](const auto&, QVariantMap& v) {
        v[QStringLiteral("lRet")] = true;
        v[QStringLiteral("lnOaddprice")] = 10;
    });
    click(QStringLiteral("G001"), 120);
    // The rate covers the seasonings too: 120 plus 10 is 130, and 90 percent of that is 117.
    EXPECT_EQ(order().lines[1].saleprice, 117);
    // The list price is kept undiscounted in saleprice2; the rate shows in saleprice alone.
    EXPECT_EQ(order().lines[1].saleprice2, 120);
}

TEST_P(OrderingTest, TaxFollowsTheInvoiceKindAndTheRateSetting) {
    touchSlot("kindctn", "kbtn", 2);
    host_->getkey11->Text1->setText(QStringLiteral("三聯"));
    click(QStringLiteral("G031"), 1234);
    EXPECT_EQ(box("getkey6"), QStringLiteral("1234"));
    // 5 percent of 1234 is 61.7, rounded to 62, and 1234 plus 62 makes 1296.
    EXPECT_EQ(box("stextbox3"), QStringLiteral("1296"));
    // mark4 235 "!": the order's own rate.
    setMark("4", 235, "!");
    startOrder();
    // Set after startOrder, because that call commits a new header and would wipe the rate.
    host_->orderBuffer().edit().header.taxrate = 10;
    click(QStringLiteral("G031"), 1234);
    // 10 percent of 1234 is 123.4, rounded to 123, which makes 1357.
    EXPECT_EQ(box("stextbox3"), QStringLiteral("1357"));
    // Another invoice kind: the tax box's value.
    host_->getkey11->Text1->setText(QStringLiteral("二聯"));
    host_->getkey7->Text1->setText(QStringLiteral("7"));
    startOrder();
    click(QStringLiteral("G031"), 100);
    // The 7 in the tax box is an amount and not a rate: 100 plus 7.
    EXPECT_EQ(box("stextbox3"), QStringLiteral("107"));
    EXPECT_EQ(host_->getkey7->Text1->text(), QStringLiteral("7"));
}

INSTANTIATE_TEST_SUITE_P(Modes, OrderingTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Server" : "Local"; });

// ---- the plain rules

TEST(PromotionRules, WindowsDaysLimitsAndTax) {
    // One date is stored as a date and the other as text, and the minutes are left out. The window
    // has to read both forms and take missing minutes as 0.
    db::Record row;
    row.set("begdate", db::Value::date(*text::Date::make(2026, 12, 1)));
    row.set("enddate", db::Value::memo("2026-12-31"));
    row.set("beghour", db::Value::numeric(11));
    row.set("endhour", db::Value::numeric(14));
    const QDate day(2026, 12, 28);
    struct Case { QTime time; bool holds; };
    // Both ends belong to the window: 11:00 and 14:00 hold, the minute before and the minute after
    // do not.
    for (const Case& c : {Case{QTime(10, 59), false}, Case{QTime(11, 0), true}, Case{QTime(14, 0), true},
                          Case{QTime(14, 1), false}}) {
        EXPECT_EQ(windowHolds(row, QDateTime(day, c.time)), c.holds) << c.time.toString().toStdString();
    }
    // Noon fits the hours, but the date is one day past enddate.
    EXPECT_FALSE(windowHolds(row, QDateTime(QDate(2027, 1, 1), QTime(12, 0))));

    db::Record days;
    EXPECT_TRUE(dayMatches(days, 1, true, DayRule::Other));  // no flags: no limit
    days.set("day1", db::Value::numeric(1));
    EXPECT_TRUE(dayMatches(days, 1, false, DayRule::Other));
    // Once a day flag is set, the row is limited to the flagged days, so day 2 no longer matches.
    EXPECT_FALSE(dayMatches(days, 2, false, DayRule::Other));
    days.set("day9", db::Value::numeric(1));
    // day9 lets a holiday match under the time-limited rule although day 2 has no flag; under the
    // other rule it does not help.
    EXPECT_TRUE(dayMatches(days, 2, true, DayRule::TimeLimited));
    EXPECT_FALSE(dayMatches(days, 2, true, DayRule::Other));
    days.set("day8", db::Value::numeric(1));
    // Adding day8 turns the holiday into a mismatch, even though day1 fits and day9 is set.
    EXPECT_FALSE(dayMatches(days, 1, true, DayRule::TimeLimited));

    struct Limit { int q, reach, granted, expected; };
    // Full multiples of reach times granted, the remainder dropped: 7 units with a reach of 3 make
    // 2 multiples, and at 2 each that is 4. Two units make none.
    for (const Limit& c : {Limit{3, 3, 1, 1}, Limit{6, 3, 1, 2}, Limit{2, 3, 1, 0}, Limit{7, 3, 2, 4}}) {
        EXPECT_EQ(grantLimit(c.q, c.reach, c.granted), c.expected) << c.q << "/" << c.reach;
    }
    // The last argument is the number of decimals: 61.7 becomes 62 with none and stays 61.70 with
    // two.
    EXPECT_EQ(taxOf(QStringLiteral("三聯"), 1234, 5, 0, 0), 62);
    EXPECT_EQ(taxOf(QStringLiteral("三聯"), 1234, 5, 0, 2), dec("61.70"));
    // For this invoice kind the box's 9 is the tax itself, and the rate of 5 plays no part.
    EXPECT_EQ(taxOf(QStringLiteral("二聯"), 1234, 5, 9, 0), 9);

    OrderLine line;
    line.saleprice2 = 200;
    line.oaddpri = 10;
    // Three zeros mean no promotion, so the line must not be labelled as promoted.
    reprice(line, 0, 0, 0);
    EXPECT_TRUE(line.okind.isEmpty());
    reprice(line, 0, 85, 0);
    // 85 percent of 200 is 170. The add-on of 10 is not discounted and comes on top, which gives
    // 180.
    EXPECT_EQ(line.saleprice2, 170);
    EXPECT_EQ(line.saleprice, 180);
    EXPECT_EQ(line.okind, kinds::promoted);
}

// ---- whole clicks: failed reads and refusals change nothing but the taken counters

namespace {
class OrderingFailureTest : public OrderingTest {
protected:
    // Counts the rows in the second screen's detail file through an alias of its own, closed again
    // after each count. A file that cannot be opened counts as 0 rows.
    std::size_t detailRows() {
        db::Cursor* c = session.useFreeTable(host_->secondScreen()->detailFile(), "peek");
        const std::size_t n = c ? std::size_t(c->count()) : 0;
        session.close("peek");
        return n;
    }
};
}  // namespace

TEST_P(OrderingFailureTest, AFailedReadLeavesTheOrderAndTheSecondScreenAsTheyWere) {
    ASSERT_TRUE(host_->secondScreen()->ensureSummaryTable());
    setMark("3", 91, "2");
    setMark("8", 390, "1");
    setMark("8", 363, "1");
    addRow("promotion1", promotion(2, {{"promprice", "80"}, {"day1", "1"}}));
    // Fails one of the two reads in turn, the promotion rows and then the holidays. The outcome
    // has to be the same wherever the click breaks off.
    for (const char* table : {"ts_promotion1", "sa_holitem"}) {
        // Fresh counters in each round, so that 7 and 3 afterwards show that the click took no key
        // and no bundle.
        startOrder(7, 3);
        faulty.failTable = table;
        dialogs.answer(QStringLiteral("tsbomadd2"), QStringLiteral("lcPmemo"), setMealMemo());
        messages.expect(QLatin1Char('S'), QStringLiteral("^無法建立通道,請重新進入系統$"), 1);
        click(QStringLiteral("G002"));
        EXPECT_TRUE(order().lines.empty()) << table;
        // A failed read gives back nothing half done: the counter is where it was, while the
        // refusal at the end of this test moves it.
        EXPECT_EQ(order().header.imaxno, 7) << table;
        EXPECT_EQ(order().header.bmaxno, 3) << table;
        EXPECT_EQ(detailRows(), 0u) << table;
    }
    // The same click without the fault: the promotion prices the set meal, three rows.
    faulty.failTable.clear();
    dialogs.answer(QStringLiteral("tsbomadd2"), QStringLiteral("lcPmemo"), setMealMemo());
    click(QStringLiteral("G002"));
    ASSERT_EQ(order().lines.size(), 3u);
    EXPECT_EQ(order().lines[0].saleprice2, 80);
    // One detail row for the set meal and one for each of its two items.
    EXPECT_EQ(detailRows(), 3u);

    // A refused goods: counters moved, no line, no detail row.
    setMark("8", 362, "1");
    // The window closes at 00:01, so the goods is refused at the fixture's time of day.
    addRow("promotion3", promotion(31, {{"promprice", "90"}}, "00:00", "00:01"));
    touchSlot("kindctn", "kbtn", 2);
    messages.expect(QLatin1Char('S'), QStringLiteral("^此商品為限時銷售$"), 1);
    click(QStringLiteral("G031"), 120);
    EXPECT_EQ(order().lines.size(), 3u);
    // The set meal moved the counter from 7 to 10, and the refused goods took 11.
    EXPECT_EQ(order().header.imaxno, 11);
    // One bundle for the set meal, from 3 to 4, and one for the refused goods.
    EXPECT_EQ(order().header.bmaxno, 5);
    EXPECT_EQ(detailRows(), 3u);
}

// Server mode alone, since the faults are set on server tables.
INSTANTIATE_TEST_SUITE_P(Server, OrderingFailureTest, ::testing::Values(true),
                         [](const ::testing::TestParamInfo<bool>&) { return std::string("Server"); });

// The open order lives in the host's buffered views: a click's lines are the rows of
// opitem_v with the pointer on the current line, the counters stand in outp_v, a failed
// click leaves the views as they were, and the host's save writes both tables.
TEST_P(OrderingTest, TheOpenOrderIsTheHostsBufferedViews) {
    db::Cursor* header = session.cursor("outp_v");
    db::Cursor* lines = session.cursor("opitem_v");
    ASSERT_TRUE(header && lines);
    ASSERT_TRUE(host_->orderBuffer().bound());
    // Walks the view to its end and leaves the pointer there, so a check of the current row has to
    // come before the first call.
    const auto keys = [&] {
        std::vector<long> out;
        for (lines->goTop(); !lines->eof(); lines->skip()) out.push_back(long(lines->value("pkno").number().toLongLong()));
        return out;
    };
    startOrder(7, 3);
    dialogs.answer(QStringLiteral("tsbomadd2"), QStringLiteral("lcPmemo"), setMealMemo());
    click(QStringLiteral("G002"));
    ASSERT_EQ(order().lines.size(), 3u);
    // The click itself must leave the view on the order's current line, so this is read before
    // keys() moves the pointer.
    EXPECT_EQ(long(lines->value("pkno").number().toLongLong()), order().lines[std::size_t(order().current)].pkno);
    EXPECT_EQ(keys(), (std::vector<long>{8, 9, 10}));
    lines->goTop();
    lines->skip();
    // The first 7 bytes are the hyphen and two characters of three bytes each in UTF-8; cutting
    // there leaves out whatever follows the name in the field.
    EXPECT_EQ(lines->value("goodname2").text().substr(0, 7), "-雞腿");
    EXPECT_EQ(lines->value("pmemo").text(), optionKey(QStringLiteral("P1"), 1).toStdString());
    EXPECT_EQ(lines->value("outpno").text(), host_->outpno.toStdString());
    header->goTop();
    // The header view follows the same click: 7 plus three lines gives 10, and the one new bundle
    // gives 4.
    EXPECT_EQ(header->value("imaxno").number(), 10);
    EXPECT_EQ(header->value("bmaxno").number(), 4);
    // The rows are buffered at this point and reach the table with the save further down.
    EXPECT_TRUE(lines->hasPendingChanges());

    // Nothing chosen: the views keep their rows.
    click(QStringLiteral("G002"));
    EXPECT_EQ(keys(), (std::vector<long>{8, 9, 10}));
    // A line taken out of the order goes from the view too.
    Order fewer = order();
    // The index counts from 0, so this takes out the third line, the one with key 10.
    fewer.removeAt(2);
    host_->orderBuffer().commit(fewer);
    EXPECT_EQ(keys(), (std::vector<long>{8, 9}));

    // The host's save; a buffer bound anew reads the same order back.
    ASSERT_TRUE(host_->saveOrder());
    // Counts in the opitem table itself and not in the view, so it shows that the save wrote the
    // two remaining lines.
    EXPECT_EQ(session.queryValue("SELECT COUNT(*) FROM opitem WHERE outpno = :n",
                                 [&] { db::Params p; p.set("n", db::Value::character(host_->outpno.toStdString())); return p; }())
                  ->number(),
              2);
    // A copy, taken to compare with what the second buffer reads.
    const Order saved = order();
    OrderBuffer again;
    // A new buffer has no order of its own, so what it holds after binding comes from the
    // session's views.
    ASSERT_TRUE(again.bind(session));
    EXPECT_EQ(again.order().lines, saved.lines);
    EXPECT_EQ(again.order().header, saved.header);
}
