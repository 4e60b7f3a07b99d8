// Checks a container file through the engine: SQLite's integrity check, its catalog and
// the row count (deleted rows included) of each table asked about.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/db/DbResult.h"

namespace orlex::data {

class ContainerCheck {
public:
    using RowCounts = std::map<std::string, long>;  // lower-case table -> rows

    // Integrity check of <folder>/<container>.db; the counts of those of `tables` that the
    // container holds in *counts.
    static db::DbResult inspect(const std::filesystem::path& folder, const std::string& container,
                                const std::vector<std::string>& tables, RowCounts* counts);
    // Inspects and compares the counts with `expected`; a difference names the table.
    static db::DbResult verify(const std::filesystem::path& folder, const std::string& container,
                               const RowCounts& expected);
};

}  // namespace orlex::data
