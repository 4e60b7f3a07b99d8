// The asset fields the slips write, inside the caller's transaction: only the named
// fields of the rows whose number matches, never the whole row, and amounts as
// increments (SET f = f + ?), so what another workstation committed meanwhile stays.
#pragma once

#include "platform/db/DbResult.h"
#include "platform/db/TableWrites.h"
#include "platform/text/Decimal.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orlex::db {
class DataSession;
}

namespace orlex::slips {

// Writes the assignments into the asset row of the number; an asset that is not there
// is left alone (a slip may name one that was deleted).
db::DbResult writeAsset(db::DataSession& session, const std::string& astno,
                        const std::vector<db::FieldAssignment>& assignments);

// The numeric field of each asset that is there, by number.
std::map<std::string, text::Decimal> assetNumbers(db::DataSession& session, const std::vector<std::string>& astnos,
                                                  const char* field);

// The assets (of those named) that the deltas would take below zero in the field, in
// the order named; nothing for an asset that is not there.
std::vector<std::string> belowZeroAfter(db::DataSession& session, const std::map<std::string, text::Decimal>& deltas,
                                        const char* field);

}  // namespace orlex::slips
