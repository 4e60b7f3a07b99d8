// The accumulated-depreciation check: each asset of a number range takes into tdepcost the
// accdep of its latest posted schedule row (depmark 1; the latest depdate, the highest
// period secno among rows of that date). The repairs are one set-based update in one
// transaction; the re-verify is one query. Assets without a posted row are left alone.
#pragma once

#include <functional>
#include <string>

#include "platform/db/DataSession.h"

namespace orlex::maintenance {

struct CheckRange {
    std::string from;  // blank: no lower bound
    std::string to;    // blank: no upper bound
};

struct CheckOutcome {
    db::DbResult result = db::DbResult::success();
    long selected = 0;   // assets in the range
    long repaired = 0;   // assets whose tdepcost was written
};

class AccumulatedCheck {
public:
    // Called with each selected asset's number while the check or the verify goes over it.
    using Status = std::function<void(const std::string& astno)>;

    explicit AccumulatedCheck(db::DataSession& session) : session_(session) {}

    // Selects the range and writes the repairs in one transaction; on a failed write
    // nothing of asset changes.
    CheckOutcome repair(const CheckRange& range, const Status& status = {});
    // The assets of the range with a posted row whose tdepcost differs from its accdep.
    long mismatches(const CheckRange& range, db::DbResult* result, const Status& status = {});

    // The numbers of the range in number order (deleted rows not seen).
    long selectRange(const CheckRange& range, const Status& status, db::DbResult* result);

private:
    // Every asset of the range whose tdepcost differs from its latest posted accdep,
    // with that accdep, into the snapshot `alias`.
    db::Cursor* differing(const CheckRange& range, const std::string& alias, db::DbResult* result);

    db::DataSession& session_;
};

}  // namespace orlex::maintenance
