// Slip numbers by mark 340: "0" the running serial of `asseqno.astaseqno` (through the
// core's document numbers, letter of mark 341), "1" typed by the user, "2" and "3" from
// the period register `seqnoasc` by the transfer date. A preview takes nothing.
#pragma once

#include "accounting/PeriodRegister.h"
#include "accounting/TransferSettings.h"
#include "platform/text/Date.h"

#include <string>

namespace orlex::core {
class DocumentNumbers;
}
namespace orlex::db {
class DataSession;
}

namespace orlex::accounting {

struct SlipNumber {
    RegisterNumbers::Status status = RegisterNumbers::Status::Failed;
    std::string number;   // empty for typed numbers and when not Ok
    std::string message;  // for the message service (kind letter first) when not Ok

    bool ok() const { return status == RegisterNumbers::Status::Ok; }
};

class SlipNumbers {
public:
    SlipNumbers(db::DataSession& session, core::DocumentNumbers& documents, TransferSettings settings);

    // The number a take would give now (mode "1": Ok with an empty number).
    SlipNumber preview(text::Date transferDate) const;
    SlipNumber take(text::Date transferDate);

private:
    db::DataSession& session_;
    core::DocumentNumbers& documents_;
    TransferSettings settings_;
};

}  // namespace orlex::accounting
