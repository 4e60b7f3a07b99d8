#include "pos/testing/LiteStandIn.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "pos/core/LitePlans.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/Pager.h"
#include "pos/widgets/litebtn.h"

namespace orlex::pos::testing {

LiteStandIn::LiteStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs,
                         HostProcedures& procedures, const OrderingState& initial)
    : OrderingStandIn(pos, session, dialogs, procedures, initial) {}

// Replaces the base version without calling it, so the order panel and the detail table have to be
// made here as well.
void LiteStandIn::createMembers() {
    form1()->setWindowTitle(QStringLiteral("簡易點餐"));
    OrderingState& s = ordering();
    auto* outer = new QHBoxLayout(form1());
    auto* pages = new QVBoxLayout;
    outer->addLayout(pages, 3);
    pages->addWidget(page(form1(), "kindctn", s.pktotbtn, 5, [](QWidget* p, int k) {
        return new tmenubtn(p, QStringLiteral("kbtn%1").arg(k));
    }, new pointbtnt(nullptr)));
    pages->addWidget(page(form1(), "goodctn", s.pgtotbtn, 5, [this](QWidget* p, int k) {
        return new tgmenubtn(*this, p, QStringLiteral("gbtn%1").arg(k));
    }, new pointbtnt(nullptr)));
    pages->addWidget(page(form1(), "menuctn", s.pmtotbtn, 5, [this](QWidget* p, int k) {
        return new tamenubtn(*this, p, QStringLiteral("mbtn%1").arg(k));
    }, new tapointbtn(nullptr)));
    pages->addStretch();
    outer->addWidget(orderPanel(), 2);
    createDetailTable();
    // Connected after each goods button's own touch, so it sees the line the touch added.
    for (int n = 1; n <= s.pgtotbtn; ++n) {
        if (PanelSlot* goods = slotAt(*this, QStringLiteral("goodctn"), QStringLiteral("gbtn"), n))
            connect(goods->surface, &ClickSurface::clicked, this, [this] { showTastesOfCurrentLine(); });
    }

    LitePlans plans(pos(), catalog());
    // The plan fills kinds and tastes; the goods page gets no content at this point.
    const MenuPlan plan = plans.firstPages(s);
    applyPage(*this, QStringLiteral("kindctn"), QStringLiteral("kbtn"), s.pktotbtn, plan.kinds);
    applyPage(*this, QStringLiteral("menuctn"), QStringLiteral("mbtn"), s.pmtotbtn, plan.menus);
    refreshPanels(*this);
    firstFillOk_ = plan.ok;
}

void LiteStandIn::showTastesOfCurrentLine() {
    OrderingState& s = ordering();
    const Order& order = orderBuffer().order();
    // With no current line, or an index past the end (2 in an order of two lines), the codes
    // become empty and markTastes() gets an empty string, so no earlier line's codes are carried
    // over.
    const bool onLine = order.current >= 0 && order.current < int(order.lines.size());
    s.lcGnow_omemo = onLine ? order.lines[std::size_t(order.current)].omemo : QString();
    markTastes(*this, s.pmtotbtn, s.lcGnow_omemo);
}

}  // namespace orlex::pos::testing
