// Connection, attachments, live-rows views, cursor registry and transactions.
#include "platform/db/internal/SessionCore.h"

#include <algorithm>

#include "platform/db/internal/Catalog.h"
#include "platform/db/internal/CursorOps.h"
#include "platform/db/internal/FieldCodec.h"
#include "platform/db/internal/SqlFunctions.h"
#include "platform/db/internal/SqlRewriter.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/WaitHook.h"

namespace orlex::db {

namespace {

int busyHandler(void* self, int attempt) {
    auto* core = static_cast<SessionCore*>(self);
    WaitInfo info{"database", core->files().empty() ? std::string() : core->files().front()->file.string(), attempt + 1};
    return keepWaiting(info) ? 1 : 0;
}

}  // namespace

SessionCore::SessionCore(DataSession& owner) : owner_(owner) {
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        openError_ = sqlite3_errmsg(db_);
    SqlFunctions::registerAll(db_);
    sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 125);
    sqlite3_busy_handler(db_, busyHandler, this);
    // statement journals and temporary tables stay in memory
    execSql(db_, "PRAGMA temp_store = MEMORY");
}

SessionCore::~SessionCore() {
    cursors_.clear();
    if (inTransaction_) execSql(db_, "ROLLBACK");
    versionStatements_.clear();
    sqlite3_close_v2(db_);
}

LockManager& SessionCore::locks() {
    if (!locks_) locks_ = std::make_unique<LockManager>();
    return *locks_;
}

DbResult SessionCore::attach(const std::filesystem::path& file, const std::string& name, bool freeTable) {
    if (inTransaction_) return DbResult::failure(DbCode::Error, "cannot attach " + name + " inside a transaction");
    if (!std::filesystem::exists(file)) return DbResult::failure(DbCode::NotFound, "no such file " + file.string());
    if (attached(name)) detach(name);
    auto f = std::make_unique<AttachedFile>();
    f->name = lowerName(name);
    f->schema = freeTable ? "_free" + std::to_string(++freeCounter_) : f->name;
    f->file = file;
    f->freeTable = freeTable;
    Statement st(db_, "ATTACH DATABASE ? AS " + quoteIdent(f->schema));
    if (!st.valid()) return DbResult::failure(DbCode::Error, st.error());
    st.bindText(1, file.string());
    if (st.step() != SQLITE_DONE) return DbResult::failure(DbCode::Error, "cannot open " + file.string() + ": " + st.error());
    const std::string s = quoteIdent(f->schema);
    execSql(db_, "PRAGMA " + s + ".journal_mode=DELETE; PRAGMA " + s + ".synchronous=FULL");
    if (auto r = Catalog::read(db_, f->schema, &f->def); !r) {
        execSql(db_, "DETACH DATABASE " + s);
        return r;
    }
    createLiveViews(*f);
    files_.push_back(std::move(f));
    return DbResult::success();
}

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
    files_.erase(it);
    // a view name that the detached file held may now fall to another file
    for (const auto& f : files_) createLiveViews(*f);
    return r;
}

const AttachedFile* SessionCore::attached(const std::string& name) const {
    for (const auto& f : files_)
        if (sameName(f->name, name)) return f.get();
    return nullptr;
}

void SessionCore::createLiveViews(const AttachedFile& f) {
    for (const TableDef& t : f.def.tables) {
        std::string cols;
        for (const FieldDef& fd : t.fields) cols += quoteIdent(lowerName(fd.name)) + ", ";
        const std::string body = "SELECT " + cols + "rowid AS _recno FROM " + quoteIdent(f.schema) + "." +
                                 quoteIdent(lowerName(t.name)) + " WHERE _deleted = 0";
        const std::string target = f.schema + "." + lowerName(t.name);
        for (const std::string& name : {lowerName(t.name), f.schema + "$" + lowerName(t.name)}) {
            if (liveViews_.count(name)) continue;
            if (execSql(db_, "CREATE TEMP VIEW " + quoteIdent(name) + " AS " + body)) liveViews_[name] = target;
        }
    }
}

void SessionCore::dropLiveViews(const AttachedFile& f) {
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
    // snapshot cursors that the statement reads by alias go to temporary tables first
    for (const std::string& ident : SqlRewriter::identifiers(sql)) {
        Cursor* c = find(ident);
        if (!c || c == exclude || c->kind() == Cursor::Kind::Table || liveViews_.count(ident)) continue;
        if (auto r = materialize(*c, ident); !r) return r;
    }
    std::string text = SqlRewriter::rewrite(sql, [&](const std::string& container, const std::string& table) {
        const std::string name = lowerName(container) + "$" + lowerName(table);
        return liveViews_.count(name) ? name : std::string();
    });
    Statement st(db_, text);
    if (!st.valid()) return DbResult::failure(DbCode::Error, st.error());
    for (const auto& [name, value] : params.items())
        if (int i = st.parameterIndex(lowerName(name)); i > 0 || (i = st.parameterIndex(name)) > 0)
            FieldCodec::bindAny(st, i, value);
    *out = std::move(st);
    return DbResult::success();
}

