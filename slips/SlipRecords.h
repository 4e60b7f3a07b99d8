// Reading a stored slip from its tables and writing a slip's rows, inside the caller's
// transaction. Every read and write goes through a work area of its own, so the form's
// cursors and selected work area stay as they were.
#pragma once

#include "slips/SlipTypes.h"

#include "platform/db/DbResult.h"

#include <optional>
#include <string>

namespace orlex::db {
class DataSession;
}

namespace orlex::slips {

// The slip of that number as its tables hold it (lines by line_no); nullopt when none.
std::optional<SlipRows> readStoredSlip(db::DataSession& session, const SlipKind& kind, const std::string& tradeno);
bool slipExists(db::DataSession& session, const SlipKind& kind, const std::string& tradeno);

// Stores the slip: a new slip's header is inserted, an edited one's updated in place (it
// must still be there); the lines of `storedNumber` are replaced by the slip's lines.
db::DbResult writeSlipRows(db::DataSession& session, const SlipKind& kind, const SlipRows& slip,
                           const std::string& storedNumber, bool isNew);
// Removes the header and the lines of the number.
db::DbResult removeSlipRows(db::DataSession& session, const SlipKind& kind, const std::string& tradeno);

// Deletes the rows of a table that fulfil the condition.
db::DbResult deleteRowsWhere(db::DataSession& session, const std::string& table, const std::string& condition,
                             const db::Params& params);

}  // namespace orlex::slips
