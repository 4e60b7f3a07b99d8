/*
 * Builds the sales tiles and turns a touch into a sale entry. The host fills a tile's public
 * fields and calls Refresh, which copies them into the child widgets; nothing here repaints when a
 * field changes. A click surface laid over the whole tile calls the virtual touch(), so a subclass
 * changes the rules or the catalogue while the picture tile's widgets and layout stay shared. The
 * points tile is a separate frame with its own widgets and layout. A touch needs an OrderingHost
 * around the tile; without one it returns false.
 */
#include "pos/widgets/thobj.h"

#include <QFileInfo>
#include <QPixmap>

#include "platform/text/StringFunctions.h"

#include "framework/slabel.h"
#include "framework/stextbox.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/PanelHost.h"
#include "pos/widgets/gmenubtn.h"

namespace orlex::pos {

thobj::thobj(framework::stdforms& form, QWidget* parent, const QString& name) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setMinimumSize(96, 96);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Slabel1 = new framework::slabel(this, QString());
    Slabel1->setObjectName(QStringLiteral("Slabel1"));
    Slabel1->setWordWrap(true);
    Slabel1->setAlignment(Qt::AlignCenter);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Stextbox1 = new framework::stextbox(form, this, QStringLiteral("Stextbox1"));
    Shape2 = new QFrame(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Stextbox2 = new framework::stextbox(form, this, QStringLiteral("Stextbox2"));
    for (framework::stextbox* box : {Stextbox1, Stextbox2}) {
        box->setEnabled(false);
        box->setFrame(false);
        setTransparentBase(box);
    }
    if (PanelHost* host = panelHostOf(this)) Stextbox1->setInputMask(host->pos().cPripic);
    Stextbox1->setText(QStringLiteral("0"));
    Shape3 = new ClickSurface(this, QStringLiteral("Shape3"));
    connect(Shape3, &ClickSurface::clicked, this, [this] { touch(); });
}

void thobj::Refresh() {
    // R1, R2.
    Slabel1->setText(pgoodname);
    Stextbox2->setText(pgoodname);
    PanelHost* host = panelHostOf(this);
    Stextbox1->setText(host ? QString::fromStdString(pprice.toString(host->pos().priceDecimals()))
                            : QString::fromStdString(pprice.toString()));
    // A host that is no OrderingHost, or none at all, leaves pshowpic and pshowpri as the caller
    // set them.
    if (auto* sales = dynamic_cast<OrderingHost*>(host)) {
        pshowpic = sales->pshowpic();
        pshowpri = sales->pshowpri();
    }
    // The name strip follows picture mode, so a value set in pshowname beforehand is overwritten
    // here.
    pshowname = pshowpic;
    // R3. Picture or name.
    const QString file = ppath.trimmed();
    QPixmap picture;
    if (pshowpic && !file.isEmpty() && QFileInfo::exists(file)) picture.load(file);
    // In picture mode a missing or unreadable file hides Image1 too, and the name strip alone
    // still identifies the goods.
    Slabel1->setVisible(!pshowpic);
    Image1->setPixmap(picture);
    Image1->setVisible(pshowpic && !picture.isNull());
    // R4. Price strip, R5. name strip.
    Shape1->setVisible(pshowpri);
    Stextbox1->setVisible(pshowpri && !pprice.isZero());
    Shape2->setVisible(pshowname);
    Stextbox2->setVisible(pshowname);
    // R6. An empty tile shows nothing.
    if (pgoodno.trimmed().isEmpty() && !emptyShowsStrips()) {
        // Shape3 is not in the list, so an empty tile still takes clicks and hands its blank
        // pgoodno to TileTouch.
        for (QWidget* w : std::initializer_list<QWidget*>{Shape1, Shape2, Stextbox1, Stextbox2, Image1, Slabel1}) w->hide();
    }
}

bool thobj::touch() {
    auto* host = hostOf<OrderingHost>(this);
    if (!host) return false;
    return touchWith(host->catalog(), host->ordering().psqlquery, pictureTileRules());
}

bool thobj::touchWith(CatalogSource& catalog, bool serverMode, const TileRules& rules) {
    auto* host = hostOf<OrderingHost>(this);
    if (!host) return false;
    return TileTouch(orderingContext(*host, catalog, serverMode), rules).touch(pgoodno);
}

thobjmp::thobjmp(framework::stdforms& form, QWidget* parent, const QString& name) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setMinimumSize(96, 72);
    Slabel1 = new framework::slabel(this, QString());
    Slabel1->setObjectName(QStringLiteral("Slabel1"));
    Slabel1->setWordWrap(true);
    Slabel1->setAlignment(Qt::AlignCenter);
    Stextbox2 = new framework::stextbox(form, this, QStringLiteral("Stextbox2"));
    Stextbox1 = new framework::stextbox(form, this, QStringLiteral("Stextbox1"));
    for (framework::stextbox* box : {Stextbox1, Stextbox2}) {
        box->setEnabled(false);
        box->setFrame(false);
        setTransparentBase(box);
    }
    if (PanelHost* host = panelHostOf(this)) Stextbox1->setInputMask(host->pos().cPripic);
    Shape1 = new ClickSurface(this, QStringLiteral("Shape1"));
    connect(Shape1, &ClickSurface::clicked, this, [this] { touch(); });
}