DbResult SessionCore::materialize(const Cursor& cursor, const std::string& tempName) {
    const CursorState& s = CursorFactory::state(cursor);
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
        if (static_cast<long>(r) == s.ghost) continue;
        ins.reset();
        for (int i = 0; i < n; ++i) {
            const Value& v = s.rows[r].values[static_cast<std::size_t>(i)];
            if (v.isNull()) ins.bindNull(i + 1);
            else FieldCodec::bind(ins, i + 1, s.fields[static_cast<std::size_t>(i)], v);
        }
        ins.bindInt(n + 1, static_cast<std::int64_t>(r));
        ins.bindInt(n + 2, s.rows[r].recno);
        if (ins.step() != SQLITE_DONE) return DbResult::failure(DbCode::Error, ins.error());
    }
    return DbResult::success();
}

Cursor* SessionCore::add(std::unique_ptr<Cursor> cursor) {
    close(cursor->alias());
    selected = lowerName(cursor->alias());
    cursors_.push_back(std::move(cursor));
    return cursors_.back().get();
}

Cursor* SessionCore::find(const std::string& alias) const {
    for (const auto& c : cursors_)
        if (sameName(c->alias(), alias)) return c.get();
    return nullptr;
}

void SessionCore::close(const std::string& alias) {
    auto it = std::find_if(cursors_.begin(), cursors_.end(), [&](const auto& c) { return sameName(c->alias(), alias); });
    if (it == cursors_.end()) return;
    CursorState& s = CursorFactory::state(**it);
    if (locks_ && !s.lockedRecords.empty()) {
        const AttachedFile* f = nullptr;
        for (const auto& af : files_)
            if (af->schema == s.schema) f = af.get();
        if (f)
            for (std::int64_t r : s.lockedRecords) locks_->unlockRecord(LockManager::lockFileFor(f->file.string()), s.table, r);
    }
    if (s.kind != Cursor::Kind::Table) execSql(db_, "DROP TABLE IF EXISTS temp." + quoteIdent(lowerName(alias)));
    cursors_.erase(it);
    if (sameName(selected, alias)) selected.clear();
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

std::int64_t SessionCore::dataVersion(const std::string& schema) {
    auto& st = versionStatements_[schema];
    if (!st) st = std::make_unique<Statement>(db_, "PRAGMA " + quoteIdent(schema) + ".data_version");
    if (!st->valid()) return -1;
    st->reset();
    std::int64_t v = st->step() == SQLITE_ROW ? st->columnInt(0) : -1;
    st->reset();
    return v;
}

DbResult SessionCore::begin() {
    if (inTransaction_) return DbResult::failure(DbCode::Error, "a transaction is already open");
    DbResult r = execSql(db_, "BEGIN IMMEDIATE");
    if (r) inTransaction_ = true;
    return r;
}

DbResult SessionCore::commit() {
    if (!inTransaction_) return DbResult::failure(DbCode::Error, "no transaction is open");
    if (faults.failCommit) return DbResult::failure(DbCode::Error, "injected commit failure");
    DbResult r = execSql(db_, "COMMIT");
    if (r) {
        inTransaction_ = false;
        for (auto& c : cursors_) cursorops::transactionEnded(CursorFactory::state(*c), true);
    }
    return r;
}

DbResult SessionCore::rollback() {
    if (!inTransaction_) return DbResult::failure(DbCode::Error, "no transaction is open");
    inTransaction_ = false;
    DbResult r = execSql(db_, "ROLLBACK");
    // every cursor of the session reads the tables again
    for (auto& [key, gen] : generations_) ++gen;
    for (auto& c : cursors_) cursorops::transactionEnded(CursorFactory::state(*c), false);
    return r;
}

DbResult SessionCore::atomically(const std::function<DbResult()>& body) {
    if (inTransaction_) {
        execSql(db_, "SAVEPOINT orlex_step");
        DbResult r = body();
        execSql(db_, r ? "RELEASE orlex_step" : "ROLLBACK TO orlex_step; RELEASE orlex_step");
        return r;
    }
    if (auto r = execSql(db_, "BEGIN IMMEDIATE"); !r) return r;
    DbResult r = body();
    if (r) {
        if (auto c = execSql(db_, "COMMIT"); !c) {
            execSql(db_, "ROLLBACK");
            return c;
        }
    } else {
        execSql(db_, "ROLLBACK");
    }
    return r;
}

DbResult SessionCore::countWrite() {
    ++writes;
    if (faults.failWriteNumber > 0 && writes == faults.failWriteNumber)
        return DbResult::failure(DbCode::Error, "injected write failure");
    return DbResult::success();
}

}  // namespace orlex::db
