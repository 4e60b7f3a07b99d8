#include "pos/testing/OrderingStandIn.h"

#include <QVBoxLayout>

#include "pos/widgets/Pager.h"
#include "pos/widgets/gmenubtn.h"
#include "pos/widgets/kmenubtn.h"
#include "pos/widgets/mmenubtn.h"

namespace orlex::pos::testing {

OrderingStandIn::OrderingStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs,
                                 HostProcedures& procedures, const OrderingState& initial)
    : StandInFormSet(QStringLiteral("tsorder"), pos, session, dialogs, procedures), state_(initial) {}

void OrderingStandIn::createMembers() {
    form1()->setWindowTitle(QStringLiteral("點餐"));
    auto* layout = new QVBoxLayout(form1());
    layout->addWidget(page(form1(), "menuctn", state_.pmtotbtn, 5, [](QWidget* p, int k) {
        return new mmenubtn(p, QStringLiteral("mbtn%1").arg(k));
    }, new pointbtn(nullptr)));
    layout->addWidget(page(form1(), "kindctn", state_.pktotbtn, 5, [](QWidget* p, int k) {
        return new kmenubtn(p, QStringLiteral("kbtn%1").arg(k));
    }, new pointbtn(nullptr)));
    layout->addWidget(page(form1(), "goodctn", state_.pgtotbtn, 5, [this](QWidget* p, int k) {
        return new gmenubtn(*this, p, QStringLiteral("gbtn%1").arg(k));
    }, new pointbtn(nullptr)));
    layout->addStretch();
    PanelPlans plans(pos(), catalog());
    const MenuPlan plan = plans.firstMenuPage(state_);
    applyOrderingPlan(*this, plan, true);
    firstFillOk_ = plan.ok;
}

}  // namespace orlex::pos::testing
