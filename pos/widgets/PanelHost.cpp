/*
 * Carries the planners' results onto the widgets. Slots and pagers are found by name in the form
 * set, and a missing one is skipped, so a form may hold fewer than the plan counts. applyPage does
 * the basic work of clearing, filling and setting the pager; the option and ordering variants
 * build on it and add item modes or refreshes. The last functions gather the host's order, devices
 * and catalogue for adding goods.
 */
#include "pos/widgets/PanelHost.h"

#include "framework/FormWindow.h"
#include "pos/widgets/GroupButton.h"
#include "pos/widgets/Pager.h"
#include "pos/widgets/PanelSlot.h"
#include "pos/widgets/gmenubtns.h"

namespace orlex::pos {

PanelHost* panelHostOf(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget()) {
        // The nearest FormWindow decides: if its form set is not a PanelHost the answer is null,
        // and outer windows are not tried.
        if (auto* form = qobject_cast<framework::FormWindow*>(w)) return dynamic_cast<PanelHost*>(&form->formSet());
    }
    return nullptr;
}

PanelSlot* slotAt(framework::stdforms& formSet, const QString& container, const QString& prefix, int n) {
    // Builds names such as "menuctn.mbtn3"; a member that is absent or is no PanelSlot gives null.
    return qobject_cast<PanelSlot*>(formSet.member(container + QLatin1Char('.') + prefix + QString::number(n)));
}

QWidget* pagerOf(framework::stdforms& formSet, const QString& container) {
    return formSet.member(container + QStringLiteral(".point1"));
}

void applyPage(PanelHost& host, const QString& container, const QString& prefix, int slots, const PagePlan& plan) {
    framework::stdforms& form = host.formSet();
    auto* pager = qobject_cast<Pager*>(pagerOf(form, container));
    if (plan.cleared) {
        if (pager) pager->hide();
        for (int k = 1; k <= slots; ++k) {
            // Each slot supplies its own default look, so one page may mix kinds of slot.
            if (PanelSlot* slot = slotAt(form, container, prefix, k)) slot->clearSlot(slot->defaultStyle(host.pos()), true);
        }
    }
    // At most N - 1 rows of a paged page, and never more than the page's slots.
    for (std::size_t i = 0; i < plan.slots.size() && int(i) < slots; ++i) {
        // Plan rows count from 0 and slot names from 1. With 12 slots and 3 rows on a cleared
        // page, slots 1 to 3 are filled and 4 to 12 stay hidden.
        if (PanelSlot* slot = slotAt(form, container, prefix, int(i) + 1)) slot->fillSlot(plan.slots[i]);
    }
    if (pager) {
        // A plan with ppmode 0 leaves the pager's mode unchanged.
        if (plan.ppmode > 0) pager->ppmode = plan.ppmode;
        pager->setVisible(plan.showPager);
    }
}

void applyOptionPlan(OptionDialogHost& host, const QString& container, const QString& prefix, int slots,
                     const PagePlan& plan) {
    framework::stdforms& form = host.formSet();
    if (plan.cleared && !plan.resetStyle) {
        // Clearing without the default look: the back button of a group page.
        if (QWidget* pager = pagerOf(form, container)) pager->hide();
        for (int k = 1; k <= slots; ++k) {
            if (PanelSlot* slot = slotAt(form, container, prefix, k)) slot->clearSlot({}, false);
        }
        PagePlan rest = plan;
        // The slots were just cleared with their style kept; if cleared stayed true, applyPage
        // would clear them again and reset them to the default look.
        rest.cleared = false;
        applyPage(host, container, prefix, slots, rest);
    } else {
        applyPage(host, container, prefix, slots, plan);
    }
    // Only the two item pages get a mode, 1 for seasoning and 2 for set meals; -1 keeps the loop
    // below from running on group pages.
    const int mode = container.compare(QStringLiteral("menuctnoi"), Qt::CaseInsensitive) == 0   ? 1
                     : container.compare(QStringLiteral("menuctnpi"), Qt::CaseInsensitive) == 0 ? 2
                                                                                                 : -1;
    for (std::size_t i = 0; mode > 0 && i < plan.slots.size() && int(i) < slots; ++i) {
        if (auto* item = qobject_cast<gmenubtns*>(slotAt(form, container, prefix, int(i) + 1))) {
            // Set before Refresh, so the item refreshes with its mode already in place.
            item->pmode = mode;
            item->Refresh();
        }
    }
}

namespace {

// Applies a touch's plan to the ordering host's pages and refreshes them.
void applyMenuPlan(OrderingHost& host, const MenuPlan& plan) {
    const OrderingState& s = host.ordering();
    // For a page that is not cleared, its fills and pager setting are skipped as well.
    if (plan.menus.cleared) applyPage(host, QStringLiteral("menuctn"), QStringLiteral("mbtn"), s.pmtotbtn, plan.menus);
    if (plan.kinds.cleared) applyPage(host, QStringLiteral("kindctn"), QStringLiteral("kbtn"), s.pktotbtn, plan.kinds);
    if (plan.goods.cleared) applyPage(host, QStringLiteral("goodctn"), QStringLiteral("gbtn"), s.pgtotbtn, plan.goods);
}

}  // namespace

void applyOrderingPlan(OrderingHost& host, const MenuPlan& plan, bool wholeFormSet) {
    applyMenuPlan(host, plan);
    if (wholeFormSet) {
        refreshPanels(host.formSet());
        return;
    }
    // The narrower refresh leaves slots outside these three containers alone.
    for (const char* page : {"menuctn", "kindctn", "goodctn"}) refreshPage(host.formSet(), QString::fromLatin1(page));
}

void refreshPanels(framework::stdforms& formSet) {
    for (PanelSlot* slot : formSet.form1()->findChildren<PanelSlot*>()) slot->Refresh();
}

void refreshPage(framework::stdforms& formSet, const QString& container) {
    if (QWidget* page = formSet.member(container)) {
        for (PanelSlot* slot : page->findChildren<PanelSlot*>()) slot->Refresh();
    }
}

OrderingContext orderingContext(OrderingHost& host, CatalogSource& catalog, bool serverMode) {
    OrderingContext c{host.pos(),         catalog,          host.dialogs(),    host.dataSession(),
                      host.orderBuffer(), host.controls(),  serverMode,        host.kvmscom(),
                      host.pdispport(),   host.secondScreen()};
    c.valueDisplay = host.kvmscom2();
    // The lambda holds the host by reference, so the context must not outlive the host.
    c.readweight = [&host](const QString& setting) { return host.readweight(setting); };
    return c;
}

bool addGoods(OrderingHost& host, const GoodsTouch& touch) {
    // The server mode is taken from psqlquery at each touch, so a change of mode counts from the
    // next one.
    return GoodsAdder(orderingContext(host, host.catalog(), host.ordering().psqlquery)).add(touch);
}

}  // namespace orlex::pos
