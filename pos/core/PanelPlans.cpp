/*
 * Turns touches on the menu, kind, goods and option panels into plans: the rows to show, their
 * styles, captions and prices, and whether a pager is needed. A first page is counted, its page
 * total and page number are stored in the state passed in, and then its rows are read; a page turn
 * relies on those stored numbers and does not count again. The choices shown on option pages come
 * from the memos in OptionResults. When a catalog read fails, the user gets a message and the plan
 * comes back with ok false.
 */
#include "pos/core/PanelPlans.h"

#include "platform/text/Big5.h"

#include "pos/core/CatalogQueries.h"
#include "pos/core/OptionKeys.h"
#include "pos/core/PagingRule.h"
#include "pos/core/ServerProcedures.h"

namespace orlex::pos {
namespace {

long serialOf(const db::Record& row, const char* field) { return long(numberOf(row, field).toLongLong()); }

// Rows of page 1 after a count: N - 1 when the rows need more pages, else N.
long firstPageLimit(long pages, int slots) {
    // With 11 slots, 10 rows make one page and the limit of 11 still covers them all; 11 rows make
    // two pages, so 10 are read and the last slot stays free.
    if (slots < 2) return 0;
    return pages > 1 ? slots - 1 : slots;
}

}  // namespace

// Hands back the plan as far as it was built, so the cleared marks set before the failure still
// reach the caller.
MenuPlan PanelPlans::failedPlan(MenuPlan& plan) {
    plan.ok = failed();
    return plan;
}

bool PanelPlans::failed() {
    env_.msgbox(QStringLiteral("S 無法建立通道,請重新進入系統"));
    return false;
}

// The price of the goods master comes first, and the list price of the panel row steps in when
// that is zero. nullopt stands for a failed read, not for a missing price. This costs one more
// read per goods shown.
std::optional<text::Decimal> PanelPlans::goodsPrice(const db::Record& goodsRow) {
    const auto master = source_.row(queries::goodsMaster(textOf(goodsRow, "goodno")));
    if (!master) return std::nullopt;
    const text::Decimal price = numberOf(*master, "listprice");
    return price.isZero() ? numberOf(goodsRow, "listprice") : price;
}

// Stops at the first price that cannot be read; the slots filled up to then remain in the page.
bool PanelPlans::fillGoods(const std::vector<db::Record>& rows, const db::Record& kindRow, PagePlan& page) {
    for (const db::Record& row : rows) {
        const auto price = goodsPrice(row);
        if (!price) return failed();
        page.slots.push_back({row, slotStyle(env_, SlotKind::Goods, row, kindRow), true, *price, false, {},
                              textOf(row, "goodname2")});
    }
    return true;
}

// Counts before reading, because the row limit depends on the number of pages.
MenuPlan PanelPlans::firstMenuPage(OrderingState& state) {
    MenuPlan plan;
    plan.menus.cleared = true;
    const auto count = source_.count(queries::menus());
    if (!count) return {failed(), plan.menus, {}, {}};
    state.ptsmpage = pageCount(*count, state.pmtotbtn);
    state.ptsmpagen = 1;
    const auto rows = source_.rows(queries::menus(), firstPageLimit(state.ptsmpage, state.pmtotbtn));
    if (!rows) return {failed(), plan.menus, {}, {}};
    plan.menus.ppmode = 1;
    plan.menus.showPager = state.ptsmpage > 1;
    for (const db::Record& row : *rows) {
        plan.menus.slots.push_back({row, slotStyle(env_, SlotKind::Menu, row), true, {}, false, {}, textOf(row, "tsmname")});
    }
    return plan;
}

// Rebuilds two panels in one go: the kinds of the touched menu, then the goods of the kind that is
// current afterwards. The order matters, since the goods queries use the ptskno chosen from the
// kind rows.
MenuPlan PanelPlans::menuTouch(OrderingState& state, const QString& tsmno) {
    MenuPlan plan;
    state.ptsmenuno = tsmno;
    plan.kinds.cleared = plan.goods.cleared = true;
    const auto kindCount = source_.count(queries::kinds(tsmno));
    if (!kindCount) return failedPlan(plan);
    state.ptskpage = pageCount(*kindCount, state.pktotbtn);
    state.ptskpagen = 1;
    const auto kindRows = source_.rows(queries::kinds(tsmno), firstPageLimit(state.ptskpage, state.pktotbtn));
    if (!kindRows) return failedPlan(plan);
    // The first kind listed becomes the current one, as if it had been touched.
    if (!kindRows->empty()) state.ptskno = serialOf(kindRows->front(), "pkno");
    if (state.ptskpage > 1) {
        plan.kinds.showPager = true;
        // The mode numbers are those pageTurn takes: 1 for menus, 2 for kinds, 3 for goods.
        plan.kinds.ppmode = 2;
    }
    for (const db::Record& row : *kindRows) {
        plan.kinds.slots.push_back({row, slotStyle(env_, SlotKind::Kind, row), true, {}, false, {}, textOf(row, "mkdname")});
    }
    const auto goodsCount = source_.count(queries::goodsRows(tsmno, state.ptskno));
    if (!goodsCount) return failedPlan(plan);
    state.ptsgpage = pageCount(*goodsCount, state.pgtotbtn);
    state.ptsgpagen = 1;
    // The kind's row is needed besides the goods rows because the style of a goods slot is made
    // from both.
    const auto kindRow = source_.row(queries::kind(tsmno, state.ptskno));
    if (!kindRow) return failedPlan(plan);
    const auto goodsRows = source_.rows(queries::goodsRows(tsmno, state.ptskno),
                                        firstPageLimit(state.ptsgpage, state.pgtotbtn));
    if (!goodsRows) return failedPlan(plan);
    if (!goodsRows->empty()) state.ptsgno = serialOf(goodsRows->front(), "pkno");
    if (state.ptsgpage > 1) {
        plan.goods.showPager = true;
        plan.goods.ppmode = 3;
    }
    plan.ok = fillGoods(*goodsRows, *kindRow, plan.goods);
    return plan;
}

// Rebuilds the goods panel alone; the menu and kind pages of the plan are not marked as cleared
// and get no slots.
MenuPlan PanelPlans::kindTouch(OrderingState& state, const QString& tsmno, long pkno) {
    MenuPlan plan;
    state.ptsmenuno = tsmno;
    state.ptskno = pkno;
    plan.goods.cleared = true;
    const auto kindRow = source_.row(queries::kind(tsmno, pkno));
    if (!kindRow) return failedPlan(plan);
    const auto goodsCount = source_.count(queries::goodsRows(tsmno, pkno));
    if (!goodsCount) return failedPlan(plan);
    state.ptsgpage = pageCount(*goodsCount, state.pgtotbtn);
    // Page 1 is shown, so it is the current page the goods pager turns from.
    state.ptsgpagen = 1;
    const auto goodsRows = source_.rows(queries::goodsRows(tsmno, pkno), firstPageLimit(state.ptsgpage, state.pgtotbtn));
    if (!goodsRows) return failedPlan(plan);
    if (!goodsRows->empty()) state.ptsgno = serialOf(goodsRows->front(), "pkno");
    if (state.ptsgpage > 1) {
        plan.goods.showPager = true;
        plan.goods.ppmode = 3;
    }
    plan.ok = fillGoods(*goodsRows, *kindRow, plan.goods);
    return plan;
}

MenuPlan PanelPlans::pageTurn(OrderingState& state, int ppmode, bool next) {
    MenuPlan plan;
    // Another mode gives an untouched plan, with no read and no change of state.
    if (ppmode < 1 || ppmode > 3) return plan;
    PagePlan& page = ppmode == 1 ? plan.menus : ppmode == 2 ? plan.kinds : plan.goods;
    page.cleared = true;
    const int slots = ppmode == 1 ? state.pmtotbtn : ppmode == 2 ? state.pktotbtn : state.pgtotbtn;
    // A reference, so the turn below is stored in the state and the next touch continues from
    // there; the page total is merely read.
    long& current = ppmode == 1 ? state.ptsmpagen : ppmode == 2 ? state.ptskpagen : state.ptsgpagen;
    const long pages = ppmode == 1 ? state.ptsmpage : ppmode == 2 ? state.ptskpage : state.ptsgpage;
    const QString menu = state.ptsmenuno;
    db::Record kindRow;
    if (ppmode == 3) {
        // Fetched before the page number moves, so a failure here leaves the panel on its present
        // page.
        const auto found = source_.row(queries::kind(menu, state.ptskno));
        if (!found) return failedPlan(plan);
        kindRow = *found;
    }
    // At either end the number stays, and the same page is read and shown again.
    current = next ? pageAfterNext(current, pages) : pageAfterBack(current);
    // Back never shows less than page 1.
    const long shown = next ? current : std::max(current, 1L);
    const CatalogQuery query = ppmode == 1 ? queries::menus()
                               : ppmode == 2 ? queries::kinds(menu)
                                             : queries::goodsRows(menu, state.ptskno);
    // Reads from the first row through the page shown and cuts the earlier pages off in memory:
    // for page 3 of 11 slots 30 rows are asked for and the first 20 dropped.
    const auto first = source_.rows(query, rowsThroughPage(shown, slots));
    if (!first) return failedPlan(plan);
    const std::vector<db::Record> rows = cutPage(*first, slots, shown);
    // Does not look at the page count: a page that has rows shows the pager.
    page.showPager = !rows.empty();
    if (ppmode == 3) {
        plan.ok = fillGoods(rows, kindRow, page);
        return plan;
    }
    for (const db::Record& row : rows) {
        const SlotKind kind = ppmode == 1 ? SlotKind::Menu : SlotKind::Kind;
        page.slots.push_back({row, slotStyle(env_, kind, row), true, {}, false, {},
                              textOf(row, ppmode == 1 ? "tsmname" : "mkdname")});
    }
    return plan;
}

// ---- option pages

void PanelPlans::fillItems(const std::vector<db::Record>& rows, bool setMeal, const QString& gtstno,
                           const OptionResults& results, PagePlan& page) {
    // Reading the marks from the memo is what makes earlier choices show again when the user
    // returns to a page or a group.
    const QString& memo = setMeal ? results.lcPmemo : results.lcOmemo;
    for (const db::Record& row : rows) {
        SlotFill fill{row, optionItemStyle(env_, row), true, numberOf(row, "addprice"), false, {},
                      textOf(row, setMeal ? "pkgoodname" : "tstname")};
        // Built from group number and pkno just as OptionSelector builds its keys; both places
        // have to stay alike or chosen items would show as free.
        const QString key = optionKey(gtstno, serialOf(row, "pkno"));
        fill.selected = memoHolds(memo, key);
        // Quantities exist in the set-meal memo alone, so seasoning slots keep the default.
        if (fill.selected && setMeal) fill.quantity = elementQuantity(memo, key);
        page.slots.push_back(std::move(fill));
    }
}

// The caption has three sources: a set-meal group carries its name in its own row, while a
// seasoning group's name is looked up by a server procedure or by a header query, as the server
// flag says. The header query is the one path that can return false.
bool PanelPlans::fillGroups(const std::vector<db::Record>& rows, bool setMeal, bool server, PagePlan& page) {
    for (const db::Record& row : rows) {
        SlotFill fill{row, {}, false, {}, false, {}, {}};
        if (setMeal) {
            fill.caption = textOf(row, "pkname");
        } else if (server) {
            ServerProcedures procedures(env_);
            fill.caption = QString::fromStdString(
                procedures.getsqlname(db::Value::memo(text::big5Pad(row.get("gtstno").text(), 20)), "ts_tstst", "gtstno",
                                      "gtstno, gtstname", "gtstname").text()).trimmed();
        } else {
            const auto header = source_.row(queries::seasoningHeader(textOf(row, "gtstno")));
            if (!header) return failed();
            fill.caption = textOf(*header, "gtstname");
        }
        page.slots.push_back(std::move(fill));
    }
    return true;
}

OptionPagePlan PanelPlans::firstGroups(OptionDialogState& state, bool setMeal) {
    OptionPagePlan plan;
    plan.page.cleared = true;
    const CatalogQuery query =
        setMeal ? queries::setMealGroups(state.ptsmenuno, state.ptskno, state.ptsgno)
                : queries::seasoningGroups(state.podatatype, state.ptsmenuno, state.ptskno, state.ptsgno);
    const int slots = setMeal ? state.pmtotbtnp : state.pmtotbtno;
    // A reference to the counter of the mode, so the count below is stored for optionPageTurn.
    long& pages = setMeal ? state.ptsmpagep : state.ptsmpageo;
    const auto count = source_.count(query);
    if (!count) return {failed(), plan.page};
    pages = pageCount(*count, slots);
    (setMeal ? state.ptsmpagepn : state.ptsmpageon) = 1;
    const auto rows = source_.rows(query, firstPageLimit(pages, slots));
    if (!rows) return {failed(), plan.page};
    // Set even for a single page, unlike in groupTouch; the pager flag alone tells whether there
    // is more.
    plan.page.ppmode = 2;
    plan.page.showPager = pages > 1;
    plan.ok = fillGroups(*rows, setMeal, state.psqlquery, plan.page);
    return plan;
}

// Sizes have no pager: nothing is counted, all slots may be filled, and rows beyond pmtotbtns are
// not read.
OptionPagePlan PanelPlans::sizePage(const OptionDialogState& state, const OptionResults& results) {
    OptionPagePlan plan;
    plan.page.cleared = true;
    const auto rows = source_.rows(queries::sizes(state.ptsmenuno, state.ptskno, state.ptsgno),
                                   state.pmtotbtns < 1 ? 0 : state.pmtotbtns);
    if (!rows) return {failed(), plan.page};
    for (const db::Record& row : *rows) {
        SlotFill fill{row, optionItemStyle(env_, row), true, numberOf(row, "listprice"), false, {},
                      textOf(row, "sizename")};
        // The test for an empty memo comes first because empty text converts to 0 and could match
        // a pkno of 0.
        fill.selected = !results.lcSmemo.trimmed().isEmpty() &&
                        results.lcSmemo.trimmed().toLong() == serialOf(row, "pkno");
        plan.page.slots.push_back(std::move(fill));
    }
    return plan;
}

OptionPagePlan PanelPlans::groupTouch(OptionDialogState& state, bool setMeal, const QString& gtstno,
                                      const OptionResults& results) {
    OptionPagePlan plan;
    // Remembered because the item pager and OptionSelector both take the current group from here,
    // not from an argument.
    state.ptsgsno = gtstno;
    plan.page.cleared = plan.page.resetStyle = true;
    const int slots = setMeal ? state.pmtotbtnpi : state.pmtotbtnoi;
    const auto count = source_.count(setMeal ? queries::setMealItems(gtstno, true) : queries::seasoningItems(gtstno, true));
    if (!count) return {failed(), plan.page};
    long& pages = setMeal ? state.ptsmpagepi : state.ptsmpageoi;
    pages = pageCount(*count, slots);
    // Page 1 is shown, so it is the current page the item pager turns from.
    (setMeal ? state.ptsmpagepin : state.ptsmpageoin) = 1;
    const auto rows = source_.rows(setMeal ? queries::setMealItems(gtstno) : queries::seasoningItems(gtstno),
                                   firstPageLimit(pages, slots));
    if (!rows) return {failed(), plan.page};
    // The first item of the group is noted as current; an empty group leaves the former value.
    if (!rows->empty()) state.ptsgxno = serialOf(rows->front(), "pkno");
    if (pages > 1) {
        plan.page.showPager = true;
        plan.page.ppmode = 3;
    }
    fillItems(*rows, setMeal, gtstno, results, plan.page);
    return plan;
}

// Turns the group pages for mode 2 and the item pages for mode 3; another mode returns an
// untouched plan. The item query depends on ptsgsno, so a group has to be touched before its items
// can be paged.
OptionPagePlan PanelPlans::optionPageTurn(OptionDialogState& state, bool setMeal, int ppmode, bool next,
                                          const OptionResults& results) {
    OptionPagePlan plan;
    if (ppmode != 2 && ppmode != 3) return plan;
    const bool groups = ppmode == 2;
    plan.page.cleared = true;
    // The one turn that leaves the styles alone is going back through the groups.
    plan.page.resetStyle = !groups || next;
    const int slots = groups ? (setMeal ? state.pmtotbtnp : state.pmtotbtno) : (setMeal ? state.pmtotbtnpi : state.pmtotbtnoi);
    long& current = groups ? (setMeal ? state.ptsmpagepn : state.ptsmpageon) : (setMeal ? state.ptsmpagepin : state.ptsmpageoin);
    const long pages = groups ? (setMeal ? state.ptsmpagep : state.ptsmpageo) : (setMeal ? state.ptsmpagepi : state.ptsmpageoi);
    current = next ? pageAfterNext(current, pages) : pageAfterBack(current);
    const long shown = next ? current : std::max(current, 1L);
    CatalogQuery query;
    if (groups) {
        query = setMeal ? queries::setMealGroups(state.ptsmenuno, state.ptskno, state.ptsgno)
                        : queries::seasoningGroups(state.podatatype, state.ptsmenuno, state.ptskno, state.ptsgno);
    } else {
        query = setMeal ? queries::setMealItems(state.ptsgsno) : queries::seasoningItems(state.ptsgsno);
    }
    const auto first = source_.rows(query, rowsThroughPage(shown, slots));
    if (!first) return {failed(), plan.page};
    const std::vector<db::Record> rows = cutPage(*first, slots, shown);
    plan.page.showPager = !rows.empty();
    // Group captions may need further reads and so can fail; items are filled from the rows at
    // hand and the memo.
    if (groups) plan.ok = fillGroups(rows, setMeal, state.psqlquery, plan.page);
    else fillItems(rows, setMeal, state.ptsgsno, results, plan.page);
    return plan;
}

}  // namespace orlex::pos
