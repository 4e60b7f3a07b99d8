// What a cursor holds: its source, fields, rows in the current order, the pointer,
// buffered edits, and how changes reach the table. Engine-internal.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/db/Cursor.h"
#include "platform/db/internal/FieldCodec.h"
#include "platform/db/internal/SessionCore.h"
#include "platform/db/internal/TagKey.h"

namespace orlex::db {

class SessionCore;

// A row in the cursor's order. Table cursors leave `values` empty until the row is
// fetched with the rows around it (see RowWindow). Views and queries hold every row's,
// up to SessionCore::snapshotRowsHeld rows; the rows after those wait in the cursor's
// snapshot table under their `slot` (or, read by record, in their table under their
// record number, which is then the slot) and are fetched in windows like a table's. A
// row with slot 0 holds its values for good (held, appended or changed in the cursor).
struct CursorRow {
    std::int64_t recno = 0;
    std::vector<Value> values;
    std::int64_t slot = 0;
    // A window's row as read: each value is decoded from its cell when first read. Empty
    // once every value is decoded (and always for rows held whole or edited).
    std::vector<StoredCell> stored;
};

// A block of row positions whose values a table cursor fetched in one statement. The
// cursor keeps a few (the pointer's, the grid's) and lets the least recently used go.
struct RowWindow {
    long from = 0;
    long to = 0;             // one past the last position
    std::uint64_t used = 0;  // the window clock at its last use
};

struct RowEdit {
    std::vector<Value> original;  // as fetched (empty values for appended rows)
    std::vector<bool> changed;
    bool appended = false;
    bool deleted = false;
    long removedAt = -1;          // deleted rows: where they stood, for a revert
    std::vector<Value> current;   // deleted rows: their values, for a revert
};

// One column that an update writes: cursor field -> base column.
struct UpdateColumn {
    int field = -1;
    std::string column;   // base column, lower case
    FieldDef base;        // the base field (storage type)
    bool key = false;
    bool updatable = false;
};

struct CursorState {
    SessionCore* core = nullptr;
    Cursor* self = nullptr;
    std::string alias;
    Cursor::Kind kind = Cursor::Kind::Table;
    std::string sourceName;
    std::vector<FieldDef> fields;
    // lower-cased field name -> index, built again when `fields` is another vector
    std::unordered_map<std::string, int> fieldNames;
    const FieldDef* fieldNamesOf = nullptr;
    std::size_t fieldNamesCount = 0;

    // table cursors: the table itself; views: the update table
    std::string schema;
    std::string table;
    TableDef tableDef;
    std::optional<ViewDef> view;
    std::string querySql;
    Params queryParams;
    bool sendsUpdates = false;
    std::vector<UpdateColumn> updateColumns;

    std::vector<CursorRow> rows;
    long pos = 0;
    long ghost = -1;  // a deleted row still under the pointer
    bool bof = false;
    bool found = false;
    std::string order;
    TagKey orderKey;
    bool orderFiltered = false;  // the order's tag covers the live rows only
    // keys of the positions a seek probed, until the rows change
    std::unordered_map<long, TagKey::Key> probedKeys;

    // table cursors: value windows, and the block of positions inside which moves do not
    // ask whether other connections committed
    bool windowed = false;
    std::vector<RowWindow> windows;
    std::uint64_t windowClock = 0;
    long checkedFrom = 0;
    long checkedTo = 0;
    std::vector<Value> missingRow;  // shown for a row that vanished since the order was read
    std::unordered_set<std::int64_t> vanished;
    std::unique_ptr<Statement> fetchRange, fetchList, fetchKey;
    // The fields a window fetches: those read from this cursor so far (all once a whole
    // row was asked for), so that a walk over a few fields reads only their columns.
    std::vector<bool> wantedFields;
    // values and cells of rows let go, cleared, for the next window's rows
    std::vector<std::pair<std::vector<Value>, std::vector<StoredCell>>> spareRows;
    // views and queries past snapshotRowsHeld rows: the temporary table of the later rows
    // (slot, then one untyped column per field) and the fields typed from their values,
    // which are fitted to their inferred type as they are fetched
    std::string snapshotTable;
    std::vector<bool> snapshotUntyped;
    // views and queries whose fields are plain columns of one table with its record
    // number: the rows after the held ones keep only their record numbers (as slots) and
    // read their values from that table ("schema"."table", each field's column) in
    // windows, so nothing is copied before the first rows show
    std::string recordSchema;
    std::string recordTable;
    std::vector<std::string> recordColumns;

    std::uint64_t generation = 0;
    std::int64_t dataVersion = -1;
    bool stale = false;
    long changeCount = 0;  // bumps on every local change, for materialisation

    Buffering buffering = Buffering::None;
    std::map<std::int64_t, RowEdit> edits;
    std::int64_t nextAppendRecno = -1;
    ParameterProvider provider;
    std::function<bool(const Cursor&)> lastLocate;
    std::vector<std::int64_t> lockedRecords;
    // edits written inside the session's open transaction: kept until it ends, so that a
    // rollback gives them back to the buffer (written recno, buffered recno, edit)
    struct WrittenEdit {
        std::int64_t written = 0;
        std::int64_t buffered = 0;
        RowEdit edit;
    };
    std::vector<WrittenEdit> writtenInTransaction;

    // helpers shared by the cursor's source files
    bool atEof() const { return pos >= static_cast<long>(rows.size()); }
    std::string tableLabel() const { return tableDef.name.empty() ? sourceName : tableDef.name; }
};

class CursorFactory {
public:
    // `order`: a tag of the table to open in (one query in that order), "" for record order.
    static std::unique_ptr<Cursor> table(SessionCore& core, const std::string& alias, const TableRef& ref, DbResult* result,
                                         const std::string& order = {});
    static std::unique_ptr<Cursor> view(SessionCore& core, const std::string& alias, const ViewDef& view,
                                        const std::string& container, bool withData, ParameterProvider provider,
                                        DbResult* result);
    static std::unique_ptr<Cursor> query(SessionCore& core, const std::string& alias, const std::string& sql,
                                         const Params& params, const std::vector<FieldDef>& types, DbResult* result);
    static CursorState& state(const Cursor& c) { return *c.state_; }
    static void reset(Cursor& c, const std::function<void()>& change) { c.resetRows(change); }
};

}  // namespace orlex::db
