// The slots of the lite ordering form set: the lite menu button tmenubtn (a touch fills
// the goods page with the menu's items), the lite goods button tgmenubtn (a touch adds
// the item to the open order) and the taste button tamenubtn (a touch toggles the taste
// on the line under the grid cursor).
#pragma once

#include <QLabel>

#include "pos/widgets/PanelSlot.h"

namespace orlex::framework { class stdforms; class stextbox; }

namespace orlex::pos {

// The default caption font of a lite slot, Arial with English texts.
class LiteSlot : public PanelSlot {
    Q_OBJECT
public:
    using PanelSlot::PanelSlot;
    QLabel* Image1 = nullptr;
    bool pimgmk = false;

protected:
    void applyDefaultFont(const PosEnvironment& env);
    // English texts: the caption (and `boxes`) in Arial.
    void applyEnglishFont(const PosEnvironment& env, std::initializer_list<QWidget*> boxes = {});
    void makeImage();
};

class tmenubtn : public LiteSlot {
    Q_OBJECT
public:
    tmenubtn(QWidget* parent, const QString& name);
    QString ptsmenuno;

    void clearSlot(const SlotStyle& cleared, bool resetStyle) override;
    void fillSlot(const SlotFill& fill) override;
    void Refresh() override;
    SlotStyle defaultStyle(const PosEnvironment& env) const override { return clearedStyle(env, SlotKind::Kind); }
    bool touch() override;
};

class tgmenubtn : public LiteSlot {
    Q_OBJECT
public:
    tgmenubtn(framework::stdforms& form, QWidget* parent, const QString& name);
    QString pgoodname, ptsmenuno;
    long ptsgno = 0;
    text::Decimal pprice;
    framework::stextbox* gnote = nullptr;
    framework::stextbox* gprice = nullptr;

    void clearSlot(const SlotStyle& cleared, bool resetStyle) override;
    void fillSlot(const SlotFill& fill) override;
    void Refresh() override;
    SlotStyle defaultStyle(const PosEnvironment& env) const override { return clearedStyle(env, SlotKind::Goods); }
    bool touch() override;

protected:
    void placeMembers() override;
};

class tamenubtn : public LiteSlot {
    Q_OBJECT
public:
    tamenubtn(framework::stdforms& form, QWidget* parent, const QString& name);
    QString ptasteno, pshowname;
    text::Decimal paddprice;
    bool pselect = false, pselmk = false;
    framework::stextbox* gprice = nullptr;
    QLabel* selimg = nullptr;

    void clearSlot(const SlotStyle& cleared, bool resetStyle) override;
    void fillSlot(const SlotFill& fill) override;
    void Refresh() override;
    // The taste page keeps its back colours when it is cleared.
    SlotStyle defaultStyle(const PosEnvironment& env) const override;
    bool touch() override;

protected:
    void placeMembers() override;
};

// The lite goods caption: "NT$" and the price, "$" and the price under mark0 95 "!";
// empty for a price of 0.
QString litePriceCaption(const PosEnvironment& env, const text::Decimal& price);

// Every taste slot 1 to `slots` of the form set's taste page marked chosen exactly when
// its code stands in `codes` (a taste code list), and repainted.
void markTastes(framework::stdforms& formSet, int slots, const QString& codes);

}  // namespace orlex::pos
