// Buffered editing: original and current values per row, tableUpdate and tableRevert.
#include <algorithm>
#include <unordered_map>

#include "platform/db/Cursor.h"
#include "platform/db/internal/CursorOps.h"
#include "platform/db/internal/FieldCodec.h"
#include "platform/db/locks/LockManager.h"

namespace orlex::db {

using namespace cursorops;

namespace {

// Carries buffered edits to the table or takes them back, together with the record locks that
// guard them. tableUpdate writes updates and deletes through writeFetched and new rows through
// insertAppended in one atomic step, and clears the edits after that step has succeeded. Inside a
// transaction the cleared edits are set aside in writtenInTransaction, so that transactionEnded
// can restore them after a rollback. tableRevert puts the original values back into the rows. Both
// work on the record numbers chosen by inScope and end by releasing the locks of those rows.
std::string lockFileOf(const CursorState& s) {
    for (const auto& f : s.core->files())
        if (f->schema == s.schema) return LockManager::lockFileFor(f->file.string());
    return {};
}

// Releases the listed records this cursor has locked and skips the others, so callers can pass
// every row they handled, locked or not.
void unlockRows(CursorState& s, const std::vector<std::int64_t>& recnos) {
    if (s.lockedRecords.empty()) return;
    const std::string file = lockFileOf(s);
    for (std::int64_t r : recnos) {
        auto it = std::find(s.lockedRecords.begin(), s.lockedRecords.end(), r);
        if (it == s.lockedRecords.end()) continue;
        s.core->locks().unlockRecord(file, s.table, r);
        s.lockedRecords.erase(it);
    }
}

// "col = ?" in the comparison that suits the stored type.
std::string sameAs(const UpdateColumn& c) {
    const std::string col = quoteIdent(c.column);
    if (c.base.type == FieldType::Numeric && c.base.decimals > 0)
        return "abs(" + col + " - ?) < 0.5e-" + std::to_string(c.base.decimals);
    return col + " = ?";
}

DbResult failureOf(CursorState& s, const Statement& st, const std::string& what) {
    int ext = sqlite3_extended_errcode(s.core->db());
    // The extended code names the unique constraint. For the busy test its low byte is enough:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    if (ext == SQLITE_CONSTRAINT_UNIQUE)
        return DbResult::failure(DbCode::KeyClash, s.tableLabel() + ": duplicate primary key");
    return DbResult::failure((ext & 0xff) == SQLITE_BUSY ? DbCode::Busy : DbCode::Error,
                             s.tableLabel() + ": " + what + ": " + st.error());
}

// Writes one fetched row's update or delete; Conflict when the row is not found as read.
using StatementCache = std::map<std::string, Statement>;

// The first character of the key is a prefix that is cut off before the SQL is prepared. It keeps
// insert keys, which start with I, apart from the U and D patterns in the same map. The returned
// reference stays valid when more statements are added, as std::map does not move its elements.
Statement& cached(StatementCache& cache, sqlite3* db, const std::string& sql) {
    auto it = cache.find(sql);
    if (it == cache.end()) it = cache.emplace(sql, Statement(db, sql.substr(1))).first;
    it->second.reset();
    return it->second;
}

// Detects changes by others through the WHERE clause: it compares the original values, so a row
// altered or deleted meanwhile matches nothing and the update touches 0 rows. The row pointer may
// be null for a deleted row, which is no longer in rows; it is used for set columns alone, and a
// delete has none.
DbResult writeFetched(CursorState& s, StatementCache& cache, const CursorRow* row, const RowEdit& e, bool force, bool byRowid,
                      std::int64_t recno) {
    // which columns are set and compared; rows with the same pattern share one statement
    std::vector<const UpdateColumn*> setCols, compareCols;
    std::string pattern(e.deleted ? "D" : "U");
    for (const UpdateColumn& c : s.updateColumns) {
        const bool changed = e.changed[static_cast<std::size_t>(c.field)];
        const bool set = !e.deleted && c.updatable && changed;
        // Key columns are compared even when forced, since they help to find the row. Force drops
        // the comparison of the changed columns, so another user's value is overwritten.
        const bool compare = c.key || (!force && changed && c.updatable);
        if (set) setCols.push_back(&c);
        if (compare) compareCols.push_back(&c);
        // Each column adds a digit: 0 unused, 1 set, 2 compared, 3 both. An unchanged key, a
        // changed field and an untouched one give U230, or U210 when forced.
        pattern += set ? (compare ? '3' : '1') : (compare ? '2' : '0');
    }
    // The changes lie in columns that may not be updated, so there is nothing to write.
    if (!e.deleted && setCols.empty()) return DbResult::success();
    auto it = cache.find(pattern);
    if (it == cache.end()) {
        std::string sets = e.deleted ? "_deleted = 1" : "";
        for (const UpdateColumn* c : setCols) sets += (sets.empty() ? "" : ", ") + quoteIdent(c->column) + " = ?";
        std::string where = " WHERE _deleted = 0";
        if (byRowid) where += " AND rowid = ?";
        for (const UpdateColumn* c : compareCols) where += " AND " + sameAs(*c);
        it = cache.emplace(pattern, Statement(s.core->db(), "UPDATE " + quoteIdent(s.schema) + "." + quoteIdent(s.table) +
                                                               " SET " + sets + where)).first;
    }
    Statement& st = it->second;
    if (!st.valid()) return DbResult::failure(DbCode::Error, st.error());
    st.reset();
    // Values are bound in the order of the SQL text: the set columns, the rowid if used, then the
    // compared columns. For U230 with a rowid these are parameters 1, 2, and 3 and 4.
    int i = 0;
    auto bindFitted = [&](const UpdateColumn* c, const Value& v) -> DbResult {
        Value fitted;
        if (auto r = FieldCodec::fit(v, c->base, s.tableLabel(), &fitted); !r) return r;
        FieldCodec::bind(st, ++i, c->base, fitted);
        return DbResult::success();
    };
    for (const UpdateColumn* c : setCols)
        if (auto r = bindFitted(c, row->values[static_cast<std::size_t>(c->field)]); !r) return r;
    if (byRowid) st.bindInt(++i, recno);
    // the originals came from the table and fit already
    for (const UpdateColumn* c : compareCols) FieldCodec::bind(st, ++i, c->base, e.original[static_cast<std::size_t>(c->field)]);
    if (auto r = s.core->countWrite(); !r) return r;
    if (st.step() != SQLITE_DONE) return failureOf(s, st, "update");
    // No row touched means a conflict, except for a forced delete, whose aim is met if the row is
    // already gone.
    if (sqlite3_changes(s.core->db()) == 0 && !(force && e.deleted))
        return DbResult::failure(DbCode::Conflict, s.tableLabel() + ": the row was changed or deleted by another user");
    return DbResult::success();
}

// Gives the new row's rowid back through newRecno and leaves the buffer alone, so a later failure
// in the same update still finds the row under its provisional number. The column list depends on
// the cursor and not on the row, so all appended rows share one statement.
DbResult insertAppended(CursorState& s, StatementCache& cache, CursorRow& row, std::int64_t* newRecno) {
    std::string cols, marks;
    std::vector<const UpdateColumn*> used;
    for (const UpdateColumn& c : s.updateColumns)
        if (c.updatable || c.key) {
            cols += (cols.empty() ? "" : ", ") + quoteIdent(c.column);
            marks += marks.empty() ? "?" : ", ?";
            used.push_back(&c);
        }
    // With no column to write, the insert takes the defaults, since an empty column list is not
    // valid SQL.
    std::string sql = "INSERT INTO " + quoteIdent(s.schema) + "." + quoteIdent(s.table) +
                      (cols.empty() ? " DEFAULT VALUES" : "(" + cols + ") VALUES(" + marks + ")");
    Statement& st = cached(cache, s.core->db(), "I" + sql);
    if (!st.valid()) return DbResult::failure(DbCode::Error, st.error());
    int i = 0;
    for (const UpdateColumn* c : used) {
        Value fitted;
        if (auto r = FieldCodec::fit(row.values[static_cast<std::size_t>(c->field)], c->base, s.tableLabel(), &fitted); !r) return r;
        FieldCodec::bind(st, ++i, c->base, fitted);
    }
    if (auto r = s.core->countWrite(); !r) return r;
    if (st.step() != SQLITE_DONE) return failureOf(s, st, "insert");
    *newRecno = sqlite3_last_insert_rowid(s.core->db());
    return DbResult::success();
}

// Returns a copy of the numbers, so callers can erase from edits while they walk the list.
std::vector<std::int64_t> inScope(const CursorState& s, UpdateScope scope, std::int64_t current) {
    std::vector<std::int64_t> out;
    for (const auto& [recno, e] : s.edits)
        if (scope == UpdateScope::AllRows || recno == current) out.push_back(recno);
    return out;
}

}  // namespace

DbResult cursorops::lockForEdit(CursorState& s, std::int64_t recno) {
    // A record this cursor has locked already is not locked twice, so replace can call this for
    // every field it changes.
    if (std::find(s.lockedRecords.begin(), s.lockedRecords.end(), recno) != s.lockedRecords.end()) return DbResult::success();
    LockResult r = s.core->locks().lockRecord(lockFileOf(s), s.table, recno);
    if (r == LockResult::Acquired) {
        s.lockedRecords.push_back(recno);
        return DbResult::success();
    }
    return DbResult::failure(r == LockResult::Error ? DbCode::Error : DbCode::Busy,
                             s.tableLabel() + ": record " + std::to_string(recno) + " is locked by another user");
}

// After a commit the saved edits are dropped. After a rollback the table no longer holds what was
// written, so the edits become pending again and inserted rows get their provisional numbers back.
// A row buffered as -3 and inserted as 120 becomes -3 once more.
void cursorops::transactionEnded(CursorState& s, bool committed) {
    if (s.writtenInTransaction.empty()) return;
    if (!committed) {
        for (auto& w : s.writtenInTransaction) {
            for (CursorRow& row : s.rows)
                if (row.recno == w.written) row.recno = w.buffered;
            s.edits[w.buffered] = std::move(w.edit);
        }
        // A table cursor must also read its rows again, because the rollback changed the table
        // beneath it.
        s.stale = s.kind == Cursor::Kind::Table;
        touched(s);
    }
    s.writtenInTransaction.clear();
}

DbResult Cursor::setBuffering(Buffering mode) {
    if (hasPendingChanges()) return DbResult::failure(DbCode::Error, alias() + ": changes are pending");
    if (mode == Buffering::None && state_->kind == Kind::View)
        return DbResult::failure(DbCode::Error, alias() + ": a view is always buffered");
    state_->buffering = mode;
    return DbResult::success();
}

Buffering Cursor::buffering() const { return state_->buffering; }

bool Cursor::hasPendingChanges() const {
    for (const auto& [recno, e] : state_->edits)
        if (e.appended || e.deleted || std::find(e.changed.begin(), e.changed.end(), true) != e.changed.end()) return true;
    return false;
}

RowState Cursor::rowState() const {
    if (eof()) return RowState::Unchanged;
    auto e = state_->edits.find(recno());
    if (e == state_->edits.end()) return RowState::Unchanged;
    // Appended is tested before the changed fields, because a new row stays Appended whatever is
    // typed into it.
    if (e->second.appended) return RowState::Appended;
    if (e->second.deleted) return RowState::Deleted;
    return std::find(e->second.changed.begin(), e->second.changed.end(), true) != e->second.changed.end()
               ? RowState::Modified
               : RowState::Unchanged;
}

bool Cursor::fieldChanged(std::string_view name) const {
    int i = fieldIndex(name);
    if (eof() || i < 0) return false;
    auto e = state_->edits.find(recno());
    // In an appended row every field counts as changed, as the table has no values to compare
    // with.
    return e != state_->edits.end() && (e->second.appended || e->second.changed[static_cast<std::size_t>(i)]);
}

DbResult Cursor::tableUpdate(UpdateScope scope, bool force) {
    CursorState& s = *state_;
    if (!buffered(s) || s.edits.empty()) return DbResult::success();
    // Row buffering handles one row at a time, so a request for all rows is narrowed to the
    // current one. At end of file recno() is 0 and the list normally comes out empty.
    if (isTableBuffering(s.buffering) == false) scope = UpdateScope::CurrentRow;
    const std::vector<std::int64_t> recnos = inScope(s, scope, recno());
    if (recnos.empty()) return DbResult::success();

    // One pass over the rows gives a direct lookup for each edit. The pointers hold because no row
    // is added or removed until the update has ended.
    std::unordered_map<std::int64_t, CursorRow*> rowsByRecno;
    rowsByRecno.reserve(recnos.size());
    for (CursorRow& row : s.rows)
        if (s.edits.count(row.recno)) rowsByRecno[row.recno] = &row;
    auto rowOf = [&](std::int64_t r) -> CursorRow* {
        auto it = rowsByRecno.find(r);
        return it == rowsByRecno.end() ? nullptr : it->second;
    };
    StatementCache cache;
    std::vector<std::pair<std::int64_t, std::int64_t>> inserted;  // buffered recno -> rowid
    // A cursor that does not send updates writes nothing; its edits are simply cleared below and
    // the new values stay in the rows.
    if (s.sendsUpdates) {
        // A record number serves as rowid when it comes from the table being written, that is in a
        // table cursor or a view whose from table is that table. Otherwise the key columns must
        // find the row.
        const bool byRowid = s.kind == Kind::Table || (s.view && sameName(s.view->from, s.table));
        DbResult r = s.core->atomically([&]() -> DbResult {
            // Updates and deletes go before the inserts, so a key freed by a delete can be used by
            // a new row: deleting key 7 and appending another 7 works in one update.
            for (std::int64_t rn : recnos) {
                const RowEdit& e = s.edits.at(rn);
                if (e.appended) continue;
                if (auto w = writeFetched(s, cache, rowOf(rn), e, force, byRowid, rn); !w) return w;
            }
            for (std::int64_t rn : recnos) {
                const RowEdit& e = s.edits.at(rn);
                if (!e.appended || e.deleted) continue;
                std::int64_t id = 0;
                if (auto w = insertAppended(s, cache, *rowOf(rn), &id); !w) return w;
                inserted.push_back({rn, id});
            }
            return DbResult::success();
        });
        // Nothing in the buffer has changed up to here, so after a failure all edits are still
        // pending and the update can be tried again.
        if (!r) return r;
        s.core->bump(s.schema, s.table);
        if (s.kind == Kind::Table) s.generation = s.core->generation(s.schema, s.table);
    }
    // the buffer now matches the table
    const std::unordered_map<std::int64_t, std::int64_t> insertedAs(inserted.begin(), inserted.end());
    beginResetModel();
    // Rows of tables and views take their real rowid in place of the provisional number, for
    // instance 57 for -1. The lookup still uses the old numbers, which are its keys.
    for (auto [from, to] : inserted)
        if (CursorRow* row = rowOf(from)) row->recno = s.kind == Kind::Table || s.view ? to : row->recno;
    for (std::int64_t rn : recnos) {
        // Inside a transaction the write can still be rolled back, so the edit is saved with both
        // numbers. This must come before the erase, which would destroy it.
        if (s.core->inTransaction() && s.sendsUpdates) {
            auto it = insertedAs.find(rn);
            const std::int64_t written = it == insertedAs.end() ? rn : it->second;
            s.writtenInTransaction.push_back({written, rn, std::move(s.edits.at(rn))});
        }
        s.edits.erase(rn);
    }
    if (s.ghost >= 0 && !s.edits.count(s.rows[static_cast<std::size_t>(s.ghost)].recno)) {
        // the deleted row under the pointer stays a ghost until the pointer moves
    }
    endResetModel();
    // Locks are released after the write has succeeded; after a failure the rows stay locked along
    // with their pending edits.
    unlockRows(s, recnos);
    touched(s);
    return DbResult::success();
}

void Cursor::tableRevert(UpdateScope scope) {
    CursorState& s = *state_;
    if (s.edits.empty()) return;
    if (!isTableBuffering(s.buffering)) scope = UpdateScope::CurrentRow;
    const std::vector<std::int64_t> recnos = inScope(s, scope, recno());
    beginResetModel();
    // Read before dropGhost, so that a deleted row under the pointer is remembered and can be
    // found again once it is restored.
    const std::int64_t current = recno();
    dropGhost(s);
    dropWindows(s);
    std::vector<std::pair<long, CursorRow>> restore;
    for (std::int64_t rn : recnos) {
        RowEdit& e = s.edits.at(rn);
        auto it = std::find_if(s.rows.begin(), s.rows.end(), [&](const CursorRow& r) { return r.recno == rn; });
        if (e.appended) {
            // An appended row has no earlier state to return to, so it leaves the cursor
            // altogether.
            if (it != s.rows.end()) s.rows.erase(it);
        } else if (e.deleted) {
            // Deleted rows are collected first and inserted after the loop, so they do not shift
            // the rows while the other edits are being undone.
            restore.push_back({e.removedAt, CursorRow{rn, e.original}});
        } else if (it != s.rows.end()) {
            it->values = e.original;
            it->stored.clear();
        }
        s.edits.erase(rn);
    }
    std::sort(restore.begin(), restore.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [at, row] : restore) {
        // The rows may be fewer now than when the row was deleted, so its place is limited to the
        // present size: a row removed at 5 goes to 3 when 3 rows are left.
        long where = std::clamp(at, 0L, static_cast<long>(s.rows.size()));
        s.rows.insert(s.rows.begin() + where, std::move(row));
    }
    // If the current record was an appended row that has just been removed, no row matches and the
    // pointer stays at end of file.
    s.pos = static_cast<long>(s.rows.size());
    for (std::size_t i = 0; i < s.rows.size(); ++i)
        if (s.rows[i].recno == current) s.pos = static_cast<long>(i);
    endResetModel();
    unlockRows(s, recnos);
    touched(s);
}

}  // namespace orlex::db
