// The backup loop: one step over every page, retried while a writer commits, into a
// side file that takes the target's name at the end.
#include "platform/db/internal/OnlineBackup.h"

#include <system_error>

#include "platform/db/locks/WaitHook.h"

namespace orlex::db {

namespace {

// Closes the side file's connection however the block is left. That includes a failed open, since
// sqlite3_open_v2 usually hands back a handle even then; closing a null handle does nothing.
struct Destination {
    sqlite3* db = nullptr;
    ~Destination() { sqlite3_close_v2(db); }
};

void removeWithJournal(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    std::filesystem::remove(file.string() + "-journal", ec);
}

}  // namespace

DbResult OnlineBackup::copy(sqlite3* source, const std::string& schema, const std::filesystem::path& sourceFile,
                            const std::filesystem::path& target) {
    const std::string label = sourceFile.string();
    std::error_code same;
    // A target that does not exist yet compares as false here, with the error code set instead of
    // an exception, so a first backup passes.
    if (std::filesystem::equivalent(sourceFile, target, same))
        return DbResult::failure(DbCode::Error, "cannot back up " + label + " onto itself");
    // Built in the target's own folder, so the final rename stays within one file system:
    // "stock.db" is written as "stock.db.part". Leftovers of a broken-off run are cleared first.
    const std::filesystem::path side = target.string() + ".part";
    removeWithJournal(side);
    DbResult result;
    {
        Destination dest;
        if (sqlite3_open_v2(side.c_str(), &dest.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            const std::string error = sqlite3_errmsg(dest.db);
            return DbResult::failure(DbCode::Error, "cannot create " + side.string() + ": " + error);
        }
        sqlite3_backup* backup = sqlite3_backup_init(dest.db, "main", source, schema.c_str());
        if (!backup) {
            result = DbResult::failure(DbCode::Error, "cannot back up " + label + ": " + sqlite3_errmsg(dest.db));
        } else {
            for (int attempt = 1;; ++attempt) {
                // -1 copies all remaining pages in one step. BUSY and LOCKED do not end an SQLite
                // backup, so the same handle is stepped again for as long as keepWaiting agrees.
                const int rc = sqlite3_backup_step(backup, -1);
                if (rc == SQLITE_DONE) break;
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
                    if (keepWaiting(WaitInfo{"database", label, attempt})) continue;
                    result = DbResult::failure(DbCode::Busy, label + " stayed locked; the backup was given up");
                    break;
                }
                result = DbResult::failure(DbCode::Error, "cannot back up " + label + ": " + sqlite3_errstr(rc));
                break;
            }
            // Finish has to run after a failed step too, as it frees the handle. Its own error
            // counts only while result is still good, so a message set in the loop is kept.
            if (sqlite3_backup_finish(backup) != SQLITE_OK && result)
                result = DbResult::failure(DbCode::Error, "cannot back up " + label + ": " + sqlite3_errmsg(dest.db));
        }
    }
    if (!result) {
        removeWithJournal(side);
        return result;
    }
    // a journal left by an earlier file of that name would be played onto the copy
    std::error_code ec;
    std::filesystem::remove(target.string() + "-journal", ec);
    std::filesystem::rename(side, target, ec);
    if (ec) {
        removeWithJournal(side);
        return DbResult::failure(DbCode::Error, "cannot write " + target.string() + ": " + ec.message());
    }
    return DbResult::success();
}

}  // namespace orlex::db