void thobjmp::Refresh() {
    PanelHost* host = panelHostOf(this);
    const int qtydec = host ? host->pos().quantityDecimals() : 0;
    const int pridec = host ? host->pos().priceDecimals() : 0;
    // A zero is shown as blank; other numbers are formatted to the width and then trimmed, so 12.5
    // with 2 decimals reads 12.50.
    const auto shown = [](const text::Decimal& n, int width, int decimals) {
        return n.isZero() ? QString() : QString::fromStdString(text::alltrim(text::str(n, width, decimals)));
    };
    Slabel1->setText(pgoodname);
    Stextbox1->setText(shown(ppoint, 13, qtydec));
    Stextbox2->setText(shown(pprice, 14, pridec));
    // The name's font size of mark3 91-92 (12 when 0) goes to the tile's own label.
    if (host) {
        // toInt gives 0 for blank or non-numeric text, so those fall back to 12 points as well.
        const int size = host->pos().getNmark(QStringLiteral("3"), 91, 2).trimmed().toInt();
        QFont font = Slabel1->font();
        font.setPointSize(size > 0 ? size : 12);
        Slabel1->setFont(font);
    }
    const bool filled = !pgoodno.trimmed().isEmpty();
    // Shape1 is hidden with the texts, so an empty points tile cannot be clicked.
    for (QWidget* w : std::initializer_list<QWidget*>{Shape1, Stextbox1, Stextbox2, Slabel1}) w->setVisible(filled);
}

bool thobjmp::touch() {
    auto* host = hostOf<OrderingHost>(this);
    if (!host) return false;
    return TileTouch(orderingContext(*host, host->catalog(), host->ordering().psqlquery), pointsTileRules())
        .touch(pgoodno);
}

void thobjmp::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // At 97 by 80 the strip is 20 high, the name gets 80 - 20 - 4 = 56, the price is 48 wide and
    // the points 49, so an odd width leaves no gap.
    const int w = width(), h = height(), strip = std::max(h / 4, 18);
    Slabel1->setGeometry(2, 2, w - 4, h - strip - 4);
    Stextbox2->setGeometry(0, h - strip, w / 2, strip);
    Stextbox1->setGeometry(w / 2, h - strip, w - w / 2, strip);
    Shape1->setGeometry(rect());
    Shape1->raise();
}

bool thobjs::touch() {
    auto* host = hostOf<OrderingHost>(this);
    if (!host) return false;
    // The source is local, so nothing reached through touchWith may keep a reference to it after
    // the touch.
    ServerCatalogSource server(host->pos().server);
    return touchWith(server, true, serverTileRules());
}

bool thobjpr::touch() {
    auto* host = hostOf<OrderingHost>(this);
    return host && touchWith(host->catalog(), host->ordering().psqlquery, processTileRules());
}

bool thobjp::touch() {
    auto* host = hostOf<OrderingHost>(this);
    return host && touchWith(host->catalog(), host->ordering().psqlquery, scaleTileRules());
}

void thobj::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // At 96 high each strip is 19: the name strip starts at 58, the price strip at 77, and Slabel1
    // gets 96 - 38 - 4 = 54.
    const int w = width(), h = height(), strip = std::max(h / 5, 18);
    Image1->setGeometry(0, 0, w, h);
    Slabel1->setGeometry(2, 2, w - 4, h - 2 * strip - 4);
    Shape2->setGeometry(0, h - 2 * strip, w, strip);
    Stextbox2->setGeometry(0, h - 2 * strip, w, strip);
    Shape1->setGeometry(0, h - strip, w, strip);
    Stextbox1->setGeometry(0, h - strip, w, strip);
    Shape3->setGeometry(rect());
    // Shape3 must stay the topmost child, otherwise the picture or a strip would lie over it and
    // take the click.
    Shape3->raise();
}

}  // namespace orlex::pos
