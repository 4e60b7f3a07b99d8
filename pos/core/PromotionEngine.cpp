/*
 * Applies the promotions of one goods line to the order and, as a separate call, a customer's
 * discount rate to a line. run takes five kinds in a fixed order, each switched by a mark of the
 * host: three reprice the goods line, the quantity and matching kinds open a dialog and append
 * lines. heldRow narrows the rows of promotionRows to those in force now, and holiday_ keeps the
 * holiday answer for the rest of the run. Menu goods, costs and the customer's rate come from the
 * server when server_ is set, otherwise from the catalog.
 */
#include "pos/core/PromotionEngine.h"

#include "platform/db/DataSession.h"
#include "platform/text/Big5.h"
#include "pos/core/ButtonStyle.h"
#include "pos/core/ServerProcedures.h"
#include "pos/core/WorkTable.h"

namespace orlex::pos {
namespace {

// One hundredth: discounts are stored as percentages of the list price, so promdis 80 on 250 gives
// 200.
const text::Decimal kPercent = text::Decimal::fromScaled(1, 2);

bool setting(const PosEnvironment& env, int position) {
    return env.getNmark(QStringLiteral("8"), position, 1) == QStringLiteral("1");
}

// Trims before padding, so a key that already carries blanks still comes out at exactly `width`
// Big5 bytes.
db::Value paddedText(const QString& value, int width) {
    return db::Value::memo(text::big5Pad(value.trimmed().toStdString(), width));
}

// The prices of the row for the chosen size: the first row, or the first row of that
// size when a size was chosen (0 and 0 when there is none).
std::pair<text::Decimal, text::Decimal> pricesFor(const std::vector<db::Record>& rows, const QString& sizeName) {
    if (rows.empty()) return {};
    // Without a chosen size the first row counts even when it names a size itself, so the order of
    // the rows matters here.
    if (sizeName.trimmed().isEmpty()) return {numberOf(rows.front(), "promprice"), numberOf(rows.front(), "promdis")};
    for (const db::Record& row : rows) {
        if (textOf(row, "gsize").trimmed() == sizeName.trimmed())
            return {numberOf(row, "promprice"), numberOf(row, "promdis")};
    }
    return {};
}

}  // namespace

// The message is shown where the read fails; heldRow and run only pass the failure on, so it
// appears once.
void PromotionEngine::failedRead() { env_.msgbox(QStringLiteral("S 無法建立通道,請重新進入系統")); }

void PromotionEngine::customerDiscount(OrderLine& line, const QString& customer) {
    // A line with notdis other than 0 is left alone before any look-up is made.
    if (!setting(env_, 317) || line.notdis != 0) return;
    text::Decimal rate;
    if (server_) {
        ServerProcedures procedures(env_);
        rate = procedures.getsqlname(paddedText(customer, 10), "st_ctm", "ctmno", "discrate", "discrate").number();
    } else {
        const auto row = catalog_.row({"ctm", {menuKey("ctmno", customer.trimmed())}, {}, {}});
        // Without a row the rate stays at zero and is still handed to applyCustomerDiscount.
        if (row) rate = numberOf(*row, "discrate");
    }
    applyCustomerDiscount(line, rate, env_.priceDecimals());
}

std::optional<std::vector<db::Record>> PromotionEngine::promotionRows(const std::string& table, const QString& tsmno,
                                                                      long gpkno) {
    auto rows = catalog_.rows({table, {menuKey("tsmno", tsmno), serialKey("gpkno", gpkno)}, {}, {}}, -1);
    // Tells a failed read (null, message shown) from goods without promotion (an empty list, no
    // message); callers must test for null first.
    if (!rows) failedRead();
    return rows;
}

std::optional<bool> PromotionEngine::holidayToday() {
    // Only a successful read is kept, so holitem is read once per run however many promotions have
    // a day limit.
    if (holiday_) return holiday_;
    const auto rows = catalog_.rows({"holitem", {}, {}, {}}, -1);
    if (!rows) {
        failedRead();
        return std::nullopt;
    }
    const QDate d = env_.ui.clock->now().date();
    // Compares whole dates from the clock, not the host's business date.
    const text::Date today = *text::Date::make(d.year(), d.month(), d.day());
    bool found = false;
    for (const db::Record& row : *rows) found = found || dateOf(row.get("holdate")) == today;
    holiday_ = found;
    return holiday_;
}

// Has three outcomes: failed set, no row in force (row unset), or a row with dayMatches telling
// whether today's day fits. Callers must check failed first, since a failed holiday read leaves
// row set as well.
PromotionEngine::HeldRow PromotionEngine::heldRow(const std::string& table, const QString& tsmno, long gpkno,
                                                  DayRule rule, bool goodsOrderedOnly) {
    HeldRow held;
    const auto rows = promotionRows(table, tsmno, gpkno);
    if (!rows) return held.failed = true, held;
    const QDateTime now = env_.ui.clock->now();
    for (const db::Record& row : *rows) {
        // For the full-amount promotion only rows with dstype 2 count; the others are dropped
        // before the time window is looked at.
        if (goodsOrderedOnly && numberOf(row, "dstype").toLongLong() != 2) continue;
        if (windowHolds(row, now)) held.rows.push_back(row);
    }
    if (held.rows.empty()) return held;
    // The first row in force decides the day for the whole group; the remaining rows stay in
    // held.rows so that pricesFor can look for the chosen size.
    held.row = held.rows.front();
    // A row without a day limit matches at once, which spares the holiday read and its possible
    // failure.
    if (!hasDayLimit(*held.row, rule)) return held.dayMatches = true, held;
    const auto holiday = holidayToday();
    if (!holiday) return held.failed = true, held;
    held.dayMatches = dayMatches(*held.row, now.date().dayOfWeek(), *holiday, rule);
    return held;
}

// Both ways fill the same five fields, the server with one call per field. A missing catalog row
// gives empty texts and zeros, not a failure.
PromotionEngine::MenuGoods PromotionEngine::menuGoods(const QString& tsmno, long gpkno) {
    MenuGoods goods;
    if (server_) {
        ServerProcedures procedures(env_);
        const db::Value menu = paddedText(tsmno, 10);
        const db::Value serial = db::Value::numeric(gpkno);
        const auto value = [&](const char* field) {
            return procedures.get2sqlname(menu, serial, "ts_tsmmg", "tsmno", "pkno", field, field);
        };
        goods.goodno = QString::fromStdString(value("goodno").text());
        goods.goodname2 = QString::fromStdString(value("goodname2").text());
        goods.mkdname = QString::fromStdString(value("mkdname").text());
        goods.listprice = value("listprice").number();
        goods.kpkno = long(value("kpkno").number().toLongLong());
        return goods;
    }
    const auto row = catalog_.row({"tsmmg", {menuKey("tsmno", tsmno), serialKey("pkno", gpkno)}, {}, {}});
    if (!row) return goods;
    goods.goodno = textOf(*row, "goodno");
    goods.goodname2 = textOf(*row, "goodname2");
    goods.mkdname = textOf(*row, "mkdname");
    goods.listprice = numberOf(*row, "listprice");
    goods.kpkno = long(numberOf(*row, "kpkno").toLongLong());
    return goods;
}

text::Decimal PromotionEngine::goodsCost(const QString& goodno) {
    if (server_) {
        ServerProcedures procedures(env_);
        return procedures.getsqlname(paddedText(goodno, 20), "st_goods", "goodno", "cost", "cost").number();
    }
    const auto row = catalog_.row({"goods", {goodsKey("goodno", goodno.trimmed())}, {}, {}});
    // No row gives a cost of zero, and no message is shown.
    return row ? numberOf(*row, "cost") : text::Decimal();
}

void PromotionEngine::markUsedUp(Order& order, const OrderLine& goods) {
    const QString tsmno = goods.tsmno.trimmed();
    const long tsgno = goods.tsgno;
    // Marks every line of the same menu goods, not just the touched one, because the quantity that
    // earned the promotion was counted over the whole order.
    for (OrderLine& line : order.lines) {
        if (line.tsmno.trimmed() == tsmno && line.tsgno == tsgno) line.gnote15 = QStringLiteral("Y");
    }
}

// The steps build on each other: a later one sees the price and lines an earlier one left. A
// refusal or failure ends the run at once, and what earlier steps changed stays in the order.
PromotionOutcome PromotionEngine::run(Order& order, int goodsIndex, const QString& sizeName, long& lastLineNo) {
    PromotionOutcome outcome;
    // The engine may serve several touches, so the holiday answer of an earlier run must not carry
    // over to another day.
    holiday_.reset();
    const QDateTime now = env_.ui.clock->now();
    const QString tsmno = order.lines[std::size_t(goodsIndex)].tsmno;
    const long tsgno = order.lines[std::size_t(goodsIndex)].tsgno;
    // Looked up by index each time, because steps in between append to order.lines and a kept
    // reference could dangle.
    const auto goodsLine = [&]() -> OrderLine& { return order.lines[std::size_t(goodsIndex)]; };

    if (setting(env_, 362)) {  // time-limited sale
        const auto rows = promotionRows("promotion3", tsmno, tsgno);
        if (!rows) return outcome.failed = true, outcome;
        if (!rows->empty()) {
            // The first row's window stands for all rows. Goods with no rows are not limited and
            // go on at their price; goods with rows outside the window are refused.
            if (windowHolds(rows->front(), now)) {
                const auto [price, discount] = pricesFor(*rows, sizeName);
                reprice(goodsLine(), price, discount, env_.priceDecimals());
            } else {
                outcome.refusal = QStringLiteral("S 此商品為限時銷售");
                return outcome;
            }
        }
    }
    if (setting(env_, 363)) {  // time-limited promotion
        const HeldRow held = heldRow("promotion1", tsmno, tsgno, DayRule::TimeLimited, false);
        if (held.failed) return outcome.failed = true, outcome;
        if (held.row && held.dayMatches) {
            const auto [price, discount] = pricesFor(held.rows, sizeName);
            reprice(goodsLine(), price, discount, env_.priceDecimals());
        } else if (held.row && numberOf(*held.row, "day10").toLongLong() == 1) {
            // Reached when a row is in force by time but not by day and its day10 is 1; with no
            // row in force the goods pass without a refusal.
            outcome.refusal = QStringLiteral("S 此商品為限時促銷");
            return outcome;
        }
    }
    if (setting(env_, 364)) {  // quantity promotion
        const HeldRow held = heldRow("promotion2", tsmno, tsgno, DayRule::Other, false);
        if (held.failed) return outcome.failed = true, outcome;
        if (held.row && held.dayMatches) quantityPromotion(order, goodsIndex, *held.row, lastLineNo);
    }
    if (setting(env_, 365)) {  // full amount on the goods ordered
        const HeldRow held = heldRow("promotion4", tsmno, tsgno, DayRule::Other, true);
        if (held.failed) return outcome.failed = true, outcome;
        if (held.row && held.dayMatches) {
            // Sums what else is on the order: cancelled lines and the whole bundle of the touched
            // goods stay out.
            text::Decimal others;
            for (const OrderLine& line : order.lines) {
                if (line.okind.trimmed() != kinds::cancelled && line.bpkno != goodsLine().bpkno)
                    others += lineAmount(line, env_.amountDecimals());
            }
            const text::Decimal setamo = numberOf(*held.row, "setamo");
            // The other lines alone must reach setamo. With setamo 500 and others at 480, a
            // touched goods of 120 is not repriced although the order comes to 600; a setamo of 0
            // switches the row off.
            if (!setamo.isZero() && !others.isZero() && others >= setamo)
                reprice(goodsLine(), numberOf(*held.row, "promprice"), numberOf(*held.row, "promdis"),
                        env_.priceDecimals());
        }
    }
    if (setting(env_, 366)) {  // matching promotion
        const HeldRow held = heldRow("promotion5", tsmno, tsgno, DayRule::Other, false);
        if (held.failed) return outcome.failed = true, outcome;
        // False means only that the list could not be read; a cancelled dialog or a quantity too
        // small returns true and the run goes on.
        if (held.row && held.dayMatches && !matchingPromotion(order, goodsIndex, *held.row, lastLineNo))
            return outcome.failed = true, outcome;
    }
    return outcome;
}

OrderLine PromotionEngine::promotedLine(Order& order, long& lastLineNo, const MenuGoods& menu, const QString& tsmno,
                                        long gpkno, const text::Decimal& quantity, const text::Decimal& price,
                                        const text::Decimal& cost) {
    OrderLine line;
    // Takes a new line key and a new bundle, so the promoted line stands apart from the bundle of
    // the goods that earned it. The caller's lastLineNo moves with it.
    line.pkno = order.takeLineKey();
    line.bpkno = order.takeBundle();
    line.line_no = ++lastLineNo;
    line.goodno = QString::fromStdString(text::big5Pad(menu.goodno.toStdString(), 20));
    line.goodname2 = menu.goodname2;
    line.tsmno = QString::fromStdString(text::big5Pad(tsmno.toStdString(), 10));
    line.tskno = menu.kpkno;
    line.tsgno = gpkno;
    line.tradeqty = quantity;
    line.saleprice = line.saleprice2 = price;
    line.cost = cost;
    line.okind = kinds::promoted;
    return line;
}

bool PromotionEngine::quantityPromotion(Order& order, int goodsIndex, const db::Record& row, long& lastLineNo) {
    // A copy, since the append further down may move the storage of order.lines while the goods
    // are still needed.
    const OrderLine goods = order.lines[std::size_t(goodsIndex)];
    const MenuGoods touched = menuGoods(goods.tsmno, goods.tsgno);
    const QString tsmno2 = textOf(row, "tsmno2");
    const long gpkno2 = long(numberOf(row, "gpkno2").toLongLong());
    const MenuGoods granted = menuGoods(tsmno2, gpkno2);
    const text::Decimal cost = goodsCost(granted.goodno);
    const text::Decimal counted = countedQuantity(order, goods.tsmno, goods.tsgno, env_.quantityDecimals());
    const text::Decimal toReach = numberOf(row, "tradeqty");

    GrantedGoods dialog;
    dialog.lnRet_gqty = 1;
    // Preset to not accepted, so when the dialog is not opened the test below leaves the order
    // unchanged.
    dialog.lnRet_ok = 0;
    // With a tradeqty of 3, two counted pieces open no dialog and three do; a tradeqty of 0 or
    // less never opens it.
    if (toReach.sign() > 0 && toReach <= counted) {
        dialog.touchedName = touched.goodname2;
        dialog.goodno = granted.goodno;
        dialog.goodname = granted.goodname2;
        dialog.cost = cost;
        dialog.listprice = granted.listprice;
        dialog.lnMaxqty = grantLimit(counted, toReach, numberOf(row, "tradeqty2"));
        dialogs_.getitemg(dialog);
    }
    if (dialog.lnRet_gqty.sign() <= 0 || dialog.lnRet_ok != 1) return true;
    markUsedUp(order, goods);
    const text::Decimal promprice = numberOf(row, "promprice");
    // A fixed promprice wins over the percentage: without one, promdis 80 on a list price of 55
    // gives 44, rounded to the price decimals.
    const text::Decimal price = promprice.sign() > 0
                                    ? promprice
                                    : (numberOf(row, "promdis") * kPercent * granted.listprice).rounded(env_.priceDecimals());
    OrderLine line = promotedLine(order, lastLineNo, granted, tsmno2, gpkno2, dialog.lnRet_gqty, price, cost);
    // The granted line starts out marked like the lines that earned it, even when it is the same
    // goods; markUsedUp ran before it existed.
    line.gnote15 = QStringLiteral("Y");
    order.append(line);
    return true;
}

bool PromotionEngine::matchingPromotion(Order& order, int goodsIndex, const db::Record& row, long& lastLineNo) {
    const OrderLine goods = order.lines[std::size_t(goodsIndex)];
    const text::Decimal counted = countedQuantity(order, goods.tsmno, goods.tsgno, env_.quantityDecimals());
    const text::Decimal toReach = numberOf(row, "tradeqty");
    if (toReach.sign() <= 0 || toReach > counted) return true;
    // The row found for the touched goods only supplies promno; the choice is made of every line
    // of that promotion, in line_no order.
    const auto list = catalog_.rows({"promotion5", {{"promno", row.get("promno"), 10}}, {}, "line_no"}, -1);
    if (!list) {
        failedRead();
        return false;
    }

    // The choice list as a temporary free table, handed to the dialog by file and alias.
    using db::FieldDef;
    const db::TableDef def{"CHOICE",
                           {FieldDef::C("promno", 10), FieldDef::N("line_no", 5), FieldDef::C("tsmno2", 10),
                            FieldDef::N("gpkno2", 10), FieldDef::N("tradeqty", 12, 2), FieldDef::N("tradeqty2", 12, 2),
                            FieldDef::N("promprice", 12, 2), FieldDef::N("promdis", 6, 2), FieldDef::N("bommark", 3),
                            FieldDef::C("goodname2", 40), FieldDef::C("mkdname", 40), FieldDef::N("saleprice", 12, 2),
                            FieldDef::N("chkmark", 1), FieldDef::N("selqty", 12, 2)},
                           {}};
    WorkTable work(session_, env_, def);
    db::Cursor* choice = work.cursor();
    if (!choice) return true;  // no list: as a cancelled dialog
    // Runs parallel to the table, one entry per appended row, so that a ticked row finds its menu
    // goods again by position.
    std::vector<MenuGoods> matching;
    for (const db::Record& source : *list) {
        const MenuGoods menu = menuGoods(textOf(source, "tsmno2"), long(numberOf(source, "gpkno2").toLongLong()));
        matching.push_back(menu);
        text::Decimal promprice = numberOf(source, "promprice");
        if (promprice.isZero())
            promprice = (menu.listprice * kPercent * numberOf(source, "promdis")).rounded(env_.priceDecimals());
        choice->appendBlank();
        // Copies the columns both tables share by name. It must come before the replaces below, or
        // the stored promprice would overwrite the one worked out from the percentage.
        for (const FieldDef& f : def.fields) {
            if (const db::Value* v = source.find(f.name)) choice->replace(f.name, *v);
        }
        choice->replace("goodname2", db::Value::character(menu.goodname2.toStdString()));
        choice->replace("mkdname", db::Value::character(menu.mkdname.toStdString()));
        choice->replace("saleprice", db::Value::numeric(menu.listprice));
        choice->replace("promprice", db::Value::numeric(promprice));
        choice->replace("chkmark", db::Value::numeric(0));
        // The dialog opens with tradeqty2 as the suggested quantity and with nothing ticked.
        choice->replace("selqty", db::Value::numeric(numberOf(source, "tradeqty2")));
        choice->tableUpdate();
    }
    // The dialog gets the list at its first row.
    choice->goTop();
    dialogs_.gettsmenui2(QString::fromStdString(work.file().string()), QString::fromStdString(work.alias()));
    choice = work.reopened();
    std::size_t index = 0;
    if (choice) choice->goTop();
    // The index moves with the cursor, past unticked rows too, since continue still runs the
    // loop's step.
    for (; choice && !choice->eof(); choice->skip(), ++index) {
        // The bound on index covers rows beyond those written here, which have no entry in
        // matching.
        if (choice->value("chkmark").number().toLongLong() != 1 || index >= matching.size()) continue;
        const MenuGoods& menu = matching[index];
        // Called only for a ticked row, so a list closed without a tick marks nothing.
        markUsedUp(order, goods);
        // Key, quantity and price are taken from the table as the dialog left it, names and codes
        // from the menu goods read earlier.
        order.append(promotedLine(order, lastLineNo, menu, QString::fromStdString(choice->value("tsmno2").text()),
                                  long(choice->value("gpkno2").number().toLongLong()), choice->value("selqty").number(),
                                  choice->value("promprice").number(), goodsCost(menu.goodno)));
    }
    return true;
}

}  // namespace orlex::pos
