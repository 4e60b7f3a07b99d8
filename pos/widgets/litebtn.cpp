/*
 * Fills, paints and handles touches on the slots of the lite ordering pages. fillSlot keeps the
 * row's codes and price in the slot's own fields, Refresh turns them into captions, fonts and
 * marks, and touch hands them to LitePlans or LiteOrdering together with the host's ordering
 * state. clearSlot empties the fields again, so a later touch does not act on the item shown
 * before. Fonts come in two steps: the default on a fill, then Arial over it on a Refresh with
 * English texts.
 */
#include "pos/widgets/litebtn.h"

#include "framework/slabel.h"
#include "framework/stextbox.h"
#include "pos/core/LiteOrdering.h"
#include "pos/core/LitePlans.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/PanelHost.h"
#include "pos/widgets/gmenubtn.h"

namespace orlex::pos {
namespace {

// The design value of a price box, which stands until the first refresh.
framework::stextbox* priceBox(framework::stdforms& form, QWidget* parent, const char* name) {
    framework::stextbox* box = displayBox(form, parent, name);
    box->setText(QStringLiteral("NT$10000"));
    return box;
}

OrderingContext contextOf(OrderingHost& host) {
    return orderingContext(host, host.catalog(), host.ordering().psqlquery);
}

}  // namespace

QString litePriceCaption(const PosEnvironment& env, const text::Decimal& price) {
    if (price.isZero()) return {};
    const bool plain = env.getNmark(QStringLiteral("0"), 95, 1) == QStringLiteral("!");
    return (plain ? QString() : QStringLiteral("NT")) + QStringLiteral("$") +
           QString::fromStdString(price.toString(env.priceDecimals()));
}

void LiteSlot::makeImage() {
    // LiteSlot only inherits its constructors, so a derived slot must call this in its own;
    // Refresh uses Image1 without a null test once pimgmk is set.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->hide();
}

void LiteSlot::applyDefaultFont(const PosEnvironment& env) {
    // Starts from the present font, so weight and slant stay and only family and size change.
    QFont f = gname->font();
    f.setFamily(env.lcFont_Default_name);
    f.setPointSize(env.lnFont_Default_size);
    gname->setFont(f);
}

void LiteSlot::applyEnglishFont(const PosEnvironment& env, std::initializer_list<QWidget*> boxes) {
    // Nothing is set back here when the texts are not English; gname regains the default family at
    // the next fill, through applyDefaultFont.
    if (!env.english()) return;
    for (QWidget* w : std::initializer_list<QWidget*>{gname}) {
        QFont f = w->font();
        f.setFamily(QStringLiteral("Arial"));
        w->setFont(f);
    }
    for (QWidget* w : boxes) {
        QFont f = w->font();
        f.setFamily(QStringLiteral("Arial"));
        w->setFont(f);
    }
}

// ---- tmenubtn

tmenubtn::tmenubtn(QWidget* parent, const QString& name) : LiteSlot(parent, name) { makeImage(); }

void tmenubtn::clearSlot(const SlotStyle& cleared, bool resetStyle) {
    PanelSlot::clearSlot(cleared, resetStyle);
    ptsmenuno.clear();
}

void tmenubtn::fillSlot(const SlotFill& fill) {
    ptsmenuno = textOf(fill.row, "tsmno");
    PanelSlot::fillSlot(fill);
    if (PanelHost* host = panelHostOf(this)) applyDefaultFont(host->pos());
}

void tmenubtn::Refresh() {
    if (PanelHost* host = panelHostOf(this)) applyEnglishFont(host->pos());
    if (pimgmk) Image1->show();
}

bool tmenubtn::touch() {
    auto* host = hostOf<OrderingHost>(this);
    if (!host) return false;
    LitePlans plans(host->pos(), host->catalog());
    const MenuPlan plan = plans.menuTouch(host->ordering(), ptsmenuno);
    // The goods slots are filled from the plan and both pages repainted even when plan.ok is
    // false; the result matters only to the caller.
    applyPage(*host, QStringLiteral("goodctn"), QStringLiteral("gbtn"), host->ordering().pgtotbtn, plan.goods);
    for (const char* page : {"kindctn", "goodctn"}) refreshPage(host->formSet(), QString::fromLatin1(page));
    return plan.ok;
}

// ---- tgmenubtn

tgmenubtn::tgmenubtn(framework::stdforms& form, QWidget* parent, const QString& name)
    : LiteSlot(parent, name, QStringLiteral("Shape3")) {
    makeImage();
    gnote = displayBox(form, this, "gnote");
    gprice = priceBox(form, this, "gprice");
    setMinimumHeight(72);
}

void tgmenubtn::clearSlot(const SlotStyle& cleared, bool resetStyle) {
    PanelSlot::clearSlot(cleared, resetStyle);
    ptsmenuno.clear();
    pgoodname.clear();
    ptsgno = 0;
    pprice = 0;
    setBoxTextColour(gnote, 0);
    setBoxTextColour(gprice, 0);
}

void tgmenubtn::fillSlot(const SlotFill& fill) {
    pgoodname = textOf(fill.row, "goodname");
    ptsmenuno = textOf(fill.row, "tsmno");
    ptsgno = long(numberOf(fill.row, "pkno").toLongLong());
    pprice = fill.price;
    PanelSlot::fillSlot(fill);
    if (PanelHost* host = panelHostOf(this)) applyDefaultFont(host->pos());
}

void tgmenubtn::Refresh() {
    PanelHost* host = panelHostOf(this);
    // Language, mark and decimals come from the host, so without one the price box keeps its text.
    if (!host) return;
    gprice->setText(litePriceCaption(host->pos(), pprice));
    applyEnglishFont(host->pos(), {gnote, gprice});
    if (pimgmk) Image1->show();
}

bool tgmenubtn::touch() {
    auto* host = hostOf<OrderingHost>(this);
    // clearSlot empties pgoodname, so a touch on a cleared slot ends here and adds nothing to the
    // order.
    if (!host || pgoodname.trimmed().isEmpty()) return false;
    return LiteOrdering(contextOf(*host), host->ordering()).addGoods({pgoodname, ptsmenuno, ptsgno, pimgmk});
}

void tgmenubtn::placeMembers() {
    surface->setGeometry(rect());
    const int h = height();
    Image1->setGeometry(rect().adjusted(3, 3, -3, -3));
    // At 120 by 72 the name takes y 4 to 35, and gnote and gprice share y 36 to 67, with gprice
    // from x 40 to 115.
    gname->setGeometry(rect().adjusted(4, 4, -4, -(h / 2)));
    gnote->setGeometry(4, h / 2, width() / 3, h / 2 - 4);
    gprice->setGeometry(width() / 3, h / 2, width() * 2 / 3 - 4, h / 2 - 4);
    // The picture goes behind the texts and the click surface above them all, so a touch on a
    // caption still reaches the surface.
    Image1->lower();
    surface->raise();
}

// ---- tamenubtn

tamenubtn::tamenubtn(framework::stdforms& form, QWidget* parent, const QString& name) : LiteSlot(parent, name) {
    makeImage();
    gprice = priceBox(form, this, "gprice");
    selimg = new QLabel(this);
    selimg->setObjectName(QStringLiteral("selimg"));
    selimg->setText(QStringLiteral("✔"));
    selimg->hide();
}

SlotStyle tamenubtn::defaultStyle(const PosEnvironment& env) const {
    SlotStyle s;
    // Packs the window colour with red in the lowest byte: red 255, green 128 and blue 0 give 255
    // + 32768 = 33023.
    s.backColor = palette().color(QPalette::Window).red() | (palette().color(QPalette::Window).green() << 8) |
                  (palette().color(QPalette::Window).blue() << 16);
    s.fontName = env.lcFont_Default_name;
    s.fontSize = env.lnFont_Default_size;
    return s;
}

void tamenubtn::clearSlot(const SlotStyle& cleared, bool resetStyle) {
    PanelSlot::clearSlot(cleared, resetStyle);
    pshowname.clear();
    ptasteno.clear();
    paddprice = 0;
    pselect = false;
}

void tamenubtn::fillSlot(const SlotFill& fill) {
    pshowname = fill.caption;
    ptasteno = textOf(fill.row, "tasteno");
    paddprice = fill.price;
    pselect = fill.selected;
    PanelSlot::fillSlot(fill);
    if (PanelHost* host = panelHostOf(this)) applyDefaultFont(host->pos());
    // Repainting comes last, so that caption, price and frame follow the fields just set.
    Refresh();
}

void tamenubtn::Refresh() {
    PanelHost* host = panelHostOf(this);
    if (!host) return;
    gname->setText(pshowname);
    gprice->setText(addOnCaption(host->pos(), paddprice));
    setFrameShadow(pselect ? QFrame::Sunken : QFrame::Raised);
    applyEnglishFont(host->pos(), {gprice});
    // Without pselmk the tick is left alone, hidden since the constructor, and the sunken frame
    // alone shows the choice.
    if (pselmk) selimg->setVisible(pselect);
    if (pimgmk) Image1->show();
}

bool tamenubtn::touch() {
    auto* host = hostOf<OrderingHost>(this);
    if (!host) return false;
    OrderingState& state = host->ordering();
    // 2. The mark flipped; 4. every taste slot's mark from the new list.
    pselect = !pselect;
    Refresh();
    // toggleTaste is given the new mark, so the flip has to come before this call.
    const bool ok = LiteOrdering(contextOf(*host), state).toggleTaste({ptasteno, pselect});
    // The code list has the last word: if the toggle did not change lcGnow_omemo, the early flip
    // is taken back here. state is a reference, so the list is read as it stands after the toggle.
    markTastes(host->formSet(), state.pmtotbtn, state.lcGnow_omemo);
    return ok;
}

void markTastes(framework::stdforms& formSet, int slots, const QString& codes) {
    for (int n = 1; n <= slots; ++n) {
        // Slots count from 1 up to and including `slots`; a number without a taste button gives
        // null in the cast and is skipped.
        if (auto* slot = qobject_cast<tamenubtn*>(slotAt(formSet, QStringLiteral("menuctn"), QStringLiteral("mbtn"), n))) {
            slot->pselect = tasteChosen(codes, slot->ptasteno);
            slot->Refresh();
        }
    }
}

void tamenubtn::placeMembers() {
    surface->setGeometry(rect());
    const int h = height();
    Image1->setGeometry(rect().adjusted(3, 3, -3, -3));
    // At a height of 90 the name takes y 4 to 59, and the price and the tick take y 60 to 85.
    gname->setGeometry(rect().adjusted(4, 4, -4, -(h / 3)));
    gprice->setGeometry(width() / 3, h * 2 / 3, width() * 2 / 3 - 4, h / 3 - 4);
    selimg->setGeometry(4, h * 2 / 3, 20, h / 3 - 4);
    Image1->lower();
    surface->raise();
}

}  // namespace orlex::pos
