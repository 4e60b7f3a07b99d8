// The inside of a data session: the connection, the attached containers and free tables
// with their catalogs, the live-rows views, the cursors, write counters that tell cursors
// of the same session that a table changed, transactions and the fault seam.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/DbResult.h"
#include "platform/db/Record.h"
#include "platform/db/Schema.h"
#include "platform/db/internal/Statement.h"

namespace orlex::db {

class LockManager;

struct AttachedFile {
    std::string name;        // container name, or the free table's name
    std::string schema;      // SQLite schema name
    std::filesystem::path file;
    ContainerDef def;
    bool freeTable = false;
    std::string lockFile;    // presence lock file; the shared open is held while attached
    int exclusiveOpens = 0;  // exclusive opens taken through the session, released on detach
};

struct TableRef {
    const AttachedFile* file = nullptr;
    const TableDef* table = nullptr;
    std::string schema() const { return file ? file->schema : std::string(); }
    std::string physical() const { return table ? lowerName(table->name) : std::string(); }
    explicit operator bool() const { return table != nullptr; }
};

class SessionCore {
public:
    // sharedLocks: a lock manager the caller keeps alive beyond the session; null for one
    // of the session's own.
    SessionCore(DataSession& owner, LockManager* sharedLocks);
    ~SessionCore();

    sqlite3* db() const { return db_; }
    DataSession& owner() const { return owner_; }
    const std::string& openError() const { return openError_; }

    DbResult attach(const std::filesystem::path& file, const std::string& name, bool freeTable);
    DbResult detach(const std::string& name);
    const AttachedFile* attached(const std::string& name) const;
    const AttachedFile* attachedBySchema(const std::string& schema) const;
    // Free tables that no cursor reads any more are detached, which ends their presence;
    // inside a transaction this waits for its end.
    void detachUnusedFreeTables();

    // ---- exclusive use of an attached file
    DbResult openExclusive(const std::string& name);
    void releaseExclusive(const std::string& name);
    bool holdsExclusive(const AttachedFile& file) const;
    // Copies the attached file whole through SQLite's online backup.
    DbResult backup(const std::string& name, const std::filesystem::path& target);
    const std::vector<std::unique_ptr<AttachedFile>>& files() const { return files_; }

    // "asset", "as.asset", "ASSET".
    TableRef findTable(const std::string& name) const;
    const ViewDef* findView(const std::string& name, const AttachedFile** where = nullptr) const;

    // The statement for the dialect: qualified names rewritten, cursors it reads written
    // to temporary tables first.
    DbResult prepare(const std::string& sql, const Params& params, Statement* out, const Cursor* exclude = nullptr);
    // The same for a statement of which only `dialect` is in the dialect: head and tail
    // (the engine's own SQL, naming tables physically) are kept as written.
    DbResult prepareAround(const std::string& head, const std::string& dialect, const std::string& tail,
                           const Params& params, Statement* out, const Cursor* exclude = nullptr);

    // ---- cursors
    Cursor* add(std::unique_ptr<Cursor> cursor);
    Cursor* find(const std::string& alias) const;
    void close(const std::string& alias);
    void closeAll();
    std::vector<std::string> aliases() const;
    std::string selected;
    ParameterProvider provider;

    // ---- change counters of tables written through this session
    std::uint64_t generation(const std::string& schema, const std::string& table) const;
    void bump(const std::string& schema, const std::string& table);
    std::int64_t dataVersion(const std::string& schema);

    // ---- transactions and faults
    DbResult begin();
    DbResult commit();
    DbResult rollback();
    bool inTransaction() const { return inTransaction_; }
    // Runs body inside the session's transaction, or inside a transaction of its own.
    DbResult atomically(const std::function<DbResult()>& body);
    // Counts a row write; an injected fault makes it fail.
    DbResult countWrite();
    FaultInjection faults;
    long writes = 0;
    // View and query results longer than this keep the rest of their rows in a temporary
    // table and read them in windows.
    long snapshotRowsHeld = 2000;
    // A fresh name for a snapshot table ("_snap1", "_snap2", ...).
    std::string newSnapshotName() { return "_snap" + std::to_string(++snapshotCounter_); }

    LockManager& locks();
    // A temporary table holding the cursor's visible rows (with _row = 0-based index).
    DbResult materialize(const Cursor& cursor, const std::string& tempName);

    // The main database file ("" while the main database is in memory).
    const std::filesystem::path& mainFile() const { return mainFile_; }

private:
    void openConnection(const std::string& mainFile);
    // Puts the main database in a file of its own beside the first file attached.
    void placeMainBeside(const std::filesystem::path& file);
    void createLiveViews(const AttachedFile& f);
    void dropLiveViews(const AttachedFile& f);
    void releasePresence(AttachedFile& f);
    AttachedFile* attachedMutable(const std::string& name);

    DataSession& owner_;
    sqlite3* db_ = nullptr;
    std::filesystem::path mainFile_;
    std::string openError_;
    std::vector<std::unique_ptr<AttachedFile>> files_;
    std::vector<std::unique_ptr<Cursor>> cursors_;
    std::map<std::string, std::uint64_t> generations_;
    std::map<std::string, std::unique_ptr<Statement>> versionStatements_;
    std::map<std::string, std::string> liveViews_;  // view name -> schema.table
    std::unique_ptr<LockManager> ownLocks_;
    LockManager* locks_ = nullptr;
    bool inTransaction_ = false;
    int freeCounter_ = 0;
    std::uint64_t snapshotCounter_ = 0;
};

}  // namespace orlex::db
