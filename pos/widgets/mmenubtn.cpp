// The menu button: a touch fills the kind and goods pages by the host's plans.
#include "pos/widgets/mmenubtn.h"

#include "pos/widgets/PanelHost.h"

namespace orlex::pos {

mmenubtn::mmenubtn(QWidget* parent, const QString& name) : PanelSlot(parent, name) {}

void mmenubtn::clearSlot(const SlotStyle& cleared, bool resetStyle) {
    PanelSlot::clearSlot(cleared, resetStyle);
    ptsmenuno.clear();
}

void mmenubtn::fillSlot(const SlotFill& fill) {
    ptsmenuno = textOf(fill.row, "tsmno");
    PanelSlot::fillSlot(fill);
}

bool mmenubtn::touch() {
    OrderingHost* host = hostOf<OrderingHost>(this);
    if (!host) return false;
    PanelPlans plans(host->pos(), host->catalog());
    const MenuPlan plan = plans.menuTouch(host->ordering(), ptsmenuno);
    applyOrderingPlan(*host, plan, false);
    return plan.ok;
}

}  // namespace orlex::pos
