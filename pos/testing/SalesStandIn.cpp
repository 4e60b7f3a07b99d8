#include "pos/testing/SalesStandIn.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "pos/widgets/thobj.h"

namespace orlex::pos::testing {

SalesStandIn::SalesStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs,
                           HostProcedures& procedures, int tiles)
    : OrderingStandIn(pos, session, dialogs, procedures, OrderingState()), tiles_(tiles) {}

void SalesStandIn::createMembers() {
    form1()->setWindowTitle(QStringLiteral("銷售"));
    auto* outer = new QHBoxLayout(form1());
    auto* grid = new QGridLayout;
    outer->addLayout(grid, 3);
    for (int n = 1; n <= tiles_; ++n) {
        auto* t = new thobj(*this, form1(), QStringLiteral("thobj%1").arg(n));
        grid->addWidget(t, (n - 1) / 3, (n - 1) % 3);
        t->Refresh();
    }
    outer->addWidget(orderPanel(), 2);
    createDetailTable();
    firstFillOk_ = true;
}

thobj* SalesStandIn::tile(int n) { return form1()->findChild<thobj*>(QStringLiteral("thobj%1").arg(n)); }

}  // namespace orlex::pos::testing
