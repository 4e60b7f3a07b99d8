// Turns the ticked rows of a new slip into voucher lines: one voucher per row, by asset
// number with the page order kept among rows of one asset, one line per entry-model line.
// Until the save numbers them the vouchers carry the codes "暫編碼 001", "暫編碼 002" ...
#pragma once

#include "accounting/TransferResult.h"
#include "accounting/TransferSettings.h"
#include "accounting/TransferTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orlex::accounting {

struct VoucherBuildInput {
    SlipHeader header;                   // transfer date, slip number and model as they stand
    std::vector<SlipRow> rows;
    std::vector<VoucherLine> lines;      // lines built before, replaced on Yes to the question
    std::vector<ModelLine> model;        // the model's lines in line order
    // The asset of a row; nullopt when it is missing (blank fields, memo "-" + number).
    std::function<std::optional<AssetFields>(const std::string& astno)> asset;
    text::Date today;                    // entry date of the lines
};

struct VoucherBuildResult {
    TransferStatus status = TransferStatus::Done;
    std::vector<std::string> messages;   // kind letter first
    // The slip's rows and lines to hold afterwards, also when refused: lines removed on
    // Yes stay removed when the model turns out to have none.
    std::vector<SlipRow> rows;
    std::vector<VoucherLine> lines;
};

class VoucherBuilder {
public:
    static constexpr int kMostVouchers = 999;

    explicit VoucherBuilder(TransferSettings settings) : settings_(std::move(settings)) {}

    // ask receives the rebuild question when the slip already has lines.
    VoucherBuildResult build(const VoucherBuildInput& input, const Question& ask) const;

    // "暫編碼 " and the last three digits of the sequence number.
    static std::string temporaryCode(int sequence);
    // Trimmed asset name, "-", asset number, cut to the memo's 50 Big5 bytes.
    static std::string memoOf(const std::string& astname, const std::string& astno);

private:
    TransferSettings settings_;
};

}  // namespace orlex::accounting
