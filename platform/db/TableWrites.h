// Set-based and bulk writes to a table of an attached container or free table: one
// UPDATE over the rows a condition selects, and many rows inserted through one prepared
// statement. Postings, batches, slips and imports write through these rather than through
// per-row cursor edits.
//
// Both run inside the session's open transaction (as one step of it that is undone
// whole when it fails), or in a transaction of their own when none is open. Both never
// touch deleted rows, count every row they write through the session's fault seam,
// refuse a value that does not fit its field with a message naming table and field, and
// write nothing when they fail. They report the rows they changed: a caller that named
// the rows it meant to change compares the count and aborts its transaction when it
// falls short. The session's cursors over the table read it again at their next move.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/DbResult.h"
#include "platform/db/Record.h"
#include "platform/db/Value.h"

namespace orlex::db {

class DataSession;

// One field of an update: set to a value, or (N and I fields) raised by an increment,
// which is rounded to the field's decimals first.
struct FieldAssignment {
    std::string field;
    Value value;
    bool increment = false;

    static FieldAssignment set(std::string field, Value value) { return {std::move(field), std::move(value), false}; }
    static FieldAssignment add(std::string field, Value delta) { return {std::move(field), std::move(delta), true}; }
};

// What a set-based or bulk write did: its outcome and the number of rows it changed
// (0 when it failed).
struct WriteCount {
    DbResult result;
    long rows = 0;
    bool ok() const { return result.ok(); }
};

// UPDATE table SET ... over the live rows that fulfil the SQL condition over the table's
// fields (every live row when empty; ":name" parameters from params). An increment that
// would take any selected row out of its field's range is refused before anything is
// written.
WriteCount updateWhere(DataSession& session, const std::string& table, const std::vector<FieldAssignment>& assignments,
                       const std::string& condition = {}, const Params& params = {});

// ---- staged rows: one statement per table for many rows that differ in their values
//
// A stage is a temporary table of the session's connection (no container changes)
// holding the rows a caller gives: `_n` (1, 2, ... in the order given), `_rid` (the
// record number of the row of `table` it names) and the named fields of `table`, stored
// as the table stores them (fitted like any value written). A row id given (> 0) is kept
// while it names a live row whose `keyFields` hold the staged values; any other row is
// looked up by its key fields, 0 when no live row has them (with no key fields the ids
// stay as given, for updates that match by a field). A stage of the same name is
// replaced; dropStage or the session's end removes it. The count is the rows staged.
using StageSource = std::function<bool(std::vector<Value>& values, std::int64_t& rowId)>;
WriteCount stageRows(DataSession& session, const std::string& stage, const std::string& table,
                     const std::vector<std::string>& fields, const std::vector<std::string>& keyFields,
                     const StageSource& next);
void dropStage(DataSession& session, const std::string& stage);

// One field of an update joined to a stage: set to a value; set to an SQL aggregate over
// the stage rows of the target row (`max(s.restcost)`: a value of the field's kind, a
// number rounded to its decimals); or (N and I fields) raised by one (`count(*)`,
// `sum(s.depcost)`), rounded to the field's decimals.
struct StagedAssignment {
    std::string field;
    Value value;
    std::string aggregate;
    bool increment = false;

    static StagedAssignment set(std::string field, Value value) { return {std::move(field), std::move(value), {}, false}; }
    static StagedAssignment take(std::string field, std::string aggregate) {
        return {std::move(field), {}, std::move(aggregate), false};
    }
    static StagedAssignment add(std::string field, std::string aggregate) {
        return {std::move(field), {}, std::move(aggregate), true};
    }
};

// UPDATE table SET ... over its live rows joined to the stage `stage`, each target row
// written once with the stage rows that name it grouped: by record number (`match`
// "_rid") or by equal values of the field `match` (a stage column too); `condition`
// (over the table's fields, ":name" parameters from params) narrows the rows. A number
// set or raised that does not fit its field refuses the whole call, naming table and
// field.
WriteCount updateFromStage(DataSession& session, const std::string& table, const std::string& stage,
                           const std::string& match, const std::vector<StagedAssignment>& assignments,
                           const std::string& condition = {}, const Params& params = {});

// Fills `values` (one per assignment, in order) and `params` (the condition's ":name"
// parameters) for the next run of an updateEach and returns true; false at the end.
using UpdateRowSource = std::function<bool(std::vector<Value>& values, Params& params)>;

// One UPDATE prepared once and run once per source row: the assignments say which fields
// are set or raised (their values are ignored), each row gives the values and the
// condition's parameters. An increment whose result no longer fits its field refuses the
// whole call, naming table and field. `changed`, when given, receives the rows each run
// changed, in order; the count is their sum.
WriteCount updateEach(DataSession& session, const std::string& table, const std::vector<FieldAssignment>& assignments,
                      const std::string& condition, const UpdateRowSource& next, std::vector<long>* changed = nullptr);

// Sets `field` of each live row of `table` whose `key` occurs among the `sourceKey`
// values of the snapshot cursor `sourceAlias` (a query result of this session) to that
// row's `sourceValue`, in one statement. The source column must have the field's type
// and no more decimals or width, so every value fits as it stands; otherwise nothing is
// written (InvalidValue). Duplicate source keys: one of their values is taken.
WriteCount updateFromCursor(DataSession& session, const std::string& table, const std::string& key,
                            const std::string& field, const std::string& sourceAlias, const std::string& sourceKey,
                            const std::string& sourceValue);

// One field set from another table: `field` takes `value` of the live row of `table`
// whose `tableKey` equals the row's `key` (one of them when several do), or the field's
// empty value when none does.
struct LookupAssignment {
    std::string field;
    std::string key;
    std::string table;
    std::string tableKey;
    std::string value;
};

// Sets the fields of every live row of `table` from their look-ups in one statement; only
// the rows where a value changes are written and counted. Keys compare as the columns do
// (texts in the BIG5 collation). A look-up column must have its field's type; a text is
// cut to the field's width, a number must fit as it stands (else InvalidValue, nothing
// written).
WriteCount updateFromLookups(DataSession& session, const std::string& table, const std::vector<LookupAssignment>& lookups);

// Fills `row` with the next row's values, one per field named to insertRows in that
// order, and returns true; returns false when there are no more rows.
using RowSource = std::function<bool(std::vector<Value>& row)>;

// Inserts rows through one prepared statement; fields not named take their empty
// values. KeyClash on a duplicate primary key.
WriteCount insertRows(DataSession& session, const std::string& table, const std::vector<std::string>& fields,
                      const RowSource& next);
WriteCount insertRows(DataSession& session, const std::string& table, const std::vector<std::string>& fields,
                      const std::vector<std::vector<Value>>& rows);

// Deletes the live rows that fulfil the SQL condition (every live row when empty).
WriteCount deleteWhere(DataSession& session, const std::string& table, const std::string& condition = {},
                       const Params& params = {});

// Keyed writes through one prepared statement: each row the source gives holds the key
// field's value first, then (updates) one value per field named. Every live row whose
// key field equals the key is written; a key that selects no row changes nothing (compare
// the count). The key is fitted to its field like any value.
WriteCount updateByKey(DataSession& session, const std::string& table, const std::string& keyField,
                       const std::vector<std::string>& fields, const RowSource& next);
WriteCount deleteByKey(DataSession& session, const std::string& table, const std::string& keyField,
                       const RowSource& next);

}  // namespace orlex::db
