// Every fill and page turn of the menu, kind, goods and option pages as a plan: which
// pages are cleared, which rows go into slots 1, 2 ... with their style, price and
// tick, whether the pager shows and with which ppmode, and the counters moved on the
// host's state. A failed read shows "S 無法建立通道,請重新進入系統" and gives a plan
// with ok false that still holds what was done before it (a cleared page stays
// cleared, a moved counter moved).
#pragma once

#include <vector>

#include "platform/db/Record.h"
#include "pos/core/ButtonStyle.h"
#include "pos/core/CatalogSource.h"
#include "pos/core/PanelState.h"
#include "pos/core/PosEnvironment.h"

namespace orlex::pos {

struct SlotFill {
    db::Record row;
    SlotStyle style;
    bool styled = true;       // false: the slot keeps its look (group slots)
    text::Decimal price;      // goods: the goods price; items: the add price
    bool selected = false;    // option items: ticked from the memo
    text::Decimal quantity;   // set-meal items: the quantity of the memo
    QString caption;
};

struct PagePlan {
    bool cleared = false;       // every slot hidden and reset, the pager hidden
    bool resetStyle = false;    // clearing also gives the slots the default look
    std::vector<SlotFill> slots;
    bool showPager = false;
    int ppmode = 0;             // set on the pager when > 0
};

struct MenuPlan {
    bool ok = true;
    PagePlan menus, kinds, goods;
};

struct OptionPagePlan {
    bool ok = true;
    PagePlan page;
};

class PanelPlans {
public:
    PanelPlans(PosEnvironment& env, CatalogSource& source) : env_(env), source_(source) {}

    // The host's first menu page: page 1, ptsmpage and ptsmpagen 1, ppmode 1.
    MenuPlan firstMenuPage(OrderingState& state);
    MenuPlan menuTouch(OrderingState& state, const QString& tsmno);
    MenuPlan kindTouch(OrderingState& state, const QString& tsmno, long pkno);
    // ppmode 1 menus, 2 kinds, 3 goods; any other value turns nothing.
    MenuPlan pageTurn(OrderingState& state, int ppmode, bool next);

    // A dialog's first group page, seasonings or set meals (ppmode 2 on the group
    // pager, its page count, current page 1).
    OptionPagePlan firstGroups(OptionDialogState& state, bool setMeal);
    // The sizes of the dialog's goods row, as the size-and-seasoning dialog shows them.
    OptionPagePlan sizePage(const OptionDialogState& state, const OptionResults& results);
    // A touch on a group button: the group's first item page.
    OptionPagePlan groupTouch(OptionDialogState& state, bool setMeal, const QString& gtstno,
                              const OptionResults& results);
    // The option pagers: ppmode 2 the group page, 3 the item page.
    OptionPagePlan optionPageTurn(OptionDialogState& state, bool setMeal, int ppmode, bool next,
                                  const OptionResults& results);

    // The goods price: the goods master's listprice unless missing or 0, else the row's.
    std::optional<text::Decimal> goodsPrice(const db::Record& goodsRow);

private:
    // Shows the failure and gives false / the plan marked failed.
    bool failed();
    MenuPlan failedPlan(MenuPlan& plan);
    bool fillGoods(const std::vector<db::Record>& rows, const db::Record& kindRow, PagePlan& page);
    void fillItems(const std::vector<db::Record>& rows, bool setMeal, const QString& gtstno,
                   const OptionResults& results, PagePlan& page);
    bool fillGroups(const std::vector<db::Record>& rows, bool setMeal, bool server, PagePlan& page);
    PosEnvironment& env_;
    CatalogSource& source_;
};

}  // namespace orlex::pos
