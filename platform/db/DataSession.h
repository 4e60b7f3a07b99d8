// A data session: one SQLite connection with the containers attached under their names,
// the work areas (cursors by alias, one of them selected), local queries, free tables
// and transactions over every attached container.
//
// SQL dialect of queries and view definitions: SQLite SQL over tables by their lower-case
// names ("asset", or container-qualified "\"as\".asset"), parameters as ":name". Deleted
// rows never show: every table name is read through a live-rows view. Character columns
// compare in the BIG5 collation; qeq(a, b) is the query equality of texts (as far as the
// shorter operand reaches, trailing blanks ignored); big5pad(t, w) and str(n, w, d) are
// there for key expressions; big5cut(t, w) keeps at most w Big5 bytes of a text, as a
// field of width w stores it.
//
// One commit over every container. Each attached file keeps a rollback journal
// (journal_mode=DELETE, synchronous=FULL). A commit that wrote more than one file is made
// atomic by SQLite's super-journal, which SQLite writes only when the connection's main
// database is a real file, and names after it ("<main>-mjXXXXXXXX", in the main file's
// folder). So the session's main database is an empty file of its own, made when the
// session attaches its first file, in the folder ".sessions" beside that file: the
// program attaches "as" of the data folder first, so the super-journals lie in
// <data>/.sessions, on the shared folder that every workstation reaches. The file is
// "<host>-<pid>-<n>.session"; the session removes it when it ends, and a later session
// of the same host removes those whose process has died. The main file holds nothing and
// is not synced, so a commit that writes one container keeps to that container's journal.
// (A session that opened cursors before attaching anything keeps an in-memory main and
// commits file by file.)
//
// A crash mid-commit. Until the super-journal is deleted (the commit point) every touched
// container has a hot journal that names it; after that point the commit stands and the
// remaining journals are stale. Whoever opens a container next, this workstation after a
// restart or another one, rolls its journal back while the super-journal exists, and
// SQLite deletes the super-journal once no container's journal names it any more; so the
// transaction is undone in every container, whatever order they are opened in. This needs
// every workstation to reach the data folder under the same path, because the journals
// record the super-journal's full path. A workstation that reaches it under another path
// would find no super-journal there and keep half a transaction: before attaching, the
// session reads the hot journal's super-journal name and, when that path is missing but
// a file of that name lies in a ".sessions" folder it sees (beside the container, or its
// own), refuses the attach with a message that names the path to open the data from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Cursor.h"
#include "platform/db/CursorTypes.h"
#include "platform/db/DbResult.h"
#include "platform/db/Record.h"
#include "platform/db/Schema.h"
#include "platform/db/Value.h"

namespace orlex::db {

class LockManager;
class SessionCore;

// Test seam: decides whether the nth row write (1-based, counted over the session's
// life) or the commit fails on purpose.
struct FaultInjection {
    long failWriteNumber = 0;   // 0: never
    bool failCommit = false;
};

class DataSession {
public:
    DataSession();
    // A session that takes its locks through a manager the caller keeps alive beyond it:
    // sessions sharing one manager never conflict with each other, as one workstation.
    explicit DataSession(LockManager& sharedLocks);
    ~DataSession();
    DataSession(const DataSession&) = delete;
    DataSession& operator=(const DataSession&) = delete;

    // ---- containers
    // Attaches folder/<name>.db under its name ("as", "st", "ga", "sg"); a linked container
    // simply comes from another folder. The session holds the container's shared presence
    // lock while it is attached (free tables: while a cursor reads them), waiting while a
    // maintenance run holds it exclusively; InUse when that wait is given up.
    DbResult attachContainer(const std::filesystem::path& folder, const std::string& name);
    DbResult detachContainer(const std::string& name);  // closes its cursors first, releases its locks
    bool hasContainer(const std::string& name) const;
    std::vector<std::string> containers() const;
    std::optional<std::filesystem::path> containerFile(const std::string& name) const;
    // Catalog look-ups over the attached containers (names without regard to case;
    // "as.asset" picks the container).
    std::optional<TableDef> tableDef(const std::string& table) const;
    std::optional<ViewDef> viewDef(const std::string& view) const;
    // The container that holds a table or view; "" when none.
    std::string containerOf(const std::string& tableOrView) const;
    // The schema version the container's catalog records; nullopt when not attached.
    std::optional<int> schemaVersion(const std::string& container) const;

