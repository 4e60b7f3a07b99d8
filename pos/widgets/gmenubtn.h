// The goods slot of the ordering host: filled by the menu, kind and goods pages with the
// goods row's keys and price; Refresh shows the price caption. Its touch (adding an
// order line) belongs to the ordering classes.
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
    // Run by a touch on the click surface; the ordering classes set it.
    std::function<bool(gmenubtn&)> onTouch;

    void clearSlot(const SlotStyle& cleared, bool resetStyle) override;
    void fillSlot(const SlotFill& fill) override;
    void Refresh() override;
    SlotStyle defaultStyle(const PosEnvironment& env) const override { return clearedStyle(env, SlotKind::Goods); }
    bool touch() override { return onTouch ? onTouch(*this) : false; }

protected:
    void placeMembers() override;
};

// The disabled text colour of a display box, and a box that shows the button through.
void setBoxTextColour(QWidget* box, int rgb);
void setTransparentBase(QWidget* box);

}  // namespace orlex::pos
