// Deletes a saved transfer slip: after the user's Yes, one transaction clears the
// transferred mark of every schedule row the slip's vouchers name and removes the slip's
// header, rows and voucher lines. The ledger vouchers and the number registers stay.
#pragma once

#include "accounting/TransferResult.h"

#include <string>
#include <vector>

namespace orlex::db {
class DataSession;
}

namespace orlex::accounting {

struct DeleteResult {
    TransferStatus status = TransferStatus::Refused;  // Refused: no slip, or not confirmed
    std::vector<std::string> messages;                // kind letter first, in order
    // The slip to stand on afterwards: the one after the deleted slip in number order,
    // else the last; empty when none is left. After a failure the slip itself.
    std::string standOn;
};

class TransferDeleter {
public:
    explicit TransferDeleter(db::DataSession& session) : session_(session) {}

    // ask receives the delete question.
    DeleteResult remove(const std::string& astaccno, const Question& ask);

private:
    std::string slipAfter(const std::string& astaccno) const;

    db::DataSession& session_;
};

}  // namespace orlex::accounting
