/*
 * Shows one goods item on a panel button and passes a touch on to the order. fillSlot() takes keys
 * and price from the row, Refresh() turns the price into a caption, and touch() hands the stored
 * values to addGoods(). The note and price boxes are disabled and let the mouse through, so the
 * button beneath gets the touch.
 */
#include "pos/widgets/gmenubtn.h"

#include "framework/slabel.h"
#include "framework/stextbox.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/PanelHost.h"

namespace orlex::pos {

// Only the disabled colour group is set, because the display boxes stay disabled and are drawn
// with it.
void setBoxTextColour(QWidget* box, int rgb) {
    QPalette p = box->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, colourOf(rgb));
    box->setPalette(p);
}

void setTransparentBase(QWidget* box) {
    // A touch on the box is a touch on the button beneath it.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    box->setPalette(p);
}

framework::stextbox* displayBox(framework::stdforms& form, QWidget* parent, const char* name) {
    auto* box = new framework::stextbox(form, parent, QString::fromLatin1(name));
    box->setEnabled(false);
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight);
    setTransparentBase(box);
    return box;
}

gmenubtn::gmenubtn(framework::stdforms& form, QWidget* parent, const QString& name) : PanelSlot(parent, name) {
    gnote = displayBox(form, this, "gnote");
    gprice = displayBox(form, this, "gprice");
    setMinimumHeight(72);
}

void gmenubtn::clearSlot(const SlotStyle& cleared, bool resetStyle) {
    PanelSlot::clearSlot(cleared, resetStyle);
    ptsmenuno.clear();
    pgoodno.clear();
    pgoodname.clear();
    ptskno = ptsgno = 0;
    pprice = 0;
    setBoxTextColour(gnote, 0);
    setBoxTextColour(gprice, 0);
}

void gmenubtn::fillSlot(const SlotFill& fill) {
    pgoodname = textOf(fill.row, "goodname2");
    pgoodno = textOf(fill.row, "goodno");
    ptsmenuno = textOf(fill.row, "tsmno");
    ptskno = long(numberOf(fill.row, "kpkno").toLongLong());
    ptsgno = long(numberOf(fill.row, "pkno").toLongLong());
    pprice = fill.price;
    PanelSlot::fillSlot(fill);
    // The goods colour goes to the caption and to the boxes' disabled text.
    setBoxTextColour(gnote, fill.style.foreColor);
    setBoxTextColour(gprice, fill.style.foreColor);
}

void gmenubtn::Refresh() {
    if (PanelHost* host = panelHostOf(this)) gprice->setText(priceCaption(host->pos(), pprice));
}

bool gmenubtn::touch() {
    // A set handler replaces the ordering path completely, so no ordering host is needed then.
    // Without handler or host the touch reports false.
    if (onTouch) return onTouch(*this);
    auto* host = hostOf<OrderingHost>(this);
    if (!host) return false;
    return addGoods(*host, {pgoodno, pgoodname, ptsmenuno, ptskno, ptsgno, pprice});
}

void gmenubtn::placeMembers() {
    surface->setGeometry(rect());
    const int h = height();
    // At 120 by 72 the caption takes y 4 to 36, and both boxes start at y 36 with height 32: gnote
    // 40 wide, gprice 76.
    gname->setGeometry(rect().adjusted(4, 4, -4, -(h / 2)));
    gnote->setGeometry(4, h / 2, width() / 3, h / 2 - 4);
    gprice->setGeometry(width() / 3, h / 2, width() * 2 / 3 - 4, h / 2 - 4);
    // The click surface must lie above the other children to receive the touch.
    surface->raise();
}

}  // namespace orlex::pos
