// Whole-file operations on a container or free table that need no data session: a
// consistent copy while other workstations keep it open, and a check of a file (SQLite's
// integrity check, the catalog, the rows of each table).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/db/DbResult.h"

namespace orlex::db {

struct TableRowCounts {
    std::int64_t live = 0;  // rows not deleted
    std::int64_t all = 0;   // deleted rows included
};

struct ContainerVerification {
    DbResult result;                              // Ok when the file is sound and holds a catalog
    std::string integrity;                        // "ok", or the integrity check's findings
    std::string container;                        // the catalog's container name
    int schemaVersion = 0;
    std::map<std::string, TableRowCounts> tables;  // lower-case table name -> counts

    bool ok() const { return result.ok(); }
};

// Copies source whole into target through SQLite's online backup: the copy is one
// committed state of the source, also while another connection holds a write transaction
// open (a commit under way is waited for through the wait hook). target is replaced only
// by a complete copy. Takes no presence lock, so a maintenance run that holds the file
// exclusively may call it.
DbResult backupContainerFile(const std::filesystem::path& source, const std::filesystem::path& target);

// Checks a container or free table file; result names the file and what failed.
ContainerVerification verifyContainerFile(const std::filesystem::path& file);

}  // namespace orlex::db
