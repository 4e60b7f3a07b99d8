/*
 * Shows one option with a check mark, quantity and price, and handles its touch for the whole
 * page. touch() gathers the state of the page's buttons, lets OptionSelector work out the new
 * selection, then writes the result back to the buttons and the form's boxes. pmode chooses the
 * page and the price caption, so it must be set before a touch or a refresh.
 */
#include "pos/widgets/gmenubtns.h"

#include "framework/chkbox.h"
#include "framework/slabel.h"
#include "framework/stextbox.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/PanelHost.h"
#include "pos/widgets/gmenubtn.h"

namespace orlex::pos {
namespace {

struct ItemPage {
    const char* container;
    const char* prefix;
};

// Modes 1 and 2 have their own container and button prefix; other values fall back to the first
// page. slotsOf() must follow the same mapping.
ItemPage pageOf(int mode) {
    if (mode == 1) return {"menuctnoi", "gbtnoi"};
    if (mode == 2) return {"menuctnpi", "gbtnpi"};
    return {"menuctn", "gbtns"};
}

int slotsOf(const OptionDialogState& s, int mode) {
    return mode == 1 ? s.pmtotbtnoi : mode == 2 ? s.pmtotbtnpi : s.pmtotbtns;
}

// A form without this member, or with one that is not a line edit, is passed over silently.
void showBox(framework::stdforms& form, const char* name, const QString& text) {
    if (QWidget* box = form.member(QString::fromLatin1(name))) {
        if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->setText(text);
    }
}

}  // namespace

gmenubtns::gmenubtns(framework::stdforms& form, QWidget* parent, const QString& name)
    : PanelSlot(parent, name, QStringLiteral("Shape3")) {
    Chkbox1 = new framework::chkbox(form, this, QStringLiteral("Chkbox1"), QString());
    Chkbox1->setEnabled(false);
    for (framework::stextbox** box : {&gnote, &gprice}) {
        *box = new framework::stextbox(form, this, box == &gnote ? QStringLiteral("gnote") : QStringLiteral("gprice"));
        (*box)->setEnabled(false);
        (*box)->setFrame(false);
        setTransparentBase(*box);
        setBoxTextColour(*box, 0);
    }
    gprice->setAlignment(Qt::AlignRight);
}

void gmenubtns::clearSlot(const SlotStyle& cleared, bool resetStyle) {
    PanelSlot::clearSlot(cleared, resetStyle);
    ppkno = 0;
    pprice = 0;
    pselect = false;
    pqty = 0;
}

void gmenubtns::fillSlot(const SlotFill& fill) {
    ppkno = long(numberOf(fill.row, "pkno").toLongLong());
    pprice = fill.price;
    pselect = fill.selected;
    // The quantity is taken only for a selected option; otherwise pqty keeps its value, which is 0
    // after clearSlot().
    if (fill.selected) pqty = fill.quantity;
    PanelSlot::fillSlot(fill);
}

void gmenubtns::Refresh() {
    PanelHost* host = panelHostOf(this);
    if (!host) return;
    // Mode 0 shows a plain price and modes 1 and 2 an add-on price. In another mode the price text
    // is left as it was.
    if (pmode == 0) gprice->setText(priceCaption(host->pos(), pprice));
    else if (pmode == 1 || pmode == 2) gprice->setText(addOnCaption(host->pos(), pprice));
    gnote->setText(quantityNote(host->pos(), pqty));
    Chkbox1->setChecked(pselect);
}

bool gmenubtns::touch() {
    OptionDialogHost* host = hostOf<OptionDialogHost>(this);
    if (!host || pmode < 0 || pmode > 2) return false;
    framework::stdforms& form = host->formSet();
    const OptionDialogState& state = host->options();
    const ItemPage page = pageOf(pmode);
    const int count = slotsOf(state, pmode);
    std::vector<gmenubtns*> buttons;
    std::vector<OptionSlot> slots;
    int touched = -1;
    // Slots count from 1 and missing buttons are skipped, so touched is an index into the vectors
    // and not k. If slot 2 is missing, a touch on slot 3 gives index 1.
    for (int k = 1; k <= count; ++k) {
        auto* b = qobject_cast<gmenubtns*>(slotAt(form, QString::fromLatin1(page.container), QString::fromLatin1(page.prefix), k));
        if (!b) continue;
        if (b == this) touched = int(slots.size());
        buttons.push_back(b);
        slots.push_back({b->ppkno, b->pselect, b->pqty});
    }
    PosEnvironment& env = host->pos();
    // The selector calls this when it needs a quantity. The dialog starts from the present value,
    // and what it leaves there is returned.
    OptionSelector selector(env, host->catalog(), [host, &env](const text::Decimal& present) {
        text::Decimal lnTradeqty = present;
        if (env.xMobilemark == 0) host->dialogs().tqtyadd(113, 447, lnTradeqty);
        else host->dialogs().mtqtyadd(0, 0, lnTradeqty);
        return lnTradeqty;
    });
    OptionBoxes boxes;
    const bool ok = selector.touch(OptionMode(pmode), state, slots, touched, host->results(), boxes);
    // buttons and slots were filled in step, so index i means the same option in both. All are
    // written back, since one touch may change other options too.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->pselect = slots[i].selected;
        buttons[i]->pqty = slots[i].quantity;
        buttons[i]->Refresh();
    }
    const int amounts = env.amountDecimals();
    // A box without a value keeps its present text. Boxes 3 and 4 are amounts, shown with the
    // configured decimals.
    if (boxes.stextbox1) showBox(form, "stextbox1", *boxes.stextbox1);
    if (boxes.stextbox2) showBox(form, "stextbox2", *boxes.stextbox2);
    if (boxes.stextbox3) showBox(form, "stextbox3", QString::fromStdString(boxes.stextbox3->toString(amounts)));
    if (boxes.stextbox4) showBox(form, "stextbox4", QString::fromStdString(boxes.stextbox4->toString(amounts)));
    return ok;
}

void gmenubtns::placeMembers() {
    surface->setGeometry(rect());
    const int h = height();
    Chkbox1->setGeometry(4, 4, 20, 20);
    gname->setGeometry(rect().adjusted(24, 4, -4, -(h / 2)));
    gnote->setGeometry(4, h / 2, width() / 3, h / 2 - 4);
    gprice->setGeometry(width() / 3, h / 2, width() * 2 / 3 - 4, h / 2 - 4);
    surface->raise();  // the touch surface lies on top
}

}  // namespace orlex::pos
