#include "pos/testing/SalesStandIn.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "pos/widgets/thobj.h"

namespace orlex::pos::testing {

SalesStandIn::SalesStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs,
                           HostProcedures& procedures, int tiles, bool serverTiles)
    : OrderingStandIn(pos, session, dialogs, procedures, OrderingState()), tiles_(tiles), serverTiles_(serverTiles) {}

void SalesStandIn::createMembers() {
    form1()->setWindowTitle(QStringLiteral("銷售"));
    auto* outer = new QHBoxLayout(form1());
    auto* grid = new QGridLayout;
    outer->addLayout(grid, 3);
    for (int n = 1; n <= tiles_; ++n) {
        const QString name = QStringLiteral("thobj%1").arg(n);
        thobj* t = serverTiles_ ? new thobjs(*this, form1(), name) : new thobj(*this, form1(), name);
        grid->addWidget(t, (n - 1) / 3, (n - 1) % 3);
        t->Refresh();
    }
    for (int n = 1; n <= 3; ++n) {
        auto* t = new thobjmp(*this, form1(), QStringLiteral("thobjmp%1").arg(n));
        grid->addWidget(t, (tiles_ + 2) / 3 + (n - 1) / 3, (n - 1) % 3);
        t->Refresh();
    }
    outer->addWidget(orderPanel(), 2);
    createDetailTable();
    firstFillOk_ = true;
}

thobjmp* SalesStandIn::pointsTile(int n) {
    return form1()->findChild<thobjmp*>(QStringLiteral("thobjmp%1").arg(n));
}

thobj* SalesStandIn::tile(int n) { return form1()->findChild<thobj*>(QStringLiteral("thobj%1").arg(n)); }

}  // namespace orlex::pos::testing
