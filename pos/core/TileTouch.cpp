/*
 * Carries out one touch of a goods tile, from the key to the changed sale, the screen boxes and
 * the customer displays. One TileRules value per kind of tile switches the steps on or off, so a
 * single flow serves them all. TileTouch::touch changes a copy of the order, and totalsAndDisplay
 * sums it, commits it to the buffer and only then drives the displays. Database reads answer in
 * two ways that must stay apart: nullopt for a failed read, an empty record for nothing found.
 * Line keys, not positions, identify the touched line across the steps.
 */
#include "pos/core/TileTouch.h"

#include <QFileInfo>

#include "platform/text/Big5.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/StringFunctions.h"
#include "pos/core/ButtonStyle.h"
#include "pos/core/PoleDisplay.h"
#include "pos/core/ProcessGoods.h"
#include "pos/core/PromotionRules.h"
#include "pos/core/SecondScreen.h"
#include "pos/core/TileDisplay.h"
#include "pos/core/TilePricer.h"

namespace orlex::pos {
namespace {

QString padded(const QString& s, int width) { return QString::fromStdString(text::big5Pad(s.toStdString(), width)); }
QString number(const text::Decimal& n, int decimals) { return QString::fromStdString(n.toString(decimals)); }
int twoDigits(const PosEnvironment& env, const QString& k, int position) {
    return env.getNmark(k, position, 2).trimmed().toInt();
}
bool flagged(const db::Record& row, int day) { return numberOf(row, "day" + std::to_string(day)).toLongLong() == 1; }

// The clock's calendar date, used for the validity of customer prices; the stop of sale goes by
// the host's business date instead, and the two can differ.
text::Date systemDate(const PosEnvironment& env) {
    const QDate d = env.ui.clock->now().date();
    return *text::Date::make(d.year(), d.month(), d.day());
}

// Looks a line up by its key because positions do not survive a swap of the whole order, as in
// steps C11 and C16. Gives -1 when no line has the key, which callers take as no touched line.
int indexOfKey(const Order& order, long pkno) {
    for (std::size_t i = 0; i < order.lines.size(); ++i) {
        if (order.lines[i].pkno == pkno) return int(i);
    }
    return -1;
}

}  // namespace

// The picture tile runs on the defaults of TileRules; the other makers start from those defaults
// and set only what differs, so a changed default reaches them too.
TileRules pictureTileRules() { return {}; }

// With raiseLines off a second touch of the same goods adds a second line, and with
// componentsNeedMark off the components follow without asking the setting. Totals come from the
// amounts stored on the lines, so the steps that set a price here must also refresh gamount.
TileRules serverTileRules() {
    TileRules r;
    r.padCustomer = false;
    r.priceMode = {QStringLiteral("4"), 79};
    r.levels = 5;
    r.priority = false;
    r.priceModes5 = false;
    r.composite = false;
    r.raiseLines = false;
    r.stockWarning = false;
    r.breaks = {QStringLiteral("9"), 338};
    // The breaks come from the goods2 row instead of the goods row.
    r.breaksTable = true;
    r.hostHandled = false;
    r.componentsNeedMark = false;
    r.componentsMarked = false;
    r.promotions = false;
    r.lineAmounts = true;
    r.taxFlags = {QStringLiteral("3"), 386};
    r.taxReadFailure = QStringLiteral("S 通道無法建立，請重新進入系統。");
    r.secondScreen = false;
    r.pole = {QStringLiteral("4"), 80};
    r.poleFromOne = false;
    r.poleMarks = {QStringLiteral("6"), 376, 377, 378};
    r.keypad = {QStringLiteral("4"), 81};
    return r;
}

// The goods' own stop mark replaces the period check, and no customer row is read, so the level
// stays 0. The fixed mode "0" then gives the list price whatever the host's price mode says.
TileRules pointsTileRules() {
    TileRules r;
    r.stopByGoods = true;
    r.customerTerms = false;
    r.stockWarning = false;
    r.picture = false;
    r.barcodeLookup = false;
    r.costMark = {QStringLiteral("2"), 267};
    r.scostValue = QStringLiteral("1");
    r.fixedPriceMode = QStringLiteral("0");
    r.priority = false;
    r.composite = false;
    r.raiseLines = false;
    r.breaks = {};
    r.hostHandled = false;
    r.components = false;
    r.promotions = false;
    r.points = true;
    r.taxFlags = {};
    r.headerTaxRate = true;
    r.keepTaxAmounts = true;
    r.secondScreen = false;
    r.pole = {QStringLiteral("4"), 67};
    r.poleFromOne = false;
    // Type and width positions are 0 because layoutOnly is set: tilePolePieces then derives both
    // from the layout and does not read them.
    r.poleMarks = {QStringLiteral("4"), 0, 70, 0, true};
    r.keypad = {};
    return r;
}

// What the process-goods and scale tiles share: no stop of sale, customer terms without
// mark 274, no composite barcodes, price modes "0" to "3" over five levels, no breaks,
// components or promotions, English texts, no second screen.
TileRules reducedTileRules() {
    TileRules r;
    r.padCustomer = false;
    r.stopOfSale = false;
    r.levelMark274 = false;
    r.englishTexts = true;
    r.composite = false;
    r.scostValue = QStringLiteral("1");
    r.levels = 5;
    r.priority = false;
    r.priceModes5 = false;
    r.priceListMode = false;
    r.stockWarning = false;
    r.breaks = {};
    r.hostHandled = false;
    r.components = false;
    r.promotions = false;
    r.secondScreen = false;
    r.poleFromOne = false;
    r.picture = false;
    return r;
}

// Goods with a non-zero prmark leave the ordinary path and go through addProcessBundle; other
// goods of this tile are priced and added like those of the other tiles, except that each new line
// also takes a bundle number.
TileRules processTileRules() {
    TileRules r = reducedTileRules();
    r.costMark = {QString(), 328};
    r.priceMode = {QStringLiteral("6"), 352};
    r.raise = {QStringLiteral("6"), 333};
    r.bundles = true;
    r.processGoods = true;
    r.processDialog = {QStringLiteral("7"), 26};
    r.attachedOutOfQuantity = true;
    r.headerTaxRate = true;
    r.taxFlags = {QStringLiteral("6"), 351};
    r.taxFlagsValue = QStringLiteral("1");
    r.pole = {QStringLiteral("6"), 64};
    r.poleMarks = {QStringLiteral("6"), 0, 67, 0, true};
    r.keypad = {QStringLiteral("6"), 377};
    return r;
}

// A touch adds the weight read from the scale instead of 1 when settings and goods ask for it, and
// with raising on, a second weighing is added to the first line of the goods.
TileRules scaleTileRules() {
    TileRules r = reducedTileRules();
    r.costMark = {QStringLiteral("6"), 40};
    r.priceMode = {QStringLiteral("6"), 32};
    r.raise = {QStringLiteral("6"), 34};
    r.weighing = true;
    r.people = true;
    r.taxFlags = {QStringLiteral("6"), 41};
    r.taxFlagsValue = QStringLiteral("1");
    r.pole = {QString(), 300};
    r.displayKind = {QString(), 387};
    // The same position gives the display kind and the pole layout: "0" sends Chinese pieces, "1"
    // English ones, and "2" goes to the single-value display without reaching the pole texts.
    r.poleMarks = {QString(), 0, 387, 0, true};
    r.keypad = {QStringLiteral("6"), 33};
    return r;
}

// Gives two commands, sent in this order: the value between ESC QA and a carriage return, then ESC
// s2 for a total or ESC s1 for a unit price. A total of 120 gives ESC QA120 CR, then ESC s2.
std::vector<QByteArray> valueDisplayBytes(const QString& value, bool total) {
    const char esc = 0x1b;
    return {QByteArray(1, esc) + "QA" + value.toLatin1() + "\r", QByteArray(1, esc) + (total ? "s2" : "s1")};
}

// Asks again while the reading is zero, up to the number of attempts set; a blank or 0 setting
// still gives one attempt. Zero comes back when no attempt gave a weight. The context's readweight
// hook, when set, is used in place of the dialog.
text::Decimal readScale(OrderingContext& c) {
    const int attempts = std::max(c.env.getNmark(QStringLiteral("0"), 177, 2).trimmed().toInt(), 1);
    // Going through a number drops blanks and leading zeros: "05" becomes "5", and a blank setting
    // becomes "0".
    const QString setting = QString::number(c.env.getNmark(QStringLiteral("0"), 174, 2).trimmed().toInt());
    text::Decimal weight;
    for (int i = 0; i < attempts && weight.isZero(); ++i)
        weight = c.readweight ? c.readweight(setting) : c.dialogs.readweight(QStringLiteral("kvmscomqty"), setting);
    return weight;
}

// Takes gw off the reading: 0.50 with gw 0.05 gives 0.45. A reading at or below gw gives 0 rather
// than a negative quantity, and touch treats that 0 as no weight.
text::Decimal TileTouch::weigh(const text::Decimal& gw) {
    const text::Decimal weight = readScale(c_);
    return weight > gw ? weight - gw : text::Decimal();
}

std::optional<db::Record> TileTouch::goodsRow(const std::string& field, const QString& value) {
    return c_.catalog.row({"goods", {goodsKey(field, value)}, {}, {}});
}

// Returns true only when the goods was found, the promotion did not refuse it and the totals went
// through. The lines are changed on the local copy `order`, so a return before totalsAndDisplay
// leaves the touch uncommitted; a new step that can fail belongs before that call.
bool TileTouch::touch(const QString& pgoodno) {
    PosEnvironment& env = c_.env;
    const int pridec = env.priceDecimals();
    const int qtydec = env.quantityDecimals();
    // C1. Key and customer.
    const QString key = pgoodno.trimmed();
    if (key.isEmpty()) return false;
    const QString paddedKey = padded(key, 20);
    const QString customer = r_.padCustomer ? padded(c_.controls.customerNumber().trimmed(), 10)
                                            : c_.controls.customerNumber().trimmed();
    // Shows the message and yields false through the comma operator, so a failed read can end the
    // touch in one statement.
    const auto failed = [&] { return env.msgbox(QStringLiteral("S 無法建立通道,請重新進入系統")), false; };

    // C2. Stop of sale by the business date, or the goods' own stop mark.
    if (r_.stopByGoods) {
        const auto row = goodsRow("goodno", key);
        if (!row) return failed();
        if (!row->empty() && numberOf(*row, "stopmark").toLongLong() == 1) {
            env.msgbox(QStringLiteral("S 此品項目前停用狀態,請選擇其它品項"));
            return false;
        }
    }
    // A tile without this check gets an empty record, which saleStopped reads as not stopped;
    // nullopt is thereby left to mean a failed read. The customer row below works the same way.
    const auto stop = r_.stopByGoods || !r_.stopOfSale
                          ? std::optional<db::Record>(db::Record())
                          : c_.catalog.row({"endsales", {goodsKey("goodno", key)}, {}, {}});
    if (!stop) return failed();
    if (saleStopped(*stop, env.host._xtoday)) {
        const auto shown = [](const db::Value& v) {
            return QString::fromStdString(text::dtoc(dateOf(v), text::DateFormat::YearMonthDay));
        };
        env.msgbox(QStringLiteral("S 此商品目前於") + shown(stop->get("besdate")) + QStringLiteral("~") +
                   shown(stop->get("eesdate")) + QStringLiteral("停賣狀態,請選擇其它商品"));
        return false;
    }
    Order order = c_.buffer.order();
    // Kept untouched so that a refused promotion can put the whole sale back in C16.
    const Order before = order;
    // C3. and C4. Next line number, customer terms.
    const long h = order.highestLineNo();
    const auto ctm = r_.customerTerms ? c_.catalog.row({"ctm", {menuKey("ctmno", customer)}, {}, {}})
                                      : std::optional<db::Record>(db::Record());
    if (!ctm) return failed();
    int level = 0;
    text::Decimal customerFactor = 1;
    if (!ctm->empty()) {
        level = int(numberOf(*ctm, "outside").toLongLong());
        const text::Decimal rate = numberOf(*ctm, "discrate");
        // The rate is a percentage: 90 gives a factor of 0.9. A rate of 0 means none was entered
        // and keeps the factor 1, since it would otherwise make the goods free.
        if (!rate.isZero()) customerFactor = rate * text::Decimal::fromScaled(1, 2);
    }
    // This drops only the price level; the customer's discount factor still applies in mode "3".
    if (r_.levelMark274 && env.host.getmark(274, 1) == QStringLiteral("0")) level = 0;

    // C5. Goods number, also from a plain or composite barcode.
    QString goodno = key, remark;
    bool composite = false;
    text::Decimal barcodePrice;
    const bool compositeOn = r_.composite && env.getNmark(QStringLiteral("5"), 206, 1) == QStringLiteral("1");
    // Tries the value as a goods number first and as a barcode second, so a goods number wins
    // where both exist. nullopt is a failed read, and an empty text means neither matched.
    const auto resolve = [&](const QString& value) -> std::optional<QString> {
        auto row = goodsRow("goodno", value);
        if (row && row->empty()) row = c_.catalog.row({"goods", {{"gbarcode", db::Value::character(value.toStdString()), 20}}, {}, {}});
        if (!row) return std::nullopt;
        return row->empty() ? QString() : textOf(*row, "goodno");
    };
    if (compositeOn) {
        const QString k = QStringLiteral("5");
        const BarcodeParts parts = barcodeParts(key, twoDigits(env, k, 207), twoDigits(env, k, 209), twoDigits(env, k, 211),
                                                twoDigits(env, k, 213), twoDigits(env, k, 215), twoDigits(env, k, 217));
        const auto found = resolve(parts.goods);
        if (!found) return failed();
        // The key counts as composite only when its goods part is found. Otherwise goodno, price
        // and remark stay as they were, and the plain lookup below tries the key as a whole.
        if (!found->isEmpty()) {
            goodno = *found;
            composite = true;
            barcodePrice = text::val(parts.price.toStdString());
            remark = parts.remark;
        }
    }
    if (!composite && r_.barcodeLookup) {
        const auto found = resolve(key);
        if (!found) return failed();
        // An unmatched key stays in goodno, so the read of the goods row below finds nothing and
        // gives the message.
        if (!found->isEmpty()) goodno = *found;
    }

    // C6. The goods row.
    const auto goods = goodsRow("goodno", goodno);
    if (!goods) return failed();
    long touchedKey = 0;
    bool refused = false, processTouched = false;
    const QString attachedKind = englishOn() ? QStringLiteral("Attach") : kinds::attached;
    // An unknown goods does not end the touch here: touchedKey stays 0, the totals are still
    // worked out and shown for the unchanged sale, and the false result comes at the end.
    if (goods->empty()) {
        env.msgbox(englishOn() ? QStringLiteral("S The absence of such goods, please re-enter")
                               : QStringLiteral("S 無此貨品,請重新輸入"));
    } else if (r_.processGoods && !numberOf(*goods, "prmark").isZero()) {
        // P1 - P9. A process goods: the bundle of the process dialog.
        ProcessGoods process;
        process.goodno = goodno;
        process.cost = numberOf(*goods, mark(r_.costMark) == r_.scostValue ? "scost" : "cost");
        process.stax = numberOf(*goods, "stax");
        process.keypadDialog = mark(r_.processDialog) != QStringLiteral("0");
        const auto bundle = addProcessBundle(c_, order, process);
        if (!bundle) return failed();
        // A bundle that was not accepted ends the touch before the totals, so the order copy is
        // dropped.
        if (!bundle->accepted) return false;
        touchedKey = bundle->mainKey;
        processTouched = true;
    } else {
        const text::Decimal goodsRate = numberOf(*goods, "discrate");
        const char* costField = mark(r_.costMark) == r_.scostValue ? "scost" : "cost";
        const text::Decimal cost = numberOf(*goods, costField);
        const text::Decimal floor = numberOf(*goods, "limitprice");
        // C7. Unit price.
        PriceInputs in;
        in.composite = composite;
        in.barcodePrice = barcodePrice;
        in.mode = r_.fixedPriceMode.isEmpty() ? mark(r_.priceMode) : r_.fixedPriceMode;
        // Mode "9" matches no case in unitPrice and so lands on the list price; a tile that does
        // not offer modes "4" or "5" must not reach their empty optionals.
        if ((!r_.priceModes5 && in.mode == QStringLiteral("5")) || (!r_.priceListMode && in.mode == QStringLiteral("4")))
            in.mode = QStringLiteral("9");
        in.level = level;
        in.levelPrices[0] = numberOf(*goods, "listprice");
        // Levels above r_.levels stay at zero. On a tile with five levels, a customer at level 7
        // therefore gets the list price through the zero rule in unitPrice.
        for (int l = 1; l <= r_.levels; ++l)
            in.levelPrices[std::size_t(l)] = numberOf(*goods, "listprice" + std::to_string(l));
        // Without kindno the rule for negative discount goods cannot match, so on the other tiles
        // such goods follow the price mode.
        if (r_.priceModes5) in.kindno = textOf(*goods, "kindno");
        in.goodsFactor = goodsRate.isZero() ? text::Decimal(1) : goodsRate * text::Decimal::fromScaled(1, 2);
        in.customerFactor = customerFactor;
        in.priceDecimals = pridec;
        if (in.mode == QStringLiteral("4")) {
            const auto row = c_.catalog.row({"cgitem", {goodsKey("goodno", goodno), menuKey("ctmno", customer)}, {}, {}});
            if (!row) return failed();
            if (!row->empty()) {
                const text::Date edate = dateOf(row->get("edate"));
                // An empty end date does not expire, and the end date itself is still valid. An
                // expired row leaves the optional unset, which gives the list price without
                // priority.
                if (edate.isEmpty() || edate >= systemDate(env)) in.priceListPrice = numberOf(*row, "saleprice");
            }
        } else if (in.mode == QStringLiteral("5")) {
            const auto row =
                c_.catalog.row({"opitem", {goodsKey("goodno", goodno), menuKey("ctmno", customer)}, {}, "tradedate DESC"});
            if (!row) return failed();
            if (!row->empty()) in.lastPrice = numberOf(*row, "saleprice");
        }
        UnitPrice price = unitPrice(in);
        // Tiles without priority let a promotion replace a customer's price freely, because the
        // later steps test only this flag.
        if (!r_.priority) price.priority = false;
        // C8. The goods' picture, or the house picture when it has none.
        if (r_.picture && c_.controls.showsGoodsPicture()) {
            const QString photo = textOf(*goods, "photopath").trimmed();
            c_.controls.showGoodsPicture(!photo.isEmpty() && QFileInfo::exists(photo) ? photo
                                                                                     : QStringLiteral("emplogo.bmp"));
        }

        // C9. Raise the goods' line or add one.
        const auto warnStock = [&](const text::Decimal& quantity) {
            if (!r_.stockWarning || env.getNmark(QStringLiteral("9"), 397, 1) != QStringLiteral("1")) return;
            const text::Decimal left = numberOf(*goods, "quantity") - quantity;
            if (left < numberOf(*goods, "safeqty"))
                env.msgbox(QStringLiteral("S注意!銷售後庫存量: ") +
                           QString::fromStdString(text::alltrim(text::str(left, 13, qtydec))) +
                           QStringLiteral(" 將小於安全庫存"));
        };
        int touched = -1;
        bool isNew = false;
        // The quantity of this touch: 1, or the scale's reading of a weighed goods.
        text::Decimal units = 1;
        bool noWeight = false;
        // The settings and the goods' own weight mark must all agree before the scale is asked;
        // otherwise the touch counts as 1 unit.
        if (r_.weighing && env.getNmark(QStringLiteral("0"), 172, 1) == QStringLiteral("1") &&
            env.getNmark(QStringLiteral("0"), 173, 1) == QStringLiteral("0") &&
            numberOf(*goods, "weightmk").toLongLong() == 1) {
            units = weigh(numberOf(*goods, "gw"));
            noWeight = units.isZero();
            if (noWeight) env.msgbox(QStringLiteral("S 讀取重量為0,請重試!"));
        }
        if (r_.raiseLines && mark(r_.raise) == QStringLiteral("1")) {
            for (std::size_t i = 0; i < order.lines.size() && touched < 0; ++i) {
                // Attached lines are passed over because they follow the quantity of the goods
                // they belong to. The first other line of the goods is the one raised.
                if (order.lines[i].goodno.trimmed() == goodno.trimmed() && order.lines[i].okind.trimmed() != attachedKind)
                    touched = int(i);
            }
        }
        if (touched >= 0) {
            OrderLine& line = order.lines[std::size_t(touched)];
            // A failed weighing adds 0 here, so the existing line keeps its quantity and stays the
            // touched one.
            line.tradeqty += units;
            warnStock(line.tradeqty);
            // Components are worked out afresh from the quantity per unit that C12 stored in
            // gnote15, so rounding does not build up: 2 per unit on a line raised to 3 gives 6.
            for (OrderLine& part : order.lines) {
                if (part.okind.trimmed() == attachedKind && part.prodno.trimmed() == goodno.trimmed())
                    part.tradeqty = (text::val(part.gnote15.toStdString()) * line.tradeqty).rounded(qtydec);
            }
        } else if (noWeight) {
            // No weight: no line; the line of the last key given out stays the touched one.
            touched = indexOfKey(order, order.header.imaxno);
        } else {
            OrderLine line;
            line.pkno = order.takeLineKey();
            line.line_no = h + 1;
            line.goodno = padded(goodno, 20);
            if (r_.bundles) line.bpkno = order.takeBundle();
            line.tradeqty = units;
            line.saleprice = line.saleprice2 = price.price;
            line.rem = remark;
            line.cost = cost;
            line.stax = numberOf(*goods, "stax");
            if (r_.lineAmounts) line.gamount = lineAmount(line, env.amountDecimals());
            if (r_.points) {
                const long type = numberOf(*goods, "pointtype").toLongLong();
                const text::Decimal points = numberOf(*goods, "pointqty");
                // Type 1 carries no points, type 3 takes them away, and other types add them: a
                // pointqty of 10 counts as 0, -10 or 10 per unit.
                line.pointqty = type == 1 ? text::Decimal() : (type == 3 ? -points : points);
            }
            order.append(line);
            touched = order.current;
            isNew = true;
            warnStock(1);
        }
        // Without a line (no weight on an empty sale) only the scale tile's steps follow,
        // none of which reads the touched line.
        touchedKey = touched >= 0 ? order.lines[std::size_t(touched)].pkno : 0;
        // The unit price of this touch, on which promotions work (once per line).
        text::Decimal touchPrice = price.price;
        // C10. Quantity breaks.
        if (mark(r_.breaks) == QStringLiteral("1") && touchedKey > 0) {
            std::optional<db::Record> breaks = *goods;
            if (r_.breaksTable) {
                breaks = c_.catalog.row({"goods2", {goodsKey("goodno", goodno)}, {}, {}});
                if (!breaks) return failed();
                // breakPrice falls back to the listprice field of the row it is given, so the
                // goods' own list price is put into the goods2 row.
                if (!breaks->empty()) breaks->set("listprice", goods->get("listprice"));
            }
            if (!breaks->empty()) {
                OrderLine& line = order.lines[std::size_t(touched)];
                // The whole quantity of the line picks the break, so raising a line reprices the
                // units already on it. The result also becomes the base for a percentage promotion
                // in C14.
                touchPrice = breakPrice(*breaks, line.tradeqty);
                line.saleprice = line.saleprice2 = touchPrice;
                line.discrate = 100;
                if (r_.lineAmounts) line.gamount = lineAmount(line, env.amountDecimals());
            }
        }
        // C11. Goods the host handles itself.
        if (r_.hostHandled && numberOf(*goods, "pgmark").toLongLong() == 1) {
            order.current = touched;
            // The host's action sees the sale as the touch has it, without a commit: the
            // views are written once, at the end, so a later failure leaves them as they were.
            const Order committed = c_.buffer.order();
            c_.buffer.edit() = order;
            c_.dialogs.shape48();
            order = c_.buffer.order();
            c_.buffer.edit() = committed;
            // The order read back may be arranged differently, so the touched line is found again
            // by its key.
            touched = indexOfKey(order, touchedKey);
        }
        // C12. Component lines of an assembled goods.
        const bool expand =
            !r_.componentsNeedMark || (env.getNmark(QStringLiteral("7"), 84, 1) == QStringLiteral("1") && isNew);
        if (r_.components && expand && numberOf(*goods, "cobmk").toLongLong() == 1) {
            const auto bom = c_.catalog.row({"bom", {goodsKey("prodno", goodno)}, {}, {}});
            if (!bom) return failed();
            if (!bom->empty()) {
                const auto parts = c_.catalog.rows({"bitem", {goodsKey("prodno", goodno)}, {}, "line_no"}, -1);
                if (!parts) return failed();
                for (const db::Record& part : *parts) {
                    const auto partGoods = goodsRow("goodno", textOf(part, "goodno"));
                    if (!partGoods) return failed();
                    OrderLine line;
                    line.pkno = order.takeLineKey();
                    line.line_no = line.pkno;
                    line.goodno = padded(textOf(part, "goodno"), 20);
                    line.tradeqty = numberOf(part, "bomqty");
                    // A component without a goods row still gets its line, with a cost of 0.
                    line.cost = partGoods->empty() ? text::Decimal() : numberOf(*partGoods, costField);
                    line.okind = kinds::attached;
                    if (r_.componentsMarked) {
                        // These two fields are what C9 looks for when it rescales: the owning
                        // goods and the quantity for one unit.
                        line.prodno = padded(goodno, 20);
                        line.gnote15 = QString::fromStdString(text::str(line.tradeqty, 13, qtydec));
                    }
                    // Pushed at the end and not through append, so the index of the touched line
                    // stays valid and the component does not become the current line.
                    order.lines.push_back(line);
                }
            }
        }
        // C13. Promotion switches and the floor price.
        const bool timeLimited = r_.promotions && env.getNmark(QStringLiteral("9"), 299, 1) == QStringLiteral("1");
        const bool quantity = r_.promotions && env.getNmark(QStringLiteral("9"), 300, 1) == QStringLiteral("1");
        // Setting "0" takes the protection off customer prices: promotions then replace them
        // without a look at the floor, and the quantity promotion is open to them too.
        if (env.getNmark(QStringLiteral("a"), 241, 1) == QStringLiteral("0")) price.priority = false;
        const auto raiseToFloor = [&] {
            OrderLine& line = order.lines[std::size_t(touched)];
            if (line.saleprice2 < floor) line.saleprice = line.saleprice2 = floor;
        };
        if (r_.promotions && !timeLimited && !quantity && price.priority) raiseToFloor();
        const QDateTime now = env.ui.clock->now();
        // The outer optional is the read, the inner one the result: an outer nullopt means the
        // read failed, an inner one that no row's window holds now. The first row that holds wins,
        // so overlapping periods are not compared.
        const auto firstHeld = [&](const char* table) -> std::optional<std::optional<db::Record>> {
            const auto rows = c_.catalog.rows({table, {goodsKey("goodno", goodno)}, {}, {}}, -1);
            if (!rows) return std::nullopt;
            for (const db::Record& row : *rows) {
                if (windowHolds(row, now)) return std::optional<db::Record>(row);
            }
            return std::optional<db::Record>();
        };
        const int weekday = now.date().dayOfWeek();
        // C14. Time-limited promotion.
        if (timeLimited) {
            const auto held = firstHeld("promotion1");
            if (!held) return failed();
            if (!*held) {
                if (price.priority) raiseToFloor();
            } else {
                const db::Record& promotion = **held;
                // Flags day1 to day7 are weekdays from Monday, and without any flag the promotion
                // runs daily. With day6, day7 and day10 set, a Wednesday touch is refused; without
                // day10 it sells at the price already on the line.
                bool limited = flagged(promotion, 10);
                for (int d = 1; d <= 7; ++d) limited = limited || flagged(promotion, d);
                const bool apply = !limited || flagged(promotion, weekday);
                if (!apply && flagged(promotion, 10)) refused = true;
                if (apply) {
                    OrderLine& line = order.lines[std::size_t(touched)];
                    // A promotion with neither a price nor a rate gives no candidate, and the line
                    // keeps its price and kind.
                    if (const auto candidate = promotionCandidate(promotion, touchPrice, pridec)) {
                        const PromotedPrice p = withPriority(*candidate, line.saleprice2, floor, price.priority);
                        line.saleprice = line.saleprice2 = p.price;
                        if (p.promoted) line.okind = kinds::promoted;
                    }
                }
            }
        }
        // C15. Quantity promotion.
        if (quantity && !refused && !price.priority) {
            const auto held = firstHeld("promotion2");
            if (!held) return failed();
            bool offered = false;
            if (*held) {
                bool limited = false;
                for (int d = 1; d <= 7; ++d) limited = limited || flagged(**held, d);
                offered = !limited || flagged(**held, weekday);
            }
            if (offered) {
                const db::Record& promotion = **held;
                text::Decimal counted;
                for (const OrderLine& line : order.lines) {
                    const QString kind = line.okind.trimmed();
                    // Only units that have not yet earned a grant count. Lines marked "Y" were
                    // used up by an earlier one, so the customer has to reach the quantity anew.
                    if (line.goodno.trimmed() != goodno.trimmed() || kind == kinds::attached || kind == kinds::discount ||
                        kind == kinds::promoted || line.gnote15.trimmed() == QStringLiteral("Y"))
                        continue;
                    counted += line.tradeqty.rounded(qtydec);
                }
                const QString goodno2 = textOf(promotion, "goodno2");
                const auto granted = goodsRow("goodno", goodno2);
                if (!granted) return failed();
                GrantedGoods dialog;
                dialog.touchedName = textOf(*goods, "goodname");
                dialog.goodno = goodno2;
                dialog.goodname = textOf(*granted, "goodname");
                dialog.cost = numberOf(*granted, "cost");
                dialog.listprice = numberOf(*granted, "listprice");
                const text::Decimal toReach = numberOf(promotion, "tradeqty");
                dialog.lnMaxqty = grantLimit(counted, toReach, numberOf(promotion, "tradeqty2"));
                if (toReach.sign() > 0 && toReach <= counted) c_.dialogs.getitemg(dialog);
                // Cancelling the dialog or taking none leaves the sale without a granted line and
                // without "Y" marks, so the offer can come up again at the next touch.
                if (dialog.lnRet_gqty.sign() > 0 && dialog.lnRet_ok == 1) {
                    OrderLine line;
                    line.pkno = order.takeLineKey();
                    // Marks the lines of the touched goods as used before the granted line joins
                    // the order; skipping this would let the same units earn a grant at each
                    // touch.
                    for (OrderLine& l : order.lines) {
                        if (l.goodno.trimmed() == goodno.trimmed()) l.gnote15 = QStringLiteral("Y");
                    }
                    line.line_no = order.lines.empty() ? 1 : order.lines.back().line_no + 1;
                    line.goodno = padded(goodno2, 20);
                    line.tradeqty = dialog.lnRet_gqty;
                    const text::Decimal promprice = numberOf(promotion, "promprice");
                    // A fixed price goes before the percentage of the granted goods' list price: a
                    // promdis of 50 on 80 gives 40.
                    line.saleprice = promprice.sign() > 0 ? promprice
                                                          : (numberOf(promotion, "promdis") * text::Decimal::fromScaled(1, 2) *
                                                             dialog.listprice).rounded(pridec);
                    line.saleprice2 = line.saleprice;
                    line.cost = dialog.cost;
                    line.okind = kinds::promoted;
                    line.gnote15 = QStringLiteral("Y");
                    order.lines.push_back(line);
                }
            }
        }
        // C16. Refused: this touch is undone, its keys stay given out.
        if (refused) {
            env.msgbox(QStringLiteral("S 此商品為限時促銷"));
            // The copy holds the older key counter, so the current one is carried over; otherwise
            // the next line would reuse a key already given out. The zero touchedKey then makes
            // the last line current.
            const long imaxno = order.header.imaxno;
            order = before;
            order.header.imaxno = imaxno;
            touchedKey = 0;
        }
    }
    // G. The number of people of a goods that carries a people count (server data only),
    // on the line this touch added or raised.
    if (r_.people && c_.serverMode && touchedKey > 0 && !goods->empty() &&
        env.getNmark(QStringLiteral("5"), 123, 1) == QStringLiteral("1") &&
        numberOf(*goods, "peoplemk").toLongLong() == 1) {
        text::Decimal people;
        c_.dialogs.peopleadd(0, 0, 0, people);
        order.lines[std::size_t(indexOfKey(order, touchedKey))].peopleqty = people;
    }
    if (!totalsAndDisplay(order, touchedKey, processTouched)) return false;
    return !refused && !goods->empty();
}

// Failures that return false come before the commit, so they leave buffer and boxes alone. After
// the commit a failed goods read only leaves a name blank, because the sale already stands.
bool TileTouch::totalsAndDisplay(Order& order, long touchedKey, bool processTouched) {
    PosEnvironment& env = c_.env;
    const int amodec = env.amountDecimals();
    const int qtydec = env.quantityDecimals();
    // C17. Totals.
    text::Decimal quantity;
    for (const OrderLine& line : order.lines) {
        if (r_.attachedOutOfQuantity && line.okind.trimmed() == kinds::attached) continue;
        // The points tile shows points in the quantity box: 2 units of 10 points count as 20, and
        // goods with negative points lower the figure.
        quantity += r_.points ? (line.tradeqty * line.pointqty).rounded(qtydec) : line.tradeqty;
    }
    text::Decimal amount;
    if (r_.lineAmounts) {
        for (const OrderLine& line : order.lines) amount += line.gamount.rounded(amodec);
    } else {
        amount = orderAmount(order, amodec);
    }
    // C18. Taxable and zero-rated amounts, tax.
    const bool byFlags = mark(r_.taxFlags) == r_.taxFlagsValue;
    text::Decimal taxable = amount, zeroRated;
    if (byFlags) {
        // The taxable sum is built line by line. A line of 100 with notaxmk 0 adds 100; if staxmk
        // is 1 and shmark 0, with quantity 2 and stax 3, then 6 comes off and 94 remain. A zmark
        // line also enters the zero-rated sum, which is taken off before the tax.
        taxable = 0;
        for (const OrderLine& line : order.lines) {
            const auto g = goodsRow("goodno", line.goodno.trimmed());
            if (!g) {
                env.msgbox(r_.taxReadFailure.isEmpty() ? QStringLiteral("S 無法建立通道,請重新進入系統") : r_.taxReadFailure);
                return false;
            }
            const db::Record& flags = *g;
            const auto flag = [&](const char* f) { return numberOf(flags, f).toLongLong(); };
            const text::Decimal lineAmt = lineAmount(line, amodec);
            if (flag("notaxmk") == 0) taxable += lineAmt;
            if (flag("staxmk") == 1 && flag("shmark") == 0) taxable -= (line.tradeqty * numberOf(flags, "stax")).rounded(amodec);
            if (flag("zmark") == 1) zeroRated += lineAmt;
        }
    }
    if (!r_.keepTaxAmounts) {
        order.header.taxamount = taxable;
        order.header.taxamount0 = zeroRated;
    }
    const text::Decimal rate = r_.headerTaxRate ? order.header.taxrate : text::Decimal(5);
    // Only the taxed invoice kind works the tax out; for other kinds the figure already in the box
    // is kept and still added to the total shown. An amount of 200 at rate 5 gives 10.
    text::Decimal tax = c_.controls.taxBox();
    const QString taxedKind = englishOn() ? QStringLiteral("Plus_tax") : QStringLiteral("三聯");
    if (c_.controls.invoiceKind().trimmed() == taxedKind)
        tax = ((byFlags ? taxable - zeroRated : amount) * rate * text::Decimal::fromScaled(1, 2)).rounded(amodec);
    const int touched = indexOfKey(order, touchedKey);
    // With no touched line the last line becomes current; an empty sale gives -1, which the null
    // `current` below stands for.
    order.current = touched >= 0 ? touched : int(order.lines.size()) - 1;
    c_.buffer.commit(order);
    // Read back from the buffer, so the boxes and displays below show the committed sale and
    // `current` points into it rather than into the caller's copy.
    const Order& sale = c_.buffer.order();
    const OrderLine* current = sale.current >= 0 ? &sale.lines[std::size_t(sale.current)] : nullptr;
    QString name;
    if (current) {
        const auto g = goodsRow("goodno", current->goodno.trimmed());
        if (g && !g->empty()) name = textOf(*g, "goodname");
    }
    c_.controls.setBox(QStringLiteral("stextbox8"), QString::number(sale.lines.size()));
    c_.controls.setBox(QStringLiteral("stextbox9"), number(quantity.rounded(qtydec), qtydec));
    c_.controls.setBox(QStringLiteral("getkey6"), number(amount, amodec));
    c_.controls.setBox(QStringLiteral("getkey7"), number(tax, amodec));
    c_.controls.setBox(QStringLiteral("stextbox3"), number(tax + amount, amodec));
    c_.controls.refreshGrid();
    if (current) {
        c_.controls.setBox(QStringLiteral("stextbox1"), QString::fromStdString(text::big5Cut(name.toStdString(), 12)));
        c_.controls.setBox(QStringLiteral("stextbox2"), QString::number(current->line_no));
        c_.controls.setBox(QStringLiteral("stextbox10"), number(current->tradeqty, qtydec));
    }
    // C19. Second screen.
    const OrderLine* touchedLine = touched >= 0 ? &sale.lines[std::size_t(touched)] : nullptr;
    if (r_.secondScreen && c_.screen && env.getNmark(QStringLiteral("6"), 208, 1) == QStringLiteral("1")) {
        QString touchedName;
        if (touchedLine) {
            const auto g = goodsRow("goodno", touchedLine->goodno.trimmed());
            if (g && !g->empty()) touchedName = textOf(*g, "goodname");
        }
        // Without a touched line a blank one is summarised, so the second screen still gets the
        // new line count and total.
        OrderLine shown = touchedLine ? *touchedLine : OrderLine();
        shown.goodname2 = touchedName;
        shown.rem = touchedLine ? touchedLine->rem : QString();
        if (touchedLine && env.getNmark(QStringLiteral("6"), 308, 1) == QStringLiteral("1")) c_.screen->appendDetail(shown, false);
        SecondScreenSummary summary = SecondScreen::summaryOf(env, shown, long(sale.lines.size()), tax + amount);
        summary.line1 = touchedName;
        c_.screen->writeSummary(summary);
    }
    // C20. Pole display, or the single-value display of the scale tile.
    const QString poleMark = mark(r_.pole);
    const QString kind = mark(r_.displayKind);
    // Compared as text: with poleFromOne "1", "2" and higher digits switch the pole on, while "0"
    // and a blank do not. The other tiles accept "1" alone.
    const bool poleOn = r_.poleFromOne ? poleMark >= QStringLiteral("1") : poleMark == QStringLiteral("1");
    // A displayKind position of 0 means the tile has no such choice, and it goes straight to the
    // pole branch.
    if (poleOn && r_.displayKind.position > 0 && kind == QStringLiteral("2")) {
        const bool total = env.getNmark(QStringLiteral("0"), 171, 1) != QStringLiteral("0");
        // The total includes tax; the other choice is the unit price of the current line, or 0 on
        // an empty sale. The decimals below follow the same choice.
        const text::Decimal value = total ? tax + amount : (current ? current->saleprice : text::Decimal());
        const std::string shown = text::alltrim(text::str(value, 14, total ? amodec : env.priceDecimals()));
        if (c_.valueDisplay) {
            for (const QByteArray& bytes : valueDisplayBytes(QString::fromStdString(shown), total))
                c_.valueDisplay->output(bytes);
        }
    } else if (c_.pole && current && poleOn &&
               (r_.displayKind.position == 0 || kind == QStringLiteral("0") || kind == QStringLiteral("1"))) {
        const auto pieces =
            tilePolePieces(env, {name, current->tradeqty, lineAmount(*current, amodec), tax + amount}, r_.poleMarks);
        // The port is tested only when there is something to send, and a failed test skips the
        // display without failing the touch, since the sale is already committed.
        if (!pieces.empty() && portTest(*c_.pole, c_.pdispport)) sendToPole(*c_.pole, c_.pdispport, pieces);
    }
    // C21. The host's change of quantity and price.
    if (mark(r_.keypad) == QStringLiteral("1") && !processTouched) c_.dialogs.shape9();
    return true;
}

}  // namespace orlex::pos
