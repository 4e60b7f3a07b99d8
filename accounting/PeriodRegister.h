// The period registers of transfer and voucher numbers (`seqnoasc` in `as`, `seqno` in
// `ga`): one row per period prefix holding the last number issued, without its letter.
// A peek computes the next numbers; a take stores the last of them under the register's
// table lock in a short transaction of its own, before the caller's save begins. Only rows
// of exactly the layout's prefix and serial digits count, so rows of other layouts (or of
// the ledger program) are left alone. Serials never wrap: a take that would pass the
// period's last serial is refused and the register stays as it was.
#pragma once

#include "accounting/NumberLayout.h"

#include <set>
#include <string>
#include <vector>

namespace orlex::db {
class DataSession;
}

namespace orlex::accounting {

struct RegisterNumbers {
    enum class Status { Ok, Exhausted, Cancelled, Failed };
    Status status = Status::Failed;
    std::vector<std::string> numbers;  // letter + prefix + serial, ascending
    std::string message;               // the engine's words when Cancelled or Failed

    bool ok() const { return status == Status::Ok; }
};

class PeriodRegister {
public:
    // table: the register, field "seqno". usedTable/usedField: where numbers already in
    // use live ("acc"/"accno"); such numbers are skipped. Empty for none.
    PeriodRegister(db::DataSession& session, std::string table, std::string usedTable = {},
                   std::string usedField = {});

    RegisterNumbers peek(const NumberLayout& layout, int count = 1) const;
    // Takes count numbers for one period in one take.
    RegisterNumbers take(const NumberLayout& layout, int count = 1);

    struct Scan {
        int lastSerial = 0;            // 0 when no row of the layout has the prefix
        std::int64_t recno = 0;        // the row holding it; 0 when none
        bool ok = true;
        std::string error;
    };

private:
    friend class PeriodCounterStore;
    Scan scan(const NumberLayout& layout) const;
    // The next count numbers after lastSerial, skipping numbers in use.
    RegisterNumbers following(const NumberLayout& layout, int lastSerial, int count) const;

    db::DataSession& session_;
    std::string table_;
    std::string usedTable_;
    std::string usedField_;
};

}  // namespace orlex::accounting
