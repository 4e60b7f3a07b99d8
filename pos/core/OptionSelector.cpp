/*
 * Applies one touch of an option button: touch() checks the slot number and hands over to the
 * handler of the mode, which changes that mode's memo, marks the slots from the memo and then
 * reads the catalog to rebuild the summary text and the added price. The memo in OptionResults is
 * the lasting state; slot marks, summaries and boxes are derived from it. Seasoning and set-meal
 * touches pass through choiceRules before their own toggle, because the rules may refuse the touch
 * or drop other items first. A failed catalog read shows a message and ends the touch with false.
 */
#include "pos/core/OptionSelector.h"

#include "platform/text/Big5.h"
#include "pos/core/ButtonStyle.h"
#include "pos/core/CatalogQueries.h"
#include "pos/core/OptionKeys.h"

namespace orlex::pos {
namespace {

long serialOf(const db::Record& row, const char* field) { return long(numberOf(row, field).toLongLong()); }

// The name is cut to 60 by the Big5 rule, which bounds what one item adds to the summary.
QString summaryName(const db::Record& row, const char* field) {
    return QString::fromStdString(text::big5Cut(textOf(row, field).toStdString(), 60));
}

// Summaries are built by putting a comma before each name, so ",A,B" becomes "A,B" here. An empty
// summary passes through unchanged.
QString withoutLeadingComma(const QString& summary) { return summary.size() > 1 ? summary.mid(1) : summary; }

// For display: the sums are built from the Decimal itself, so the rounding here never reaches a
// price.
QString wholeNumber(const text::Decimal& d) { return QString::fromStdString(d.rounded(0).toString(0)); }

// The items of every group of the goods: the group rows as they come, each group's items
// in line_no order; nullopt when a read failed.
std::optional<std::vector<db::Record>> listedItems(CatalogSource& source, const CatalogQuery& groups, bool setMeal) {
    const auto groupRows = source.rows(groups, ServerLink::kAllRows);
    // A goods without groups gives an empty list, which is a valid result; nullopt is kept for
    // failed reads so that the caller can tell the two apart.
    if (!groupRows) return std::nullopt;
    std::vector<db::Record> items;
    for (const db::Record& group : *groupRows) {
        const QString gtstno = textOf(group, "gtstno");
        const auto rows = source.rows(setMeal ? queries::setMealItems(gtstno) : queries::seasoningItems(gtstno),
                                      ServerLink::kAllRows);
        if (!rows) return std::nullopt;
        // The row is taken by value because the group key is added to it. The key joins the group
        // number with the item's pkno, the same pair from which the handlers build a slot's key,
        // so listed items can be looked up in the memo.
        for (db::Record row : *rows) {
            row.set("group_key", db::Value::character(optionKey(gtstno, serialOf(row, "pkno")).toStdString()));
            items.push_back(std::move(row));
        }
    }
    return items;
}

// Padded to 30 before the memo is searched with it; the handlers use this form both for memoHolds
// and for elementQuantity.
QString keyOf(const db::Record& item) { return QString::fromStdString(text::big5Pad(item.get("group_key").text(), 30)); }

}  // namespace

// Returns false so that a handler can show the message and leave in one statement.
bool OptionSelector::failed() {
    env_.msgbox(QStringLiteral("S 無法建立通道,請重新進入系統"));
    return false;
}

bool OptionSelector::touch(OptionMode mode, const OptionDialogState& state, std::vector<OptionSlot>& slots,
                           int touched, OptionResults& results, OptionBoxes& boxes) {
    // The handlers index the slots with this number without a check of their own, so the range has
    // to be settled here.
    if (touched < 0 || touched >= int(slots.size())) return false;
    switch (mode) {
    case OptionMode::Size: return size(state, slots, touched, results, boxes);
    case OptionMode::Seasoning: return seasoning(state, slots, touched, results, boxes);
    case OptionMode::SetMeal: return setMeal(state, slots, touched, results, boxes);
    }
    return false;
}

bool OptionSelector::size(const OptionDialogState& state, std::vector<OptionSlot>& slots, int touched,
                          OptionResults& results, OptionBoxes& boxes) {
    // A reference into the caller's slots, so own.selected still tells the state before the touch
    // until the loop below rewrites it.
    OptionSlot& own = slots[std::size_t(touched)];
    if (!own.selected) {
        // Assignment instead of appending is what keeps one size at most: with 7 chosen, a touch
        // of 12 replaces the memo, and the loop below then marks 12 and clears 7.
        results.lcSmemo = serialText(own.ppkno);
    } else {
        results.lcSmemo.clear();
        results.lnSizeprice = 0;
        boxes.stextbox3 = text::Decimal();
    }
    const bool chosen = !results.lcSmemo.trimmed().isEmpty();
    // The chosen flag is tested first because an empty memo converts to 0, which would otherwise
    // match a slot whose ppkno is 0.
    for (OptionSlot& slot : slots) slot.selected = chosen && slot.ppkno == results.lcSmemo.trimmed().toLong();
    const auto rows = source_.rows(queries::sizes(state.ptsmenuno, state.ptskno, state.ptsgno), ServerLink::kAllRows);
    if (!rows) return failed();
    QString summary;
    for (const db::Record& row : *rows) {
        if (!chosen || !results.lcSmemo.contains(serialText(serialOf(row, "pkno")))) continue;
        summary += QLatin1Char(',') + summaryName(row, "sizename");
        results.lnSizeprice = numberOf(row, "listprice");
        boxes.stextbox3 = results.lnSizeprice;
    }
    // After a size was dropped no row has matched, so the summary and its box become empty here
    // without a separate branch.
    results.lcSmemon = withoutLeadingComma(summary);
    boxes.stextbox1 = results.lcSmemon;
    return true;
}

bool OptionSelector::choiceRules(const db::Record& item, std::vector<OptionSlot>& slots, const QString& gtstno,
                                 const QString& ownKey, QString& memo, bool setMeal) {
    // oneflag takes precedence: when it is above 0 the item's maxflag is not looked at.
    const long oneflag = serialOf(item, "oneflag");
    const long maxflag = serialOf(item, "maxflag");
    if (oneflag > 0) {
        // Single choice: the other chosen items of the page shown leave the memo.
        for (OptionSlot& slot : slots) {
            const QString key = optionKey(gtstno, slot.ppkno);
            // The touched item is left alone, because the caller toggles it afterwards. Touching
            // the one chosen item again therefore leaves the group with none.
            if (key == ownKey || !memoHolds(memo, key)) continue;
            slot.selected = false;
            if (setMeal) slot.quantity = 0;
            // Set-meal elements carry a quantity field behind the key, seasoning elements are the
            // bare key; each needs its own removal so that no quantity stays behind in the memo.
            memo = setMeal ? withoutElement(memo, key) : withoutKey(memo, key);
        }
        return true;
    }
    // The limit is tested before the toggle, whether the touch would choose or drop.
    return maxflag <= 0 || !limitReached(slots, gtstno, memo, ownKey, maxflag);
}

bool OptionSelector::limitReached(const std::vector<OptionSlot>& slots, const QString& gtstno, const QString& memo,
                                  const QString& ownKey, long maxflag) {
    long chosen = 0;
    for (const OptionSlot& slot : slots) {
        const QString key = optionKey(gtstno, slot.ppkno);
        // The touched item is not counted. With maxflag 2 and one other item chosen the count is 1
        // and the touch passes; with two others it is 2 and the touch is refused.
        if (key != ownKey && memoHolds(memo, key)) ++chosen;
    }
    if (chosen < maxflag) return false;
    env_.msgbox(QStringLiteral("S 最多只能選") + QString::number(maxflag) + QStringLiteral("項"));
    return true;
}

bool OptionSelector::seasoning(const OptionDialogState& state, std::vector<OptionSlot>& slots, int touched,
                               OptionResults& results, OptionBoxes& boxes) {
    const QString gtstno = state.ptsgsno;
    OptionSlot& own = slots[std::size_t(touched)];
    const QString ownKey = optionKey(gtstno, own.ppkno);
    // Read first because the item's own row carries oneflag and maxflag, which decide whether the
    // touch is allowed.
    const auto item = source_.row(queries::seasoningItem(gtstno, own.ppkno));
    if (!item) return failed();
    QString& memo = results.lcOmemo;
    // A touch refused by the limit leaves here before the memo or a slot has been changed.
    if (!choiceRules(*item, slots, gtstno, ownKey, memo, false)) return false;
    if (!own.selected) {
        if (!memo.contains(ownKey)) memo += QLatin1Char(',') + ownKey;
    } else {
        memo = withoutKey(memo, ownKey);
    }
    // Marks are taken afresh from the memo, which covers both the toggle and the items a single
    // choice has removed.
    for (OptionSlot& slot : slots) slot.selected = memoHolds(memo, optionKey(gtstno, slot.ppkno));
    // The items of all the goods' groups are listed, not just those of the touched group, since
    // the memo also holds choices made in other groups and the summary has to name them.
    const auto items = listedItems(
        source_, queries::seasoningGroups(state.podatatype, state.ptsmenuno, state.ptskno, state.ptsgno), false);
    if (!items) return failed();
    QString summary;
    text::Decimal added;
    for (const db::Record& row : *items) {
        if (!memoHolds(memo, keyOf(row))) continue;
        const text::Decimal price = numberOf(row, "addprice");
        summary += QLatin1Char(',') + summaryName(row, "tstname");
        // Free items appear by name alone: a choice A at 0 and a choice B at 10 give "A,B(+10)"
        // and an added price of 10.
        if (!price.isZero()) summary += QStringLiteral("(+") + wholeNumber(price) + QStringLiteral(")");
        added = added + price;
    }
    results.lcOmemon = withoutLeadingComma(summary);
    results.lnOaddprice = added;
    boxes.stextbox2 = results.lcOmemon;
    boxes.stextbox4 = added;
    return true;
}

bool OptionSelector::setMeal(const OptionDialogState& state, std::vector<OptionSlot>& slots, int touched,
                             OptionResults& results, OptionBoxes& boxes) {
    const QString gtstno = state.ptsgsno;
    OptionSlot& own = slots[std::size_t(touched)];
    const QString ownKey = optionKey(gtstno, own.ppkno);
    const auto item = source_.row(queries::setMealItem(gtstno, own.ppkno));
    if (!item) return failed();
    const long qtyflag = serialOf(*item, "qtyflag");
    QString& memo = results.lcPmemo;
    // Runs before own.selected is changed below, and a refusal keeps the quantity dialog from
    // opening.
    if (!choiceRules(*item, slots, gtstno, ownKey, memo, true)) return false;
    if (!own.selected) {
        own.selected = true;
        // The dialog's answer is taken unchanged, 0 included.
        const text::Decimal quantity = qtyflag == 1 && askQuantity_ ? askQuantity_(own.quantity) : text::Decimal(1);
        // A key already in the memo gets its quantity replaced, so the item does not appear twice.
        if (!memo.contains(ownKey)) memo += QLatin1Char(',') + ownKey + quantityField(quantity);
        else memo = withQuantity(memo, ownKey, quantity);
    } else {
        own.selected = false;
        own.quantity = 0;
        if (memo.contains(ownKey)) memo = withoutElement(memo, ownKey);
    }
    for (OptionSlot& slot : slots) {
        const QString key = optionKey(gtstno, slot.ppkno);
        slot.selected = memoHolds(memo, key);
        // The quantity is read back from the memo, so a slot shows the number that the price below
        // is computed with.
        if (slot.selected) slot.quantity = elementQuantity(memo, key);
    }
    const auto header = source_.row(queries::setMealHeader(gtstno));
    if (!header) return failed();
    // The current group's addmark governs every listed item.
    const bool byQuantity = !numberOf(*header, "addmark").isZero();
    const auto items = listedItems(source_, queries::setMealGroups(state.ptsmenuno, state.ptskno, state.ptsgno), true);
    if (!items) return failed();
    QString summary;
    text::Decimal added;
    for (const db::Record& row : *items) {
        const QString key = keyOf(row);
        if (!memoHolds(memo, key)) continue;
        const text::Decimal price = numberOf(row, "addprice");
        summary += QLatin1Char(',') + summaryName(row, "pkgoodname");
        if (!byQuantity) {
            if (!price.isZero()) summary += QStringLiteral("(+") + wholeNumber(price) + QStringLiteral(")");
            added = added + price;
        } else {
            // Price 15 with quantity 3 shows "(+45)" and adds 45. The text is rounded to a whole
            // number while the sum is rounded to the amount decimals, item by item.
            const text::Decimal product = price * elementQuantity(memo, key);
            if (!price.isZero()) summary += QStringLiteral("(+") + wholeNumber(product) + QStringLiteral(")");
            added = added + product.rounded(env_.amountDecimals());
        }
    }
    results.lcPmemon = withoutLeadingComma(summary);
    results.lnPaddprice = added;
    boxes.stextbox1 = results.lcPmemon;
    boxes.stextbox3 = added;
    const auto again = source_.row(queries::setMealHeader(gtstno));
    if (!again) return failed();
    const text::Decimal fixed = numberOf(*again, "taddpri");
    // A taddpri above zero replaces the sum of the items: 30 from the items and a taddpri of 50
    // give 50. The summary text keeps the prices of the single items.
    if (fixed > text::Decimal()) {
        results.lnPaddprice = fixed;
        boxes.stextbox3 = fixed;
    }
    return true;
}

}  // namespace orlex::pos
