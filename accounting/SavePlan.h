// The rows a transfer save writes, worked out on copies of the slip before anything is
// written: the kept rows renumbered, the lines and rows with their final numbers, one
// ledger voucher per voucher with its sums, and the schedule rows to mark.
#pragma once

#include "accounting/TransferTypes.h"

#include <map>
#include <string>
#include <vector>

namespace orlex::accounting {

// The lines of one voucher, told apart by their voucher number or code.
struct VoucherGroup {
    std::string accno;
    text::Date accdate;                 // the date of its first line
    std::vector<std::size_t> lines;     // indexes into the slip's lines, in line order
};

// Groups by voucher number, ordered by number in the Big5 order.
std::vector<VoucherGroup> groupVouchers(const std::vector<VoucherLine>& lines);

struct LedgerVoucher {                  // one `acc` row
    std::string accno;
    text::Date accdate;
    text::Date indate;
    std::string deptno;                 // the lines' department, cut to the ledger's two
    std::string tradeno;
    std::string memo;
    std::string titleno;
    text::Decimal tpricea;
    text::Decimal tpriceb;
};

struct ScheduleMark {                   // one `aspitem` row to mark as transferred
    std::string astno;
    std::string secno;                  // period text as the slip holds it
    text::Decimal period;
    text::Date depdate;                 // written when not empty
};

struct SavePlan {
    SlipHeader header;
    std::vector<SlipRow> rows;          // ticked rows with a period, renumbered 1, 2, 3 ...
    std::vector<VoucherLine> lines;
    std::vector<LedgerVoucher> vouchers;
    std::vector<ScheduleMark> marks;    // one per schedule row the vouchers name
};

// Amounts of the ledger: two decimals, halves away from zero.
text::Decimal ledgerAmount(const text::Decimal& amount);
// A department as the ledger holds it: its first two Big5 bytes.
std::string ledgerDepartment(const std::string& deptno);

// numberOf maps each voucher code to its final number (codes not in it stay).
SavePlan planSave(const TransferSlip& slip, const std::string& slipNumber,
                  const std::map<std::string, std::string>& numberOf);

}  // namespace orlex::accounting
