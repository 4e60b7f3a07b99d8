/*
 * Carries one goods touch from catalogue rows through the option dialogs, discount and promotions
 * to the committed order, the summary boxes and the customer display. Up to the commit, add works
 * on local values and a copy of the order, so the steps before it can simply return. The new lines
 * stand as goods, then lines added by the promotion run, then set-meal items; goodsIndex and
 * grantedEnd mark these borders for the second screen. The display comes last because it reads the
 * current line and a box filled earlier.
 */
#include "pos/core/GoodsAdder.h"

#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "pos/core/ButtonStyle.h"
#include "pos/core/CatalogQueries.h"
#include "pos/core/OptionDialogCalls.h"
#include "pos/core/OptionKeys.h"
#include "pos/core/PoleDisplay.h"
#include "pos/core/PoleText.h"
#include "pos/core/PromotionEngine.h"
#include "pos/core/SecondScreen.h"

namespace orlex::pos {
namespace {

const QString kMenuReadFailed = QStringLiteral("S 通道無法建立,請重新進入系統");
const QString kReadFailed = QStringLiteral("S 無法建立通道,請重新進入系統");

QString padded(const QString& s, int width) { return QString::fromStdString(text::big5Pad(s.toStdString(), width)); }
long serialOf(const db::Record& row, const std::string& field) { return long(numberOf(row, field).toLongLong()); }
QString number(const text::Decimal& n, int decimals) { return QString::fromStdString(n.toString(decimals)); }

// The order's own rate counts only when the switch holds "!"; otherwise the rate is 5.
text::Decimal taxRate(const PosEnvironment& env, const Order& order) {
    return env.getNmark(QStringLiteral("4"), 235, 1) == QStringLiteral("!") ? order.header.taxrate : text::Decimal(5);
}

}  // namespace

// A promotion refusal also returns false, but only after the order copy has been committed and the
// totals and display refreshed.
bool GoodsAdder::add(const GoodsTouch& touch) {
    PosEnvironment& env = c_.env;
    // 1. The slot's goods and the order's customer.
    const QString goodno = touch.goodno.trimmed();
    const QString goodname = touch.goodname.trimmed();
    if (goodname.isEmpty()) return false;
    const QString tsmno = padded(touch.tsmno, 10);
    const QString customer = c_.controls.customerNumber().trimmed();

    // 2. The menu goods row.
    const auto menuRow = c_.catalog.row(
        {"tsmmg", {menuKey("tsmno", tsmno), serialKey("kpkno", touch.tskno), serialKey("pkno", touch.tsgno)}, {}, {}});
    // The comma expression shows the message and then returns false.
    if (!menuRow) return env.msgbox(kMenuReadFailed), false;
    // A missing row is not a failure: its fields read as 0, so the goods counts as not stopped and
    // without options of its own. menuExists later keeps such a row from overwriting the cost.
    const bool menuExists = !menuRow->empty();
    const long pakmark = serialOf(*menuRow, "pakmark");
    long tstqty = serialOf(*menuRow, "tstqty");
    const long sizeqty = serialOf(*menuRow, "sizeqty");
    const long pakqty = serialOf(*menuRow, "pakqty");
    const long kbmark = serialOf(*menuRow, "kbmark");
    const int nosmark = int(serialOf(*menuRow, "nosmark"));
    // 3. Stopped goods.
    if (serialOf(*menuRow, "stopmark") == 1) return env.msgbox(QStringLiteral("S 此商品已停售")), false;
    // 4. Seasonings of the kind when the goods has none of its own.
    QString seasoningSource = QStringLiteral("0");
    if (tstqty == 0) {
        const auto kindRow = c_.catalog.row(queries::kind(tsmno, touch.tskno));
        if (!kindRow) return env.msgbox(kMenuReadFailed), false;
        if (!kindRow->empty()) {
            tstqty = serialOf(*kindRow, "tstqty");
            // The source switches to the kind as soon as its row exists, even when its tstqty is 0
            // and the dialog opens for sizes alone.
            seasoningSource = QStringLiteral("1");
        }
    }
    // 5. List price and cost from the goods master; the slot's price wins.
    const auto master = c_.catalog.row(queries::goodsMaster(goodno));
    if (!master) return env.msgbox(kReadFailed), false;
    text::Decimal listprice, cost;
    if (!master->empty()) {
        listprice = numberOf(*master, "listprice");
        cost = numberOf(*master, env.host.getmark(328, 1) == QStringLiteral("0") ? "scost" : "cost");
    }
    // A slot price of 0 leaves the master's list price. With a master price of 50, a slot price of
    // 45 gives 45.
    if (touch.price.sign() > 0) listprice = touch.price;

    // 6. Size and seasonings.
    OptionResults options;
    if (pakmark == 0 && (sizeqty > 0 || tstqty > 0)) {
        openSizeAndSeasoningDialog(c_.dialogs, env, touch.tskno, touch.tsgno, tsmno, seasoningSource, options);
        if (options.lRet) {
            // A size with its own price replaces the list price, the slot's included: 45 with a
            // size price of 65 becomes 65. A size price of 0 changes nothing.
            if (!options.lnSizeprice.isZero()) listprice = options.lnSizeprice;
        } else {
            // The dialog may leave partial choices behind when cancelled; cleared here, they reach
            // neither the line's texts nor its price, and step 8 sees that nothing was chosen.
            options.lcSmemo.clear();
            options.lcSmemon.clear();
            options.lcOmemo.clear();
            options.lcOmemon.clear();
            options.lnSizeprice = options.lnOaddprice = 0;
        }
    }
    // 7. Set meal: the item lines, kept apart until the goods stands.
    std::vector<OrderLine> items;
    // Kept apart from options because the goods line takes its size and seasoning fields from one
    // and its set-meal fields from the other.
    OptionResults meal;
    if (pakmark == 1 && pakqty > 0) {
        openSetMealDialog(c_.dialogs, env, touch.tskno, touch.tsgno, tsmno, meal);
        if (!meal.lcPmemo.trimmed().isEmpty()) {
            const auto groups = c_.catalog.rows(queries::setMealGroups(tsmno, touch.tskno, touch.tsgno), -1);
            if (!groups) return env.msgbox(kReadFailed), false;
            // Walking the catalogue instead of the memo puts the item lines in group and item
            // order, whatever order they were chosen in.
            for (const db::Record& group : *groups) {
                const QString gtstno = textOf(group, "gtstno");
                const auto members = c_.catalog.rows(queries::setMealItems(gtstno), -1);
                if (!members) return env.msgbox(kReadFailed), false;
                for (const db::Record& item : *members) {
                    const QString key = optionKey(gtstno, serialOf(item, "pkno"));
                    if (!memoHolds(meal.lcPmemo, key)) continue;
                    text::Decimal quantity = elementQuantity(meal.lcPmemo, key);
                    // A chosen item whose memo gives no quantity counts as one.
                    if (quantity.isZero()) quantity = 1;
                    OrderLine line;
                    line.tradeqty = line.tradeqty2 = quantity;
                    line.okind = kinds::attached;
                    // No price is set on an item line: the set meal's surcharge goes onto the
                    // goods line through lnPaddprice.
                    line.goodname2 = QStringLiteral("-") + textOf(item, "pkgoodname").trimmed();
                    line.pmemo = key;
                    line.goodno = padded(textOf(item, "goodno"), 20);
                    // Bundle, line number and key are still open; they follow once the goods line
                    // and the promotion lines have theirs.
                    items.push_back(line);
                }
            }
        }
    }
    // 8. Nothing chosen for a goods with options: nothing is added.
    const bool hasOptions = sizeqty > 0 || tstqty > 0 || pakmark == 1;
    const bool nothingChosen =
        options.lcSmemo.trimmed().isEmpty() && options.lcOmemo.trimmed().isEmpty() && items.empty();
    // A size and seasoning dialog confirmed without a choice still adds the goods, since lRet is
    // then true. With tstqty 3 and a cancelled dialog, the memos are empty, lRet is false and the
    // click ends before any key is taken.
    if (hasOptions && nothingChosen && !options.lRet) {
        c_.controls.focusGrid(1);
        return false;
    }
    // 9. and 10. The menu's cost and no-discount flag.
    if (menuExists) cost = numberOf(*menuRow, "cost");
    const int notdis =
        env.getNmark(QStringLiteral("3"), 381, 1) == QStringLiteral("1") ? int(serialOf(*menuRow, "notdis")) : 0;

    // 11. Key and bundle, on a copy of the order.
    Order order = c_.buffer.order();
    const long goodsKey = order.takeLineKey();
    const long bundle = order.takeBundle();
    for (OrderLine& item : items) {
        // The shared bundle number ties the items to their goods line, and step 20 searches by it.
        item.bpkno = bundle;
        item.tsmno = tsmno;
        item.tskno = touch.tskno;
        item.tsgno = touch.tsgno;
    }
    // 12. and 13. The goods line after the highest line number.
    const long h = order.highestLineNo();
    OrderLine goods;
    goods.goodname2 = goodname;
    goods.goodno = padded(goodno, 20);
    goods.tradeqty = 1;
    goods.saleprice2 = listprice;
    goods.cost = cost;
    goods.pkno = goodsKey;
    goods.bpkno = bundle;
    goods.line_no = h + 1;
    goods.smemo = options.lcSmemo;
    goods.sizerem = options.lcSmemon;
    goods.omemo = options.lcOmemo;
    goods.orem = options.lcOmemon;
    goods.oaddpri = options.lnOaddprice;
    goods.pmemo = meal.lcPmemo;
    goods.pgrem = meal.lcPmemon;
    goods.paddpri = meal.lnPaddprice;
    // Must be set before the discount and promotions run on the line. A list price of 50 with
    // add-ons of 5 and 10 gives 65, while saleprice2 stays 50.
    goods.saleprice = goods.saleprice2 + goods.oaddpri + goods.paddpri;
    goods.rem = options.lcSmemon.trimmed();
    if (!options.lcOmemon.trimmed().isEmpty()) goods.rem += QStringLiteral("/") + options.lcOmemon.trimmed();
    goods.tsmno = tsmno;
    goods.tskno = touch.tskno;
    goods.tsgno = touch.tsgno;
    goods.notdis = notdis;
    goods.nosmark = nosmark;
    order.append(goods);
    // Relies on append making the new line current. An index is kept instead of a reference
    // because further appends can move the lines in memory.
    const int goodsIndex = order.current;

    // 14. and 16. Customer discount and promotions.
    PromotionEngine promotions(env, c_.catalog, c_.dialogs, c_.session, c_.serverMode);
    promotions.customerDiscount(order.lines[std::size_t(goodsIndex)], customer);
    // The highest line number given out so far. The items count on from its value after the run:
    // if it then stands at 7, the first item gets 8.
    long last = h + 1;
    const PromotionOutcome outcome = promotions.run(order, goodsIndex, options.lcSmemon, last);
    // Returning here drops the copy, and with it any line the run had added.
    if (outcome.failed) return false;
    // Taken before the items are appended, so that the detail rows can tell promotion lines from
    // set-meal items.
    const std::size_t grantedEnd = order.lines.size();

    // 17. and 18. Item lines after the granted ones, or the refusal.
    const bool refused = !outcome.refusal.isEmpty();
    if (refused) {
        env.msgbox(outcome.refusal);
        // The items have not been appended yet, so only the goods line has to go. current becomes
        // -1 when the order is left empty.
        order.removeAt(goodsIndex);
        order.current = int(order.lines.size()) - 1;
    } else {
        for (OrderLine& item : items) {
            item.line_no = ++last;
            order.append(item);
        }
        for (OrderLine& line : order.lines) {
            // Only lines still without a key get one; goodsKey and the keys of earlier lines stay
            // as they are.
            if (line.pkno == 0) line.pkno = order.takeLineKey();
        }
    }
    // 19. Totals.
    const int amountDecimals = env.amountDecimals();
    // The totals come from the copy, so the lines are complete before the host's order changes.
    const text::Decimal amount = orderAmount(order, amountDecimals);
    const text::Decimal tax =
        taxOf(c_.controls.invoiceKind(), amount, taxRate(env, order), c_.controls.taxBox(), amountDecimals);
    const text::Decimal total = tax + amount;
    // 20. The keypad's line: the first of the bundle when the goods wants one.
    int keypadLine = -1;
    if (kbmark == 1) {
        // The search ends at the first hit, the lowest index in the bundle.
        for (std::size_t i = 0; i < order.lines.size() && keypadLine < 0; ++i) {
            if (order.lines[i].bpkno == bundle) keypadLine = int(i);
        }
    }
    // Without a keypad line the last line becomes current, or -1 in an empty order. This has to be
    // settled before the commit, as the display later shows the current line.
    order.current = keypadLine >= 0 ? keypadLine : int(order.lines.size()) - 1;

    c_.buffer.commit(order);
    const Order& committed = c_.buffer.order();
    if (!refused) {
        c_.controls.setBox(QStringLiteral("stextbox1"), goodname);
        c_.controls.setBox(QStringLiteral("stextbox10"), QStringLiteral("1"));
        // display reads this box back for the second screen's summary, so it must be filled first.
        c_.controls.setBox(QStringLiteral("stextbox8"), QString::number(committed.lines.size()));
        c_.controls.setBox(QStringLiteral("stextbox5"), number(goodsQuantity(committed), 0));
    }
    // Runs after a refusal too, whereas the goods boxes above then keep their former contents.
    showTotals(committed, total);

    // Detail rows of the second screen from the committed lines.
    const bool secondScreen = env.getNmark(QStringLiteral("3"), 91, 1) == QStringLiteral("2");
    if (!refused && c_.screen && secondScreen && env.getNmark(QStringLiteral("8"), 390, 1) == QStringLiteral("1")) {
        const OrderLine& goodsLine = committed.lines[std::size_t(goodsIndex)];
        // A copy, so that the screen shows the touched name without changing the committed line.
        OrderLine row = goodsLine;
        row.goodname2 = goodname;
        c_.screen->appendDetail(row, false);
        // The flag is true for the lines between the goods and grantedEnd, and false for the goods
        // and its set-meal items.
        for (std::size_t i = std::size_t(goodsIndex) + 1; i < grantedEnd; ++i) c_.screen->appendDetail(committed.lines[i], true);
        for (std::size_t i = grantedEnd; i < committed.lines.size(); ++i) c_.screen->appendDetail(committed.lines[i], false);
    }

    if (keypadLine >= 0) {
        c_.controls.refreshGrid();
        // On the mobile form the line is current but the keypad action is not called.
        if (env.xMobilemark != 1) c_.dialogs.shape7();
    } else {
        c_.controls.refreshGrid();
        c_.controls.focusGrid(1);
    }
    // 21. Pole display or second screen.
    display(c_.buffer.order(), total);
    // 22. The grid's next row.
    c_.controls.focusGrid(2);
    c_.controls.activateNextRow();
    return !refused;
}

// The three figures are rounded to the same number of decimals. The total is handed in because it
// contains the tax, which the order's lines alone do not give.
void GoodsAdder::showTotals(const Order& order, const text::Decimal& total) {
    const int decimals = c_.env.amountDecimals();
    c_.controls.setBox(QStringLiteral("getkey6"), number(orderAmount(order, decimals), decimals));
    c_.controls.setBox(QStringLiteral("stextbox4"), number(discountAmount(order, decimals), decimals));
    c_.controls.setBox(QStringLiteral("stextbox3"), number(total, decimals));
}

void GoodsAdder::display(const Order& order, const text::Decimal& total) {
    // current may be -1 after a refusal on an empty order; nothing is then sent and the display
    // keeps what it shows.
    const OrderLine* current =
        order.current >= 0 && order.current < int(order.lines.size()) ? &order.lines[std::size_t(order.current)] : nullptr;
    if (!current) return;
    const QString mode = c_.env.getNmark(QStringLiteral("3"), 91, 1);
    // The null check comes first because portTest is handed the port itself.
    const bool poleUsable = c_.pole && portTest(*c_.pole, c_.pdispport);
    if (mode == QStringLiteral("1") && poleUsable) {
        PoleInput input{current->goodname2, current->tradeqty, lineAmount(*current, c_.env.amountDecimals()), total};
        // A layout without texts sends nothing, not even the clear byte.
        const std::vector<QByteArray> texts = poleTexts(c_.env, input);
        if (!texts.empty()) sendToPole(*c_.pole, c_.pdispport, texts);
    } else if (mode == QStringLiteral("2") && c_.screen) {
        c_.screen->writeSummary(SecondScreen::summaryOf(c_.env, *current, c_.controls.box(QStringLiteral("stextbox8")).toLong(), total));
    }
}

}  // namespace orlex::pos
