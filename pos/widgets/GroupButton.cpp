/*
 * Holds a group's key from the filled row and, on touch, has PanelPlans work out the item page for
 * that key, which applyOptionPlan then puts on the dialog. The set-meal flag, fixed at
 * construction, picks which of the two item pages is planned and filled.
 */
#include "pos/widgets/GroupButton.h"

#include "pos/widgets/PanelHost.h"

namespace orlex::pos {

GroupButton::GroupButton(QWidget* parent, const QString& name, bool setMeal) : PanelSlot(parent, name), setMeal_(setMeal) {}

void GroupButton::clearSlot(const SlotStyle& cleared, bool resetStyle) {
    PanelSlot::clearSlot(cleared, resetStyle);
    ptsmenuno.clear();
    ptskno = 0;
}

void GroupButton::fillSlot(const SlotFill& fill) {
    ptsgsno = textOf(fill.row, "gtstno");
    pprice = 0;
    PanelSlot::fillSlot(fill);
}

bool GroupButton::touch() {
    OptionDialogHost* host = hostOf<OptionDialogHost>(this);
    // Outside an option dialog host a touch changes nothing and reports false.
    if (!host) return false;
    PanelPlans plans(host->pos(), host->catalog());
    const OptionPagePlan plan = plans.groupTouch(host->options(), setMeal_, ptsgsno, host->results());
    const OptionDialogState& s = host->options();
    if (setMeal_) applyOptionPlan(*host, QStringLiteral("menuctnpi"), QStringLiteral("gbtnpi"), s.pmtotbtnpi, plan.page);
    else applyOptionPlan(*host, QStringLiteral("menuctnoi"), QStringLiteral("gbtnoi"), s.pmtotbtnoi, plan.page);
    Refresh();
    return plan.ok;
}

}  // namespace orlex::pos
