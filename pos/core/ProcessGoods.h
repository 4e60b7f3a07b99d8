// A touch on a process goods: the goods' process steps copied into a temporary working
// table for the host's process dialog, and, when the dialog is accepted, a bundle of the
// main line and one attached line per chosen step. The working table is erased at the
// end of the touch whatever the way out.
#pragma once

#include <optional>

#include "pos/core/GoodsAdder.h"

namespace orlex::pos {

struct ProcessBundle {
    bool accepted = false;
    long mainKey = 0;
};

struct ProcessGoods {
    QString goodno;
    text::Decimal cost, stax;
    bool keypadDialog = false;  // prbom1k in place of prbom1
};

// Adds the bundle to `order` (keys, bundle number, lines renumbered 1..n); nullopt when
// the working table could not be made or a read failed.
std::optional<ProcessBundle> addProcessBundle(OrderingContext& context, Order& order, const ProcessGoods& goods);

}  // namespace orlex::pos
