/*
 * Turns a touch on a goods or taste button into changes on a working copy of the open order. Each
 * touch does its catalogue reads and its pricing on the copy, commits it, and then has the summary
 * boxes computed from the committed order. A goods touch also feeds the customer displays, which
 * need the total returned by the summary and the quantity box it fills, so the summary must run
 * first. The taste list kept in the shared ordering state is the one the taste page ticks from.
 */
#include "pos/core/LiteOrdering.h"

#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "pos/core/ButtonStyle.h"
#include "pos/core/LitePlans.h"
#include "pos/core/PoleDisplay.h"
#include "pos/core/PromotionRules.h"
#include "pos/core/SecondScreen.h"
#include "pos/core/TileTouch.h"

namespace orlex::pos {
namespace {

QString number(const text::Decimal& n, int decimals) { return QString::fromStdString(n.toString(decimals)); }
// The width counts Big5 bytes, so a Chinese character takes two of them.
QString padded(const QString& s, int width) { return QString::fromStdString(text::big5Pad(s.toStdString(), width)); }

// Both end dates count: a period from the 1st to the 15th still holds on the 15th. An item lacking
// either date has no promotion.
bool inPeriod(const db::Record& item, const QDate& today) {
    const text::Date from = dateOf(item.get("probdate")), to = dateOf(item.get("proedate"));
    if (from.isEmpty() || to.isEmpty()) return false;
    const text::Date d = *text::Date::make(today.year(), today.month(), today.day());
    return from <= d && d <= to;
}

}  // namespace

// Gives false so that a caller can show the message and leave in one return statement.
bool LiteOrdering::failed() {
    c_.env.msgbox(QStringLiteral("S 無法建立通道,請重新進入系統"));
    return false;
}

// The word in okind that marks a set meal's item lines. It depends on the language, so lines are
// written and compared through this one method.
QString LiteOrdering::attachedWord() const { return c_.env.english() ? c_.env._xAttachname : kinds::attached; }

bool LiteOrdering::addGoods(const LiteGoodsTouch& touch) {
    PosEnvironment& env = c_.env;
    // A button without a name is ignored silently, before the order is copied or a dialog opened.
    if (touch.pgoodname.trimmed().isEmpty()) return false;
    const QString attached = attachedWord();
    Order order = c_.buffer.order();
    // 2. Quantity: 1, or the quantity dialog's for a picture button under mark2 392.
    text::Decimal quantity = 1;
    if (env.getNmark(QStringLiteral("2"), 392, 1) == QStringLiteral("1") && touch.pimgmk) {
        text::Decimal asked;
        c_.dialogs.qtyadd(113, 447, 1, asked);
        // Leaving here drops the working copy, so neither a line key nor a bundle number is used
        // up.
        if (asked.sign() <= 0) {
            c_.controls.refreshGrid();
            c_.controls.focusGrid(1);
            return false;
        }
        quantity = asked;
    }
    // 3. The menu's name and the menu item.
    const QString menuNo = padded(touch.ptsmenuno, 10);
    const auto menu = c_.catalog.row({"tsmenu", {menuKey("tsmno", touch.ptsmenuno)}, {}, {}});
    // A null result is a failed read and ends the touch. An empty record is a successful read that
    // found no menu, and only leaves the menu name blank below.
    if (!menu) return failed();
    const auto item = c_.catalog.row({"tsmenui", {menuKey("tsmno", touch.ptsmenuno), serialKey("pkno", touch.ptsgno)}, {}, {}});
    if (!item) return failed();
    const QString menuName = menu->empty() ? QString() : textOf(*menu, "tsmname");
    text::Decimal price = numberOf(*item, "saleprice");
    // 4. Weighing (local items sold by weight).
    bool weighFailed = false;
    // The scale is read only outside server mode, with mark 172 at 1, mark 173 at 0 and the item's
    // weightmk at 1.
    if (!c_.serverMode && env.getNmark(QStringLiteral("0"), 172, 1) == QStringLiteral("1") &&
        env.getNmark(QStringLiteral("0"), 173, 1) == QStringLiteral("0") && numberOf(*item, "weightmk").toLongLong() == 1) {
        const text::Decimal weight = readScale(c_);
        // A weight of zero or less does not return at once: the touch runs on without adding
        // lines, so that the order is still committed and the boxes are reset.
        weighFailed = weight.sign() <= 0;
        // The weight replaces a quantity entered in the dialog.
        if (!weighFailed) quantity = weight;
    }
    // 5. Member pricing (server mode).
    const QString memberMode = env.getNmark(QStringLiteral("2"), 353, 1);
    if (c_.serverMode && memberMode != QStringLiteral("0")) {
        const auto customer = c_.catalog.row({"ctm", {menuKey("ctmno", order.header.ctmno)}, {}, {}});
        if (!customer) return failed();
        const text::Decimal rate = customer->empty() ? text::Decimal() : numberOf(*customer, "discrate");
        // Mode 1 treats the customer's discrate as the percentage to pay: 120 at a rate of 90
        // becomes 108. A rate of zero, or no customer record, keeps the menu price.
        if (memberMode == QStringLiteral("1") && !rate.isZero())
            price = (price * rate * text::Decimal::fromScaled(1, 2)).rounded(env.priceDecimals());
        const text::Decimal member = numberOf(*item, "mebprice");
        // Mode 2 takes the item's own member price, with zero meaning that none is set.
        if (memberMode == QStringLiteral("2") && !member.isZero()) price = member;
    }
    // 7. Set-meal item lines.
    std::vector<OrderLine> parts;
    // Goods type 2 is a set meal. Its item lines are only prepared here, since their bundle number
    // is not known until all reads have succeeded.
    if (numberOf(*item, "goodtype").toLongLong() == 2) {
        const auto rows = c_.catalog.rows({"tststg", {menuKey("tsmno", touch.ptsmenuno), serialKey("pkno", touch.ptsgno)}, {}, {}}, -1);
        if (!rows) return failed();
        for (const db::Record& row : *rows) {
            OrderLine part;
            // The leading dash is more than decoration: the taste touch's quantity rule in summary
            // recognises item lines by it.
            part.goodname2 = QStringLiteral("-") + textOf(row, "goodname").trimmed();
            part.listprice = numberOf(row, "saleprice");
            part.okind = attached;
            // Item lines follow the meal's quantity, so two meals give each item line a quantity
            // of 2.
            part.tradeqty = quantity;
            part.mkdname = menuName;
            parts.push_back(part);
        }
    }
    // 8. The line key and bundle number, taken even when the weighing failed.
    const long key = order.takeLineKey();
    const long bundle = order.takeBundle();
    // The shared bundle number ties the item lines to their main line; toggleTaste later finds the
    // meal's lines by it.
    for (OrderLine& part : parts) {
        part.bpkno = bundle;
        part.tsmno = menuNo;
        part.tsgno = touch.ptsgno;
    }
    // 9. - 14. The main line, its item lines after it, keys for every line without one.
    long lineNo = order.highestLineNo();
    // Keys of the lines this touch adds or numbers, used below to choose what the second screen
    // receives.
    std::vector<long> detailKeys;
    // After a failed weighing the prepared item lines are dropped together with the main line.
    if (weighFailed) {
        env.msgbox(QStringLiteral("S 讀取重量為0,請重試!"));
    } else {
        OrderLine main;
        main.goodname2 = touch.pgoodname.trimmed();
        main.tradeqty = quantity;
        // saleprice2 keeps the price before taste surcharges. toggleTaste rebuilds saleprice from
        // it, so both must start out equal.
        main.saleprice = main.saleprice2 = price;
        main.pkno = key;
        main.cost = numberOf(*item, "cost");
        main.bpkno = bundle;
        main.line_no = ++lineNo;
        main.tsmno = menuNo;
        main.tsgno = touch.ptsgno;
        main.notdis = int(numberOf(*item, "nodismk").toLongLong());
        main.mkdname = menuName;
        main.goodno = c_.serverMode ? textOf(*item, "goodno") : QString();
        // Set last, so a running promotion replaces the member price too: a member price of 108
        // with a proprice of 99 sells at 99.
        if (inPeriod(*item, env.ui.clock->now().date())) main.saleprice = main.saleprice2 = numberOf(*item, "proprice");
        order.append(main);
        detailKeys.push_back(key);
        for (OrderLine& part : parts) {
            part.line_no = ++lineNo;
            order.lines.push_back(part);
        }
    }
    // A key of 0 means none was given yet. The loop covers the whole order, so an older line
    // without a key gets one as well and is also sent to the second screen.
    for (OrderLine& line : order.lines) {
        if (line.pkno != 0) continue;
        line.pkno = order.takeLineKey();
        detailKeys.push_back(line.pkno);
    }
    // 17. The last line current; the order committed whole.
    order.current = int(order.lines.size()) - 1;
    c_.buffer.commit(order);
    // Read back after the commit, so that the screens and boxes show the order as it is stored.
    const Order& sale = c_.buffer.order();

    const bool screenOn = c_.screen && env.host.getmark(199, 1) == QStringLiteral("1") &&
                          env.host.getmark(200, 1) == QStringLiteral("0");
    if (screenOn) {
        for (const OrderLine& line : sale.lines) {
            // Walking the order rather than the keys sends the lines in the order's own sequence.
            if (std::find(detailKeys.begin(), detailKeys.end(), line.pkno) != detailKeys.end()) c_.screen->appendDetail(line, false);
        }
    }
    // 15. - 16. Boxes of the touched item and the summary.
    c_.controls.setBox(QStringLiteral("stextbox1"), weighFailed ? QString() : touch.pgoodname.trimmed());
    c_.controls.setBox(QStringLiteral("stextbox10"),
                       weighFailed ? QStringLiteral("0") : number(quantity, env.quantityDecimals()));
    // Must come before display, which takes this total and reads the quantity box filled here.
    const text::Decimal total = summary(sale, true);
    display(sale, total);
    // 18. The grid and its next row.
    c_.controls.refreshGrid();
    c_.controls.focusGrid(1);
    c_.controls.focusGrid(2);
    c_.controls.activateNextRow();
    // False tells the caller that no goods line was added, although the order was committed.
    return !weighFailed;
}

bool LiteOrdering::toggleTaste(const LiteTasteTouch& touch) {
    Order order = c_.buffer.order();
    // Points into the working copy. It stays valid because no line is added or removed below.
    OrderLine* line = order.currentLine();
    // 1. - 3. The current line's list with the code added or removed.
    QString list = line ? line->omemo : QString();
    const QString code = tasteCode(touch.ptasteno);
    const QString element = QStringLiteral(",") + code;
    // A code already in the list is not added twice, while deselecting removes every occurrence.
    // Codes are padded to 10, so removing A1 does not touch A10.
    if (touch.selected && !list.contains(code)) list += element;
    if (!touch.selected) list.remove(element);
    // Stored before the line is checked and before the catalogue is read, so the taste page has
    // the new list even when the order stays unchanged.
    state_.lcGnow_omemo = list;
    if (!line) return true;
    // 5. Names and surcharges of the chosen tastes, in tasteno order.
    const auto tastes = c_.catalog.rows({"taste", {}, {}, "tasteno"}, -1);
    if (!tastes) return failed();
    // Adds up the taprice of the tastes found in a code list. Walking the taste table instead of
    // the list gives the names in table order, whatever order they were touched in.
    const auto surchargeOf = [&](const QString& codes, QString* names) {
        text::Decimal sum;
        for (const db::Record& taste : *tastes) {
            if (!tasteChosen(codes, textOf(taste, "tasteno"))) continue;
            if (names) *names += QStringLiteral(",") + textOf(taste, "taname").trimmed();
            sum += numberOf(taste, "taprice");
        }
        return sum;
    };
    QString names;
    line->oaddpri = surchargeOf(list, &names);
    // Each name was added with a comma in front; this drops the first one.
    line->rem = names.mid(1);
    line->omemo = list;
    // 7. The price of the line, or of the set meal's main line: its own tastes and its
    // item lines' together.
    const QString attached = attachedWord();
    const long bundle = line->bpkno;
    int main = -1;
    for (std::size_t i = 0; i < order.lines.size() && main < 0; ++i) {
        // The first line of the same bundle that is not an item line is the meal's main line.
        if (order.lines[i].bpkno == bundle && order.lines[i].okind.trimmed() != attached) main = int(i);
    }
    // A current line that is no item line is its own main line. This overrides the search, which
    // for bundle 0 could have stopped at another line without a bundle.
    if (line->okind.trimmed() != attached) main = order.current;
    if (main >= 0) {
        OrderLine& m = order.lines[std::size_t(main)];
        text::Decimal items;
        for (const OrderLine& l : order.lines) {
            // Lines outside a meal share bundle 0, so without this test their surcharges would be
            // added together.
            if (bundle != 0 && l.bpkno == bundle && l.okind.trimmed() == attached) items += l.oaddpri;
        }
        // Recomputed from the main line's codes each time, so repeated touches do not pile up.
        // With saleprice2 100, own tastes 10, item tastes 5 and paddpri 0, the price becomes 115.
        m.oaddpri = surchargeOf(m.omemo, nullptr) + items;
        m.saleprice = m.saleprice2 + m.oaddpri + m.paddpri;
    }
    // The cursor moves from an item line to its main line, the one whose price changed; with no
    // main line it goes to the last line.
    order.current = main >= 0 ? main : int(order.lines.size()) - 1;
    c_.buffer.commit(order);
    // 8. - 9. Summary, grid cursor and focus.
    summary(c_.buffer.order(), false);
    c_.controls.refreshGrid();
    c_.controls.focusGrid(1);
    c_.controls.focusGrid(2);
    return true;
}

// Discount and service lines count towards the amount but not the quantity. The two rules differ
// in how they leave out item lines, by okind or by the dash in the name, and in how they round the
// quantity.
text::Decimal LiteOrdering::summary(const Order& order, bool goodsRule) {
    PosEnvironment& env = c_.env;
    const int amodec = env.amountDecimals(), qtydec = env.quantityDecimals();
    const bool english = env.english();
    const QString discount = english ? env._xDiscountname : kinds::discount;
    const QString service = english ? env._xService : kinds::serviceCharge;
    const QString attached = attachedWord();
    text::Decimal amount, discounts, quantity;
    for (const OrderLine& line : order.lines) {
        const text::Decimal a = lineAmount(line, amodec);
        amount += a;
        const QString kind = line.okind.trimmed(), name = line.goodname2.trimmed();
        if (kind == discount) discounts += a;
        if (kind == discount || name == service) continue;
        if (goodsRule && kind != attached) quantity += line.tradeqty.rounded(qtydec);
        if (!goodsRule && !name.startsWith(QLatin1Char('-'))) quantity += line.tradeqty.rounded(0);
    }
    // For other invoice kinds the tax already in the box is kept and added to the total.
    text::Decimal tax = c_.controls.taxBox();
    // Only this invoice kind recomputes the tax, with taxrate as a percentage: 200 at 5 gives 10
    // and a total of 210.
    if (c_.controls.invoiceKind().trimmed() == (english ? QStringLiteral("Plus_tax") : QStringLiteral("三聯")))
        tax = (amount * order.header.taxrate * text::Decimal::fromScaled(1, 2)).rounded(amodec);
    c_.controls.setBox(QStringLiteral("getkey6"), number(amount, amodec));
    c_.controls.setBox(QStringLiteral("stextbox4"), number(discounts, amodec));
    c_.controls.setBox(QStringLiteral("stextbox5"), number(quantity.rounded(qtydec), qtydec));
    c_.controls.setBox(QStringLiteral("stextbox3"), number(tax + amount, amodec));
    return tax + amount;
}

std::vector<QByteArray> LiteOrdering::poleTexts(const PosEnvironment& env, const QString& model, const OrderLine& line,
                                                const text::Decimal& total) {
    using text::fullWidth;
    const int amodec = env.amountDecimals();
    // Padding comes before conversion because big5Pad takes UTF-8 text but measures Big5 bytes.
    const auto bytes = [](const std::string& utf8, int width) {
        return QByteArray::fromStdString(text::toBig5(text::big5Pad(text::alltrim(utf8), width)));
    };
    const std::string amount = text::str(lineAmount(line, amodec), 7, amodec);
    if (model == QStringLiteral("0")) {
        const std::string t = text::alltrim(text::str(total, 7, amodec));
        // Right-aligns the total in 12 characters, so 210 gets nine blanks. At full width that is
        // 24 bytes, which with the 6 bytes of the label fills the 30.
        const std::string right = std::string(std::size_t(std::max(12 - int(t.size()), 0)), ' ') + t;
        return {bytes(fullWidth(line.goodname2.trimmed().toStdString()), 30),
                bytes(fullWidth("X" + text::str(line.tradeqty, 5, env.quantityDecimals()) + "  " + amount), 30),
                bytes("小計：" + fullWidth(right), 30)};
    }
    if (model == QStringLiteral("1")) {
        // Pushes the figure to the right edge of 20 columns: PRICE: and 210 get 11 blanks between
        // them. The lower bound of 0 keeps a long text from turning into a huge unsigned count;
        // such a text goes out uncut.
        const auto aligned = [](const std::string& head, const std::string& tail) {
            return head + std::string(std::size_t(std::max(20 - int(head.size() + tail.size()), 0)), ' ') + tail;
        };
        return {QByteArray::fromStdString(aligned("PRICE:", text::alltrim(amount))),
                QByteArray::fromStdString(aligned("TOTAL:", text::alltrim(text::str(total, 14, amodec))))};
    }
    // An empty result makes display send nothing.
    return {};
}

void LiteOrdering::display(const Order& order, const text::Decimal& total) {
    PosEnvironment& env = c_.env;
    const OrderLine* last = order.lines.empty() ? nullptr : &order.lines.back();
    // Pole display.
    if (last && env.host.getmark(300, 1) == QStringLiteral("1")) {
        const QString model = env.host.getmark(387, 1);
        if (model == QStringLiteral("2")) {
            // Any value of mark 171 but 0 shows the order total; 0 shows the last line's price.
            const bool showTotal = env.getNmark(QStringLiteral("0"), 171, 1) != QStringLiteral("0");
            const std::string value = showTotal ? text::alltrim(text::str(total, 14, env.amountDecimals()))
                                                : text::alltrim(text::str(last->saleprice, 14, env.priceDecimals()));
            if (c_.valueDisplay) {
                for (const QByteArray& b : valueDisplayBytes(QString::fromStdString(value), showTotal)) c_.valueDisplay->output(b);
            }
        } else {
            const auto texts = poleTexts(env, model, *last, total);
            // The port is tested only when there is text to send and a pole device is present.
            if (!texts.empty() && c_.pole && portTest(*c_.pole, c_.pdispport)) sendToPole(*c_.pole, c_.pdispport, texts);
        }
    }
    // Second-screen summary.
    if (last && c_.screen && env.host.getmark(199, 1) == QStringLiteral("1") && env.host.getmark(200, 1) == QStringLiteral("0")) {
        c_.screen->writeSummary(SecondScreen::summaryOf(env, *last, c_.controls.box(QStringLiteral("stextbox5")).toLong(), total));
    }
}

}  // namespace orlex::pos
