// The menu button of the ordering host: a touch shows the menu's kinds and the goods
// of its first kind.
#pragma once

#include "pos/widgets/PanelSlot.h"

namespace orlex::pos {

class mmenubtn : public PanelSlot {
    Q_OBJECT
public:
    mmenubtn(QWidget* parent, const QString& name);
    QString ptsmenuno;

    void clearSlot(const SlotStyle& cleared, bool resetStyle) override;
    void fillSlot(const SlotFill& fill) override;
    SlotStyle defaultStyle(const PosEnvironment& env) const override { return clearedStyle(env, SlotKind::Menu); }
    bool touch() override;
};

}  // namespace orlex::pos
