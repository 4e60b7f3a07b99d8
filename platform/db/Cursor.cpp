// Cursor pointer, values, writes, seek and locate.
#include "platform/db/Cursor.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>
#include <utility>

#include "platform/db/DataSession.h"
#include "platform/db/internal/CursorOps.h"
#include "platform/db/internal/FieldCodec.h"

namespace orlex::db {

using namespace cursorops;

// Keeps a record pointer over rows held in one CursorState and turns the table commands into SQL
// or buffered edits. A move first brings the rows up to date with ensureFresh, then drops the
// ghost, a deleted row that may still lie under the pointer, and then sets pos. Positions 0 to
// size - 1 name a row, and size means end of file. In a table cursor an unbuffered change is
// written at once and the cursor takes over the table's new generation. A buffered change waits in
// edits, keyed by record number, until tableUpdate or tableRevert.
Cursor::Cursor(std::unique_ptr<CursorState> state) : state_(std::move(state)) {}
Cursor::~Cursor() = default;

const std::string& Cursor::alias() const { return state_->alias; }
Cursor::Kind Cursor::kind() const { return state_->kind; }
const std::string& Cursor::sourceName() const { return state_->sourceName; }
DataSession& Cursor::session() const { return state_->core->owner(); }
const std::vector<FieldDef>& Cursor::fields() const { return state_->fields; }

namespace {
std::string asciiLower(std::string_view name) {
    std::string out(name);
    // std::tolower is undefined for a negative char, so each byte passes through unsigned char
    // first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

// Looks the name up without regard to case in a map that is built at the first call and kept in
// the state. The map is rebuilt when the field vector has other storage or another length than the
// one it was made from.
int Cursor::fieldIndex(std::string_view name) const {
    CursorState& s = *state_;
    if (s.fieldNamesOf != s.fields.data() || s.fieldNamesCount != s.fields.size()) {
        s.fieldNames.clear();
        // the first of equal names wins, as a scan in field order finds it
        for (std::size_t i = 0; i < s.fields.size(); ++i) s.fieldNames.emplace(asciiLower(s.fields[i].name), static_cast<int>(i));
        s.fieldNamesOf = s.fields.data();
        s.fieldNamesCount = s.fields.size();
    }
    const auto it = s.fieldNames.find(asciiLower(name));
    return it == s.fieldNames.end() ? -1 : it->second;
}

const FieldDef* Cursor::field(std::string_view name) const {
    int i = fieldIndex(name);
    return i < 0 ? nullptr : &state_->fields[static_cast<std::size_t>(i)];
}

// ---- pointer

void cursorops::dropGhost(CursorState& s) {
    // A ghost is a deleted row kept in rows so that its values can still be read or recalled. The
    // model needs no signal here, because deleteRecord announced the removal when it made the
    // ghost.
    if (s.ghost < 0) return;
    dropWindows(s);
    s.rows.erase(s.rows.begin() + s.ghost);
    // A pointer on the ghost itself keeps its number and so lands on the following row. With the
    // ghost at 3, pos 3 stays 3 and now means the old row 4, while pos 5 becomes 4.
    if (s.pos > s.ghost) --s.pos;
    s.ghost = -1;
    s.probedKeys.clear();
}

void Cursor::goTop() {
    ensureFresh(*state_);
    dropGhost(*state_);
    state_->pos = 0;
    state_->bof = false;
    checkedMove(*state_, 0);
    Q_EMIT pointerMoved();
}

void Cursor::goBottom() {
    ensureFresh(*state_);
    dropGhost(*state_);
    // With no rows pos becomes 0, which equals the size and therefore reads as end of file; size -
    // 1 would give -1.
    state_->pos = state_->rows.empty() ? 0 : static_cast<long>(state_->rows.size()) - 1;
    state_->bof = false;
    checkedMove(*state_, state_->pos);
    Q_EMIT pointerMoved();
}

bool Cursor::goRecord(std::int64_t recno) {
    CursorState& s = *state_;
    ensureFresh(s);
    dropGhost(s);
    s.bof = false;
    for (std::size_t i = 0; i < s.rows.size(); ++i)
        if (s.rows[i].recno == recno) {
            s.pos = static_cast<long>(i);
            checkedMove(s, s.pos);
            Q_EMIT pointerMoved();
            return true;
        }
    // End of file is set before the table is asked for a deleted row, so that a miss below needs
    // no further step.
    s.pos = static_cast<long>(s.rows.size());
    // Appended buffered rows carry negative numbers and have no rowid yet, so the table is asked
    // for positive numbers alone.
    if (s.kind == Cursor::Kind::Table && recno > 0) {
        // a deleted row can still be reached by its number; it stays under the pointer only
        std::string cols;
        // Columns are listed in field order, since the loop below reads result column i as field
        // i.
        for (const FieldDef& f : s.fields) cols += (cols.empty() ? "" : ", ") + quoteIdent(lowerName(f.name));
        Statement st(s.core->db(), "SELECT " + cols + " FROM " + quoteIdent(s.schema) + "." + quoteIdent(s.table) +
                                       " WHERE rowid = ? AND _deleted <> 0");
        st.bindInt(1, recno);
        if (st.valid() && st.step() == SQLITE_ROW) {
            CursorRow row;
            row.recno = recno;
            for (std::size_t i = 0; i < s.fields.size(); ++i) row.values.push_back(FieldCodec::read(st, static_cast<int>(i), s.fields[i]));
            s.rows.push_back(std::move(row));
            // The deleted row goes to the end of rows, whatever its place in the order would be,
            // and is marked as ghost at once. The next move takes it out again.
            s.pos = s.ghost = static_cast<long>(s.rows.size()) - 1;
            checkedMove(s, s.pos);
            return true;
        }
    }
    Q_EMIT pointerMoved();
    return false;
}

void Cursor::skip(long n) {
    CursorState& s = *state_;
    ensureFresh(s, false);
    // The target is worked out from the old position and must be corrected for the ghost before
    // dropGhost shifts the rows. With the ghost and the pointer at 3, skip(1) aims at 4 and is
    // lowered to 3, where the old row 4 stands after the erase. A backward skip needs no
    // correction, as the rows before the ghost keep their places.
    long target = s.pos + n;
    if (s.ghost >= 0 && s.pos == s.ghost && n > 0) --target;  // the ghost goes away under us
    dropGhost(s);
    target = checkedMove(s, target);
    // The size is read after checkedMove, and the target is the one it hands back, so both belong
    // to the same state of the rows.
    const long size = static_cast<long>(s.rows.size());
    s.bof = false;
    // With 5 rows and the pointer at 3, skip(4) gives 7 and sets pos to 5, the end of file.
    // skip(-4) gives -1, so pos becomes 0 and bof is set.
    if (target >= size) {
        s.pos = size;
    } else if (target < 0) {
        s.pos = 0;
        s.bof = true;
    } else {
        s.pos = target;
    }
    Q_EMIT pointerMoved();
}

// An empty cursor counts as being at the beginning whatever the flag says.
bool Cursor::bof() const { return state_->bof || state_->rows.empty(); }
bool Cursor::eof() const { return state_->atEof(); }

std::int64_t Cursor::recno() const {
    return eof() ? 0 : state_->rows[static_cast<std::size_t>(state_->pos)].recno;
}

long Cursor::position() const { return eof() ? -1 : state_->pos; }

long Cursor::count() const {
    ensureFresh(*state_);
    // The ghost is still an element of rows but is no longer a visible row, so it is taken off.
    return static_cast<long>(state_->rows.size()) - (state_->ghost >= 0 ? 1 : 0);
}

long Cursor::countWithDeleted() const {
    const CursorState& s = *state_;
    if (s.kind != Kind::Table) return count();
    Statement st(s.core->db(), "SELECT count(*) FROM " + quoteIdent(s.schema) + "." + quoteIdent(s.table));
    // When the statement cannot be prepared or stepped, the visible count is returned instead.
    return st.valid() && st.step() == SQLITE_ROW ? static_cast<long>(st.columnInt(0)) : count();
}

// ---- order, seek, locate

namespace {
Cursor::UnknownTagHandler& unknownTagHandler() {
    // The handler is shared by all cursors of the process and is created at first use, so it can
    // be installed from any start-up code.
    static Cursor::UnknownTagHandler handler;
    return handler;
}
}  // namespace

Cursor::UnknownTagHandler Cursor::setUnknownTagHandler(UnknownTagHandler handler) {
    // Handing back the old handler lets a caller install its own for a while and restore the
    // former one afterwards.
    return std::exchange(unknownTagHandler(), std::move(handler));
}

DbResult Cursor::setOrder(const std::string& tag) {
    CursorState& s = *state_;
    if (tag.empty()) {
        s.order.clear();
        s.orderKey = TagKey();
    } else {
        // Tags belong to a table's definition, so view and query cursors accept the empty tag and
        // refuse the others.
        if (s.kind != Kind::Table) return DbResult::failure(DbCode::NotFound, alias() + " has no tags");
        auto it = std::find_if(s.tableDef.tags.begin(), s.tableDef.tags.end(),
                               [&](const TagDef& t) { return sameName(t.name, tag); });
        if (it == s.tableDef.tags.end()) {
            const std::string table = lowerName(s.tableDef.name);
            if (const UnknownTagHandler& handler = unknownTagHandler()) {
                handler(table, tag);
            } else {
                std::fprintf(stderr, "orlex: table %s has no tag %s\n", table.c_str(), tag.c_str());
                std::abort();
            }
            return DbResult::failure(DbCode::NotFound, s.tableDef.name + " has no tag " + tag);
        }
        TagKey key(*it, s.fields);
        if (!key.valid()) return DbResult::failure(DbCode::Error, key.error());
        // The order is changed after the tag is found and its key has proved valid. An unknown tag
        // or a bad key therefore leaves the former order and rows as they were.
        s.order = it->name;
        s.orderKey = key;
        s.orderFiltered = it->liveRowsOnly || it->primary;
    }
    return load(s);
}

const std::string& Cursor::order() const { return state_->order; }

// A binary search, which relies on the rows standing in the order of orderKey. Found is set on an
// equal key alone; a Soft search that stops on a greater key still returns false.
bool Cursor::seek(const Value& key, SeekMode mode) {
    CursorState& s = *state_;
    ensureFresh(s);
    dropGhost(s);
    s.found = false;
    s.bof = false;
    const long size = static_cast<long>(s.rows.size());
    // The pointer starts at end of file, so a search without an order or an Exact miss leaves it
    // there.
    s.pos = size;
    if (s.order.empty()) return false;
    // the first position whose key is not below the probe; keys are read as the search
    // reaches them
    const TagKey::Key probe = s.orderKey.probe(key);
    long low = 0, high = size;
    while (low < high) {
        // With keys 10, 20, 20, 30 and probe 20, mid goes 2, 1, 0 and low ends at 1, the first of
        // the equal keys. Probe 25 ends at 3: Soft stops on 30, Exact stays at 4, the end of file.
        const long mid = low + (high - low) / 2;
        if (s.orderKey.compare(keyAt(s, mid), probe) < 0) low = mid + 1;
        else high = mid;
    }
    if (low < size) {
        const bool equal = s.orderKey.compare(keyAt(s, low), probe) == 0;
        if (equal || mode == SeekMode::Soft) s.pos = low;
        s.found = equal;
    }
    checkedMove(s, s.pos);
    Q_EMIT pointerMoved();
    return s.found;
}

bool Cursor::found() const { return state_->found; }

namespace {
// Tests the current row before it moves, so the caller decides where the search begins. Each step
// is a full skip, with its freshness rule and its pointerMoved signal for every row passed.
bool scanFrom(Cursor& c, CursorState& s) {
    for (; !c.eof(); c.skip(1))
        if (s.lastLocate(c)) {
            s.found = true;
            return true;
        }
    return false;
}
}  // namespace

bool Cursor::locate(const std::function<bool(const Cursor&)>& predicate) {
    // The predicate is kept for continueLocate, so whatever it refers to must outlive this call.
    state_->lastLocate = predicate;
    state_->found = false;
    goTop();
    return scanFrom(*this, *state_);
}

bool Cursor::continueLocate() {
    CursorState& s = *state_;
    s.found = false;
    // Without an earlier locate, or when the last one ran to the end, there is nothing to
    // continue.
    if (!s.lastLocate || eof()) return false;
    // Steps off the row found last; otherwise scanFrom would stop on it again.
    skip(1);
    return scanFrom(*this, s);
}

namespace {
// Record numbers of the visible rows that fulfil an SQL condition.
DbResult matchingRows(CursorState& s, const std::string& condition, const Params& params,
                      std::unordered_set<std::int64_t>* rowsOut) {
    // Buffered edits are not in the table yet, so SQL can run on the table directly when there are
    // none. Otherwise the cursor's rows are first laid out in a temporary table and the condition
    // is tested against that.
    const bool direct = s.kind == Cursor::Kind::Table && s.edits.empty();
    std::string sql;
    if (direct) {
        // the live-rows view of the table (its schema is the container's name)
        sql = "SELECT _recno FROM " + quoteIdent(s.schema + "$" + s.table) + " WHERE 1";
    } else {
        if (auto r = s.core->materialize(*s.self, "_match"); !r) return r;
        sql = "SELECT _row FROM temp._match WHERE 1";
    }
    // WHERE 1 holds for every row, so an empty condition selects them all and a given one is
    // simply joined with AND.
    if (!condition.empty()) sql += " AND (" + condition + ")";
    Statement st;
    if (auto r = s.core->prepare(sql, params, &st, s.self); !r) return r;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) rowsOut->insert(st.columnInt(0));
    // The loop also ends on an error, and a set collected up to then would be incomplete, so
    // anything but SQLITE_DONE fails.
    if (rc != SQLITE_DONE) return DbResult::failure(DbCode::Error, st.error());
    if (!direct) {
        // _row numbers the rows; give back their record numbers
        std::unordered_set<std::int64_t> recnos;
        // Here _row is used as a 0-based index into rows, so rows must not change between the
        // materialize call and this loop.
        for (std::int64_t r : *rowsOut) recnos.insert(s.rows[static_cast<std::size_t>(r)].recno);
        *rowsOut = std::move(recnos);
    }
    return DbResult::success();
}
}  // namespace

bool Cursor::locate(const std::string& condition, const Params& params, DbResult* error) {
    // The set is shared because the predicate made below stays in lastLocate after this call
    // returns. continueLocate thus goes on with the rows matched now and does not run the SQL
    // again.
    auto matches = std::make_shared<std::unordered_set<std::int64_t>>();
    ensureFresh(*state_);
    // The ghost goes before the condition is run, so a deleted row cannot be among the numbered
    // rows.
    dropGhost(*state_);
    DbResult r = matchingRows(*state_, condition, params, matches.get());
    if (error) *error = r;
    if (!r) {
        // A condition that fails leaves the pointer at end of file, as a search without a hit
        // does.
        state_->pos = static_cast<long>(state_->rows.size());
        return false;
    }
    return locate([matches](const Cursor& c) { return matches->count(c.recno()) > 0; });
}

// ---- values

Value Cursor::value(int column) const {
    const CursorState& s = *state_;
    // An unknown name arrives here as column -1 from fieldIndex and gives a null value, like a
    // read at end of file.
    if (eof() || column < 0 || column >= static_cast<int>(s.fields.size())) return Value();
    return valueAt(*state_, s.pos, static_cast<std::size_t>(column));
}

Value Cursor::value(std::string_view name) const { return value(fieldIndex(name)); }

Value Cursor::oldValue(std::string_view name) const {
    const CursorState& s = *state_;
    int i = fieldIndex(name);
    if (eof() || i < 0) return Value();
    auto e = s.edits.find(recno());
    // A row without an edit still has its fetched values, so the current value is also the old
    // one.
    if (e == s.edits.end()) return value(i);
    return e->second.original[static_cast<std::size_t>(i)];
}

Record Cursor::scatter() const {
    Record r;
    for (std::size_t i = 0; i < state_->fields.size(); ++i) r.set(state_->fields[i].name, value(static_cast<int>(i)));
    return r;
}

bool cursorops::buffered(const CursorState& s) { return s.buffering != Buffering::None; }

RowEdit& cursorops::editOf(CursorState& s, long index) {
    // The values are fetched before the edit is made, because the original must hold every field
    // of the row.
    const std::vector<Value>& values = rowValues(s, index);
    CursorRow& row = s.rows[static_cast<std::size_t>(index)];
    row.slot = 0;  // a changed row keeps its values, never fetched again from a snapshot
    // The original is taken at the first edit and kept through later ones. If a field goes from 5
    // to 7 and then to 9, the original stays 5, which tableUpdate compares with the table and
    // tableRevert puts back.
    auto [it, fresh] = s.edits.try_emplace(row.recno);
    if (fresh) {
        it->second.original = values;
        it->second.changed.assign(s.fields.size(), false);
    }
    return it->second;
}

// Writes the named fields of one row straight to the table, reading the values from the row, so
// the caller must have set them there first. The list must not be empty, as SET needs at least one
// column. Cursors on views and queries have no table row of their own and succeed without writing.
DbResult cursorops::writeRow(CursorState& s, long index, const std::vector<int>& fields) {
    if (s.kind != Cursor::Kind::Table) return DbResult::success();
    CursorRow& row = s.rows[static_cast<std::size_t>(index)];
    std::string sets;
    for (int f : fields) sets += (sets.empty() ? "" : ", ") + quoteIdent(lowerName(s.fields[static_cast<std::size_t>(f)].name)) + " = ?";
    Statement st(s.core->db(), "UPDATE " + quoteIdent(s.schema) + "." + quoteIdent(s.table) + " SET " + sets + " WHERE rowid = ?");
    if (!st.valid()) return DbResult::failure(DbCode::Error, st.error());
    // Parameters are numbered in the order of the SQL text: for two fields they are 1 and 2, and
    // the rowid is 3.
    int i = 0;
    for (int f : fields) FieldCodec::bind(st, ++i, s.fields[static_cast<std::size_t>(f)], row.values[static_cast<std::size_t>(f)]);
    st.bindInt(++i, row.recno);
    if (auto r = s.core->countWrite(); !r) return r;
    int rc = st.step();
    if (rc != SQLITE_DONE) {
        // The plain result code says just that some constraint failed; the extended code tells a
        // duplicate key from the others.
        bool unique = (sqlite3_extended_errcode(s.core->db()) == SQLITE_CONSTRAINT_UNIQUE);
        return DbResult::failure(unique ? DbCode::KeyClash : (rc == SQLITE_BUSY ? DbCode::Busy : DbCode::Error),
                                 s.tableLabel() + ": " + (unique ? "duplicate primary key" : st.error()));
    }
    s.core->bump(s.schema, s.table);
    // Taking over the generation right after the bump keeps this cursor level with its own write.
    s.generation = s.core->generation(s.schema, s.table);
    return DbResult::success();
}

DbResult Cursor::replace(std::string_view name, const Value& v) {
    CursorState& s = *state_;
    int i = fieldIndex(name);
    if (i < 0) return DbResult::failure(DbCode::InvalidValue, s.tableLabel() + "." + std::string(name) + ": no such field");
    if (eof()) return DbResult::failure(DbCode::NotFound, s.tableLabel() + ": no current row (end of file)");
    const FieldDef& f = s.fields[static_cast<std::size_t>(i)];
    Value fitted;
    // A null given to a date field becomes the empty date and does not go through fit.
    if (f.type == FieldType::Date && v.isNull()) fitted = Value::date({});
    else if (auto r = FieldCodec::fit(v, f, s.tableLabel(), &fitted); !r) return r;
    CursorRow& row = s.rows[static_cast<std::size_t>(s.pos)];
    // another workstation committed meanwhile: the row is read again before it is written
    const bool reread = s.windowed && !buffered(s) && s.pos != s.ghost && othersCommitted(s) && rereadRow(s, s.pos);
    rowValues(s, s.pos);
    // Values still missing after rowValues mean that the row could not be read from the table any
    // more.
    if (row.values.empty())
        return DbResult::failure(DbCode::Conflict, s.tableLabel() + ": the row was deleted by another user");
    if (buffered(s)) {
        // An appended row has a negative number and exists in this buffer alone, so there is no
        // record to lock.
        if (isPessimistic(s.buffering) && s.kind == Kind::Table && row.recno > 0) {
            // the row is locked at its first change
            if (auto r = lockForEdit(s, row.recno); !r) return r;
        }
        RowEdit& e = editOf(s, s.pos);
        row.values[static_cast<std::size_t>(i)] = fitted;
        // The mark stays once it is set. A field taken from 5 to 7 and back to 5 still counts as
        // changed and is written by tableUpdate.
        e.changed[static_cast<std::size_t>(i)] = !(fitted == e.original[static_cast<std::size_t>(i)]) || e.changed[static_cast<std::size_t>(i)];
    } else {
        // writeRow reads the new value from the row, so the row is changed first and the old value
        // kept to undo it when the write fails.
        Value before = row.values[static_cast<std::size_t>(i)];
        row.values[static_cast<std::size_t>(i)] = fitted;
        // As in editOf, the changed row must keep its own values and not be filled from the
        // snapshot again.
        if (s.kind != Kind::Table) row.slot = 0;
        if (auto r = writeRow(s, s.pos, {i}); !r) {
            row.values[static_cast<std::size_t>(i)] = before;
            return r;
        }
    }
    const auto& keyCols = s.orderKey.fieldIndexes();
    // A written key value can move the row to another place in the order, so the rows are marked
    // for a new read. A buffered change leaves the order alone until it is written.
    if (std::find(keyCols.begin(), keyCols.end(), i) != keyCols.end() && !buffered(s)) s.stale = true;
    touched(s);
    const int mrow = currentModelRow();
    // A row that was read again may differ in every field, so its whole model row is announced;
    // otherwise the one cell is enough.
    if (mrow >= 0) Q_EMIT dataChanged(index(mrow, reread ? 0 : i), index(mrow, reread ? columnCount() - 1 : i));
    return DbResult::success();
}

// Stops at the first value that is refused; the fields replaced before it keep their new values.
DbResult Cursor::gather(const Record& record) {
    for (const auto& [name, v] : record.items())
        if (fieldIndex(name) >= 0)
            if (auto r = replace(name, v); !r) return r;
    return DbResult::success();
}

DbResult Cursor::appendBlank() {
    CursorState& s = *state_;
    ensureFresh(s);
    // With the ghost gone, rows.size() is also the number of model rows, which the insert position
    // below relies on.
    dropGhost(s);
    CursorRow row;
    for (const FieldDef& f : s.fields) row.values.push_back(Value::emptyOf(f));
    if (buffered(s) || s.kind != Kind::Table) {
        // The provisional numbers of table and view rows count downwards, so they stay apart from
        // real rowids. A query cursor takes the row count plus one.
        row.recno = s.kind == Kind::Table || s.kind == Kind::View ? s.nextAppendRecno-- : static_cast<std::int64_t>(s.rows.size()) + 1;
        if (buffered(s)) {
            RowEdit& e = s.edits[row.recno];
            e.appended = true;
            e.original = row.values;
            // No field counts as changed yet, so it is the appended flag that makes this row a
            // pending change.
            e.changed.assign(s.fields.size(), false);
        }
    } else {
        if (auto r = s.core->countWrite(); !r) return r;
        Statement st(s.core->db(), "INSERT INTO " + quoteIdent(s.schema) + "." + quoteIdent(s.table) + " DEFAULT VALUES");
        if (!st.valid()) return DbResult::failure(DbCode::Error, st.error());
        // The new row takes the column defaults, so it clashes when a unique key with those
        // default values is already there.
        if (st.step() != SQLITE_DONE) {
            bool unique = (sqlite3_extended_errcode(s.core->db()) == SQLITE_CONSTRAINT_UNIQUE);
            return DbResult::failure(unique ? DbCode::KeyClash : DbCode::Error,
                                     s.tableLabel() + ": " + (unique ? "duplicate primary key" : st.error()));
        }
        // The rowid must be read before this connection inserts anything else, as SQLite remembers
        // just the last one.
        row.recno = sqlite3_last_insert_rowid(s.core->db());
        s.core->bump(s.schema, s.table);
        s.generation = s.core->generation(s.schema, s.table);
        // The row is placed at the end for now; under a tag its key may belong elsewhere, so the
        // order is read again at the next freshness check.
        if (!s.order.empty()) s.stale = true;
    }
    const int at = static_cast<int>(s.rows.size());
    beginInsertRows(QModelIndex(), at, at);
    s.rows.push_back(std::move(row));
    s.pos = at;
    s.bof = false;
    endInsertRows();
    touched(s);
    Q_EMIT pointerMoved();
    return DbResult::success();
}

namespace {
// Marks the row or clears the mark; the row itself stays in the table until it is packed. Clearing
// can fail on a unique key, when a live row has taken the key in the meantime.
DbResult setDeletedFlag(CursorState& s, std::int64_t recno, bool deleted) {
    if (auto r = s.core->countWrite(); !r) return r;
    Statement st(s.core->db(), "UPDATE " + quoteIdent(s.schema) + "." + quoteIdent(s.table) + " SET _deleted = ? WHERE rowid = ?");
    st.bindInt(1, deleted ? 1 : 0);
    st.bindInt(2, recno);
    if (st.step() != SQLITE_DONE) {
        bool unique = (sqlite3_extended_errcode(s.core->db()) == SQLITE_CONSTRAINT_UNIQUE);
        return DbResult::failure(unique ? DbCode::KeyClash : DbCode::Error,
                                 s.tableLabel() + ": " + (unique ? "the row's primary key is taken by a live row" : st.error()));
    }
    s.core->bump(s.schema, s.table);
    s.generation = s.core->generation(s.schema, s.table);
    return DbResult::success();
}
}  // namespace

DbResult Cursor::deleteRecord() {
    CursorState& s = *state_;
    if (eof() || s.ghost == s.pos) return DbResult::failure(DbCode::NotFound, s.tableLabel() + ": no current row");
    CursorRow& row = s.rows[static_cast<std::size_t>(s.pos)];
    if (buffered(s)) {
        RowEdit& e = editOf(s, s.pos);
        if (e.appended) {
            // An appended row was never written, so dropping its edit is all the deletion it
            // needs.
            s.edits.erase(row.recno);
        } else {
            e.deleted = true;
            // The place is remembered because the row leaves rows at the next move, and
            // tableRevert needs to know where to put it back.
            e.removedAt = s.pos;
            e.current = row.values;
        }
    } else if (s.kind == Kind::Table) {
        if (auto r = setDeletedFlag(s, row.recno, true); !r) return r;
    }
    // The model row is asked for while the row still counts as visible, before ghost is set.
    const int mrow = currentModelRow();
    beginRemoveRows(QModelIndex(), mrow, mrow);
    // The row stays in rows and the pointer stays on it, so its values can be read and recall can
    // bring it back until the pointer moves.
    s.ghost = s.pos;
    endRemoveRows();
    touched(s);
    return DbResult::success();
}

DbResult Cursor::recall() {
    CursorState& s = *state_;
    // A row that is not deleted needs no recall, and that counts as success.
    if (eof() || s.ghost != s.pos) return DbResult::success();
    CursorRow& row = s.rows[static_cast<std::size_t>(s.pos)];
    if (buffered(s)) {
        auto e = s.edits.find(row.recno);
        if (e != s.edits.end()) {
            e->second.deleted = false;
            bool anyChange = std::find(e->second.changed.begin(), e->second.changed.end(), true) != e->second.changed.end();
            // An edit that held nothing but the deletion is removed; field changes made before the
            // deletion stay pending.
            if (!anyChange) s.edits.erase(e);
        }
    } else if (s.kind == Kind::Table) {
        if (auto r = setDeletedFlag(s, row.recno, false); !r) return r;
    }
    int modelRow = s.ghost;
    beginInsertRows(QModelIndex(), modelRow, modelRow);
    s.ghost = -1;
    endInsertRows();
    touched(s);
    return DbResult::success();
}

bool Cursor::isDeleted() const { return !eof() && state_->ghost == state_->pos; }

// Finds the matches by SQL, marks them in the table as one unit when the cursor is unbuffered, and
// then rebuilds rows without them. Unlike deleteRecord it leaves no ghost, so recall cannot undo
// it.
DbResult Cursor::deleteWhere(const std::string& condition, const Params& params) {
    CursorState& s = *state_;
    ensureFresh(s);
    dropGhost(s);
    std::unordered_set<std::int64_t> matches;
    if (auto r = matchingRows(s, condition, params, &matches); !r) return r;
    // The current record is remembered by number, since positions change when the rows are
    // rebuilt.
    const std::int64_t current = recno();
    dropWindows(s);
    auto body = [&]() -> DbResult {
        // A buffered cursor writes nothing here; its matches become edits in the loop below.
        if (buffered(s) || s.kind != Kind::Table) return DbResult::success();
        for (std::int64_t r : matches)
            if (auto res = setDeletedFlag(s, r, true); !res) return res;
        return DbResult::success();
    };
    // A failed write returns before rows or the model are touched.
    if (auto r = s.core->atomically(body); !r) return r;
    beginResetModel();
    std::vector<CursorRow> kept;
    for (long i = 0; i < static_cast<long>(s.rows.size()); ++i) {
        CursorRow& row = s.rows[static_cast<std::size_t>(i)];
        if (!matches.count(row.recno)) {
            kept.push_back(std::move(row));
            continue;
        }
        if (buffered(s)) {
            // The index refers to the old rows, which stay in place until the loop has ended.
            RowEdit& e = editOf(s, i);
            if (e.appended) {
                s.edits.erase(row.recno);
            } else {
                e.deleted = true;
                e.removedAt = static_cast<long>(kept.size());
                e.current = row.values;
            }
        }
    }
    s.rows = std::move(kept);
    s.windows.clear();  // positions moved; what the loop fetched stays with its rows
    // The pointer returns to its record if that survived; if it was deleted itself, the pointer
    // ends at end of file.
    s.pos = static_cast<long>(s.rows.size());
    for (std::size_t i = 0; i < s.rows.size(); ++i)
        if (s.rows[i].recno == current) s.pos = static_cast<long>(i);
    endResetModel();
    touched(s);
    return DbResult::success();
}

void Cursor::setParameterProvider(ParameterProvider provider) { state_->provider = std::move(provider); }

DbResult Cursor::requery() {
    CursorState& s = *state_;
    // Loading replaces the rows, and the edits that belong to them would lose their ground.
    if (hasPendingChanges()) return DbResult::failure(DbCode::Error, alias() + ": changes are pending");
    DbResult r = load(s);
    s.pos = 0;
    s.bof = false;
    Q_EMIT pointerMoved();
    return r;
}

void Cursor::refresh() {
    // Setting stale makes ensureFresh read the rows again even if no change to the table was
    // noticed.
    state_->stale = true;
    ensureFresh(*state_);
}

}  // namespace orlex::db
