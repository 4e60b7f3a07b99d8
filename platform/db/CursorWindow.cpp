// Windows of a table cursor (and of a long view or query snapshot): values fetched for a
// block of positions at a time, seek keys read by record number, and the freshness checks
// of moves.
#include <algorithm>

#include "platform/db/internal/CursorOps.h"
#include "platform/db/internal/FieldCodec.h"

namespace orlex::db {

using namespace cursorops;

namespace {

constexpr long kWindowRows = 128;   // a walk's window, and the block of a freshness check
constexpr long kJumpRows = 2;       // the window at a row reached by a jump (seek, go)
constexpr std::size_t kWindowsKept = 6;

bool snapshot(const CursorState& s) { return s.kind != Cursor::Kind::Table; }

bool byRecord(const CursorState& s) { return snapshot(s) && !s.recordTable.empty(); }

std::string tableName(const CursorState& s) {
    if (byRecord(s)) return quoteIdent(s.recordSchema) + "." + quoteIdent(s.recordTable);
    return snapshot(s) ? "temp." + quoteIdent(s.snapshotTable) : quoteIdent(s.schema) + "." + quoteIdent(s.table);
}

std::string columnOf(const CursorState& s, std::size_t field) {
    if (byRecord(s)) return quoteIdent(s.recordColumns[field]);
    return snapshot(s) ? "c" + std::to_string(field) : quoteIdent(lowerName(s.fields[field].name));
}

std::vector<bool>& wanted(CursorState& s) {
    if (s.wantedFields.size() != s.fields.size()) s.wantedFields.assign(s.fields.size(), false);
    return s.wantedFields;
}

// The wanted fields, and their columns as a select list.
std::vector<std::size_t> wantedList(CursorState& s, std::string* cols) {
    std::vector<std::size_t> out;
    const std::vector<bool>& w = wanted(s);
    for (std::size_t i = 0; i < w.size(); ++i)
        if (w[i]) {
            out.push_back(i);
            *cols += ", " + columnOf(s, i);
        }
    return out;
}

// What a window fetches a row by: the record number, or the snapshot slot.
std::int64_t fetchKey(const CursorState& s, const CursorRow& row) { return snapshot(s) ? row.slot : row.recno; }

bool pinned(const CursorState& s, long index) {
    const CursorRow& row = s.rows[static_cast<std::size_t>(index)];
    return index == s.ghost || (snapshot(s) && row.slot == 0) || (!s.edits.empty() && s.edits.count(row.recno) > 0);
}

// Decodes the kept cell of one field of a fetched row (once).
void decodeCell(const CursorState& s, CursorRow& row, std::size_t field) {
    StoredCell& cell = row.stored[field];
    if (cell.type == StoredCell::kDecoded) return;
    if (cell.type == StoredCell::kAbsent) {  // the row is gone: its empty value
        row.values[field] = s.missingRow[field];
        cell.type = StoredCell::kDecoded;
        return;
    }
    if (field < s.snapshotUntyped.size() && s.snapshotUntyped[field]) {
        Value fitted;
        const Value any = FieldCodec::readAny(cell);
        row.values[field] = FieldCodec::fit(any, s.fields[field], s.alias, &fitted) ? fitted : any;
    } else {
        row.values[field] = FieldCodec::take(cell, s.fields[field]);
    }
    cell.type = StoredCell::kDecoded;
}

void decodeRow(const CursorState& s, CursorRow& row) {
    if (row.stored.empty()) return;
    for (std::size_t i = 0; i < row.stored.size() && i < row.values.size(); ++i) decodeCell(s, row, i);
    row.stored.clear();
}

// A let-go row's two vectors are kept for the next window while few are kept: only the
// wanted fields were ever filled, so only they are cleared, and a walk over a few fields
// neither allocates nor clears a row's every field again.
constexpr std::size_t kSpareRows = 2 * kWindowRows;

void recycle(CursorState& s, CursorRow& row) {
    const std::vector<bool>& w = wanted(s);
    if (row.stored.size() == s.fields.size() && row.values.size() == s.fields.size() && s.spareRows.size() < kSpareRows) {
        for (std::size_t f = 0; f < w.size(); ++f)
            if (w[f]) {
                row.values[f] = Value();
                row.stored[f].type = StoredCell::kAbsent;
                row.stored[f].text.clear();
            }
        s.spareRows.emplace_back(std::move(row.values), std::move(row.stored));
    }
    std::vector<Value>().swap(row.values);
    std::vector<StoredCell>().swap(row.stored);
}

// A fetched row's vectors: a recycled pair, else every field empty and not fetched.
void prepareFetched(CursorState& s, CursorRow& row) {
    const std::size_t n = s.fields.size();
    if (!s.spareRows.empty() && s.spareRows.back().first.size() == n) {
        row.values = std::move(s.spareRows.back().first);
        row.stored = std::move(s.spareRows.back().second);
        s.spareRows.pop_back();
        return;
    }
    row.values.assign(n, Value());
    row.stored.resize(n);
    for (StoredCell& cell : row.stored) cell.type = StoredCell::kAbsent;
}

void release(CursorState& s, const RowWindow& w) {
    const long end = std::min(w.to, static_cast<long>(s.rows.size()));
    for (long i = w.from; i < end; ++i)
        if (!pinned(s, i)) recycle(s, s.rows[static_cast<std::size_t>(i)]);
}

Statement& prepared(CursorState& s, std::unique_ptr<Statement>& slot, const std::string& sql) {
    if (!slot) slot = std::make_unique<Statement>(s.core->db(), sql);
    slot->reset();
    return *slot;
}

// Reads the rows of `targets` (record number, position; sorted by record number) into
// their positions; false when one of them is gone from the table.
bool fetchRows(CursorState& s, const std::vector<std::pair<std::int64_t, long>>& targets) {
    const std::int64_t first = targets.front().first, last = targets.back().first;
    const bool dense = last - first <= 4 * static_cast<std::int64_t>(targets.size()) + 64;
    std::string cols;
    const std::vector<std::size_t> fields = wantedList(s, &cols);
    Statement* st = nullptr;
    if (dense) {
        st = &prepared(s, s.fetchRange, "SELECT rowid" + cols + " FROM " + tableName(s) +
                                            " WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid");
        st->bindInt(1, first);
        st->bindInt(2, last);
    } else {
        std::string marks;
        for (long i = 0; i < kWindowRows; ++i) marks += i ? ",?" : "?";
        st = &prepared(s, s.fetchList, "SELECT rowid" + cols + " FROM " + tableName(s) + " WHERE rowid IN (" +
                                           marks + ") ORDER BY rowid");
        for (std::size_t i = 0; i < targets.size(); ++i) st->bindInt(static_cast<int>(i) + 1, targets[i].first);
    }
    if (!st->valid()) return false;
    std::size_t next = 0;
    while (next < targets.size() && st->step() == SQLITE_ROW) {
        const std::int64_t recno = st->columnInt(0);
        while (next < targets.size() && targets[next].first < recno) ++next;
        // values are decoded when first read: a walk that reads a few fields decodes those;
        // a record a result lists twice (a join) fills both its rows
        for (; next < targets.size() && targets[next].first == recno; ++next) {
            CursorRow& row = s.rows[static_cast<std::size_t>(targets[next].second)];
            prepareFetched(s, row);
            for (std::size_t k = 0; k < fields.size(); ++k) row.stored[fields[k]].take(*st, static_cast<int>(k) + 1);
        }
    }
    st->reset();
    return std::all_of(targets.begin(), targets.end(),
                       [&](const auto& t) { return !s.rows[static_cast<std::size_t>(t.second)].values.empty(); });
}

}  // namespace

void cursorops::dropWindows(CursorState& s) {
    for (const RowWindow& w : s.windows) release(s, w);
    s.windows.clear();
}

namespace {

// The row's values as fetched, some perhaps not decoded yet; the missing row when gone.
std::vector<Value>& fetched(CursorState& s, long index) {
    CursorRow& row = s.rows[static_cast<std::size_t>(index)];
    if (!row.values.empty() || !s.windowed) return row.values;
    // gone from the table since the order was read
    if (!s.vanished.empty() && s.vanished.count(row.recno)) return s.missingRow;
    if (s.windows.size() >= kWindowsKept) {
        auto oldest = std::min_element(s.windows.begin(), s.windows.end(),
                                       [](const RowWindow& a, const RowWindow& b) { return a.used < b.used; });
        release(s, *oldest);
        s.windows.erase(oldest);
    }
    // a walk that reaches the end of a window gets the next rows in its direction; a jump
    // gets the few rows around it
    const long size = static_cast<long>(s.rows.size());
    RowWindow w{index, std::min(size, index + kJumpRows), ++s.windowClock};
    for (const RowWindow& other : s.windows) {
        if (other.to == index) w = {index, std::min(size, index + kWindowRows), w.used};
        else if (other.from == index + 1) w = {std::max(0L, index + 1 - kWindowRows), index + 1, w.used};
    }
    std::vector<std::pair<std::int64_t, long>> targets;
    for (long i = w.from; i < w.to; ++i) {
        const CursorRow& r = s.rows[static_cast<std::size_t>(i)];
        if (r.values.empty() && fetchKey(s, r) > 0) targets.push_back({fetchKey(s, r), i});
    }
    s.windows.push_back(w);
    std::sort(targets.begin(), targets.end());
    if (!targets.empty() && !fetchRows(s, targets)) {
        for (const auto& [key, at] : targets)
            if (s.rows[static_cast<std::size_t>(at)].values.empty()) s.vanished.insert(s.rows[static_cast<std::size_t>(at)].recno);
        s.stale = true;  // the next move reads the order again
    }
    return row.values.empty() ? s.missingRow : row.values;
}

}  // namespace

namespace {

// Reads the newly wanted fields of every row the windows hold, so that the rows of a
// window keep showing one moment of the table.
void fillAbsent(CursorState& s, const std::vector<std::size_t>& fields) {
    if (fields.empty()) return;
    std::string cols;
    for (std::size_t f : fields) cols += ", " + columnOf(s, f);
    for (const RowWindow& w : s.windows) {
        std::vector<std::pair<std::int64_t, long>> targets;
        const long end = std::min(w.to, static_cast<long>(s.rows.size()));
        for (long i = w.from; i < end; ++i) {
            const CursorRow& r = s.rows[static_cast<std::size_t>(i)];
            if (!r.stored.empty() && r.stored[fields.front()].type == StoredCell::kAbsent && fetchKey(s, r) > 0)
                targets.push_back({fetchKey(s, r), i});
        }
        if (targets.empty()) continue;
        std::sort(targets.begin(), targets.end());
        std::string marks;
        for (std::size_t i = 0; i < targets.size(); ++i) marks += i ? ",?" : "?";
        Statement st(s.core->db(), "SELECT rowid" + cols + " FROM " + tableName(s) + " WHERE rowid IN (" + marks + ") ORDER BY rowid");
        if (!st.valid()) return;
        for (std::size_t i = 0; i < targets.size(); ++i) st.bindInt(static_cast<int>(i) + 1, targets[i].first);
        std::size_t next = 0;
        while (next < targets.size() && st.step() == SQLITE_ROW) {
            const std::int64_t key = st.columnInt(0);
            while (next < targets.size() && targets[next].first < key) ++next;
            for (; next < targets.size() && targets[next].first == key; ++next) {
                CursorRow& row = s.rows[static_cast<std::size_t>(targets[next].second)];
                for (std::size_t k = 0; k < fields.size(); ++k)
                    if (row.stored[fields[k]].type == StoredCell::kAbsent) row.stored[fields[k]].take(st, static_cast<int>(k) + 1);
            }
        }
    }
}

// Makes the fields wanted and reads them for the rows held.
void wantAndFill(CursorState& s, std::vector<std::size_t> fields) {
    std::vector<bool>& w = wanted(s);
    fields.erase(std::remove_if(fields.begin(), fields.end(), [&](std::size_t f) { return w[f]; }), fields.end());
    if (fields.empty()) return;
    for (std::size_t f : fields) w[f] = true;
    s.fetchRange.reset();
    s.fetchList.reset();
    fillAbsent(s, fields);
}

}  // namespace

std::vector<Value>& cursorops::rowValues(CursorState& s, long index) {
    std::vector<Value>& values = fetched(s, index);
    CursorRow& row = s.rows[static_cast<std::size_t>(index)];
    if (&values == &row.values && !row.stored.empty()) {
        std::vector<std::size_t> every(s.fields.size());
        for (std::size_t i = 0; i < every.size(); ++i) every[i] = i;
        wantAndFill(s, std::move(every));
        decodeRow(s, row);
    }
    return values;
}

const Value& cursorops::valueAt(CursorState& s, long index, std::size_t column) {
    std::vector<Value>& values = fetched(s, index);
    CursorRow& row = s.rows[static_cast<std::size_t>(index)];
    if (&values == &row.values && column < row.stored.size()) {
        if (row.stored[column].type == StoredCell::kAbsent) wantAndFill(s, {column});
        decodeCell(s, row, column);
    }
    return values[column];
}

bool cursorops::othersCommitted(CursorState& s) {
    return s.kind == Cursor::Kind::Table && s.dataVersion != s.core->dataVersion(s.schema);
}

bool cursorops::rereadRow(CursorState& s, long index) {
    CursorRow& row = s.rows[static_cast<std::size_t>(index)];
    if (row.recno <= 0) return false;
    std::vector<Value> before;
    std::vector<StoredCell> cells;
    before.swap(row.values);
    cells.swap(row.stored);
    if (fetchRows(s, {{row.recno, index}})) return true;
    row.values.swap(before);
    row.stored.swap(cells);
    return false;
}

const TagKey::Key& cursorops::keyAt(CursorState& s, long index) {
    auto it = s.probedKeys.find(index);
    if (it != s.probedKeys.end()) return it->second;
    const CursorRow& row = s.rows[static_cast<std::size_t>(index)];
    TagKey::Key key;
    if (!row.values.empty() || !s.windowed || row.recno <= 0) {
        key = s.orderKey.keyOf(rowValues(s, index));
    } else {
        // only the key's fields, by record number
        std::string cols;
        for (int c : s.orderKey.fieldIndexes()) cols += ", " + quoteIdent(lowerName(s.fields[static_cast<std::size_t>(c)].name));
        Statement& st = prepared(s, s.fetchKey, "SELECT 0" + cols + " FROM " + tableName(s) + " WHERE rowid = ?");
        st.bindInt(1, row.recno);
        std::vector<Value> partial = s.missingRow;
        if (st.valid() && st.step() == SQLITE_ROW) {
            int column = 1;
            for (int c : s.orderKey.fieldIndexes())
                partial[static_cast<std::size_t>(c)] = FieldCodec::read(st, column++, s.fields[static_cast<std::size_t>(c)]);
        }
        st.reset();
        key = s.orderKey.keyOf(partial);
    }
    return s.probedKeys.emplace(index, std::move(key)).first->second;
}

namespace {
void markChecked(CursorState& s, long around) {
    s.checkedFrom = around / kWindowRows * kWindowRows;
    s.checkedTo = s.checkedFrom + kWindowRows;
}
}  // namespace

void cursorops::ensureFresh(CursorState& s, bool askOthers) {
    if (s.kind != Cursor::Kind::Table) return;
    bool reload = s.stale || s.generation != s.core->generation(s.schema, s.table);
    if (!reload && askOthers) reload = s.dataVersion != s.core->dataVersion(s.schema);
    if (reload) load(s);
    if (askOthers) markChecked(s, s.pos);
}

long cursorops::checkedMove(CursorState& s, long target) {
    if (!s.windowed || (target >= s.checkedFrom && target < s.checkedTo)) return target;
    const long offset = target - s.pos;
    ensureFresh(s, true);
    target = s.pos + offset;
    markChecked(s, target);
    return target;
}

}  // namespace orlex::db
