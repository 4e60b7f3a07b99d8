// Reading the transfer settings from the program's settings strings.
#include "accounting/TransferSettings.h"

#include "core/common/AppState.h"

namespace orlex::accounting {

// Copies five marks from the program state into plain strings. Only mark 341 has a fallback, a
// blank when it is empty; an empty mark elsewhere replaces the struct's default with an empty
// string.
TransferSettings TransferSettings::fromState(const core::AppState& state) {
    TransferSettings settings;
    settings.dateType = state.getmark(31, 1).toStdString();
    settings.slipMode = state.getmark(340, 1).toStdString();
    const QString letter = state.getmark(341, 1);
    settings.slipLetter = letter.isEmpty() ? std::string(" ") : letter.toStdString();
    settings.voucherFormat = state.getmark(342, 1).toStdString();
    settings.voucherDateSource = state.getmark(343, 1).toStdString();
    return settings;
}

}  // namespace orlex::accounting
