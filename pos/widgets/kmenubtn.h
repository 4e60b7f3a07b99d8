// The kind button of the ordering host: a touch shows the kind's goods.
#pragma once

#include "pos/widgets/PanelSlot.h"

namespace orlex::pos {

class kmenubtn : public PanelSlot {
    Q_OBJECT
public:
    kmenubtn(QWidget* parent, const QString& name);
    QString ptsmenuno;
    long ptskno = 0;
    // Declared for the host; no method reads them.
    QString pgoodname, pgoodno, ppath;
    double pprice = 0;
    bool pshowpic = false, pshowpri = false;

    void clearSlot(const SlotStyle& cleared, bool resetStyle) override;
    void fillSlot(const SlotFill& fill) override;
    SlotStyle defaultStyle(const PosEnvironment& env) const override { return clearedStyle(env, SlotKind::Kind); }
    bool touch() override;
};

}  // namespace orlex::pos
