// Copy and check of container files over a private connection each.
#include "platform/db/ContainerFile.h"

#include <sqlite3.h>

#include "platform/db/Record.h"
#include "platform/db/internal/Catalog.h"
#include "platform/db/internal/OnlineBackup.h"
#include "platform/db/internal/SqlFunctions.h"
#include "platform/db/internal/Statement.h"
#include "platform/db/locks/WaitHook.h"

namespace orlex::db {

namespace {

// Passed to SQLite as the limit at which the integrity check stops collecting problems.
constexpr int kMaxFindings = 20;

// A connection to an existing file that waits for writers through the wait hook; a hot
// journal left by a crashed writer is rolled back on first read.
class FileConnection {
public:
    // Never reports by exception: the outcome is kept in error_, and callers must look at
    // openResult before they use db(), which stays null for a missing file.
    explicit FileConnection(const std::filesystem::path& file) : file_(file), label_(file.string()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            error_ = DbResult::failure(DbCode::NotFound, "no such file " + label_);
            return;
        }
        // Without the create flag a file that disappears meanwhile is not made anew. Write access
        // is needed to roll back a hot journal.
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            error_ = DbResult::failure(DbCode::Error, "cannot open " + label_ + ": " + sqlite3_errmsg(db_));
            return;
        }
        SqlFunctions::registerAll(db_);
        // SQLite keeps the pointer to this object for its busy calls, so the object must stay
        // where it is; that is why copying is deleted below.
        sqlite3_busy_handler(db_, &FileConnection::busy, this);
    }
    ~FileConnection() { sqlite3_close_v2(db_); }
    FileConnection(const FileConnection&) = delete;
    FileConnection& operator=(const FileConnection&) = delete;

    sqlite3* db() const { return db_; }
    const DbResult& openResult() const { return error_; }
    const std::string& label() const { return label_; }
    const std::filesystem::path& file() const { return file_; }

private:
    // SQLite counts earlier calls from 0 while the hook counts attempts from 1. A result of 1
    // makes SQLite try again, and 0 ends the wait with a busy error.
    static int busy(void* self, int attempt) {
        return keepWaiting(WaitInfo{"database", static_cast<FileConnection*>(self)->label_, attempt + 1}) ? 1 : 0;
    }

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    std::string label_;
    DbResult error_;
};

// SQLite returns one row per problem, or the single row ok. The rows are joined by line breaks, so
// findings must come in empty for the comparison with ok to hold.
DbResult integrityCheck(const FileConnection& c, std::string* findings) {
    Statement st(c.db(), "PRAGMA main.integrity_check(" + std::to_string(kMaxFindings) + ")");
    if (!st.valid()) return DbResult::failure(DbCode::Error, c.label() + ": " + st.error());
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        if (!findings->empty()) *findings += "\n";
        *findings += std::string(st.columnText(0));
    }
    if (rc != SQLITE_DONE) return DbResult::failure(DbCode::Error, c.label() + ": " + st.error());
    if (*findings != "ok") return DbResult::failure(DbCode::Error, c.label() + ": integrity check failed: " + *findings);
    return DbResult::success();
}

// The comparison yields 1 for a live row and 0 for a deleted one, so three rows with one deleted
// give all 3 and live 2. A sum over no rows is null, which coalesce turns into 0.
DbResult countRows(const FileConnection& c, const TableDef& table, TableRowCounts* counts) {
    Statement st(c.db(), "SELECT count(*), coalesce(sum(_deleted = 0), 0) FROM main." + quoteIdent(lowerName(table.name)));
    if (!st.valid() || st.step() != SQLITE_ROW)
        return DbResult::failure(DbCode::Error, c.label() + ": " + table.name + ": " + st.error());
    counts->all = st.columnInt(0);
    counts->live = st.columnInt(1);
    return DbResult::success();
}

}  // namespace

DbResult backupContainerFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    FileConnection c(source);
    // A source that did not open ends here, before the target is touched.
    if (!c.openResult()) return c.openResult();
    return OnlineBackup::copy(c.db(), "main", c.file(), target);
}

// The checks run from the file to the catalogue to the tables and stop at the first failure. What
// was gathered until then stays in the result, including the integrity findings and the counts of
// earlier tables.
ContainerVerification verifyContainerFile(const std::filesystem::path& file) {
    ContainerVerification v;
    FileConnection c(file);
    if (!c.openResult()) {
        v.result = c.openResult();
        return v;
    }
    if (v.result = integrityCheck(c, &v.integrity); !v.result) return v;
    ContainerDef def;
    if (auto r = Catalog::read(c.db(), "main", &def); !r) {
        // The original code is kept and the file's name is put in front of the message.
        v.result = DbResult::failure(r.code, c.label() + ": " + r.message);
        return v;
    }
    v.container = def.name;
    v.schemaVersion = def.schemaVersion;
    for (const TableDef& table : def.tables) {
        TableRowCounts counts;
        if (v.result = countRows(c, table, &counts); !v.result) return v;
        v.tables[lowerName(table.name)] = counts;
    }
    return v;
}

}  // namespace orlex::db
