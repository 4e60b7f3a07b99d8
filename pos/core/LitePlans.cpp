/*
 * Plans button pages by counting a query's rows, deriving the page count and turning the rows of
 * one page into slots. Page counters and the current menu live in the ordering state, so a page
 * turn relies on the first fill or menu touch that set them. A failed read shows a message and
 * returns the plan with ok false.
 */
#include "pos/core/LitePlans.h"

#include "platform/text/Big5.h"
#include "pos/core/PagingRule.h"

namespace orlex::pos {
namespace {

CatalogQuery liteMenus() { return {"tsmenu", {{"showmk", db::Value::numeric(1), 0}}, {}, "tsmno"}; }
// Items of equal names in their key order, so every item shows on exactly one page.
CatalogQuery liteGoods(const QString& tsmno) { return {"tsmenui", {menuKey("tsmno", tsmno)}, "goodname", "goodname, pkno"}; }
CatalogQuery tastes() { return {"taste", {}, {}, "tasteno"}; }

// With several pages one slot stays free for the pager: 12 slots show 12 rows on a single page,
// but 11 on the first of several. Fewer than two slots give 0.
long firstPageLimit(long pages, int slots) {
    if (slots < 2) return 0;
    return pages > 1 ? slots - 1 : slots;
}

}  // namespace

// The fixed width keeps a short code from matching the start of a longer one. LiteOrdering builds
// its list elements with the same function, so both sides must keep this format.
QString tasteCode(const QString& tasteno) { return QString::fromStdString(text::big5Pad(tasteno.toStdString(), 10)); }

bool tasteChosen(const QString& list, const QString& tasteno) {
    return !list.trimmed().isEmpty() && list.contains(tasteCode(tasteno));
}

bool LitePlans::failed() {
    env_.msgbox(QStringLiteral("S 無法建立通道,請重新進入系統"));
    return false;
}

// Appends to the page's slots without emptying them. Mode 1 sets a menu caption only, mode 2 a
// goods name and price, and any other value is treated as tastes.
void LitePlans::fill(PagePlan& page, const std::vector<db::Record>& rows, int ppmode, const OrderingState& state) const {
    for (const db::Record& row : rows) {
        SlotFill f{row, {}, false, {}, false, {}, {}};
        if (ppmode == 1) {
            f.caption = textOf(row, "tsmname");
        } else if (ppmode == 2) {
            f.caption = textOf(row, "goodname");
            f.price = numberOf(row, "saleprice");
        } else {
            f.caption = textOf(row, "taname");
            f.price = numberOf(row, "taprice");
            // Ticks come from the list toggleTaste last stored in the state.
            f.selected = tasteChosen(state.lcGnow_omemo, textOf(row, "tasteno"));
        }
        page.slots.push_back(std::move(f));
    }
}

MenuPlan LitePlans::firstPages(OrderingState& state) {
    MenuPlan plan;
    plan.kinds.cleared = plan.menus.cleared = true;
    // The same steps run for menus and then tastes; the references below choose which counters and
    // which page they write to.
    for (const bool menus : {true, false}) {
        const CatalogQuery query = menus ? liteMenus() : tastes();
        const int slots = menus ? state.pktotbtn : state.pmtotbtn;
        long& pages = menus ? state.ptskpage : state.ptsmpage;
        long& current = menus ? state.ptskpagen : state.ptsmpagen;
        PagePlan& page = menus ? plan.kinds : plan.menus;
        const auto count = source_.count(query);
        // The comma expression shows the message, sets ok to false and returns the plan. A failure
        // on the taste pass leaves the menu page already filled in it.
        if (!count) return plan.ok = failed(), plan;
        pages = pageCount(*count, slots);
        current = 1;
        const auto rows = source_.rows(query, firstPageLimit(pages, slots));
        if (!rows) return plan.ok = failed(), plan;
        // Only the menu page carries a mode for pageTurn, as the taste page is turned by
        // tastePageTurn.
        if (menus) page.ppmode = 1;
        page.showPager = pages > 1;
        fill(page, *rows, menus ? 1 : 3, state);
    }
    return plan;
}

MenuPlan LitePlans::menuTouch(OrderingState& state, const QString& tsmno) {
    MenuPlan plan;
    // Kept in the state because pageTurn queries the goods of this menu again.
    state.ptsmenuno = tsmno;
    plan.goods.cleared = true;
    const int slots = state.pgtotbtn;
    const auto count = source_.count(liteGoods(tsmno));
    if (!count) return plan.ok = failed(), plan;
    state.ptsgpage = pageCount(*count, slots);
    // Page 1 is shown, so it is the page the goods pager turns from.
    state.ptsgpagen = 1;
    const auto rows = source_.rows(liteGoods(tsmno), firstPageLimit(state.ptsgpage, slots));
    if (!rows) return plan.ok = failed(), plan;
    // The first item becomes the current one; a menu without items leaves ptsgno as it was.
    if (!rows->empty()) state.ptsgno = long(numberOf(rows->front(), "pkno").toLongLong());
    if (state.ptsgpage > 1) {
        plan.goods.showPager = true;
        plan.goods.ppmode = 2;
    }
    fill(plan.goods, *rows, 2, state);
    return plan;
}

// A mode other than 1 or 2 returns an untouched plan, with no page cleared and no counter moved.
MenuPlan LitePlans::pageTurn(OrderingState& state, int ppmode, bool next) {
    MenuPlan plan;
    if (ppmode != 1 && ppmode != 2) return plan;
    PagePlan& page = ppmode == 1 ? plan.kinds : plan.goods;
    page.cleared = true;
    const int slots = ppmode == 1 ? state.pktotbtn : state.pgtotbtn;
    long& current = ppmode == 1 ? state.ptskpagen : state.ptsgpagen;
    const long pages = ppmode == 1 ? state.ptskpage : state.ptsgpage;
    current = next ? pageAfterNext(current, pages) : pageAfterBack(current);
    // Turning back may take the counter below 1. The page shown is then page 1, while the counter
    // keeps its value.
    const long shown = next ? current : std::max(current, 1L);
    // Reads from the first row through the wanted page; cutPage then keeps that page's rows only.
    const auto first = source_.rows(ppmode == 1 ? liteMenus() : liteGoods(state.ptsmenuno), rowsThroughPage(shown, slots));
    if (!first) return plan.ok = failed(), plan;
    const std::vector<db::Record> rows = cutPage(*first, slots, shown);
    // Unlike a first fill, a turned page shows its pager whenever it has rows.
    page.showPager = !rows.empty();
    fill(page, rows, ppmode, state);
    return plan;
}

// Turns the taste page by the same steps as pageTurn, using the taste counters and filling with
// mode 3.
MenuPlan LitePlans::tastePageTurn(OrderingState& state, bool next) {
    MenuPlan plan;
    plan.menus.cleared = true;
    const int slots = state.pmtotbtn;
    state.ptsmpagen = next ? pageAfterNext(state.ptsmpagen, state.ptsmpage) : pageAfterBack(state.ptsmpagen);
    const long shown = next ? state.ptsmpagen : std::max(state.ptsmpagen, 1L);
    const auto first = source_.rows(tastes(), rowsThroughPage(shown, slots));
    if (!first) return plan.ok = failed(), plan;
    const std::vector<db::Record> rows = cutPage(*first, slots, shown);
    plan.menus.showPager = !rows.empty();
    fill(plan.menus, rows, 3, state);
    return plan;
}

}  // namespace orlex::pos
