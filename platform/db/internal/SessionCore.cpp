// Connection, attachments, live-rows views, cursor registry and transactions.
#include "platform/db/internal/SessionCore.h"

#include <algorithm>

#include "platform/db/internal/Catalog.h"
#include "platform/db/internal/CursorOps.h"
#include "platform/db/internal/FieldCodec.h"
#include "platform/db/internal/OnlineBackup.h"
#include "platform/db/internal/SessionMain.h"
#include "platform/db/internal/SqlFunctions.h"
#include "platform/db/internal/SqlRewriter.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/WaitHook.h"

namespace orlex::db {

namespace {

// SQLite passes the number of earlier calls for the same lock, so attempt 0 is reported as 1.
// Returning 1 makes SQLite try the lock again; 0 ends the wait and the statement gets SQLITE_BUSY.
int busyHandler(void* self, int attempt) {
    auto* core = static_cast<SessionCore*>(self);
    WaitInfo info{"database", core->files().empty() ? std::string() : core->files().front()->file.string(), attempt + 1};
    return keepWaiting(info) ? 1 : 0;
}

}  // namespace

// locks_ points either at the caller's manager, which has to outlive this session, or at
// ownLocks_, so the other methods use it without a null check. The connection starts in memory;
// attach() may swap it through placeMainBeside().
SessionCore::SessionCore(DataSession& owner, LockManager* sharedLocks) : owner_(owner), locks_(sharedLocks) {
    if (!locks_) {
        ownLocks_ = std::make_unique<LockManager>();
        locks_ = ownLocks_.get();
    }
    openConnection(":memory:");
}

SessionCore::~SessionCore() {
    cursors_.clear();
    if (inTransaction_) execSql(db_, "ROLLBACK");
    // sqlite3_close_v2 puts off the real close while a prepared statement is alive, so the cached
    // ones go first. Otherwise the files could still be open when presence is released below.
    versionStatements_.clear();
    sqlite3_close_v2(db_);
    sessionmain::removeMainFile(mainFile_);
    // presence ends only once the connection has let go of the files
    for (auto& f : files_) releasePresence(*f);
}

void SessionCore::openConnection(const std::string& mainFile) {
    openError_.clear();
    if (sqlite3_open_v2(mainFile.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        openError_ = sqlite3_errmsg(db_);
    SqlFunctions::registerAll(db_);
    sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 125);
    sqlite3_busy_handler(db_, busyHandler, this);
    // statement journals and temporary tables stay in memory
    execSql(db_, "PRAGMA temp_store = MEMORY");
}

// Swaps the in-memory main database for a file beside the one being attached. SQLite commits
// several attached files as one unit only when the main database is itself a file; with ":memory:"
// each file commits on its own. After a swap mainFile_ is set, so later calls return at once.
void SessionCore::placeMainBeside(const std::filesystem::path& file) {
    // Only a connection that holds nothing yet can be replaced.
    if (!mainFile_.empty() || !files_.empty() || !cursors_.empty() || inTransaction_) return;
    std::string error;
    const std::filesystem::path main = sessionmain::newMainFile(file.parent_path(), &error);
    if (main.empty()) return;  // a folder that cannot be written: commits stay per file, nothing to write there anyway
    sqlite3* previous = db_;
    db_ = nullptr;
    openConnection(main.string());
    // An empty main database would take part in the first write transaction (SQLite
    // writes its first page then); written once here, it stays out of every commit. It
    // holds no data, so it is never synced: then SQLite leaves it out of the count of
    // files a commit writes, and a transaction that writes one container commits through
    // that container's journal alone (BEGIN IMMEDIATE opens a write transaction on every
    // attached file, so a synced main file would make every commit a super-journal's).
    // Several containers written still commit through the super-journal, which SQLite
    // syncs whatever the main file's setting.
    if (openError_.empty())
        if (auto r = execSql(db_, "PRAGMA main.synchronous = OFF; PRAGMA main.user_version = 1"); !r) openError_ = r.message;
    if (!openError_.empty()) {
        sqlite3_close_v2(db_);
        sessionmain::removeMainFile(main);
        db_ = previous;
        openError_.clear();
        return;
    }
    sqlite3_close_v2(previous);
    mainFile_ = main;
}

LockManager& SessionCore::locks() { return *locks_; }

void SessionCore::releasePresence(AttachedFile& f) {
    for (; f.exclusiveOpens > 0; --f.exclusiveOpens) locks_->closeExclusive(f.lockFile);
    locks_->closeShared(f.lockFile);
}

// files_ receives the new entry only as the last step, and a return after the presence lock was
// taken gives back that lock and any ATTACH already made. A file already attached under the name
// is detached first, which also closes its cursors.
DbResult SessionCore::attach(const std::filesystem::path& file, const std::string& name, bool freeTable) {
    if (inTransaction_) return DbResult::failure(DbCode::Error, "cannot attach " + name + " inside a transaction");
    if (!std::filesystem::exists(file)) return DbResult::failure(DbCode::NotFound, "no such file " + file.string());
    if (attached(name)) detach(name);
    placeMainBeside(file);
    if (auto r = sessionmain::checkInterruptedCommit(file, mainFile_.empty() ? std::filesystem::path() : mainFile_.parent_path()); !r)
        return r;
    auto f = std::make_unique<AttachedFile>();
    f->name = lowerName(name);
    // A free table's schema comes from a running number, "_free1", then "_free2", so it differs
    // from the name the table was attached under. Code that builds SQL has to use schema, not
    // name.
    f->schema = freeTable ? "_free" + std::to_string(++freeCounter_) : f->name;
    f->file = file;
    f->freeTable = freeTable;
    f->lockFile = LockManager::lockFileFor(file.string());
    // Presence first: while a maintenance run holds the file exclusively, this waits.
    switch (locks_->openShared(f->lockFile)) {
    case LockResult::Acquired: break;
    case LockResult::HeldByOther:
    case LockResult::Cancelled:
        return DbResult::failure(DbCode::InUse, file.string() + " is in exclusive use by another session or workstation");
    case LockResult::Error: return DbResult::failure(DbCode::Error, "cannot open " + locks_->lastError());
    }
    const std::string s = quoteIdent(f->schema);
    Statement st(db_, "ATTACH DATABASE ? AS " + s);
    if (st.valid()) st.bindText(1, file.string());
    if (!st.valid() || st.step() != SQLITE_DONE) {
        const std::string error = st.error();
        locks_->closeShared(f->lockFile);
        return DbResult::failure(DbCode::Error, "cannot open " + file.string() + ": " + error);
    }
    // Commits across several files rely on rollback journals: in WAL mode SQLite keeps such a
    // commit atomic within each file only, not across them.
    execSql(db_, "PRAGMA " + s + ".journal_mode=DELETE; PRAGMA " + s + ".synchronous=FULL");
    if (auto r = Catalog::read(db_, f->schema, &f->def); !r) {
        execSql(db_, "DETACH DATABASE " + s);
        locks_->closeShared(f->lockFile);
        return DbResult::failure(r.code, "cannot open " + file.string() + ": " + r.message);
    }
    createLiveViews(*f);
    files_.push_back(std::move(f));
    return DbResult::success();
}

// The order matters. Cursors, temp views and the cached statement go while the schema is still
// attached, then comes DETACH. Presence is released after that, so no other session is let in
// exclusively while this connection still has the file open.
DbResult SessionCore::detach(const std::string& name) {
    auto it = std::find_if(files_.begin(), files_.end(), [&](const auto& f) { return sameName(f->name, name); });
    if (it == files_.end()) return DbResult::failure(DbCode::NotFound, "no container " + name);
    if (inTransaction_) return DbResult::failure(DbCode::Error, "cannot detach " + name + " inside a transaction");
    const std::string schema = (*it)->schema;
    for (const std::string& a : aliases()) {
        Cursor* c = find(a);
        if (c && CursorFactory::state(*c).schema == schema) close(a);
    }
    dropLiveViews(**it);
    versionStatements_.erase(schema);
    DbResult r = execSql(db_, "DETACH DATABASE " + quoteIdent(schema));
    releasePresence(**it);
    files_.erase(it);
    // a view name that the detached file held may now fall to another file
    for (const auto& f : files_) createLiveViews(*f);
    return r;
}

// Outside a transaction, a free table stays attached only while some cursor has its schema. Inside
// one nothing is done, since detach() would refuse; commit() and rollback() call this again after
// clearing inTransaction_.
void SessionCore::detachUnusedFreeTables() {
    if (inTransaction_) return;
    // Names are copied out first, because detach() erases from files_ and destroys the entry that
    // holds the name.
    std::vector<std::string> unused;
    for (const auto& f : files_) {
        if (!f->freeTable) continue;
        const bool read = std::any_of(cursors_.begin(), cursors_.end(),
                                      [&](const auto& c) { return CursorFactory::state(*c).schema == f->schema; });
        if (!read) unused.push_back(f->name);
    }
    for (const std::string& name : unused) detach(name);
}

const AttachedFile* SessionCore::attachedBySchema(const std::string& schema) const {
    for (const auto& f : files_)
        if (f->schema == schema) return f.get();
    return nullptr;
}

AttachedFile* SessionCore::attachedMutable(const std::string& name) {
    for (const auto& f : files_)
        if (sameName(f->name, name)) return f.get();
    return nullptr;
}

// Each success adds one to exclusiveOpens and releaseExclusive() takes one off, so calls pair up.
// Whatever is still counted when the file is detached or the session ends is closed by
// releasePresence().
DbResult SessionCore::openExclusive(const std::string& name) {
    AttachedFile* f = attachedMutable(name);
    if (!f) return DbResult::failure(DbCode::NotFound, "no container " + name);
    switch (locks_->openExclusive(f->lockFile)) {
    case LockResult::Acquired: ++f->exclusiveOpens; return DbResult::success();
    case LockResult::HeldByOther:
    case LockResult::Cancelled:
        return DbResult::failure(DbCode::InUse, name + " is open in another session or on another workstation");
    case LockResult::Error: break;
    }
    return DbResult::failure(DbCode::Error, "cannot open " + name + " exclusively: " + locks_->lastError());
}

void SessionCore::releaseExclusive(const std::string& name) {
    AttachedFile* f = attachedMutable(name);
    if (!f || f->exclusiveOpens == 0) return;
    locks_->closeExclusive(f->lockFile);
    --f->exclusiveOpens;
}

bool SessionCore::holdsExclusive(const AttachedFile& file) const { return locks_->holdsExclusive(file.lockFile); }

DbResult SessionCore::backup(const std::string& name, const std::filesystem::path& target) {
    const AttachedFile* f = attached(name);
    if (!f) return DbResult::failure(DbCode::NotFound, "no container " + name);
    // the copy would not hold what this session has not committed yet
    if (inTransaction_) return DbResult::failure(DbCode::Error, "cannot back up " + name + " inside a transaction");
    return OnlineBackup::copy(db_, f->schema, f->file, target);
}

const AttachedFile* SessionCore::attached(const std::string& name) const {
    for (const auto& f : files_)
        if (sameName(f->name, name)) return f.get();
    return nullptr;
}

// Each table is offered two temp views, a bare one and a qualified one, and names already taken
// are skipped. With containers a and b both holding items and attached in that order, items and
// a$items read a, and b gets only b$items. Once a is detached, detach() runs this again and items
// falls to b.
void SessionCore::createLiveViews(const AttachedFile& f) {
    for (const TableDef& t : f.def.tables) {
        const std::string body = Catalog::liveRowsSelect(f.schema, t);
        const std::string target = f.schema + "." + lowerName(t.name);
        for (const std::string& name : {lowerName(t.name), f.schema + "$" + lowerName(t.name)}) {
            if (liveViews_.count(name)) continue;
            if (execSql(db_, "CREATE TEMP VIEW " + quoteIdent(name) + " AS " + body)) liveViews_[name] = target;
        }
    }
}

void SessionCore::dropLiveViews(const AttachedFile& f) {
    // The dot closes the schema name: "stock." matches the target "stock.items" but not
    // "stock2.items".
    const std::string prefix = f.schema + ".";
    for (auto it = liveViews_.begin(); it != liveViews_.end();) {
        if (it->second.rfind(prefix, 0) == 0) {
            execSql(db_, "DROP VIEW IF EXISTS temp." + quoteIdent(it->first));
            it = liveViews_.erase(it);
        } else {
            ++it;
        }
    }
}

// Splits at the first dot: "sales.items" looks only in sales, while "items" takes the first match
// in attach order. The result points into an AttachedFile, so it must not be kept past that file's
// detach; without a match it is empty.
TableRef SessionCore::findTable(const std::string& name) const {
    std::string container, table = name;
    if (auto dot = name.find('.'); dot != std::string::npos) {
        container = name.substr(0, dot);
        table = name.substr(dot + 1);
    }
    for (const auto& f : files_) {
        if (!container.empty() && !sameName(f->name, container)) continue;
        for (const TableDef& t : f->def.tables)
            if (sameName(t.name, table)) return {f.get(), &t};
    }
    return {};
}

// Splits names as findTable() does, but a view also answers to its openAlias. where may be null,
// and it is left untouched when nothing matches.
const ViewDef* SessionCore::findView(const std::string& name, const AttachedFile** where) const {
    std::string container, view = name;
    if (auto dot = name.find('.'); dot != std::string::npos) {
        container = name.substr(0, dot);
        view = name.substr(dot + 1);
    }
    for (const auto& f : files_) {
        if (!container.empty() && !sameName(f->name, container)) continue;
        for (const ViewDef& v : f->def.views)
            if (sameName(v.name, view) || (!v.openAlias.empty() && sameName(v.openAlias, view))) {
                if (where) *where = f.get();
                return &v;
            }
    }
    return nullptr;
}

DbResult SessionCore::prepare(const std::string& sql, const Params& params, Statement* out, const Cursor* exclude) {
    return prepareAround({}, sql, {}, params, out, exclude);
}

// Only sql is scanned for cursor aliases and rewritten. head and tail are joined on as they stand,
// so names in them must already be ones SQLite knows. out is assigned only on success.
DbResult SessionCore::prepareAround(const std::string& head, const std::string& sql, const std::string& tail,
                                    const Params& params, Statement* out, const Cursor* exclude) {
    // snapshot cursors that the statement reads by alias go to temporary tables first
    for (const std::string& ident : SqlRewriter::identifiers(sql)) {
        Cursor* c = find(ident);
        // An alias that is also a live view's name reads the view: a temp table cannot be created
        // under a name that a temp view holds.
        if (!c || c == exclude || c->kind() == Cursor::Kind::Table || liveViews_.count(ident)) continue;
        if (auto r = materialize(*c, ident); !r) return r;
    }
    std::string text = SqlRewriter::rewrite(sql, [&](const std::string& container, const std::string& table) {
        const std::string name = lowerName(container) + "$" + lowerName(table);
        return liveViews_.count(name) ? name : std::string();
    });
    Statement st(db_, head + text + tail);
    if (!st.valid()) return DbResult::failure(DbCode::Error, st.error());
    // A parameter is looked up by its lower-case name, then as written. One the statement does not
    // use is skipped, and one the caller does not supply stays NULL, as SQLite treats unbound
    // parameters.
    for (const auto& [name, value] : params.items())
        if (int i = st.parameterIndex(lowerName(name)); i > 0 || (i = st.parameterIndex(name)) > 0)
            FieldCodec::bindAny(st, i, value);
    *out = std::move(st);
    return DbResult::success();
}

// Rebuilds the temp table on each call, so the statement sees the snapshot's present rows. Two
// columns follow the fields: with two fields, parameters 1 and 2 are the fields, 3 is _row and 4
// is _recno.
DbResult SessionCore::materialize(const Cursor& cursor, const std::string& tempName) {
    CursorState& s = CursorFactory::state(cursor);
    std::string cols, marks;
    for (const FieldDef& f : s.fields) {
        cols += quoteIdent(lowerName(f.name)) + " " + FieldCodec::columnDeclaration(f) + ", ";
        marks += "?, ";
    }
    const std::string q = "temp." + quoteIdent(tempName);
    if (auto r = execSql(db_, "DROP TABLE IF EXISTS " + q + "; CREATE TEMP TABLE " + quoteIdent(tempName) + "(" + cols +
                                  "_row INTEGER, _recno INTEGER)");
        !r)
        return r;
    Statement ins(db_, "INSERT INTO " + q + " VALUES(" + marks + "?, ?)");
    if (!ins.valid()) return DbResult::failure(DbCode::Error, ins.error());
    const int n = static_cast<int>(s.fields.size());
    for (std::size_t r = 0; r < s.rows.size(); ++r) {
        // The ghost row is left out, yet _row keeps the index in s.rows: three rows with ghost 1
        // are stored with _row 0 and 2.
        if (static_cast<long>(r) == s.ghost) continue;
        // SQLite refuses new bindings on a stepped statement until it is reset.
        ins.reset();
        const std::vector<Value>& values = cursorops::rowValues(s, static_cast<long>(r));
        for (int i = 0; i < n; ++i) {
            const Value& v = values[static_cast<std::size_t>(i)];
            if (v.isNull()) ins.bindNull(i + 1);
            else FieldCodec::bind(ins, i + 1, s.fields[static_cast<std::size_t>(i)], v);
        }
        ins.bindInt(n + 1, static_cast<std::int64_t>(r));
        ins.bindInt(n + 2, s.rows[r].recno);
        if (ins.step() != SQLITE_DONE) return DbResult::failure(DbCode::Error, ins.error());
    }
    return DbResult::success();
}

// Takes ownership and replaces a cursor of the same alias. The returned pointer holds until that
// cursor is closed, since a growing vector moves the unique_ptrs and not the cursors.
Cursor* SessionCore::add(std::unique_ptr<Cursor> cursor) {
    close(cursor->alias());
    // Set after close(), which clears selected when the closed alias was the selected one.
    selected = lowerName(cursor->alias());
    // Has to come before detachUnusedFreeTables(), which would otherwise find the new cursor's own
    // free table unread and detach it.
    cursors_.push_back(std::move(cursor));
    Cursor* added = cursors_.back().get();
    detachUnusedFreeTables();  // the alias may have been a free table's last cursor
    return added;
}

Cursor* SessionCore::find(const std::string& alias) const {
    for (const auto& c : cursors_)
        if (sameName(c->alias(), alias)) return c.get();
    return nullptr;
}

// An unknown alias is ignored. Record locks are given back through the attached file's entry,
// which is why detach() closes cursors before it erases that entry.
void SessionCore::close(const std::string& alias) {
    auto it = std::find_if(cursors_.begin(), cursors_.end(), [&](const auto& c) { return sameName(c->alias(), alias); });
    if (it == cursors_.end()) return;
    CursorState& s = CursorFactory::state(**it);
    if (!s.lockedRecords.empty()) {
        const AttachedFile* f = nullptr;
        for (const auto& af : files_)
            if (af->schema == s.schema) f = af.get();
        if (f)
            for (std::int64_t r : s.lockedRecords) locks_->unlockRecord(LockManager::lockFileFor(f->file.string()), s.table, r);
    }
    if (s.kind != Cursor::Kind::Table) execSql(db_, "DROP TABLE IF EXISTS temp." + quoteIdent(lowerName(alias)));
    cursorops::dropSnapshot(s);
    // alias may be the closed cursor's own name: compare before the cursor goes
    if (sameName(selected, alias)) selected.clear();
    cursors_.erase(it);
}

void SessionCore::closeAll() {
    for (const std::string& a : aliases()) close(a);
}

std::vector<std::string> SessionCore::aliases() const {
    std::vector<std::string> out;
    for (const auto& c : cursors_) out.push_back(c->alias());
    return out;
}

std::uint64_t SessionCore::generation(const std::string& schema, const std::string& table) const {
    auto it = generations_.find(schema + "." + table);
    return it == generations_.end() ? 0 : it->second;
}

void SessionCore::bump(const std::string& schema, const std::string& table) { ++generations_[schema + "." + table]; }

// SQLite's data_version changes when another connection commits to the file, not for this
// connection's own writes; those are what bump() is for. -1 means it could not be read. The second
// reset keeps the cached statement from staying open between calls.
std::int64_t SessionCore::dataVersion(const std::string& schema) {
    auto& st = versionStatements_[schema];
    if (!st) st = std::make_unique<Statement>(db_, "PRAGMA " + quoteIdent(schema) + ".data_version");
    if (!st->valid()) return -1;
    st->reset();
    std::int64_t v = st->step() == SQLITE_ROW ? st->columnInt(0) : -1;
    st->reset();
    return v;
}

// IMMEDIATE asks for the write lock now, so a clash with another writer shows up here, after
// busyHandler has waited, and not halfway through the work.
DbResult SessionCore::begin() {
    if (inTransaction_) return DbResult::failure(DbCode::Error, "a transaction is already open");
    DbResult r = execSql(db_, "BEGIN IMMEDIATE");
    if (r) inTransaction_ = true;
    return r;
}

// On failure inTransaction_ stays set and the cursors are not told, so the caller can commit again
// or call rollback().
DbResult SessionCore::commit() {
    if (!inTransaction_) return DbResult::failure(DbCode::Error, "no transaction is open");
    if (faults.failCommit) return DbResult::failure(DbCode::Error, "injected commit failure");
    DbResult r = execSql(db_, "COMMIT");
    if (r) {
        inTransaction_ = false;
        for (auto& c : cursors_) cursorops::transactionEnded(CursorFactory::state(*c), true);
        detachUnusedFreeTables();
    }
    return r;
}

DbResult SessionCore::rollback() {
    if (!inTransaction_) return DbResult::failure(DbCode::Error, "no transaction is open");
    // Cleared before the ROLLBACK runs, so the session counts as outside a transaction whatever
    // that statement returns, and detachUnusedFreeTables() below can do its work.
    inTransaction_ = false;
    DbResult r = execSql(db_, "ROLLBACK");
    // every cursor of the session reads the tables again
    for (auto& [key, gen] : generations_) ++gen;
    for (auto& c : cursors_) cursorops::transactionEnded(CursorFactory::state(*c), false);
    detachUnusedFreeTables();
    return r;
}

// Makes the writes of body stay or go together. In an open transaction a savepoint covers just
// this step, and the outer commit still decides. Otherwise inTransaction_ stays false while body
// runs, so body must not call begin() or atomically(): SQLite refuses a BEGIN inside a
// transaction.
DbResult SessionCore::atomically(const std::function<DbResult()>& body) {
    if (inTransaction_) {
        execSql(db_, "SAVEPOINT orlex_step");
        DbResult r = body();
        // ROLLBACK TO undoes the changes but leaves the savepoint on the stack, so a RELEASE has
        // to follow it.
        execSql(db_, r ? "RELEASE orlex_step" : "ROLLBACK TO orlex_step; RELEASE orlex_step");
        return r;
    }
    if (auto r = execSql(db_, "BEGIN IMMEDIATE"); !r) return r;
    DbResult r = body();
    if (r) {
        // A COMMIT that fails, with SQLITE_BUSY for example, can leave the transaction open. The
        // ROLLBACK ends it, and the caller gets the commit's error.
        if (auto c = execSql(db_, "COMMIT"); !c) {
            execSql(db_, "ROLLBACK");
            return c;
        }
    } else {
        execSql(db_, "ROLLBACK");
    }
    return r;
}

// Counts first, then compares for equality: counting from 0, a failWriteNumber of 3 passes two
// calls, fails the third and passes the fourth. 0 turns the failure off.
DbResult SessionCore::countWrite() {
    ++writes;
    if (faults.failWriteNumber > 0 && writes == faults.failWriteNumber)
        return DbResult::failure(DbCode::Error, "injected write failure");
    return DbResult::success();
}

}  // namespace orlex::db
