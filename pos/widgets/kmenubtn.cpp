// The kind button: a touch fills the goods page by the host's plans.
#include "pos/widgets/kmenubtn.h"

#include "pos/widgets/PanelHost.h"

namespace orlex::pos {

// The button starts with an empty ptsmenuno and a ptskno of 0 until the first fillSlot.
kmenubtn::kmenubtn(QWidget* parent, const QString& name) : PanelSlot(parent, name) {}

void kmenubtn::clearSlot(const SlotStyle& cleared, bool resetStyle) {
    PanelSlot::clearSlot(cleared, resetStyle);
    ptsmenuno.clear();
    ptskno = 0;
}

void kmenubtn::fillSlot(const SlotFill& fill) {
    ptsmenuno = textOf(fill.row, "tsmno");
    ptskno = long(numberOf(fill.row, "pkno").toLongLong());
    PanelSlot::fillSlot(fill);
}

bool kmenubtn::touch() {
    OrderingHost* host = hostOf<OrderingHost>(this);
    if (!host) return false;
    PanelPlans plans(host->pos(), host->catalog());
    // The menu and kind numbers come from the last fillSlot; after clearSlot the plan is asked for
    // with an empty number and 0.
    const MenuPlan plan = plans.kindTouch(host->ordering(), ptsmenuno, ptskno);
    // The plan is applied whether or not it is ok; a failed one shows only in the return value.
    applyOrderingPlan(*host, plan, false);
    return plan.ok;
}

}  // namespace orlex::pos
