// Computing the save's rows from the slip as the form holds it.
#include "accounting/SavePlan.h"

#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

#include <algorithm>
#include <set>

namespace orlex::accounting {

// Works out in memory what a slip save has to write, leaving the slip itself unchanged. planSave
// copies the slip's parts and puts in the final numbers, then groupVouchers gathers the lines, by
// now renumbered and rounded, into vouchers, and the first line of each voucher supplies its
// heading and its depreciation mark.
text::Decimal ledgerAmount(const text::Decimal& amount) { return amount.rounded(2); }

std::string ledgerDepartment(const std::string& deptno) { return text::rtrim(text::big5Cut(deptno, 2)); }

std::vector<VoucherGroup> groupVouchers(const std::vector<VoucherLine>& lines) {
    std::map<std::string, std::size_t> index;
    std::vector<VoucherGroup> groups;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string key = text::rtrim(lines[i].accno);
        // The map holds each voucher's position in groups, so lines of one voucher meet even when
        // others stand between them. Trailing blanks don't split a voucher, and its date is that
        // of its first line.
        auto [it, added] = index.try_emplace(key, groups.size());
        if (added) groups.push_back({key, lines[i].accdate, {}});
        groups[it->second].lines.push_back(i);
    }
    // The positions in index no longer hold after this sort, so it has to follow the loop.
    std::stable_sort(groups.begin(), groups.end(), [](const VoucherGroup& a, const VoucherGroup& b) {
        return text::big5Compare(a.accno, b.accno) < 0;
    });
    return groups;
}

SavePlan planSave(const TransferSlip& slip, const std::string& slipNumber,
                  const std::map<std::string, std::string>& numberOf) {
    const auto renumbered = [&numberOf](const std::string& code) {
        const auto it = numberOf.find(text::rtrim(code));
        // A code with no entry in numberOf stays unchanged, trailing blanks included.
        return it == numberOf.end() ? code : it->second;
    };
    SavePlan plan;
    plan.header = slip.header;
    plan.header.astaccno = slipNumber;

    for (const SlipRow& row : slip.rows)
        if (row.astaccmark == 1 && periodNumber(row.secno)) plan.rows.push_back(row);
    std::stable_sort(plan.rows.begin(), plan.rows.end(),
                     [](const SlipRow& a, const SlipRow& b) { return a.line_no < b.line_no; });
    int lineNo = 0;
    for (SlipRow& row : plan.rows) {
        row.line_no = ++lineNo;
        row.astaccno = slipNumber;
        row.accno = renumbered(row.accno);
    }

    plan.lines = slip.lines;
    for (VoucherLine& line : plan.lines) {
        line.astaccno = slipNumber;
        line.accno = renumbered(line.accno);
        // Rounded line by line before the totals are added, so a voucher's total equals the sum of
        // its lines: three times 0.333 gives 0.99 and not 1.00.
        line.pricea = ledgerAmount(line.pricea);
        line.priceb = ledgerAmount(line.priceb);
    }

    // The kept rows' depreciation dates by asset and period (the first row of each).
    std::map<std::pair<std::string, text::Decimal>, text::Date> keptDates;
    for (const SlipRow& row : plan.rows)
        if (const std::optional<text::Decimal> period = periodNumber(row.secno))
            keptDates.try_emplace({text::rtrim(row.astno), *period}, row.depdate);
    std::set<std::pair<std::string, text::Decimal>> marked;
    for (const VoucherGroup& group : groupVouchers(plan.lines)) {
        const VoucherLine& first = plan.lines[group.lines.front()];
        LedgerVoucher voucher{group.accno, first.accdate, first.indate, ledgerDepartment(first.deptno),
                              first.tradeno, first.memo, first.titleno, {}, {}};
        for (const std::size_t i : group.lines) {
            voucher.tpricea += plan.lines[i].pricea;
            voucher.tpriceb += plan.lines[i].priceb;
        }
        plan.vouchers.push_back(std::move(voucher));

        const std::optional<text::Decimal> period = periodNumber(first.secno);
        // A voucher gives no mark when its first line has no period number, or when an earlier
        // voucher has already marked the same asset and period.
        if (!period || !marked.insert({text::rtrim(first.astno), *period}).second) continue;
        const auto kept = keptDates.find({text::rtrim(first.astno), *period});
        // Without a kept row for the asset and period, the mark gets the empty date.
        plan.marks.push_back({first.astno, first.secno, *period, kept == keptDates.end() ? text::Date() : kept->second});
    }
    return plan;
}

}  // namespace orlex::accounting
