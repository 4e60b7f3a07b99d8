/*
 * Builds one of two option dialogs, sizes with seasonings or set-meal choices, from real option
 * buttons and pagers. open() stores the arguments in the state and starts the form;
 * createMembers() then lays out the pages for the kind, adds the summary row and fills the first
 * pages from PanelPlans. Choices go into an OptionResults owned by the caller, which must outlive
 * the dialog. The confirm button marks those results as accepted and releases the form.
 */
#include "pos/testing/OptionDialogStandIn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/stextbox.h"
#include "pos/widgets/GroupButton.h"
#include "pos/widgets/Pager.h"
#include "pos/widgets/gmenubtn.h"
#include "pos/widgets/gmenubtns.h"

namespace orlex::pos::testing {

OptionDialogStandIn::OptionDialogStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs,
                                         HostProcedures& procedures, Kind kind, const OptionDialogState& initial,
                                         OptionResults& results)
    : StandInFormSet(kind == Kind::SetMeal ? QStringLiteral("tsbomadd2") : QStringLiteral("tsbomadd1"), pos, session,
                     dialogs, procedures),
      kind_(kind),
      state_(initial),
      results_(results) {}

// The arguments must be in state_ before start(), since the first page plans are computed from it.
void OptionDialogStandIn::open(long kind, long goodsRow, const QString& menu, const QString& seasoningSource) {
    state_.ptskno = kind;
    state_.ptsgno = goodsRow;
    state_.ptsmenuno = menu;
    state_.podatatype = seasoningSource;
    start();
}

void OptionDialogStandIn::createMembers() {
    const bool setMeal = kind_ == Kind::SetMeal;
    form1()->setWindowTitle(setMeal ? QStringLiteral("套餐選擇") : QStringLiteral("尺寸口味"));
    auto* layout = new QVBoxLayout(form1());
    framework::stdforms& self = *this;
    // Makes a slot factory for a name prefix, because the size page and both kinds of item page
    // use the same button class: "gbtnoi" with k = 3 gives gbtnoi3. The prefix has to match the
    // one given to applyPage() or slotAt(), which find the slots by name.
    auto item = [&self](const char* prefix) {
        return [&self, prefix](QWidget* p, int k) {
            return new gmenubtns(self, p, QString::fromLatin1(prefix) + QString::number(k));
        };
    };
    if (!setMeal) {
        // The size page is given no pager, unlike the group and item pages.
        layout->addWidget(page(form1(), "menuctn", state_.pmtotbtns, 6, item("gbtns"), nullptr));
        layout->addWidget(page(form1(), "menuctno", state_.pmtotbtno, 6, [](QWidget* p, int k) {
            return new gmenubtno(p, QStringLiteral("gbtno%1").arg(k));
        }, new pointbtns(nullptr)));
        layout->addWidget(page(form1(), "menuctnoi", state_.pmtotbtnoi, 5, item("gbtnoi"), new pointbtns(nullptr)));
    } else {
        layout->addWidget(page(form1(), "menuctnp", state_.pmtotbtnp, 6, [](QWidget* p, int k) {
            return new gmenubtnp(p, QStringLiteral("gbtnp%1").arg(k));
        }, new pointbtnp(nullptr)));
        layout->addWidget(page(form1(), "menuctnpi", state_.pmtotbtnpi, 5, item("gbtnpi"), new pointbtnp(nullptr)));
    }
    auto* summary = new QWidget(form1());
    auto* row = new QHBoxLayout(summary);
    for (int n = 1; n <= 4; ++n) {
        auto* box = new framework::stextbox(*this, summary, QStringLiteral("stextbox%1").arg(n));
        box->setEnabled(false);
        setBoxTextColour(box, 0);
        // The first two boxes get three times the stretch of the last two.
        row->addWidget(box, n <= 2 ? 3 : 1);
    }
    okbtn = new QPushButton(QStringLiteral("確定"), summary);
    okbtn->setObjectName(QStringLiteral("okbtn"));
    row->addWidget(okbtn);
    layout->addStretch();
    layout->addWidget(summary);
    connect(okbtn, &QPushButton::clicked, this, [this] {
        // Set before the release, so a caller that looks at the results once the form is gone
        // finds the confirmation.
        results_.lRet = true;
        release();
    });

    // The dialog's own fill of its first size and group pages.
    PanelPlans plans(pos(), catalog());
    bool ok = true;
    if (!setMeal) {
        const OptionPagePlan sizes = plans.sizePage(state_, results_);
        applyPage(*this, QStringLiteral("menuctn"), QStringLiteral("gbtns"), state_.pmtotbtns, sizes.page);
        // The size buttons are put in mode 0 after the page is applied and then refreshed, so that
        // they are painted in that mode. A slot that is missing or of another class is passed
        // over.
        for (int k = 1; k <= state_.pmtotbtns; ++k) {
            if (auto* b = qobject_cast<gmenubtns*>(slotAt(*this, QStringLiteral("menuctn"), QStringLiteral("gbtns"), k))) {
                b->pmode = 0;
                b->Refresh();
            }
        }
        // The flag picks the groups: false for seasonings, true for the set meal. The item pages
        // stay unfilled here.
        const OptionPagePlan groups = plans.firstGroups(state_, false);
        applyPage(*this, QStringLiteral("menuctno"), QStringLiteral("gbtno"), state_.pmtotbtno, groups.page);
        // Either plan failing makes the first fill count as failed, though both pages have been
        // applied by then.
        ok = sizes.ok && groups.ok;
    } else {
        const OptionPagePlan groups = plans.firstGroups(state_, true);
        applyPage(*this, QStringLiteral("menuctnp"), QStringLiteral("gbtnp"), state_.pmtotbtnp, groups.page);
        ok = groups.ok;
    }
    firstFillOk_ = ok;
}

}  // namespace orlex::pos::testing
