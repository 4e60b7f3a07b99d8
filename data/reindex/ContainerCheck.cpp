// Container checks on the file itself: no data session, so no presence lock, and a
// maintenance run holding the container exclusively may check it.
#include "data/reindex/ContainerCheck.h"

#include "platform/db/Container.h"
#include "platform/db/ContainerFile.h"
#include "platform/text/StringFunctions.h"

namespace orlex::data {

// Turns the engine's verification of a container file into row counts and compares them with
// expected ones. verify() takes its table list from the keys of `expected`, so a further table in
// the container goes unreported, and it stops at the first difference.
db::DbResult ContainerCheck::inspect(const std::filesystem::path& folder, const std::string& container,
                                     const std::vector<std::string>& tables, RowCounts* counts) {
    const db::ContainerVerification checked = db::verifyContainerFile(db::containerPath(folder, container));
    if (!checked.ok()) return checked.result;
    for (const std::string& table : tables) {
        // The lookup is in lower case but the count is stored under the caller's spelling. A table
        // not found gets no entry, which keeps "missing" apart from "0 rows".
        const auto found = checked.tables.find(text::lower(table));
        if (found != checked.tables.end()) (*counts)[table] = static_cast<long>(found->second.all);
    }
    return db::DbResult::success();
}

db::DbResult ContainerCheck::verify(const std::filesystem::path& folder, const std::string& container,
                                    const RowCounts& expected) {
    std::vector<std::string> tables;
    for (const auto& [table, rows] : expected) tables.push_back(table);
    RowCounts found;
    if (auto r = inspect(folder, container, tables, &found); !r) return r;
    for (const auto& [table, rows] : expected) {
        // Must come before found[table], which would insert a 0 and let a missing table pass for
        // an empty one.
        if (!found.count(table)) return db::DbResult::failure(db::DbCode::Error, container + "." + table + ": table missing");
        if (found[table] != rows)
            return db::DbResult::failure(db::DbCode::Error, container + "." + table + ": " + std::to_string(found[table]) +
                                                                " rows where " + std::to_string(rows) + " were expected");
    }
    return db::DbResult::success();
}

}  // namespace orlex::data
