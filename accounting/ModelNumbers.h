// The serial codes of the voucher entry models: two digits after the last code the
// counter row of tseqno holds ("01" after a blank counter), skipping codes a model
// already holds. Peeking reads only; taking stores the code in the counter inside one
// write transaction, so two workstations never take one code.
#pragma once

#include <string>

namespace orlex::db { class DataSession; }

namespace orlex::accounting {

struct ModelNumber {
    std::string code;     // two digits; empty when none was given
    std::string message;  // why none was given
    bool ok() const { return !code.empty(); }
};

inline constexpr const char* kModelCodesUsedUp = "W分錄代號流水號已用完,請改用自定編碼";

// Mode "0" of the allocator: the next code, nothing written.
ModelNumber peekModelNumber(db::DataSession& session);
// Mode "1": the next code, stored in the counter (appended when the table has no row).
ModelNumber takeModelNumber(db::DataSession& session);

}  // namespace orlex::accounting
