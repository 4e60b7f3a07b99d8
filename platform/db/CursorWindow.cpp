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

std::string tableName(const CursorState& s) {
    return snapshot(s) ? "temp." + quoteIdent(s.snapshotTable) : quoteIdent(s.schema) + "." + quoteIdent(s.table);
}

std::string fieldColumns(const CursorState& s) {
    std::string cols;
    for (std::size_t i = 0; i < s.fields.size(); ++i)
        cols += ", " + (snapshot(s) ? "c" + std::to_string(i) : quoteIdent(lowerName(s.fields[i].name)));
    return cols;
}

// What a window fetches a row by: the record number, or the snapshot slot.
std::int64_t fetchKey(const CursorState& s, const CursorRow& row) { return snapshot(s) ? row.slot : row.recno; }

bool pinned(const CursorState& s, long index) {
    const CursorRow& row = s.rows[static_cast<std::size_t>(index)];
    return index == s.ghost || (snapshot(s) && row.slot == 0) || (!s.edits.empty() && s.edits.count(row.recno) > 0);
}

Value readField(const CursorState& s, const Statement& st, int column, std::size_t field) {
    if (field < s.snapshotUntyped.size() && s.snapshotUntyped[field]) {
        Value fitted;
        const Value any = FieldCodec::readAny(st, column);
        return FieldCodec::fit(any, s.fields[field], s.alias, &fitted) ? fitted : any;
    }
    return FieldCodec::read(st, column, s.fields[field]);
}

void release(CursorState& s, const RowWindow& w) {
    const long end = std::min(w.to, static_cast<long>(s.rows.size()));
    for (long i = w.from; i < end; ++i)
        if (!pinned(s, i)) std::vector<Value>().swap(s.rows[static_cast<std::size_t>(i)].values);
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
    Statement* st = nullptr;
    if (dense) {
        st = &prepared(s, s.fetchRange, "SELECT rowid" + fieldColumns(s) + " FROM " + tableName(s) +
                                            " WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid");
        st->bindInt(1, first);
        st->bindInt(2, last);
    } else {
        std::string marks;
        for (long i = 0; i < kWindowRows; ++i) marks += i ? ",?" : "?";
        st = &prepared(s, s.fetchList, "SELECT rowid" + fieldColumns(s) + " FROM " + tableName(s) + " WHERE rowid IN (" +
                                           marks + ") ORDER BY rowid");
        for (std::size_t i = 0; i < targets.size(); ++i) st->bindInt(static_cast<int>(i) + 1, targets[i].first);
    }
    if (!st->valid()) return false;
    std::size_t next = 0;
    const std::size_t n = s.fields.size();
    while (next < targets.size() && st->step() == SQLITE_ROW) {
        const std::int64_t recno = st->columnInt(0);
        while (next < targets.size() && targets[next].first < recno) ++next;
        if (next == targets.size() || targets[next].first != recno) continue;
        std::vector<Value>& values = s.rows[static_cast<std::size_t>(targets[next].second)].values;
        values.reserve(n);
        for (std::size_t i = 0; i < n; ++i) values.push_back(readField(s, *st, static_cast<int>(i) + 1, i));
        ++next;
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

std::vector<Value>& cursorops::rowValues(CursorState& s, long index) {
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

bool cursorops::othersCommitted(CursorState& s) {
    return s.kind == Cursor::Kind::Table && s.dataVersion != s.core->dataVersion(s.schema);
}

bool cursorops::rereadRow(CursorState& s, long index) {
    CursorRow& row = s.rows[static_cast<std::size_t>(index)];
    if (row.recno <= 0) return false;
    std::vector<Value> before;
    before.swap(row.values);
    if (fetchRows(s, {{row.recno, index}})) return true;
    row.values.swap(before);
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
