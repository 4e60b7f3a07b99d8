// The table rows of a planned save, field by field: the slip's header, rows and lines in
// `as`, the vouchers and their lines in the ledger's `acc` and `acitem` (fields the
// ledger does not get from the slip stay empty).
#pragma once

#include "accounting/SavePlan.h"
#include "platform/db/Record.h"

#include <vector>

namespace orlex::accounting {

db::Record headerRecord(const SlipHeader& header);                                  // astacc
std::vector<db::Record> rowRecords(const std::vector<SlipRow>& rows);                // astaitem
std::vector<db::Record> lineRecords(const std::vector<VoucherLine>& lines);          // accitem
std::vector<db::Record> voucherRecords(const std::vector<LedgerVoucher>& vouchers);  // acc
std::vector<db::Record> ledgerLineRecords(const std::vector<VoucherLine>& lines);    // acitem

}  // namespace orlex::accounting
