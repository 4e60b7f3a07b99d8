/*
 * Turns pages for the panel forms: a click on back or next reaches the virtual turn(), which finds
 * the host through the parent chain, asks a planner for the new page and applies the plan to the
 * host's slots. The pager's ppmode tells most planners which page is meant, and applyPage sets it
 * when a page is filled. Applying a plan can also hide or show the pager itself.
 */
#include "pos/widgets/Pager.h"

#include <QHBoxLayout>
#include <QIcon>

#include "framework/scmdbtn.h"
#include "pos/core/LitePlans.h"
#include "pos/widgets/PanelHost.h"

namespace orlex::pos {

Pager::Pager(QWidget* parent, int borderWidth) : QFrame(parent) {
    setObjectName(QStringLiteral("point1"));
    setFrameShape(borderWidth > 0 ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(borderWidth);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    backbtn = new framework::scmdbtn(this, QStringLiteral("backbtn"), QStringLiteral("上頁"));
    nextbtn = new framework::scmdbtn(this, QStringLiteral("nextbtn"), QStringLiteral("下頁"));
    for (framework::scmdbtn* b : {backbtn, nextbtn}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        layout->addWidget(b);
    }
    // The lambda calls the virtual turn() at click time, so each subclass supplies its own paging;
    // its result is dropped here.
    connect(backbtn, &QPushButton::clicked, this, [this] { turn(false); });
    connect(nextbtn, &QPushButton::clicked, this, [this] { turn(true); });
    // Stays hidden until applyPage shows it for a plan that asks for a pager.
    hide();
}

void Pager::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // The host is looked up through the parents, so the pictures are loaded on showing and not in
    // the constructor. Once the back button has an icon, later shows skip the loading; without a
    // host the next show tries again.
    if (!backbtn->icon().isNull()) return;
    if (PanelHost* host = panelHostOf(this)) {
        backbtn->setIcon(QIcon(host->pos().host.workPath(QStringLiteral("jpg/kvback.bmp"))));
        nextbtn->setIcon(QIcon(host->pos().host.workPath(QStringLiteral("jpg/kvnext.bmp"))));
    }
}

bool pointbtn::turn(bool next) {
    OrderingHost* host = hostOf<OrderingHost>(this);
    if (!host) return false;
    PanelPlans plans(host->pos(), host->catalog());
    const MenuPlan plan = plans.pageTurn(host->ordering(), ppmode, next);
    applyOrderingPlan(*host, plan, true);
    return plan.ok;
}

void LitePager::Refresh() {
    PanelHost* host = panelHostOf(this);
    // Without a host the Chinese captions are used.
    const bool english = host && host->pos().english();
    backbtn->setText(english ? QStringLiteral("PgUp") : QStringLiteral("上頁"));
    nextbtn->setText(english ? QStringLiteral("PgDn") : QStringLiteral("下頁"));
    if (english) {
        for (framework::scmdbtn* b : {backbtn, nextbtn}) {
            QFont f = b->font();
            f.setFamily(QStringLiteral("Arial"));
            f.setBold(true);
            b->setFont(f);
        }
    }
}

void LitePager::showEvent(QShowEvent* event) {
    // The captions are set again on every show, so they follow the host's language at that moment.
    Pager::showEvent(event);
    Refresh();
}

bool pointbtnt::turn(bool next) {
    OrderingHost* host = hostOf<OrderingHost>(this);
    if (!host) return false;
    LitePlans plans(host->pos(), host->catalog());
    const MenuPlan plan = plans.pageTurn(host->ordering(), ppmode, next);
    const OrderingState& s = host->ordering();
    // A page whose plan is not cleared is left as it stands, so a turn of one page does not
    // disturb the other.
    if (plan.kinds.cleared) applyPage(*host, QStringLiteral("kindctn"), QStringLiteral("kbtn"), s.pktotbtn, plan.kinds);
    if (plan.goods.cleared) applyPage(*host, QStringLiteral("goodctn"), QStringLiteral("gbtn"), s.pgtotbtn, plan.goods);
    refreshPanels(host->formSet());
    Refresh();
    return plan.ok;
}

bool tapointbtn::turn(bool next) {
    OrderingHost* host = hostOf<OrderingHost>(this);
    if (!host) return false;
    LitePlans plans(host->pos(), host->catalog());
    const MenuPlan plan = plans.tastePageTurn(host->ordering(), next);
    applyPage(*host, QStringLiteral("menuctn"), QStringLiteral("mbtn"), host->ordering().pmtotbtn, plan.menus);
    // Next refreshes only the slots of menuctn, while back refreshes every slot on the form.
    if (next) refreshPage(host->formSet(), QStringLiteral("menuctn"));
    else refreshPanels(host->formSet());
    Refresh();
    return plan.ok;
}

bool OptionPager::turn(bool next) {
    OptionDialogHost* host = hostOf<OptionDialogHost>(this);
    if (!host) return false;
    PanelPlans plans(host->pos(), host->catalog());
    const OptionPagePlan plan = plans.optionPageTurn(host->options(), setMeal_, ppmode, next, host->results());
    const OptionDialogState& s = host->options();
    // Mode 2 fills the group page and mode 3 the item page, each in its set-meal or seasoning
    // container. In any other mode no page is touched, though a plan that is ok still refreshes
    // the form.
    if (ppmode == 2) {
        if (setMeal_) applyOptionPlan(*host, QStringLiteral("menuctnp"), QStringLiteral("gbtnp"), s.pmtotbtnp, plan.page);
        else applyOptionPlan(*host, QStringLiteral("menuctno"), QStringLiteral("gbtno"), s.pmtotbtno, plan.page);
    } else if (ppmode == 3) {
        if (setMeal_) applyOptionPlan(*host, QStringLiteral("menuctnpi"), QStringLiteral("gbtnpi"), s.pmtotbtnpi, plan.page);
        else applyOptionPlan(*host, QStringLiteral("menuctnoi"), QStringLiteral("gbtnoi"), s.pmtotbtnoi, plan.page);
    }
    // A failed read leaves the form set unrefreshed.
    if (plan.ok) refreshPanels(host->formSet());
    return plan.ok;
}

}  // namespace orlex::pos