    // ---- exclusive use (pack, zap and reindex need it)
    // Upgrades this session's presence on an attached container to exclusive; fails at once
    // with InUse when any other session or workstation has it open. Counted: each success
    // needs one releaseExclusive; detaching releases what is left.
    DbResult openExclusive(const std::string& container);
    void releaseExclusive(const std::string& container);
    // True while this session (or one sharing its lock manager) holds the container
    // exclusively.
    bool holdsExclusive(const std::string& container) const;

    // ---- backups
    // Copies an attached container whole to targetFile through SQLite's online backup: one
    // committed state, consistent while other workstations write. Refused inside a
    // transaction of this session. See also backupContainerFile and verifyContainerFile.
    DbResult backupContainer(const std::string& name, const std::filesystem::path& targetFile);

    // ---- work areas (aliases without regard to case)
    // Opens a table of an attached container as a table cursor under the alias (the table
    // name in lower case when empty) and selects it.
    Cursor* use(const std::string& table, const std::string& alias = {}, DbResult* result = nullptr);
    // The same, opened in the order of one of the table's tags (one query in that order).
    Cursor* useInOrder(const std::string& table, const std::string& tag, const std::string& alias = {},
                       DbResult* result = nullptr);
    // Opens a named view; withData false leaves it empty until requery().
    Cursor* openView(const std::string& view, const std::string& alias = {}, bool withData = true,
                     ParameterProvider provider = {}, DbResult* result = nullptr);
    // Runs a SELECT into a snapshot cursor under the alias (replacing a cursor of that
    // alias) and selects it. Later queries may read it by its alias. Column types come
    // from the table columns they name; other columns are typed from their values unless
    // `types` names them.
    Cursor* query(const std::string& sql, const Params& params, const std::string& alias,
                  DbResult* result = nullptr, const std::vector<FieldDef>& types = {});
    // A view or query result holds this many rows' values (2,000 unless set); the rows
    // after them are read in windows as the pointer or a grid reaches them. A result of
    // plain columns of one table beside its record number (`_recno`) keeps only the record
    // numbers of those rows and reads their values from the table: the rows are those of
    // the moment of the query, and a row's values those of the moment it is first shown
    // (a row deleted since keeps its values). Any other result copies those rows into a
    // temporary table. Either way the cursor behaves the same.
    void setSnapshotRowsHeld(long rows);
    long snapshotRowsHeld() const;
    // One value (count, min, max, a field of the first row); nullopt with no row.
    std::optional<Value> queryValue(const std::string& sql, const Params& params = {},
                                    DbResult* result = nullptr);

    // Free tables: SQLite files of their own (a ".db" extension is added when missing),
    // opened as table cursors.
    Cursor* createFreeTable(const std::filesystem::path& file, const TableDef& def,
                            const std::string& alias = {}, DbResult* result = nullptr);
    Cursor* useFreeTable(const std::filesystem::path& file, const std::string& alias = {},
                         DbResult* result = nullptr);

    Cursor* cursor(const std::string& alias) const;  // nullptr when not open
    bool isOpen(const std::string& alias) const { return cursor(alias) != nullptr; }
    void close(const std::string& alias);
    void closeAll();
    std::vector<std::string> aliases() const;
    // Makes an open alias the selected one; false when it is not open.
    bool select(const std::string& alias);
    Cursor* selected() const;
    std::string selectedAlias() const;

    // Parameters for views opened without a provider of their own.
    void setParameterProvider(ParameterProvider provider);

    // ---- transactions over every attached container
    DbResult begin();     // BEGIN IMMEDIATE
    DbResult commit();
    DbResult rollback();
    bool inTransaction() const;

    // ---- test seam
    void setFaultInjection(FaultInjection faults);

    // The session's record, table and presence locks. Everything that locks on behalf of
    // this session (table helpers, counters) goes through this manager: a second manager
    // in the same process conflicts with it like another workstation.
    LockManager& locks() const;

    SessionCore& core() const { return *core_; }

private:
    std::unique_ptr<SessionCore> core_;
};

// Rolls the session's transaction back unless commit() was called.
class TransactionGuard {
public:
    explicit TransactionGuard(DataSession& session);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    const DbResult& beginResult() const { return begun_; }
    DbResult commit();

private:
    DataSession& session_;
    DbResult begun_;
    bool done_ = false;
};

}  // namespace orlex::db
