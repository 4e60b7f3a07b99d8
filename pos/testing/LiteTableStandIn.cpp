/*
 * Shows an area's tables as a grid of buttons and carries out the clearing of chosen tables. The
 * buttons and the mode buttons work on the shared TableHostState; carryOut() reads the mode and
 * the table list from it, writes through a TableStore, resets both and draws the area anew. A
 * timer repaints the buttons between such actions.
 */
#include "pos/testing/LiteTableStandIn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/slabel.h"
#include "pos/core/TableStore.h"
#include "pos/testing/StandInFormSet.h"
#include "pos/testing/TableModeButtons.h"

namespace orlex::pos::testing {

LiteTableStandIn::LiteTableStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs,
                                   const TableHostState& initial, int tables)
    : stdforms(standInEnvironment(pos, session), QStringLiteral("tstablek")),
      pos_(pos),
      session_(session),
      dialogs_(dialogs),
      state_(initial),
      count_(tables) {
    // The repaint runs every 30 seconds. The timer is started at the end of createMembers(),
    // because its handler uses tablectn_, which is null until then.
    timer1_.setInterval(30000);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        for (kvtablebtn* b : tablectn_->findChildren<kvtablebtn*>(Qt::FindDirectChildrenOnly)) b->refresh(*this);
    });
}

void LiteTableStandIn::createMembers() {
    form1()->setWindowTitle(QStringLiteral("桌位"));
    auto* outer = new QHBoxLayout(form1());
    tablectn_ = new QWidget(form1());
    tablectn_->setObjectName(QStringLiteral("tablectn"));
    tablectn_->setMinimumSize(560, 330);
    outer->addWidget(tablectn_, 1);
    auto* side = new QVBoxLayout;
    stextbox1_ = new framework::stextbox(*this, form1(), QStringLiteral("stextbox1"));
    side->addWidget(stextbox1_);
    const TableMode modes[] = {{0, "點餐"}, {1, "清桌"}, {3, "換桌"}};
    addModeButtons<kvtablebtn>(*this, form1(), side, modes);
    auto* run = new QPushButton(QStringLiteral("執行"), form1());
    run->setObjectName(QStringLiteral("carryout"));
    run->setFocusPolicy(Qt::NoFocus);
    connect(run, &QPushButton::clicked, this, [this] { carryOut(); });
    side->addWidget(run);
    side->addStretch(1);
    outer->addLayout(side);
    drawArea();
    timer1_.start();
}

void LiteTableStandIn::drawArea() {
    // Deleted at once rather than later, so no old button shares a name with the new ones made
    // below.
    for (kvtablebtn* b : tablectn_->findChildren<kvtablebtn*>(Qt::FindDirectChildrenOnly)) delete b;
    const QString area = state_.pnowareano.trimmed();
    for (int n = 1; n <= count_; ++n) {
        auto* b = new kvtablebtn(*this, tablectn_, QStringLiteral("Tablebtn%1").arg(n));
        b->ppkno = n;
        b->pnowtableno = area + QString::number(n);
        b->tbname->setText(b->pnowtableno);
        // Four tables to a row: n = 6 lands in the second column of the second row, at x 150 and y
        // 115. The default 12 tables just fit the container's minimum of 560 by 330.
        b->setGeometry(10 + (n - 1) % 4 * 140, 10 + (n - 1) / 4 * 105, 130, 95);
        b->tbintime->clear();
        b->tbinpno->clear();
        b->tbnowcond->clear();
        b->show();
        b->refresh(*this);
    }
}

void LiteTableStandIn::carryOut() {
    TableStore store(session_, pos_.server, state_.psqlquery, true);
    if (state_.pcmdtype == 1) {
        // Empty parts are dropped, so "3,,5," clears tables 3 and 5 and an empty list clears none.
        for (const QString& k : state_.ppklist.split(QLatin1Char(','), Qt::SkipEmptyParts))
            store.setAreaTable(state_.pnowareano, k.toLong(), {}, 0, 0);
    }
    state_.pcmdtype = 0;
    state_.ppklist.clear();
    drawArea();
    // Starting a running timer begins its interval again, so the next repaint comes a full 30
    // seconds after this redraw.
    timer1_.start();
}

}  // namespace orlex::pos::testing
