// Container checks through a private data session of their own.
#include "data/reindex/ContainerCheck.h"

#include "platform/db/DataSession.h"

namespace orlex::data {

db::DbResult ContainerCheck::inspect(const std::filesystem::path& folder, const std::string& container,
                                     const std::vector<std::string>& tables, RowCounts* counts) {
    db::DataSession session;
    if (auto r = session.attachContainer(folder, container); !r) return r;
    db::DbResult queried;
    const auto verdict = session.queryValue("PRAGMA \"" + container + "\".integrity_check", {}, &queried);
    if (!queried) return queried;
    if (!verdict || verdict->text() != "ok")
        return db::DbResult::failure(db::DbCode::Error, container + ": integrity check failed: " +
                                                            (verdict ? verdict->text() : std::string("no answer")));
    for (const std::string& table : tables) {
        if (session.containerOf(container + "." + table) != container) continue;
        db::DbResult opened;
        db::Cursor* cursor = session.use(container + "." + table, "check_" + table, &opened);
        if (!cursor) return opened;
        (*counts)[table] = cursor->countWithDeleted();
        session.close("check_" + table);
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
        if (!found.count(table)) return db::DbResult::failure(db::DbCode::Error, container + "." + table + ": table missing");
        if (found[table] != rows)
            return db::DbResult::failure(db::DbCode::Error, container + "." + table + ": " + std::to_string(found[table]) +
                                                                " rows where " + std::to_string(rows) + " were expected");
    }
    return db::DbResult::success();
}

}  // namespace orlex::data
