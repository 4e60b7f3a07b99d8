// Saves a new depreciation transfer slip: every check first (nothing is taken while one can
// still refuse), then the slip and voucher numbers, then the save's rows worked out on
// copies, then one transaction over the session (`as` and `ga`, wherever each lives) that
// writes the slip, its rows and lines, the ledger vouchers and the schedule rows' marks.
// A schedule row that another workstation marked meanwhile rolls everything back.
#pragma once

#include "accounting/TransferResult.h"
#include "accounting/TransferSettings.h"
#include "accounting/TransferTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace orlex::core {
class DocumentNumbers;
}
namespace orlex::db {
class DataSession;
}

namespace orlex::accounting {

struct SaveResult {
    TransferStatus status = TransferStatus::Refused;
    std::vector<std::string> messages;  // kind letter first, in order
    // Done: the slip as stored, with its final numbers. Otherwise the slip as it was given:
    // the form keeps its input (Refused stays in New; Failed returns to browse).
    TransferSlip slip;
    std::string standOn;                // Done: the new slip's number; else empty
};

class TransferSaver {
public:
    // documents serves slip mode "0". The session has `as`, `ga` and `sg` attached.
    TransferSaver(db::DataSession& session, core::DocumentNumbers& documents, TransferSettings settings);

    // Runs after the numbers are taken, just before the transaction begins.
    void setBeforeTransaction(std::function<void()> hook) { beforeTransaction_ = std::move(hook); }

    // ask receives the department question.
    SaveResult save(const TransferSlip& slip, const Question& ask);

private:
    db::DataSession& session_;
    core::DocumentNumbers& documents_;
    TransferSettings settings_;
    std::function<void()> beforeTransaction_;
};

}  // namespace orlex::accounting
