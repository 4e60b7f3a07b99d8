// The goods slot of the ordering host: filled by the menu, kind and goods pages with the
// goods row's keys and price; Refresh shows the price caption; a touch adds the goods
// to the host's open order.
#pragma once

#include "pos/widgets/PanelSlot.h"

namespace orlex::framework { class stdforms; class stextbox; }

namespace orlex::pos {

class gmenubtn : public PanelSlot {
    Q_OBJECT
public:
    gmenubtn(framework::stdforms& form, QWidget* parent, const QString& name);
    QString ptsmenuno, pgoodno, pgoodname;
    long ptskno = 0, ptsgno = 0;
    text::Decimal pprice;
    framework::stextbox* gnote = nullptr;
    framework::stextbox* gprice = nullptr;
    // Run by a touch on the click surface instead of adding the goods to the host's order.
    std::function<bool(gmenubtn&)> onTouch;

    void clearSlot(const SlotStyle& cleared, bool resetStyle) override;
    void fillSlot(const SlotFill& fill) override;
    void Refresh() override;
    SlotStyle defaultStyle(const PosEnvironment& env) const override { return clearedStyle(env, SlotKind::Goods); }
    // Shape3's click: the goods into the ordering host's open order.
    bool touch() override;

protected:
    void placeMembers() override;
};

// The disabled text colour of a display box, and a box that shows the button through.
void setBoxTextColour(QWidget* box, int rgb);
void setTransparentBase(QWidget* box);
// A disabled, frameless, right-aligned box over the button.
framework::stextbox* displayBox(framework::stdforms& form, QWidget* parent, const char* name);

}  // namespace orlex::pos
