// The settings that shape a depreciation transfer, each one character as stored.
#pragma once

#include <string>

namespace orlex::core {
class AppState;
}

namespace orlex::accounting {

struct TransferSettings {
    std::string dateType = "1";            // mark 31: "0" counts years in the ROC calendar
    std::string slipMode = "0";            // mark 340: "0" serial, "1" typed, "2"/"3" by period
    std::string slipLetter = " ";          // mark 341, a blank when unset
    std::string voucherFormat = "0";       // mark 342: "0" to "3"
    std::string voucherDateSource = "0";   // mark 343: "0" transfer date, "1" each voucher's own

    bool rocYears() const { return dateType == "0"; }
    bool voucherDatesOwn() const { return voucherDateSource == "1"; }

    static TransferSettings fromState(const core::AppState& state);
};

}  // namespace orlex::accounting
