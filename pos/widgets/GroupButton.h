// The option group buttons: gmenubtno (a seasoning group) and gmenubtnp (a set-meal
// group). A touch makes the group current and fills the item page beneath with the
// group's first items, ticked from the option memos.
#pragma once

#include "pos/widgets/PanelSlot.h"

namespace orlex::pos {

class GroupButton : public PanelSlot {
    Q_OBJECT
public:
    GroupButton(QWidget* parent, const QString& name, bool setMeal);
    QString ptsgsno;
    text::Decimal pprice;
    // Declared for the host; no method of the panels reads them.
    QString pgoodno, pgoodname, ptsmenuno;
    long ptsgno = 0, ptskno = 0;

    void clearSlot(const SlotStyle& cleared, bool resetStyle) override;
    void fillSlot(const SlotFill& fill) override;
    SlotStyle defaultStyle(const PosEnvironment& env) const override { return clearedStyle(env, SlotKind::Kind); }
    bool touch() override;

private:
    bool setMeal_;
};

class gmenubtno : public GroupButton {
    Q_OBJECT
public:
    gmenubtno(QWidget* parent, const QString& name) : GroupButton(parent, name, false) {}
};

class gmenubtnp : public GroupButton {
    Q_OBJECT
public:
    gmenubtnp(QWidget* parent, const QString& name) : GroupButton(parent, name, true) {}
};

}  // namespace orlex::pos
