// Creating cursors over tables, views and queries, and reading their rows.
#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/db/internal/CursorOps.h"
#include "platform/db/internal/FieldCodec.h"
#include "platform/db/internal/SessionCore.h"
#include "platform/db/internal/SqlRewriter.h"
#include "platform/text/Big5.h"

namespace orlex::db {

using namespace cursorops;

namespace {

// The type of a query column that names no table column, from its values.
class FieldGuess {
public:
    // Takes one value of an untyped column into the running guess. Text and memo values widen it,
    // numbers raise its digit counts, and a value of another kind leaves it as it was.
    void add(const Value& v) {
        if (v.kind() == ValueKind::Character || v.kind() == ValueKind::Memo) {
            anyText_ = true;
            width_ = std::max(width_, text::big5Width(v.text()));
        } else if (v.kind() == ValueKind::Numeric) {
            anyNumber_ = true;
            decimals_ = std::max(decimals_, v.number().usedDecimals());
            intDigits_ = std::max(intDigits_, v.number().integerDigits());
        }
    }
    // One text value makes the whole column character, even among numbers, and a column without
    // text or numbers becomes character of width 1. For numbers the width leaves room for sign and
    // point: 12 integer digits with 2 decimals give 12 + 2 + 2 = 16, while 3 with 2 give 7, raised
    // to the minimum of 10. Decimals stop at 6.
    FieldDef field(const std::string& name) const {
        if (anyText_ || !anyNumber_) return FieldDef::C(name, width_);
        const int decimals = std::min(decimals_, 6);
        return FieldDef::N(name, std::max(10, intDigits_ + decimals + 2), decimals);
    }

private:
    bool anyText_ = false, anyNumber_ = false;
    int width_ = 1, intDigits_ = 1, decimals_ = 0;
};

// The rows of a long view or query result after the held ones, kept in a temporary
// table as SQLite gave them (untyped columns, so nothing is converted on the way).
class SnapshotSpill {
public:
    // Keeps references to the cursor state and the column map, so both must outlive this object.
    SnapshotSpill(CursorState& s, const std::vector<int>& columnOf) : s_(s), columnOf_(columnOf) {}

    bool active() const { return insert_ != nullptr; }

    // Puts the new table's name into the cursor state at once, over any earlier one, so the caller
    // must have saved the old name. Two columns give the table "slot, c0, c1" and three parameter
    // marks, the first for the slot.
    DbResult start() {
        s_.snapshotTable = s_.core->newSnapshotName();
        std::string cols, marks = "?";
        for (std::size_t i = 0; i < columnOf_.size(); ++i) {
            cols += ", c" + std::to_string(i);
            marks += ", ?";
        }
        if (auto r = execSql(s_.core->db(), "CREATE TEMP TABLE " + quoteIdent(s_.snapshotTable) +
                                                 "(slot INTEGER PRIMARY KEY" + cols + ")");
            !r)
            return r;
        insert_ = std::make_unique<Statement>(s_.core->db(), "INSERT INTO temp." + quoteIdent(s_.snapshotTable) +
                                                                 " VALUES(" + marks + ")");
        if (!insert_->valid()) return DbResult::failure(DbCode::Error, insert_->error());
        return DbResult::success();
    }

