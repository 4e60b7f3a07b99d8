// The host side of the panel classes: a class reaches its host as the form set of the
// touched control, through the interfaces below, and addresses the host's pages, slots
// and pagers by their fixed names (container, then prefix + n, any case).
#pragma once

#include <QString>
#include <functional>

#include "framework/stdforms.h"
#include "pos/core/CatalogSource.h"
#include "pos/core/GoodsAdder.h"
#include "pos/core/HostDialogs.h"
#include "pos/core/HostProcedures.h"
#include "pos/core/PanelPlans.h"
#include "pos/core/PanelState.h"
#include "pos/core/PosEnvironment.h"
#include "pos/core/SecondScreen.h"

class QWidget;

namespace orlex::pos {

class PanelSlot;

class PanelHost {
public:
    virtual ~PanelHost() = default;
    virtual PosEnvironment& pos() = 0;
    virtual framework::stdforms& formSet() = 0;
    // The catalogue in the host's present mode (psqlquery).
    virtual CatalogSource& catalog() = 0;
    virtual HostDialogs& dialogs() = 0;
    virtual HostProcedures& procedures() = 0;
};

class OrderingHost : public virtual PanelHost {
public:
    virtual OrderingState& ordering() = 0;
    // The open order, the main form's boxes and grid, the data session of the host's
    // free tables, the pole display's control and port, the second screen.
    virtual OrderBuffer& orderBuffer() = 0;
    virtual OrderingControls& controls() = 0;
    virtual db::DataSession& dataSession() = 0;
    virtual SerialPort* kvmscom() { return nullptr; }
    virtual int pdispport() const { return 1; }
    virtual SecondScreen* secondScreen() { return nullptr; }
    // The single-value display (kvmscom2), kept open by the host, and the host's
    // readweight on its scale control (kvmscomqty).
    virtual SerialPort* kvmscom2() { return nullptr; }
    virtual text::Decimal readweight(const QString& setting) {
        return dialogs().readweight(QStringLiteral("kvmscomqty"), setting);
    }
    // Tiles show pictures instead of names, and their prices.
    virtual bool pshowpic() const { return false; }
    virtual bool pshowpri() const { return false; }
};

// A goods touch on the ordering host: GoodsAdder over the host's order and controls.
bool addGoods(OrderingHost& host, const GoodsTouch& touch);
// What a touch works on: the host's order, controls, serial controls, second screen and
// scale, over `catalog` in the given mode.
OrderingContext orderingContext(OrderingHost& host, CatalogSource& catalog, bool serverMode);

class OptionDialogHost : public virtual PanelHost {
public:
    virtual OptionDialogState& options() = 0;
    // The option results of the routine that opened the dialog.
    virtual OptionResults& results() = 0;
};

// The host of the form set that holds the control; null outside a panel host.
PanelHost* panelHostOf(QWidget* control);
template <typename Host>
Host* hostOf(QWidget* control) {
    return dynamic_cast<Host*>(panelHostOf(control));
}

// Slot n of a page ("menuctn", "mbtn", 3) and a page's pager ("menuctn" -> point1).
PanelSlot* slotAt(framework::stdforms& formSet, const QString& container, const QString& prefix, int n);
QWidget* pagerOf(framework::stdforms& formSet, const QString& container);

// Applies a plan to a page of `slots` slots: clearing, the filled slots, the pager.
void applyPage(PanelHost& host, const QString& container, const QString& prefix, int slots, const PagePlan& plan);
// Applies a plan of the ordering host's pages; refreshes the whole form set, or only
// the three page containers.
void applyOrderingPlan(OrderingHost& host, const MenuPlan& plan, bool wholeFormSet);
// Applies an option page plan to the page of a dialog.
void applyOptionPlan(OptionDialogHost& host, const QString& container, const QString& prefix, int slots,
                     const PagePlan& plan);

// Runs Refresh on every panel slot of the form set.
void refreshPanels(framework::stdforms& formSet);
// Refreshes the slots of one page container.
void refreshPage(framework::stdforms& formSet, const QString& container);

}  // namespace orlex::pos
