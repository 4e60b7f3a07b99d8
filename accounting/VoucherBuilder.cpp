// The voucher build of the transfer form's "整理傳票資料" button.
#include "accounting/VoucherBuilder.h"

#include "accounting/TransferMessages.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

#include <algorithm>
#include <cstdio>

namespace orlex::accounting {

namespace {

// Builds voucher lines on copies of the slip's rows and lines, leaving the input as it was. The
// model number and the count of ticked rows are checked before the user is asked about replacing
// existing lines. Each ticked row then gets a temporary code, written to the row and to every line
// made from it, which ties the two together.
constexpr int kLedgerDecimals = 2;

bool carriesAmount(int source) { return source == 1 || source == 2; }

}  // namespace

// The remainder keeps three digits: 7 gives "暫編碼 007", while 1000 would give 000. Codes stay
// distinct within the 999 vouchers that build allows.
std::string VoucherBuilder::temporaryCode(int sequence) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", sequence % 1000);
    return std::string("暫編碼 ") + digits;
}

std::string VoucherBuilder::memoOf(const std::string& astname, const std::string& astno) {
    // The cut falls on the joined text, so a long asset name can push out part or all of the
    // number.
    return text::big5Cut(text::alltrim(astname) + "-" + astno, 50);
}

VoucherBuildResult VoucherBuilder::build(const VoucherBuildInput& input, const Question& ask) const {
    VoucherBuildResult result;
    result.rows = input.rows;
    result.lines = input.lines;
    const auto refuse = [&result](std::string_view message) {
        result.status = TransferStatus::Refused;
        result.messages.emplace_back(message);
        return result;
    };

    if (text::alltrim(input.header.modelno).empty()) return refuse(messages::kModelMissing);

    // Holds indexes rather than rows, so sorting leaves the page order alone and each code lands
    // on its own row.
    std::vector<std::size_t> ticked;
    for (std::size_t i = 0; i < result.rows.size(); ++i)
        if (result.rows[i].astaccmark == 1) ticked.push_back(i);
    if (int(ticked.size()) > kMostVouchers) return refuse(messages::kTooManyVouchers);

    if (!result.lines.empty()) {
        // Without an ask callback this counts as No: the old lines stay and no message is added.
        if (!ask || !ask(messages::kRebuildQuestion)) {
            result.status = TransferStatus::Refused;
            return result;
        }
        result.lines.clear();
    }
    if (input.model.empty()) return refuse(messages::kModelWithoutLines);

    // Page rows with assets B, A, A receive the codes 003, 001 and 002; stability keeps the two A
    // rows in page order.
    std::stable_sort(ticked.begin(), ticked.end(), [&](std::size_t a, std::size_t b) {
        return text::big5Compare(result.rows[a].astno, result.rows[b].astno) < 0;
    });
    int counter = 0;
    for (const std::size_t index : ticked) {
        SlipRow& row = result.rows[index];
        const std::string code = temporaryCode(++counter);
        const text::Date voucherDate = settings_.voucherDatesOwn() ? row.depdate : input.header.datadate;
        const std::optional<AssetFields> asset = input.asset ? input.asset(row.astno) : std::nullopt;
        const AssetFields fields = asset.value_or(AssetFields{});
        const std::string memo = memoOf(fields.astname, row.astno);
        // Rounded once per row, so all lines of a voucher carry the same figure.
        const text::Decimal amount = row.depcost.rounded(kLedgerDecimals);
        row.accno = code;
        int lineNo = 0;
        for (const ModelLine& model : input.model) {
            VoucherLine line;
            line.astaccno = input.header.astaccno;
            line.accno = code;
            line.accdate = voucherDate;
            line.line_no = ++lineNo;
            line.itemno = model.itemno;
            line.memo = memo;
            // A model line with dbno1 1 and dbno2 0 puts the amount on the debit side and zero on
            // the credit side.
            line.pricea = carriesAmount(model.dbno1) ? amount : text::Decimal(0);
            line.priceb = carriesAmount(model.dbno2) ? amount : text::Decimal(0);
            line.deptno = fields.deptno;
            line.titleno = fields.titleno;
            line.tradeno = text::big5Cut(row.astno, 10);
            line.astno = row.astno;
            line.secno = row.secno;
            line.indate = input.today;
            result.lines.push_back(std::move(line));
        }
    }
    return result;
}

}  // namespace orlex::accounting
