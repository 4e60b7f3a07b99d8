// What the voucher build and the save read from the tables: an entry model's lines, the
// assets of the slip's rows and the schedule rows the vouchers name.
#pragma once

#include "accounting/TransferTypes.h"
#include "platform/db/DbResult.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orlex::db {
class Cursor;
class DataSession;
}

namespace orlex::accounting {

// The lines of `modeli` for the model in line order, the stored order among equal numbers.
std::vector<ModelLine> readModelLines(db::DataSession& session, const std::string& modelno,
                                      db::DbResult* result = nullptr);

// The assets of the numbers given, by number (missing assets are absent).
std::map<std::string, AssetFields> readAssets(db::DataSession& session, const std::vector<std::string>& astnos,
                                              db::DbResult* result = nullptr);

// Runs "<select> WHERE <column> IN (...)[ AND <extra>]" over the keys in chunks and hands
// every row to onRow; the session's selected work area is kept.
db::DbResult queryByKeys(db::DataSession& session, const std::string& select, const std::string& column,
                         const std::vector<std::string>& keys, const std::function<void(const db::Cursor&)>& onRow);

}  // namespace orlex::accounting
