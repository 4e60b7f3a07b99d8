// The sales-entry picture tile: the host sets pgoodno, pgoodname, pprice and ppath and
// calls Refresh (the picture or the name, the price strip, the name strip under the
// picture, an empty tile showing nothing); a touch on Shape3 adds one unit of the goods
// to the host's open sale.
#pragma once

#include <QFrame>
#include <QLabel>

#include "platform/text/Decimal.h"
#include "pos/core/TileTouch.h"

namespace orlex::framework { class slabel; class stdforms; class stextbox; }

namespace orlex::pos {

class ClickSurface;

class thobj : public QFrame {
    Q_OBJECT
public:
    thobj(framework::stdforms& form, QWidget* parent, const QString& name);

    QString pgoodno, pgoodname, ppath;
    text::Decimal pprice;
    bool pshowpic = false, pshowpri = false, pshowname = false;

    QLabel* Image1 = nullptr;
    framework::slabel* Slabel1 = nullptr;
    QFrame* Shape1 = nullptr;
    framework::stextbox* Stextbox1 = nullptr;
    QFrame* Shape2 = nullptr;
    framework::stextbox* Stextbox2 = nullptr;
    ClickSurface* Shape3 = nullptr;

    void Refresh();
    // Shape3's click; false when it stopped early or was refused.
    virtual bool touch();

protected:
    // The touch of the picture tile over the host's catalogue in its mode.
    bool touchWith(CatalogSource& catalog, bool serverMode, const TileRules& rules);
    // The shared refresh of the server, process and scale tiles: an empty tile shows
    // what the picture, price and name steps show.
    virtual bool emptyShowsStrips() const { return false; }
    void resizeEvent(QResizeEvent* event) override;
};

// The server sales tile: the picture tile's touch with fewer rules, every read from the
// server tables whatever the host's mode.
class thobjs : public thobj {
    Q_OBJECT
public:
    using thobj::thobj;
    bool touch() override;

protected:
    bool emptyShowsStrips() const override { return true; }
};

// The process-goods tile: a process goods opens the host's process dialog and adds its
// bundle of main line and step lines; other goods add one unit with a bundle number.
class thobjpr : public thobjs {
    Q_OBJECT
public:
    using thobjs::thobjs;
    bool touch() override;
};

// The scale and people-count tile: weighed goods take their quantity from the scale,
// people-count goods ask the number of people, and the price or total can go to the
// single-value display.
class thobjp : public thobjs {
    Q_OBJECT
public:
    using thobjs::thobjs;
    bool touch() override;
};

// The points tile: the goods name, its price and its points as texts, and a touch on
// Shape1 that adds one unit with the points of the goods' point type.
class thobjmp : public QFrame {
    Q_OBJECT
public:
    thobjmp(framework::stdforms& form, QWidget* parent, const QString& name);

    QString pgoodno, pgoodname;
    text::Decimal pprice, ppoint;

    framework::slabel* Slabel1 = nullptr;
    framework::stextbox* Stextbox2 = nullptr;
    ClickSurface* Shape1 = nullptr;
    framework::stextbox* Stextbox1 = nullptr;

    void Refresh();
    bool touch();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace orlex::pos