    // Needs start() to have succeeded. The statement is reused for every row, and SQLite accepts
    // new bindings only after a reset. Parameter 1 is the slot, so column i binds at i + 2, and
    // the raw SQLite value is passed on with its storage class unchanged.
    DbResult add(const Statement& row, std::int64_t slot) {
        insert_->reset();
        insert_->bindInt(1, slot);
        for (std::size_t i = 0; i < columnOf_.size(); ++i)
            sqlite3_bind_value(insert_->get(), static_cast<int>(i) + 2, sqlite3_column_value(row.get(), columnOf_[i]));
        if (insert_->step() != SQLITE_DONE) return DbResult::failure(DbCode::Error, insert_->error());
        return DbResult::success();
    }

private:
    CursorState& s_;
    const std::vector<int>& columnOf_;
    std::unique_ptr<Statement> insert_;
};

// The table a view's or query's rows can be read from again by record number: every
// field a plain column of one table of a container, beside that table's record number,
// and no compound select (whose later parts would name other columns under the first
// part's origins). Empty when the result is anything else.
struct RecordSource {
    std::string schema, table;
    std::vector<std::string> columns;
};

bool byRecno(const CursorRow& a, const CursorRow& b) { return a.recno < b.recno; }

// Compares whole words, not substrings, so a column called "union_id" does not count.
bool compound(const std::string& sql) {
    for (const std::string& word : SqlRewriter::identifiers(sql))
        if (word == "union" || word == "intersect" || word == "except") return true;
    return false;
}

// For an expression SQLite reports no origin, so both the result and the schema come back null.
// The strings belong to the statement and must not outlive it.
const char* originTable(const Statement& st, int column, const char** schema) {
    *schema = sqlite3_column_database_name(st.get(), column);
    return sqlite3_column_table_name(st.get(), column);
}

std::optional<RecordSource> recordSource(const Statement& st, int recnoColumn, const std::vector<int>& columnOf,
                                         const std::vector<bool>& typed, const std::string& sql) {
    // Without a record number in the result there is nothing to read the rows again by.
    if (recnoColumn < 0) return std::nullopt;
    const char* schema = nullptr;
    const char* table = originTable(st, recnoColumn, &schema);
    const char* origin = sqlite3_column_origin_name(st.get(), recnoColumn);
    // The number has to be a real rowid. A column merely aliased _recno, such as a computed one,
    // has another origin or none and is turned down here.
    if (!table || !schema || !origin || std::string_view(origin) != "rowid" || std::string_view(schema) == "temp")
        return std::nullopt;
    if (compound(sql)) return std::nullopt;
    RecordSource source{schema, table, {}};
    // One field that fails rules out the whole result, as a row is either read again completely or
    // not at all. A view that also shows a column of its joined table therefore ends here. For
    // views `typed` is empty and that test is passed over.
    for (std::size_t i = 0; i < columnOf.size(); ++i) {
        const char* fieldSchema = nullptr;
        const char* fieldTable = originTable(st, columnOf[i], &fieldSchema);
        const char* column = sqlite3_column_origin_name(st.get(), columnOf[i]);
        if ((!typed.empty() && !typed[i]) || !fieldTable || !fieldSchema || !column || source.table != fieldTable ||
            source.schema != fieldSchema || std::string_view(column) == "rowid")
            return std::nullopt;
        source.columns.push_back(column);
    }
    return source;
}

// The record numbers of the whole result in its order, read by a second statement while
// the first (stepped to the row after the held ones, `next`) still holds the moment it
// reads, so both see the same rows. The second lists the record numbers alone, which
// SQLite reads without the other columns. False when its rows do not begin with the held
// ones and `next` (another plan ordered equal keys otherwise) or a row has no record
// number; the rows then stay as they were.
bool recordNumbers(CursorState& s, std::vector<CursorRow>& rows, std::int64_t next, int* rc) {
    Statement st;
    // The original select becomes a subquery with its own parameters, so its filter and order stay
    // the same and only the outer column list shrinks.
    const std::string head = "SELECT _recno FROM (", tail = ")";
    const DbResult prepared = s.kind == Cursor::Kind::View
                                  ? s.core->prepareAround(head, viewSql(*s.view), tail, viewParams(s), &st, s.self)
                                  : s.core->prepareAround(head, s.querySql, tail, s.queryParams, &st, s.self);
    if (!prepared) return false;
    const std::size_t held = rows.size();
    std::size_t at = 0;
    int step;
    // Checks the known part first, then adds the rest. With held records 5, 2, 9 and `next` 7, the
    // statement must return 5, 2, 9, 7 in that order; 7 is the first one added, and later ones
    // follow without a check against the first statement.
    while ((step = st.step()) == SQLITE_ROW) {
        const std::int64_t recno = st.columnInt(0);
        if (at < held && recno != rows[at].recno) break;
        if (at == held && recno != next) break;
        if (recno <= 0) break;
        if (at >= held) rows.push_back(CursorRow{recno, {}, recno});
        ++at;
    }
    // A step still at SQLITE_ROW means the loop broke off at a mismatch or a bad number; `at <=
    // held` means the rows ended before `next` was reached. Cutting back to `held` removes what
    // was added, so the caller can go on with its own statement.
    if (step == SQLITE_ROW || at <= held) {
        rows.resize(held);
        return false;
    }
    *rc = step;
    return true;
}

}  // namespace

// The record number comes first, so field i is statement column i + 1, which load() relies on. It
// is that of the `from` table, so a left join with several matches repeats it. Names are quoted,
// but expressions and conditions go in as written.
std::string cursorops::viewSql(const ViewDef& v) {
    std::string sql = "SELECT " + quoteIdent(lowerName(v.from)) + "._recno AS _recno";
    for (const ViewFieldDef& f : v.fields) sql += ", " + f.expression + " AS " + quoteIdent(f.name);
    sql += " FROM " + quoteIdent(lowerName(v.from));
    if (v.leftJoin) sql += " LEFT JOIN " + quoteIdent(lowerName(v.leftJoin->table)) + " ON " + v.leftJoin->on;
    if (!v.where.empty()) sql += " WHERE " + v.where;
    if (!v.orderBy.empty()) sql += " ORDER BY " + v.orderBy;
    return sql;
}

// Works out the view's single parameter anew at each load, so a reload follows the current form
// property or the current row of the other cursor.
Params cursorops::viewParams(CursorState& s) {
    Params params;
    const ViewParamDef& p = s.view->param;
    if (p.source == ViewParamDef::Source::None || p.name.empty()) return params;
    std::optional<Value> value;
    if (p.source == ViewParamDef::Source::FormProperty) {
        // The cursor's own provider goes before the session's, which is asked only when the first
        // gives no value.
        if (s.provider) value = s.provider(p.name);
        if (!value && s.core->provider) value = s.core->provider(p.name);
    } else {
        Cursor* other = s.core->find(p.alias);
        // At the end of the other cursor, or when it is empty, there is no current row to take the
        // field from; the provider is then asked under the parameter's name.
        if (other && !other->eof() && other->count() > 0) value = other->value(p.field);
        if (!value && s.provider) value = s.provider(p.name);
    }
    // A missing or null value becomes the empty value of the declared type, so the comparison in
    // the view does not run against NULL, which would match no row.
    Value v = value && !value->isNull() ? *value : Value::emptyOf(p.type);
    if (p.type.type == FieldType::Character && v.kind() == ValueKind::Character && p.type.width > 0)
        v = Value::character(text::big5Cut(v.text(), p.type.width));
    params.set(p.name, v);
    return params;
}

// Runs for first loads and reloads alike. It prepares the statement, maps its columns to fields,
// reads the rows into a local list, lays pending edits over them and only then replaces the
// cursor's rows, so an early failure leaves the old rows in place.
DbResult cursorops::load(CursorState& s) {
    // Remembers the current record so that the position can be found again in the new rows; 0
    // means there is none to return to.
    const std::int64_t keepRecno = s.atEof() ? 0 : s.rows[static_cast<std::size_t>(s.pos)].recno;
    Statement st;
    bool hasRecno = true;
    if (s.kind == Cursor::Kind::Table) {
        // the order alone, in one query that the tag's index serves; values come in windows
        // (equal keys come in record order: the tag's index holds key, deleted flag, rowid)
        // In record order the rows are sorted here: SQLite may then read the record numbers
        // and deleted flags from a tag's index instead of every row of the table.
        std::string sql = "SELECT rowid FROM " + quoteIdent(s.schema) + "." + quoteIdent(s.table) + " WHERE _deleted = 0" +
                          (s.order.empty() ? std::string() : " ORDER BY " + s.orderKey.sql() + (s.orderFiltered ? ", rowid" : ""));
        st = Statement(s.core->db(), sql);
        if (!st.valid()) return DbResult::failure(DbCode::Error, st.error());
        // Both counters are noted before the first step, so they are not newer than the rows about
        // to be read.
        s.generation = s.core->generation(s.schema, s.table);
        s.dataVersion = s.core->dataVersion(s.schema);
    } else if (s.kind == Cursor::Kind::View) {
        if (auto r = s.core->prepare(viewSql(*s.view), viewParams(s), &st, s.self); !r)
            return DbResult::failure(r.code, s.sourceName + ": " + r.message);
    } else {
        if (auto r = s.core->prepare(s.querySql, s.queryParams, &st, s.self); !r) return r;
        hasRecno = false;
    }

    // query columns: hidden engine columns start with "_"; _recno gives the record number
    std::vector<int> columnOf;
    // Tables and views have the record number in column 0. A query has it only if one of its
    // columns is named _recno, which the loop below finds.
    int recnoColumn = hasRecno ? 0 : -1;
    std::vector<bool> typed;
    if (s.kind == Cursor::Kind::Query) {
        // On a reload s.fields already holds the fields worked out last time. They count as
        // declared, so a type guessed once is kept and not guessed again.
        std::vector<FieldDef> declared = s.fields;
        s.fields.clear();
        for (int i = 0; i < st.columns(); ++i) {
            std::string name = st.columnName(i);
            // The number's position is taken before the next line skips the column, since its name
            // also starts with "_".
            if (name == "_recno") recnoColumn = i;
            if (!name.empty() && name[0] == '_') continue;
            // A declared field of the same name wins, then the table column the value comes from;
            // only what neither explains is left to be guessed from its values.
            auto given = std::find_if(declared.begin(), declared.end(), [&](const FieldDef& f) { return sameName(f.name, name); });
            FieldDef f;
            bool known = given != declared.end();
            if (known) f = *given;
            const char* table = sqlite3_column_table_name(st.get(), i);
            const char* origin = sqlite3_column_origin_name(st.get(), i);
            if (!known && table && origin) {
                if (TableRef ref = s.core->findTable(table))
                    for (const FieldDef& tf : ref.table->fields)
                        if (sameName(tf.name, origin)) {
                            f = tf;
                            known = true;
                        }
            }
            f.name = lowerName(name);
            s.fields.push_back(f);
            typed.push_back(known);
            // Result columns _recno, a, _x, b give columnOf {1, 3}: field positions and statement
            // columns differ once something is hidden.
            columnOf.push_back(i);
        }
    } else {
        for (std::size_t i = 0; i < s.fields.size(); ++i) columnOf.push_back(static_cast<int>(i) + 1);
    }

    std::vector<CursorRow> rows;
    const std::size_t n = s.fields.size();
    int rc;
    std::int64_t ordinal = 0;
    // views and queries: rows past the held ones are read again by record number from
    // their table, or else go to a snapshot table (not inside a transaction, whose
    // rollback would take the temporary table with it)
    const std::string previousSnapshot = s.kind == Cursor::Kind::Table ? std::string() : s.snapshotTable;
    std::vector<FieldGuess> guesses(typed.size());
    SnapshotSpill spill(s, columnOf);
    // When this is false for a view or query, every row is held in memory with its values, however
    // long the result is.
    const bool mayspill = s.kind != Cursor::Kind::Table && !s.core->inTransaction();
    const std::string sourceSql = s.kind == Cursor::Kind::View ? viewSql(*s.view) : s.querySql;
    const std::optional<RecordSource> source =
        mayspill ? recordSource(st, recnoColumn, columnOf, typed, sourceSql) : std::nullopt;
    // a compound select is aborted when a table is created while it runs
    if (mayspill && s.kind == Cursor::Kind::Query && compound(sourceSql))
        if (auto r = spill.start(); !r) return r;
    bool byRecord = false, triedRecords = false;
    if (s.kind == Cursor::Kind::Table) {
        while ((rc = st.step()) == SQLITE_ROW) rows.push_back(CursorRow{st.columnInt(0), {}, 0});
        if (s.order.empty() && !std::is_sorted(rows.begin(), rows.end(), byRecno))
            std::sort(rows.begin(), rows.end(), byRecno);
    } else while ((rc = st.step()) == SQLITE_ROW) {
        CursorRow row;
        // Rows of a query without record numbers are counted 1, 2, 3 and so on, which gives them a
        // number to be told apart by.
        row.recno = recnoColumn >= 0 ? st.columnInt(recnoColumn) : ++ordinal;
        // With a limit of 100, the rows at index 0 to 99 keep their values and the one at index
        // 100 is the first past them.
        const bool past = mayspill && static_cast<long>(rows.size()) >= s.core->snapshotRowsHeld;
        // Tried once, at the first row past the held ones. On success the other statement has
        // supplied this row and all later ones, and `rc` holds its final result, so this loop
        // ends. On failure this row and the rest are spilled.
        if (past && source && !triedRecords) {
            triedRecords = true;
            if (row.recno > 0 && recordNumbers(s, rows, row.recno, &rc)) {
                byRecord = true;
                break;
            }
        }
        if (past) {
            if (!spill.active())
                if (auto r = spill.start(); !r) return r;
            // Slots follow the row's place in the result, starting at 1, so the row at index 100
            // gets slot 101. Its values stay empty here and live in the snapshot table.
            row.slot = static_cast<std::int64_t>(rows.size()) + 1;
            if (auto r = spill.add(st, row.slot); !r) return r;
            // Spilled values count for the guess too; otherwise a longer text far down the result
            // would not fit the width found from the held rows.
            for (std::size_t i = 0; i < typed.size(); ++i)
                if (!typed[i]) guesses[i].add(FieldCodec::readAny(st, columnOf[i]));
            rows.push_back(std::move(row));
            continue;
        }
        row.values.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            // Untyped columns are read just as SQLite gives them, because their field is known
            // only after the last row.
            if (!typed.empty() && !typed[i]) {
                row.values.push_back(FieldCodec::readAny(st, columnOf[i]));
                guesses[i].add(row.values.back());
            } else {
                row.values.push_back(FieldCodec::read(st, columnOf[i], s.fields[i]));
            }
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        // The drop works on the name in s.snapshotTable, so it has to come before the old name is
        // put back.
        if (spill.active()) dropSnapshot(s);
        s.snapshotTable = previousSnapshot;
        return DbResult::failure(rc == SQLITE_BUSY ? DbCode::Busy : DbCode::Error, st.error());
    }
    // The guesses are complete now, so each untyped field gets its type and the held values are
    // brought into it. A value that does not fit stays as it was read, and rows without values are
    // passed over.
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i]) continue;
        s.fields[i] = guesses[i].field(s.fields[i].name);
        for (CursorRow& r : rows) {
            if (r.values.empty()) continue;
            Value fitted;
            if (FieldCodec::fit(r.values[i], s.fields[i], s.alias, &fitted)) r.values[i] = fitted;
        }
    }

    // buffered edits stay on top of what was read
    // an edit that changes nothing takes the fresh row
    for (auto it = s.edits.begin(); it != s.edits.end();) {
        const RowEdit& e = it->second;
        const bool changes = e.appended || e.deleted || std::find(e.changed.begin(), e.changed.end(), true) != e.changed.end();
        it = changes ? std::next(it) : s.edits.erase(it);
    }
    // Deleted rows are taken out first, then edited rows get back the values the user sees, and
    // appended rows, which no result contains yet, go to the end in their former order.
    if (!s.edits.empty()) {
        std::vector<CursorRow> kept;
        for (CursorRow& r : rows) {
            auto e = s.edits.find(r.recno);
            if (e != s.edits.end() && e->second.deleted) continue;
            kept.push_back(std::move(r));
        }
        // The pointers refer into s.rows, which must stay unchanged until the copying below is
        // done.
        std::unordered_map<std::int64_t, const CursorRow*> old;
        for (const CursorRow& r : s.rows)
            if (s.edits.count(r.recno)) old[r.recno] = &r;
        for (CursorRow& r : kept)
            if (s.edits.count(r.recno) && old.count(r.recno)) {
                r.values = old[r.recno]->values;
                r.stored = old[r.recno]->stored;
                // The values now come from the buffer, so the row must no longer point to a stored
                // row that would give it the values from before the edit.
                r.slot = 0;
            }
        for (const CursorRow& r : s.rows)
            if (auto e = s.edits.find(r.recno); e != s.edits.end() && e->second.appended) kept.push_back(r);
        rows = std::move(kept);
    }

    if (s.kind != Cursor::Kind::Table) {
        // the previous snapshot table goes once no row refers to it
        const std::string current = spill.active() ? s.snapshotTable : std::string();
        // dropSnapshot() works on the name in the state, so the old name goes in for the call and
        // the current one afterwards. It also clears `windowed`, which is why that is set further
        // down.
        s.snapshotTable = previousSnapshot;
        dropSnapshot(s);
        s.snapshotTable = current;
        // Fetch statements belong to the former source. dropSnapshot() returns early when there
        // was no snapshot table, so they are released here in either case.
        s.fetchRange.reset();
        s.fetchList.reset();
        s.fetchKey.reset();
        // `source` may be read here because byRecord becomes true only when it has a value.
        s.recordSchema = byRecord ? source->schema : std::string();
        s.recordTable = byRecord ? source->table : std::string();
        s.recordColumns = byRecord ? source->columns : std::vector<std::string>();
        // Marks that some rows came without values and have to be fetched when needed.
        s.windowed = spill.active() || byRecord;
        s.snapshotUntyped.clear();
        for (bool t : typed) s.snapshotUntyped.push_back(!t);
        s.missingRow.clear();
        for (const FieldDef& f : s.fields) s.missingRow.push_back(Value::emptyOf(f));
    }
    // Rows, windows, position and markers change together, as any of them left over would refer to
    // places in the old list.
    CursorFactory::reset(*s.self, [&] {
    s.rows = std::move(rows);
    s.windows.clear();
    s.spareRows.clear();
    s.vanished.clear();
    s.ghost = -1;
    s.stale = false;
    // Starts at the end, where the cursor stays if the remembered record is gone. If the record
    // number occurs more than once, the last such row becomes the current one.
    s.pos = static_cast<long>(s.rows.size());
    if (keepRecno != 0)
        for (std::size_t i = 0; i < s.rows.size(); ++i)
            if (s.rows[i].recno == keepRecno) s.pos = static_cast<long>(i);
    touched(s);
    });
    return DbResult::success();
}

