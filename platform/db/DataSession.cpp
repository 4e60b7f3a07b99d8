// The data session's public face over its core.
#include "platform/db/DataSession.h"

#include "platform/db/Container.h"
#include "platform/db/internal/Catalog.h"
#include "platform/db/internal/CursorState.h"
#include "platform/db/internal/FieldCodec.h"
#include "platform/db/internal/SessionCore.h"
#include "platform/db/internal/SqlFunctions.h"

namespace orlex::db {

namespace {
// Callers may pass no result, so outcomes go through this null check; without a target the message
// is dropped.
void put(DbResult* out, DbResult r) {
    if (out) *out = std::move(r);
}
}  // namespace

// The core is handed this very object. The header deletes copying, which rules out moving too, so
// the address the core got stays valid as long as the session lives. The null says that no lock
// manager is shared.
DataSession::DataSession() : core_(std::make_unique<SessionCore>(*this, nullptr)) {}
DataSession::DataSession(LockManager& sharedLocks) : core_(std::make_unique<SessionCore>(*this, &sharedLocks)) {}
// Defined here because the header only forward-declares SessionCore, and unique_ptr needs the
// complete type to delete it.
DataSession::~DataSession() = default;

DbResult DataSession::attachContainer(const std::filesystem::path& folder, const std::string& name) {
    return core_->attach(containerPath(folder, name), name, false);
}

DbResult DataSession::detachContainer(const std::string& name) { return core_->detach(name); }

bool DataSession::hasContainer(const std::string& name) const {
    const AttachedFile* f = core_->attached(name);
    // Free tables sit in the same list of attached files, so a match by name alone is not enough
    // to call it a container.
    return f && !f->freeTable;
}

std::vector<std::string> DataSession::containers() const {
    std::vector<std::string> out;
    for (const auto& f : core_->files())
        if (!f->freeTable) out.push_back(f->name);
    return out;
}

std::optional<std::filesystem::path> DataSession::containerFile(const std::string& name) const {
    // No freeTable test here, unlike hasContainer: a free table's file is also found under the
    // name useFreeTable attached it with.
    const AttachedFile* f = core_->attached(name);
    if (!f) return std::nullopt;
    return f->file;
}

std::optional<TableDef> DataSession::tableDef(const std::string& table) const {
    TableRef ref = core_->findTable(table);
    if (!ref) return std::nullopt;
    return *ref.table;
}

std::optional<ViewDef> DataSession::viewDef(const std::string& view) const {
    const ViewDef* v = core_->findView(view);
    if (!v) return std::nullopt;
    return *v;
}

std::string DataSession::containerOf(const std::string& name) const {
    // Tables are looked up before views, so a name that exists as both reports the table's
    // container.
    if (TableRef ref = core_->findTable(name)) return ref.file->name;
    const AttachedFile* where = nullptr;
    if (core_->findView(name, &where)) return where->name;
    return {};
}

std::optional<int> DataSession::schemaVersion(const std::string& container) const {
    const AttachedFile* f = core_->attached(container);
    // Free tables get nullopt like unknown names, although they too carry a definition.
    if (!f || f->freeTable) return std::nullopt;
    return f->def.schemaVersion;
}

DbResult DataSession::openExclusive(const std::string& container) { return core_->openExclusive(container); }
void DataSession::releaseExclusive(const std::string& container) { core_->releaseExclusive(container); }
bool DataSession::holdsExclusive(const std::string& container) const {
    const AttachedFile* f = core_->attached(container);
    return f && core_->holdsExclusive(*f);
}

DbResult DataSession::backupContainer(const std::string& name, const std::filesystem::path& targetFile) {
    return core_->backup(name, targetFile);
}

LockManager& DataSession::locks() const { return core_->locks(); }

Cursor* DataSession::use(const std::string& table, const std::string& alias, DbResult* result) {
    // An empty tag asks for no particular order, so both ways of opening a table share one path.
    return useInOrder(table, {}, alias, result);
}

Cursor* DataSession::useInOrder(const std::string& table, const std::string& tag, const std::string& alias,
                                DbResult* result) {
    TableRef ref = core_->findTable(table);
    if (!ref) {
        put(result, DbResult::failure(DbCode::NotFound, "no table " + table + " in the open containers"));
        return nullptr;
    }
    // The default alias comes from the catalog's table name, not from the argument: opening
    // "as.asset" without an alias gives "asset", free of the container prefix. The factory gets
    // result to report into, which is why a null cursor needs no put here.
    auto c = CursorFactory::table(*core_, alias.empty() ? lowerName(ref.table->name) : alias, ref, result, tag);
    // The core takes ownership; the caller gets a plain pointer it must not delete, and which is
    // of no use once the alias is closed.
    return c ? core_->add(std::move(c)) : nullptr;
}

Cursor* DataSession::openView(const std::string& view, const std::string& alias, bool withData,
                              ParameterProvider provider, DbResult* result) {
    const AttachedFile* where = nullptr;
    // findView also fills where, which is read only after the null check on the view has passed.
    const ViewDef* v = core_->findView(view, &where);
    if (!v) {
        put(result, DbResult::failure(DbCode::NotFound, "no view " + view + " in the open containers"));
        return nullptr;
    }
    auto c = CursorFactory::view(*core_, alias, *v, where->name, withData, std::move(provider), result);
    return c ? core_->add(std::move(c)) : nullptr;
}

void DataSession::setSnapshotRowsHeld(long rows) { core_->snapshotRowsHeld = rows; }
long DataSession::snapshotRowsHeld() const { return core_->snapshotRowsHeld; }

Cursor* DataSession::query(const std::string& sql, const Params& params, const std::string& alias, DbResult* result,
                           const std::vector<FieldDef>& types) {
    auto c = CursorFactory::query(*core_, alias, sql, params, types, result);
    return c ? core_->add(std::move(c)) : nullptr;
}

std::optional<Value> DataSession::queryValue(const std::string& sql, const Params& params, DbResult* result) {
    Statement st;
    if (auto r = core_->prepare(sql, params, &st); !r) {
        put(result, r);
        return std::nullopt;
    }
    // Steps once, so only the first column of the first row counts and later rows are never read.
    // No row is a success with nullopt; a failure gives nullopt too, and only result tells the two
    // apart.
    int rc = st.step();
    if (rc == SQLITE_DONE) {
        put(result, DbResult::success());
        return std::nullopt;
    }
    if (rc != SQLITE_ROW) {
        put(result, DbResult::failure(DbCode::Error, st.error()));
        return std::nullopt;
    }
    // SQLite names the table and column behind a plain column, even one read through a view, and
    // returns null for an expression. So "SELECT max(code)" has no origin and falls to readAny,
    // while "SELECT code" is decoded by its field definition.
    const char* table = sqlite3_column_table_name(st.get(), 0);
    const char* origin = sqlite3_column_origin_name(st.get(), 0);
    put(result, DbResult::success());
    if (table && origin)
        if (TableRef ref = core_->findTable(table))
            for (const FieldDef& f : ref.table->fields)
                if (sameName(f.name, origin)) return FieldCodec::read(st, 0, f);
    return FieldCodec::readAny(st, 0);
}

namespace {
std::filesystem::path withExtension(std::filesystem::path file) {
    // Appends instead of replacing, so a dot in the caller's name survives: "stock" becomes
    // "stock.db" and "stock.old" becomes "stock.old.db".
    if (file.extension() != ".db") file += ".db";
    return file;
}
}  // namespace

Cursor* DataSession::createFreeTable(const std::filesystem::path& file, const TableDef& def, const std::string& alias,
                                     DbResult* result) {
    ContainerDef container;
    container.name = lowerName(def.name);
    container.tables.push_back(def);
    const std::filesystem::path path = withExtension(file);
    std::string error;
    // the builder writes <folder>/<name>.db; a free table's file is named by the caller
    const std::filesystem::path built = containerPath(path.parent_path(), path.stem().string());
    // The container is named after the file's stem, not after the table, so that the built file
    // matches the path worked out above.
    if (!buildContainer(path.parent_path(), ContainerDef{path.stem().string(), 1, container.tables, {}}, {}, &error)) {
        put(result, DbResult::failure(DbCode::Error, error));
        return nullptr;
    }
    // useFreeTable below opens the caller's path, so the file has to bear exactly that name first.
    // The error_code overload keeps the rename from throwing, as results here are codes.
    if (built != path) {
        std::error_code ec;
        std::filesystem::rename(built, path, ec);
    }
    return useFreeTable(path, alias, result);
}

Cursor* DataSession::useFreeTable(const std::filesystem::path& file, const std::string& alias, DbResult* result) {
    const std::filesystem::path path = withExtension(file);
    // The attach name is derived from the path: "tmp/stock" gives "_tmp/stock.db" with a preferred
    // separator of "/". Opening the same path again therefore asks for the same name, and the
    // underscore with the path sets it apart from short container names.
    const std::string name = "_" + path.string();
    if (auto r = core_->attach(path, name, true); !r) {
        put(result, r);
        return nullptr;
    }
    const AttachedFile* f = core_->attached(name);
    std::unique_ptr<Cursor> c;
    // The attach has already succeeded here, so an empty file must not return early: it leaves the
    // cursor null and falls through to the detach at the end.
    if (f->def.tables.empty()) {
        put(result, DbResult::failure(DbCode::NotFound, path.string() + " holds no table"));
    } else {
        // Only the first table in the file is opened; further ones are ignored.
        TableRef ref{f, &f->def.tables.front()};
        c = CursorFactory::table(*core_, alias.empty() ? lowerName(path.stem().string()) : alias, ref, result);
    }
    if (c) return core_->add(std::move(c));
    core_->detachUnusedFreeTables();  // a file no cursor reads holds no presence
    return nullptr;
}

Cursor* DataSession::cursor(const std::string& alias) const { return core_->find(alias); }
void DataSession::close(const std::string& alias) {
    // The cursor must go first: while it still reads a free table, that file counts as used and
    // would stay attached with its presence lock.
    core_->close(alias);
    core_->detachUnusedFreeTables();
}
void DataSession::closeAll() {
    core_->closeAll();
    core_->detachUnusedFreeTables();
}
std::vector<std::string> DataSession::aliases() const { return core_->aliases(); }

bool DataSession::select(const std::string& alias) {
    if (!core_->find(alias)) return false;
    // Stores the lower-case alias, not a pointer, so selected() looks the cursor up anew each time
    // and cannot hand out one that was closed meanwhile.
    core_->selected = lowerName(alias);
    return true;
}

// An empty string means nothing is selected and is never looked up as an alias.
Cursor* DataSession::selected() const { return core_->selected.empty() ? nullptr : core_->find(core_->selected); }
std::string DataSession::selectedAlias() const {
    Cursor* c = selected();
    return c ? c->alias() : std::string();
}

void DataSession::setParameterProvider(ParameterProvider provider) { core_->provider = std::move(provider); }

DbResult DataSession::begin() { return core_->begin(); }
DbResult DataSession::commit() { return core_->commit(); }
DbResult DataSession::rollback() { return core_->rollback(); }
bool DataSession::inTransaction() const { return core_->inTransaction(); }
void DataSession::setFaultInjection(FaultInjection faults) {
    core_->faults = faults;
    // Counting starts over with each call, so failWriteNumber 2 means the second write from now,
    // whatever was written before.
    core_->writes = 0;
}

// The begin may fail, and a constructor cannot return that, so the outcome is kept; check
// beginResult() before writing anything.
TransactionGuard::TransactionGuard(DataSession& session) : session_(session), begun_(session.begin()) {}

TransactionGuard::~TransactionGuard() {
    // Rolls back only what this guard began: after a failed begin, a rollback could undo a
    // transaction opened elsewhere. The result is dropped because a destructor has nobody to give
    // it to.
    if (!done_ && begun_) session_.rollback();
}

DbResult TransactionGuard::commit() {
    // Without a begun transaction the caller gets the begin's own failure again, and the session
    // is not touched.
    if (!begun_) return begun_;
    DbResult r = session_.commit();
    // A failed commit leaves done_ false, so the destructor still rolls back.
    if (r) done_ = true;
    return r;
}

}  // namespace orlex::db
