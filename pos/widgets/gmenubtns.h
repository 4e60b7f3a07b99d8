// The option item button of the option dialogs: a size (mode 0), a seasoning item (1)
// or a set-meal item (2). A touch applies the selection rules of its mode to the page
// it belongs to and writes the dialog's summary boxes.
#pragma once

#include "pos/core/OptionSelector.h"
#include "pos/widgets/PanelSlot.h"

namespace orlex::framework { class stdforms; class stextbox; class chkbox; }

namespace orlex::pos {

class gmenubtns : public PanelSlot {
    Q_OBJECT
public:
    gmenubtns(framework::stdforms& form, QWidget* parent, const QString& name);
    QString pgoodno, pgoodname;
    text::Decimal pprice;
    int pmode = 0;
    bool pselect = false;
    long ppkno = 0;
    text::Decimal pqty;

    framework::chkbox* Chkbox1 = nullptr;
    framework::stextbox* gnote = nullptr;
    framework::stextbox* gprice = nullptr;

    void clearSlot(const SlotStyle& cleared, bool resetStyle) override;
    void fillSlot(const SlotFill& fill) override;
    void Refresh() override;
    SlotStyle defaultStyle(const PosEnvironment& env) const override { return clearedOptionItemStyle(env); }
    bool touch() override;

protected:
    void placeMembers() override;
};

}  // namespace orlex::pos
