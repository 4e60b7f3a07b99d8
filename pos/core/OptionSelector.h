// The touch of an option item button: one size at most, single-choice groups, a limit
// on the items chosen together and a quantity asked for set-meal items; it keeps the
// option memos and rebuilds the summaries and added prices of its mode. The slots are
// those of the page shown; items chosen on other pages are neither dropped nor counted.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "pos/core/CatalogSource.h"
#include "pos/core/PanelState.h"
#include "pos/core/PosEnvironment.h"

namespace orlex::pos {

enum class OptionMode { Size = 0, Seasoning = 1, SetMeal = 2 };

struct OptionSlot {
    long ppkno = 0;
    bool selected = false;
    text::Decimal quantity;
};

// What a touch leaves in the dialog's summary boxes; unset boxes keep their value.
struct OptionBoxes {
    std::optional<QString> stextbox1, stextbox2;
    std::optional<text::Decimal> stextbox3, stextbox4;
};

class OptionSelector {
public:
    // `askQuantity` runs the quantity dialog with the item's present quantity and gives
    // what it leaves in lnTradeqty.
    using QuantityDialog = std::function<text::Decimal(const text::Decimal& present)>;

    OptionSelector(PosEnvironment& env, CatalogSource& source, QuantityDialog askQuantity)
        : env_(env), source_(source), askQuantity_(std::move(askQuantity)) {}

    // Touch of slot `touched` (0-based) of `slots`, the page of the button's mode. False
    // when refused or a read failed.
    bool touch(OptionMode mode, const OptionDialogState& state, std::vector<OptionSlot>& slots, int touched,
               OptionResults& results, OptionBoxes& boxes);

private:
    bool size(const OptionDialogState& state, std::vector<OptionSlot>& slots, int touched, OptionResults& results,
              OptionBoxes& boxes);
    bool seasoning(const OptionDialogState& state, std::vector<OptionSlot>& slots, int touched,
                   OptionResults& results, OptionBoxes& boxes);
    bool setMeal(const OptionDialogState& state, std::vector<OptionSlot>& slots, int touched, OptionResults& results,
                 OptionBoxes& boxes);
    bool failed();
    // Single choice or the limit of the touched item's row; false when refused.
    bool choiceRules(const db::Record& item, std::vector<OptionSlot>& slots, const QString& gtstno,
                     const QString& ownKey, QString& memo, bool setMeal);
    bool limitReached(const std::vector<OptionSlot>& slots, const QString& gtstno, const QString& memo,
                      const QString& ownKey, long maxflag);
    PosEnvironment& env_;
    CatalogSource& source_;
    QuantityDialog askQuantity_;
};

}  // namespace orlex::pos
