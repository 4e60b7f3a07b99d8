// The pages of the lite ordering form set as plans: the lite menu page (menus whose
// showmk is 1), the lite goods page (the current menu's items by name) and the taste
// page (all tastes, ticked from the current line's taste code list), with their first
// fills, the menu touch and the page turns of the three pagers.
#pragma once

#include "pos/core/PanelPlans.h"

namespace orlex::pos {

// Pages of the lite form set: 1 the lite menu page, 2 the lite goods page.
class LitePlans {
public:
    LitePlans(PosEnvironment& env, CatalogSource& source) : env_(env), source_(source) {}

    // The host's first fills: page 1 of the lite menu page (ppmode 1) and of the taste
    // page, counters set, each pager shown when its page has more than one page.
    MenuPlan firstPages(OrderingState& state);
    // A lite menu touch: the menu current, its items on page 1 of the goods page.
    MenuPlan menuTouch(OrderingState& state, const QString& tsmno);
    // pointbtnt: ppmode 1 the lite menu page, 2 the lite goods page; other values turn nothing.
    MenuPlan pageTurn(OrderingState& state, int ppmode, bool next);
    // tapointbtn: the taste page.
    MenuPlan tastePageTurn(OrderingState& state, bool next);

private:
    bool failed();
    void fill(PagePlan& page, const std::vector<db::Record>& rows, int ppmode, const OrderingState& state) const;
    PosEnvironment& env_;
    CatalogSource& source_;
};

// True when the padded taste code stands in a non-blank code list.
bool tasteChosen(const QString& list, const QString& tasteno);
// A taste code as it stands in a list: the code padded with blanks, or cut, to 10.
QString tasteCode(const QString& tasteno);

}  // namespace orlex::pos
