// The lite ordering form set's two touches on the open order: a lite goods touch adds a
// menu item as a new line (with its set-meal item lines, the scale's weight, the member
// price or rate and the item's promotional price), and a taste touch toggles a taste on
// the line under the grid cursor. Both refresh the lite summary boxes and tax; the goods
// touch also drives the pole display (models "0", "1" and the single-value display "2")
// and the second screen. A touch works on a copy of the order and commits it whole: a
// failed read changes nothing of the order.
#pragma once

#include <QString>

#include "pos/core/GoodsAdder.h"

namespace orlex::pos {

struct LiteGoodsTouch {
    QString pgoodname, ptsmenuno;
    long ptsgno = 0;
    bool pimgmk = false;
};

// What a taste touch needs of its page: the touched slot's code and its flipped mark,
// and a way to set every slot's mark from the list.
struct LiteTasteTouch {
    QString ptasteno;
    bool selected = false;  // the mark after the flip
};

class LiteOrdering {
public:
    LiteOrdering(OrderingContext context, OrderingState& state) : c_(context), state_(state) {}

    // False when the quantity dialog gives 0 or below, the weighing fails or a read fails.
    bool addGoods(const LiteGoodsTouch& touch);
    // Stores the taste list on the current line; false after a failed read (the line
    // keeps its tastes). lcGnow_omemo holds the new list in both cases.
    bool toggleTaste(const LiteTasteTouch& touch);

    // The lite pole texts of the line and total by model "0" (three lines of 30 bytes) or
    // "1" (two lines of 20); none for another model.
    static std::vector<QByteArray> poleTexts(const PosEnvironment& env, const QString& model, const OrderLine& line,
                                             const text::Decimal& total);

private:
    bool failed();
    QString attachedWord() const;
    // Summary boxes and tax; `goodsRule` the goods touch's quantity rule. Gives tax + amount.
    text::Decimal summary(const Order& order, bool goodsRule);
    void display(const Order& order, const text::Decimal& total);
    OrderingContext c_;
    OrderingState& state_;
};

}  // namespace orlex::pos
