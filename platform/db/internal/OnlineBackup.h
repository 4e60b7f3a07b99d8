// Whole-file copies of a database through SQLite's online backup: the copy is one
// consistent state of the source, taken under a read lock while others keep working.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/db/DbResult.h"

namespace orlex::db {

class OnlineBackup {
public:
    // Copies schema of source (the file sourceFile) into target, replacing target only once
    // the copy is complete (written beside it first). Waits for a writer that is committing
    // through keepWaiting. A target that is the source itself is refused.
    static DbResult copy(sqlite3* source, const std::string& schema, const std::filesystem::path& sourceFile,
                         const std::filesystem::path& target);
};

}  // namespace orlex::db