void cursorops::dropSnapshot(CursorState& s) {
    // With no snapshot table nothing is touched, so a repeated call does no harm.
    if (s.snapshotTable.empty()) return;
    // SQLite refuses to drop a table while a statement is still reading from it, so the fetch
    // statements go first.
    s.fetchRange.reset();
    s.fetchList.reset();
    s.fetchKey.reset();
    execSql(s.core->db(), "DROP TABLE IF EXISTS temp." + quoteIdent(s.snapshotTable));
    s.snapshotTable.clear();
    s.windowed = false;
}

// Forgets the keys probed so far, since answers found for the old rows may no longer hold, and
// counts the change.
void cursorops::touched(CursorState& s) {
    s.probedKeys.clear();
    ++s.changeCount;
}

// Opens a cursor on its first row, or returns null with the reason in `result`. The state moves
// into the cursor, so it is reached through the cursor from then on, and `self` must be set before
// load() uses it.
std::unique_ptr<Cursor> CursorFactory::table(SessionCore& core, const std::string& alias, const TableRef& ref,
                                             DbResult* result, const std::string& order) {
    auto state = std::make_unique<CursorState>();
    state->core = &core;
    state->alias = alias.empty() ? ref.physical() : alias;
    state->kind = Cursor::Kind::Table;
    state->sourceName = ref.table->name;
    state->tableDef = *ref.table;
    state->fields = ref.table->fields;
    state->schema = ref.schema();
    state->table = ref.physical();
    state->sendsUpdates = true;
    // load() reads only record numbers for a table, so its values always have to be fetched later.
    state->windowed = true;
    for (const FieldDef& f : state->fields) state->missingRow.push_back(Value::emptyOf(f));
    // Each field is written back to the table column of its own name; none is marked as key and
    // all may be updated.
    for (std::size_t i = 0; i < state->fields.size(); ++i)
        state->updateColumns.push_back({static_cast<int>(i), lowerName(state->fields[i].name), state->fields[i], false, true});
    std::unique_ptr<Cursor> c(new Cursor(std::move(state)));
    CursorState& s = *c->state_;
    s.self = c.get();
    DbResult r = order.empty() ? load(s) : c->setOrder(order);
    if (r) s.pos = 0;
    if (result) *result = r;
    if (!r) return nullptr;
    return c;
}

std::unique_ptr<Cursor> CursorFactory::view(SessionCore& core, const std::string& alias, const ViewDef& v,
                                            const std::string& container, bool withData, ParameterProvider provider,
                                            DbResult* result) {
    auto state = std::make_unique<CursorState>();
    state->core = &core;
    // An alias from the caller wins and is used as given; otherwise the view's open alias or,
    // without one, its name is taken in lower case.
    state->alias = alias.empty() ? lowerName(v.openAlias.empty() ? v.name : v.openAlias) : alias;
    state->kind = Cursor::Kind::View;
    state->sourceName = v.name;
    state->view = v;
    state->provider = std::move(provider);
    state->buffering = Buffering::OptimisticRow;
    for (const ViewFieldDef& f : v.fields) {
        FieldDef d = f.declared;
        d.name = f.name;
        state->fields.push_back(d);
    }
    // where changes go: the update table and, per field, the base column by update name
    state->sendsUpdates = v.sendUpdates && !v.updateTable.empty();
    if (!v.updateTable.empty()) {
        std::string target = v.updateTable;
        // A bare table name is looked up in the view's own container: "orders" in container
        // "sales" becomes "sales.orders".
        if (target.find('.') == std::string::npos) target = container + "." + target;
        TableRef ref = core.findTable(target);
        if (!ref) {
            if (result) *result = DbResult::failure(DbCode::NotFound, v.name + ": no update table " + v.updateTable);
            return nullptr;
        }
        state->schema = ref.schema();
        state->table = ref.physical();
        state->tableDef = *ref.table;
        for (std::size_t i = 0; i < v.fields.size(); ++i) {
            const ViewFieldDef& f = v.fields[i];
            // "orders.qty" gives "qty". Without a dot rfind() returns npos, and npos + 1 wraps to
            // 0, so the whole name is used.
            std::string column = f.updateName.empty() ? f.name : f.updateName.substr(f.updateName.rfind('.') + 1);
            auto base = std::find_if(ref.table->fields.begin(), ref.table->fields.end(),
                                     [&](const FieldDef& b) { return sameName(b.name, column); });
            // A field with no such column, such as a computed one, gets no entry. The list can
            // thus be shorter than the fields, so each entry carries its field's position.
            if (base == ref.table->fields.end()) continue;
            state->updateColumns.push_back({static_cast<int>(i), lowerName(column), *base, f.key, f.updatable});
        }
    }
    std::unique_ptr<Cursor> c(new Cursor(std::move(state)));
    CursorState& s = *c->state_;
    s.self = c.get();
    DbResult r;
    // Without data the view's statement is not run, and the cursor opens with its fields but no
    // rows.
    if (withData) r = load(s);
    s.pos = 0;
    if (result) *result = r;
    if (!r) return nullptr;
    return c;
}

std::unique_ptr<Cursor> CursorFactory::query(SessionCore& core, const std::string& alias, const std::string& sql,
                                             const Params& params, const std::vector<FieldDef>& types, DbResult* result) {
    auto state = std::make_unique<CursorState>();
    state->core = &core;
    state->alias = alias;
    state->kind = Cursor::Kind::Query;
    state->sourceName = alias;
    state->querySql = sql;
    state->queryParams = params;
    // The given types serve as declarations that load() matches by column name; it then rebuilds
    // the list in the order of the result, so they may be incomplete or in another order.
    state->fields = types;
    std::unique_ptr<Cursor> c(new Cursor(std::move(state)));
    CursorState& s = *c->state_;
    s.self = c.get();
    DbResult r = load(s);
    // load() leaves a new cursor at its end, so the first row is made current here.
    s.pos = 0;
    if (result) *result = r;
    if (!r) return nullptr;
    return c;
}

}  // namespace orlex::db
