// Set-based updates and bulk inserts.
#include "platform/db/TableWrites.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/db/DataSession.h"
#include "platform/db/internal/FieldCodec.h"
#include "platform/db/internal/SessionCore.h"
#include "platform/db/internal/TagKey.h"

namespace orlex::db {

using text::Decimal;

namespace {

// Changes many rows of one table with a single statement, run once or once per source row. Each
// update, insert or delete finds the table and checks the field names, builds its SQL, runs it
// inside core.atomically, adds the rows to the write count and calls bump if any changed. Deleted
// rows stay in the table with _deleted set, so the updates filter on _deleted = 0 and put the
// caller's condition in parentheses after it. Staged updates take two steps: stageRows fills a
// temporary table, updateFromStage joins it to the target, and dropStage removes it. On failure
// the reported row count is 0.
WriteCount failed(DbCode code, std::string message) { return {DbResult::failure(code, std::move(message)), 0}; }

DbResult stepFailure(sqlite3* db, const Statement& st, const std::string& table) {
    // The extended code tells a unique clash from other constraint failures. SQLite keeps the
    // primary code in the low byte, so the mask also catches the busy variants: 517 & 0xff is 5,
    // SQLITE_BUSY.
    const int ext = sqlite3_extended_errcode(db);
    if (ext == SQLITE_CONSTRAINT_UNIQUE) return DbResult::failure(DbCode::KeyClash, table + ": duplicate primary key");
    return DbResult::failure((ext & 0xff) == SQLITE_BUSY ? DbCode::Busy : DbCode::Error, table + ": " + st.error());
}

// Counts n row writes at once; fails as the single-row writes do when the injected
// failure falls among them.
DbResult countWrites(SessionCore& core, long n) {
    // With 10 writes counted, a failure set for write 12 and n = 5, the range 11 to 15 contains
    // 12, so the call fails and leaves the count at 12. Later calls then no longer meet the
    // condition, so one setting fails once as the count goes on.
    const long failAt = core.faults.failWriteNumber;
    if (failAt > core.writes && failAt <= core.writes + n) {
        core.writes = failAt;
        return DbResult::failure(DbCode::Error, "injected write failure");
    }
    core.writes += n;
    return DbResult::success();
}

// The value made to fit a field for a write; a null date is the empty date.
DbResult fitValue(const Value& v, const FieldDef& f, const std::string& table, Value* out) {
    if (f.type == FieldType::Date && v.isNull()) {
        *out = Value::date({});
        return DbResult::success();
    }
    return FieldCodec::fit(v, f, table, out);
}

// The result points into table.fields, so it lives only as long as that table definition. Other
// code here relies on this identity: equal pointers mean the same field, and tagOver gets a
// field's index by subtracting the start of the vector.
const FieldDef* fieldOf(const TableDef& table, const std::string& name) {
    auto it = std::find_if(table.fields.begin(), table.fields.end(), [&](const FieldDef& f) { return sameName(f.name, name); });
    return it == table.fields.end() ? nullptr : &*it;
}

// One entry of a SET list. The parameter name ties the SQL text written by buildAssignments to the
// value bound later, and updateEach refills value before each run.
struct Assignment {
    const FieldDef* field = nullptr;
    std::string parameter;  // "_set1", written ":_set1"
    Value value;            // fitted value, or the increment rounded to the field's decimals
    bool increment = false;
};

// Whether every selected row still fits its field after the increments: the range of a
// field is an interval, so its smallest and largest selected values decide.
DbResult checkIncrements(SessionCore& core, const TableRef& ref, const std::vector<Assignment>& sets,
                         const std::string& condition, const Params& params) {
    // The constant takes column 0, so each later piece can start with a comma. The smallest value
    // of raised field i is then in column 2i + 1 and the largest in 2i + 2; field 0 uses columns 1
    // and 2.
    std::string head = "SELECT 0";
    std::vector<const Assignment*> raised;
    for (const Assignment& a : sets)
        if (a.increment) {
            const std::string col = quoteIdent(lowerName(a.field->name));
            head += ", min(" + col + "), max(" + col + ")";
            raised.push_back(&a);
        }
    // With plain values only, there is nothing to read: those were fitted when the assignments
    // were built.
    if (raised.empty()) return DbResult::success();
    head += " FROM " + quoteIdent(ref.schema()) + "." + quoteIdent(ref.physical()) + " WHERE _deleted = 0 AND (";
    Statement st;
    // The parentheses keep an OR in the caller's condition from reaching past the _deleted filter.
    // An empty condition becomes 1, which selects all rows not deleted.
    if (auto r = core.prepareAround(head, condition.empty() ? "1" : condition, ")", params, &st); !r) return r;
    // An aggregate query without GROUP BY gives one row even when nothing matches, so a missing
    // row here is a real failure.
    if (st.step() != SQLITE_ROW) return stepFailure(core.db(), st, ref.table->name);
    for (std::size_t i = 0; i < raised.size(); ++i) {
        const Assignment& a = *raised[i];
        for (int column : {static_cast<int>(2 * i + 1), static_cast<int>(2 * i + 2)}) {
            const Value stored = FieldCodec::read(st, column, *a.field);
            if (stored.isNull()) continue;  // no row selected
            Value fitted;
            // The same increment is added to both ends. With stored values from 10 to 90 and an
            // increment of 15, fit is asked about 25 and 105, and one refusal stops the update
            // before it runs.
            if (auto r = FieldCodec::fit(Value::numeric(stored.number() + a.value.number()), *a.field, ref.table->name, &fitted); !r)
                return r;
        }
    }
    return DbResult::success();
}

// The field definitions of the named fields: none unknown, none twice.
DbResult fieldsOf(const TableDef& table, const std::vector<std::string>& names, std::vector<const FieldDef*>* out) {
    for (const std::string& name : names) {
        const FieldDef* f = fieldOf(table, name);
        if (!f) return DbResult::failure(DbCode::InvalidValue, table.name + "." + name + ": no such field");
        // Comparing pointers instead of text also catches two spellings that sameName takes for
        // the same field.
        if (std::find(out->begin(), out->end(), f) != out->end())
            return DbResult::failure(DbCode::InvalidValue, table.name + "." + f->name + ": named twice");
        out->push_back(f);
    }
    return DbResult::success();
}

// Runs the statement once per row of the source, binding the row's values to the fields
// in order; counts the rows changed, each as one write.
DbResult stepPerRow(SessionCore& core, const std::string& sql, const std::string& label,
                    const std::vector<const FieldDef*>& defs, const RowSource& next, long* changed) {
    // The statement is prepared once and reused for the whole source. A wrong value count, a value
    // that does not fit or a failed step ends the run at that row, and the failure is handed back
    // through atomically.
    return core.atomically([&]() -> DbResult {
        Statement st(core.db(), sql);
        if (!st.valid()) return DbResult::failure(DbCode::Error, label + ": " + st.error());
        std::vector<Value> row;
        Value fitted;
        long rowNumber = 0;
        while (next(row)) {
            ++rowNumber;
            auto where = [&] { return " (row " + std::to_string(rowNumber) + ")"; };
            // Too few values would leave parameters unbound or read past the row, so the sizes
            // must be equal before the loop below indexes both.
            if (row.size() != defs.size())
                return DbResult::failure(DbCode::InvalidValue, label + ": " + std::to_string(row.size()) + " values for " +
                                                                   std::to_string(defs.size()) + " fields" + where());
            for (std::size_t i = 0; i < defs.size(); ++i) {
                if (auto f = fitValue(row[i], *defs[i], label, &fitted); !f) return DbResult::failure(f.code, f.message + where());
                // SQLite numbers parameters from 1, so value i goes to parameter i + 1. Callers
                // must write their placeholders in the order of defs.
                FieldCodec::bind(st, static_cast<int>(i) + 1, *defs[i], fitted);
            }
            if (st.step() != SQLITE_DONE) return stepFailure(core.db(), st, label);
            // An insert changes one row, but an update by key may change none or several, so the
            // count is taken from SQLite and not from the source rows. It must be read before
            // another statement runs.
            const long n = sqlite3_changes(core.db());
            if (auto w = countWrites(core, n); !w) return w;
            *changed += n;
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // this must come before the next row is bound.
            st.reset();
            row.clear();
        }
        return DbResult::success();
    });
}

// An increment as it is added: a number rounded to the field's decimals.
DbResult incrementValue(const FieldDef& field, const Value& given, const std::string& label, Value* out) {
    // Checked here because a text or date has no number to add. An increment of 1.256 on a field
    // with 2 decimals becomes 1.26, and an Integer field rounds to a whole number whatever its
    // decimals say.
    const ValueKind k = given.kind();
    if (k != ValueKind::Numeric && k != ValueKind::Integer)
        return DbResult::failure(DbCode::InvalidValue,
                                 label + "." + field.name + ": the increment must be a number, not \"" + given.display() + "\"");
    *out = Value::numeric(given.number().rounded(field.type == FieldType::Integer ? 0 : field.decimals));
    return DbResult::success();
}

// The SET list of an update: each named field once, set values fitted, increments
// rounded to the field's decimals (a REAL column rounded again so that repeated
// increments do not drift).
// `withValues` false: the values come later (updateEach) and are not looked at here.
DbResult buildAssignments(const TableRef& ref, const std::vector<FieldAssignment>& assignments, std::vector<Assignment>& sets,
                          std::string& setSql, bool withValues = true) {
    // sets gains one entry per assignment in the given order, and updateEach and updateFromStage
    // depend on that when they pair entries by index. sets and setSql are only appended to, so the
    // caller passes them in empty. On failure they may be partly filled.
    const std::string& label = ref.table->name;
    if (assignments.empty()) return DbResult::failure(DbCode::InvalidValue, label + ": an update names no field");
    for (const FieldAssignment& given : assignments) {
        Assignment a;
        a.field = fieldOf(*ref.table, given.field);
        if (!a.field) return DbResult::failure(DbCode::InvalidValue, label + "." + given.field + ": no such field");
        for (const Assignment& other : sets)
            if (other.field == a.field) return DbResult::failure(DbCode::InvalidValue, label + "." + a.field->name + ": named twice");
        // Numbered from the entries already present, so the first is _set1 and names stay distinct
        // within the statement. The caller's own parameters share that statement and must not use
        // these names.
        a.parameter = "_set" + std::to_string(sets.size() + 1);
        a.increment = given.increment;
        const std::string col = quoteIdent(lowerName(a.field->name));
        if (a.increment) {
            const bool number = a.field->type == FieldType::Numeric || a.field->type == FieldType::Integer;
            if (!number)
                return DbResult::failure(DbCode::InvalidValue, label + "." + a.field->name + ": only a number field takes an increment");
            if (withValues)
                if (auto r = incrementValue(*a.field, given.value, label, &a.value); !r) return r;
            // Only fields with decimals need the rounding in SQL. For a field price with 2
            // decimals the piece reads price = round(price + :_set1, 2); for a whole-number field
            // qty it is qty = qty + :_set1.
            const bool real = a.field->type == FieldType::Numeric && a.field->decimals > 0;
            setSql += (setSql.empty() ? "" : ", ") + col + " = " +
                      (real ? "round(" + col + " + :" + a.parameter + ", " + std::to_string(a.field->decimals) + ")"
                            : col + " + :" + a.parameter);
        } else {
            if (withValues)
                if (auto r = fitValue(given.value, *a.field, label, &a.value); !r) return r;
            setSql += (setSql.empty() ? "" : ", ") + col + " = :" + a.parameter;
        }
        sets.push_back(std::move(a));
    }
    return DbResult::success();
}

void bindAssignments(Statement& st, const std::vector<Assignment>& sets) {
    for (const Assignment& a : sets) {
        // Looked up by name, since the caller's condition may hold parameters of its own and
        // positions cannot be assumed.
        const int i = st.parameterIndex(a.parameter);
        // The bound type follows the split made in buildAssignments: a double where the SQL
        // rounds, an integer where it adds whole numbers, so that a whole-number sum stays an
        // integer. Plain values go through the field's codec.
        if (a.increment && a.field->type == FieldType::Numeric && a.field->decimals > 0)
            st.bindDouble(i, FieldCodec::toDouble(a.value.number(), a.field->decimals));
        else if (a.increment)
            st.bindInt(i, a.value.number().toLongLong());
        else
            FieldCodec::bind(st, i, *a.field, a.value);
    }
}

}  // namespace

// Applies one set of values to all matching rows. Names and values are checked before atomically
// is entered, so a bad assignment fails without touching the database.
WriteCount updateWhere(DataSession& session, const std::string& table, const std::vector<FieldAssignment>& assignments,
                       const std::string& condition, const Params& params) {
    SessionCore& core = session.core();
    const TableRef ref = core.findTable(table);
    if (!ref) return failed(DbCode::NotFound, "no table " + table + " in the open containers");
    const std::string& label = ref.table->name;
    std::vector<Assignment> sets;
    std::string setSql;
    if (auto r = buildAssignments(ref, assignments, sets, setSql); !r) return {r, 0};

    const std::string where = condition.empty() ? "1" : condition;
    long changed = 0;
    DbResult r = core.atomically([&]() -> DbResult {
        // Runs before the UPDATE and with the same condition and parameters, so that it looks at
        // the rows about to change while they still hold their old values.
        if (auto c = checkIncrements(core, ref, sets, condition, params); !c) return c;
        Statement st;
        if (auto p = core.prepareAround("UPDATE " + quoteIdent(ref.schema()) + "." + quoteIdent(ref.physical()) + " SET " +
                                            setSql + " WHERE _deleted = 0 AND (",
                                        where, ")", params, &st);
            !p)
            return p;
        // The condition's parameters were passed to prepareAround; the _set parameters are known
        // only here and must be bound before the step.
        bindAssignments(st, sets);
        if (st.step() != SQLITE_DONE) return stepFailure(core.db(), st, label);
        changed = sqlite3_changes(core.db());
        return countWrites(core, changed);
    });
    if (!r) return {r, 0};
    // A condition that matched nothing leaves the table as it was, so there is nothing to
    // announce.
    if (changed > 0) core.bump(ref.schema(), ref.physical());
    return {r, changed};
}

// Runs one UPDATE again and again with new values and parameters from next. All runs share a
// single atomically call, so a failure in a late run fails the whole call. Increments are checked
// on the rows after each run, not beforehand as updateWhere does.
WriteCount updateEach(DataSession& session, const std::string& table, const std::vector<FieldAssignment>& assignments,
                      const std::string& condition, const UpdateRowSource& next, std::vector<long>* changed) {
    SessionCore& core = session.core();
    const TableRef ref = core.findTable(table);
    if (!ref) return failed(DbCode::NotFound, "no table " + table + " in the open containers");
    const std::string& label = ref.table->name;
    std::vector<Assignment> sets;
    std::string setSql;
    // No values exist yet, so this only settles the field names, the increment types and the SET
    // text. Each run fits its own values below.
    if (auto r = buildAssignments(ref, assignments, sets, setSql, false); !r) return {r, 0};
    std::string returning;
    std::vector<const Assignment*> raised;
    for (const Assignment& a : sets)
        if (a.increment) {
            // Returned column i belongs to raised[i]; both are built in this loop and must stay in
            // step.
            returning += (returning.empty() ? " RETURNING " : ", ") + quoteIdent(lowerName(a.field->name));
            raised.push_back(&a);
        }
    if (changed) changed->clear();
    long total = 0;
    std::vector<Value> values;
    Params params;
    // The first run is fetched before the statement is prepared, because prepareAround needs its
    // parameters. A source with no runs succeeds with 0 rows and never enters atomically.
    if (!next(values, params)) return {DbResult::success(), 0};
    bool touched = false;
    DbResult r = core.atomically([&]() -> DbResult {
        Statement st;
        if (auto p = core.prepareAround("UPDATE " + quoteIdent(ref.schema()) + "." + quoteIdent(ref.physical()) + " SET " +
                                            setSql + " WHERE _deleted = 0 AND (",
                                        condition.empty() ? "1" : condition, ")" + returning, params, &st);
            !p)
            return p;
        for (long run = 1;; ++run) {
            // The values of a run match the assignments by position, so a different count is
            // refused before anything is indexed. The message gives the run, counted from 1.
            if (values.size() != sets.size())
                return DbResult::failure(DbCode::InvalidValue, label + ": " + std::to_string(values.size()) + " values for " +
                                                                   std::to_string(sets.size()) + " fields (run " +
                                                                   std::to_string(run) + ")");
            for (std::size_t i = 0; i < sets.size(); ++i) {
                Assignment& a = sets[i];
                // The fitted value replaces the one left in the assignment by the previous run;
                // bindAssignments then reads it from there.
                const DbResult fitted = a.increment ? incrementValue(*a.field, values[i], label, &a.value)
                                                    : fitValue(values[i], *a.field, label, &a.value);
                if (!fitted) return fitted;
            }
            bindAssignments(st, sets);
            // The first run's parameters went in with prepareAround, so only later runs bind here.
            // The lower-case name is tried first, then the name as given; an index of 0 means the
            // statement has no such parameter and it is passed over.
            if (run > 1)
                for (const auto& [name, value] : params.items())
                    if (int i = st.parameterIndex(lowerName(name)); i > 0 || (i = st.parameterIndex(name)) > 0)
                        FieldCodec::bindAny(st, i, value);
            long rows = 0;
            int step = SQLITE_ROW;
            // With RETURNING, each changed row comes back with its new values, and the statement
            // must be stepped until done. Each increased number is fitted again, so one that left
            // its field's range fails the call.
            while ((step = st.step()) == SQLITE_ROW) {
                ++rows;
                for (std::size_t i = 0; i < raised.size(); ++i) {
                    const Value stored = FieldCodec::read(st, static_cast<int>(i), *raised[i]->field);
                    Value fitted;
                    if (auto f = FieldCodec::fit(Value::numeric(stored.number()), *raised[i]->field, label, &fitted); !f) return f;
                }
            }
            if (step != SQLITE_DONE) return stepFailure(core.db(), st, label);
            // Without increments there is no RETURNING and the loop above sees no rows, so the
            // count comes from SQLite.
            if (returning.empty()) rows = sqlite3_changes(core.db());
            if (auto w = countWrites(core, rows); !w) return w;
            // One entry per run, including a 0 for a run that matched nothing, so entry i belongs
            // to run i + 1.
            if (changed) changed->push_back(rows);
            total += rows;
            touched = touched || rows > 0;
            st.reset();
            // The source gets empty containers each time, so a run cannot inherit values or
            // parameters from the one before.
            values.clear();
            params = Params();
            if (!next(values, params)) break;
        }
        return DbResult::success();
    });
    if (!r) {
        // The per-run counts are dropped together with the total, so a caller does not see rows
        // reported for a call that failed.
        if (changed) changed->clear();
        return {r, 0};
    }
    if (touched) core.bump(ref.schema(), ref.physical());
    return {r, total};
}

namespace {

// A stage's name: a plain identifier, so that it never changes what a statement does.
bool plainName(const std::string& name) {
    // Letters, digits and underscore only, and no digit first: stage_1 passes, while 1stage, a.b
    // and an empty name do not. The cast matters because isdigit and isalnum are undefined for
    // negative char values.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// The temp schema belongs to one database connection, so a stage is seen only through the session
// core that made it. Lowering the name here lets the stage functions agree on the table whatever
// the caller's spelling.
std::string stageTable(const std::string& stage) { return "temp." + quoteIdent(lowerName(stage)); }

// The SQL key of a tag over exactly the given fields, whose index then finds a staged row
// in one probe; "" when no tag is over them.
std::string tagOver(const TableDef& table, const std::vector<const FieldDef*>& keys) {
    // The pointers must come from this table's own fields, or the subtraction has no meaning. Both
    // index lists are sorted, so order does not matter: keys at 3 and 1 match a tag over 1 and 3.
    // A tag with an extra field does not match, and the first match wins.
    std::vector<int> wanted;
    for (const FieldDef* f : keys) wanted.push_back(static_cast<int>(f - table.fields.data()));
    std::sort(wanted.begin(), wanted.end());
    for (const TagDef& tag : table.tags) {
        const TagKey key(tag, table.fields);
        if (!key.valid()) continue;
        std::vector<int> columns = key.fieldIndexes();
        std::sort(columns.begin(), columns.end());
        if (columns == wanted) return key.sql();
    }
    return {};
}

}  // namespace

// Copies rows from next into a temporary table together with the row id each one belongs to, then
// corrects ids that no longer fit. The target table is only read, so bump and countWrites are not
// called. The returned count is the number of staged rows, not of rows matched.
WriteCount stageRows(DataSession& session, const std::string& stage, const std::string& table,
                     const std::vector<std::string>& fields, const std::vector<std::string>& keyFields,
                     const StageSource& next) {
    SessionCore& core = session.core();
    const TableRef ref = core.findTable(table);
    if (!ref) return failed(DbCode::NotFound, "no table " + table + " in the open containers");
    if (!plainName(stage)) return failed(DbCode::InvalidValue, stage + ": not a name for a stage");
    const std::string& label = ref.table->name;
    std::vector<const FieldDef*> defs;
    if (auto r = fieldsOf(*ref.table, fields, &defs); !r) return {r, 0};
    const std::string self = quoteIdent(ref.schema()) + "." + quoteIdent(ref.physical());
    const std::string staged = stageTable(stage);
    std::string columns, names, marks, sameKeys;
    std::vector<const FieldDef*> keyDefs;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        // Column i is bound to parameter i + 2, because ?1 is the row id. Two fields thus give
        // VALUES(?1, ?2, ?3).
        const std::string col = quoteIdent(lowerName(defs[i]->name));
        columns += ", " + col + " " + FieldCodec::columnDeclaration(*defs[i]);
        names += ", " + col;
        marks += ", ?" + std::to_string(i + 2);
    }
    for (const std::string& key : keyFields) {
        // The keys are compared between the stage and the table, so each key field must itself be
        // among the staged fields.
        const auto it = std::find_if(defs.begin(), defs.end(), [&](const FieldDef* f) { return sameName(f->name, key); });
        if (it == defs.end()) return failed(DbCode::InvalidValue, label + "." + key + ": a key field that is not staged");
        const std::string col = quoteIdent(lowerName((*it)->name));
        // Each piece starts with AND because it is added after the _deleted test in the statements
        // at the end. In those, t is the target table.
        sameKeys += " AND t." + col + " = " + staged + "." + col;
        keyDefs.push_back(*it);
    }
    // Bare column names in the tag's key name the table's row inside the look-up and the
    // staged row in the stage's own UPDATE.
    const std::string tagKey = keyDefs.empty() ? std::string() : tagOver(*ref.table, keyDefs);
    // Added only when a tag covers the keys. The column has no declared type, so SQLite stores the
    // key value without converting it.
    if (!tagKey.empty()) columns += ", _key";
    long staged_rows = 0;
    DbResult r = core.atomically([&]() -> DbResult {
        // Staging again under the same name replaces the earlier stage, with its columns as well
        // as its rows. _n numbers the staged rows by itself.
        if (auto d = execSql(core.db(), "DROP TABLE IF EXISTS " + staged + "; CREATE TABLE " + staged +
                                            "(_n INTEGER PRIMARY KEY, _rid INTEGER NOT NULL" + columns + ")");
            !d)
            return d;
        Statement st(core.db(), "INSERT INTO " + staged + "(_rid" + names + ") VALUES(?1" + marks + ")");
        if (!st.valid()) return DbResult::failure(DbCode::Error, label + ": " + st.error());
        std::vector<Value> row;
        std::int64_t rowId = 0;
        Value fitted;
        while (next(row, rowId)) {
            ++staged_rows;
            auto where = [&] { return " (row " + std::to_string(staged_rows) + ")"; };
            if (row.size() != defs.size())
                return DbResult::failure(DbCode::InvalidValue, label + ": " + std::to_string(row.size()) + " values for " +
                                                                   std::to_string(defs.size()) + " fields" + where());
            // Zero marks a row without a known id; negative ids from the source are folded into
            // it.
            st.bindInt(1, rowId > 0 ? rowId : 0);
            for (std::size_t i = 0; i < defs.size(); ++i) {
                if (auto f = fitValue(row[i], *defs[i], label, &fitted); !f) return DbResult::failure(f.code, f.message + where());
                FieldCodec::bind(st, static_cast<int>(i) + 2, *defs[i], fitted);
            }
            if (st.step() != SQLITE_DONE) return stepFailure(core.db(), st, label);
            st.reset();
            row.clear();
            // A source may set the id for some rows only, so it is cleared to keep one row's id
            // from passing to the next.
            rowId = 0;
        }
        // Without key fields nothing can confirm or replace an id, so the ids stay as given.
        if (keyFields.empty()) return DbResult::success();
        // Row ids that no longer name the row (gone, packed, never given) are looked up by key.
        const std::string byTag = tagKey.empty() ? std::string() : " AND " + tagKey + " = " + staged + "._key";
        // Filled by a second statement, once the staged columns hold fitted values from which the
        // key can be computed.
        if (!tagKey.empty())
            if (auto k = execSql(core.db(), "UPDATE " + staged + " SET _key = " + tagKey); !k) return k;
        // An id is kept only if it names a row not deleted whose key fields equal the staged ones.
        // If a staged row has id 7 and key A but row 7 now holds key B, the id is replaced by that
        // of a row with key A, or by 0 if there is none. The tag comparison narrows the search;
        // the field comparisons still decide.
        return execSql(core.db(), "UPDATE " + staged + " SET _rid = coalesce((SELECT t.rowid FROM " + self +
                                      " AS t WHERE t._deleted = 0" + byTag + sameKeys + " LIMIT 1), 0) WHERE NOT EXISTS (SELECT 1 FROM " +
                                      self + " AS t WHERE t.rowid = " + staged + "._rid AND t._deleted = 0" + sameKeys + ")");
    });
    if (!r) return {r, 0};
    return {r, staged_rows};
}

// A name that stageRows would refuse is ignored, and dropping a stage that does not exist does
// nothing. The result is not reported.
void dropStage(DataSession& session, const std::string& stage) {
    if (plainName(stage)) execSql(session.core().db(), "DROP TABLE IF EXISTS " + stageTable(stage));
}

// Joins the stage to the table and sets fields from fixed values or from aggregates over the stage
// rows of one key. Each target row is changed at most once, however many stage rows share its key.
WriteCount updateFromStage(DataSession& session, const std::string& table, const std::string& stage,
                           const std::string& match, const std::vector<StagedAssignment>& assignments,
                           const std::string& condition, const Params& params) {
    SessionCore& core = session.core();
    const TableRef ref = core.findTable(table);
    if (!ref) return failed(DbCode::NotFound, "no table " + table + " in the open containers");
    if (!plainName(stage)) return failed(DbCode::InvalidValue, stage + ": not a name for a stage");
    const std::string& label = ref.table->name;
    const std::string self = quoteIdent(ref.schema()) + "." + quoteIdent(ref.physical());
    std::string target = self + ".rowid", key = "s._rid";
    // Matching by _rid uses the row ids settled by stageRows. For another name, the field must
    // exist in the table and the stage must have been built with it, since the same column name is
    // used on both sides.
    if (!sameName(match, "_rid")) {
        const FieldDef* f = fieldOf(*ref.table, match);
        if (!f) return failed(DbCode::InvalidValue, label + "." + match + ": no such field");
        target = self + "." + quoteIdent(lowerName(f->name));
        key = "s." + quoteIdent(lowerName(f->name));
    }
    // Values to set go through the ordinary assignments; aggregates become columns of the
    // grouped stage.
    std::vector<FieldAssignment> plain;
    for (const StagedAssignment& a : assignments) {
        if (a.aggregate.empty()) plain.push_back(FieldAssignment::set(a.field, a.value));
        else if (a.increment) plain.push_back(FieldAssignment::add(a.field, Value::numeric(Decimal(0))));
        else if (const FieldDef* f = fieldOf(*ref.table, a.field)) plain.push_back(FieldAssignment::set(a.field, Value::emptyOf(*f)));
        else return failed(DbCode::InvalidValue, label + "." + a.field + ": no such field");
    }
    std::vector<Assignment> sets;
    // The SET text made by buildAssignments knows nothing of aggregates, so it is discarded and a
    // new one is built below.
    std::string ignored;
    if (auto b = buildAssignments(ref, plain, sets, ignored); !b) return {b, 0};
    std::string setSql, grouped, returning;
    std::vector<const FieldDef*> raised;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const Assignment& a = sets[i];
        const std::string col = quoteIdent(lowerName(a.field->name));
        std::string next = ":" + a.parameter;
        if (!assignments[i].aggregate.empty()) {
            const std::string v = "_g._v" + std::to_string(i);
            grouped += ", " + assignments[i].aggregate + " AS _v" + std::to_string(i);
            const bool number = a.field->type == FieldType::Numeric || a.field->type == FieldType::Integer;
            const bool real = a.field->type == FieldType::Numeric && a.field->decimals > 0;
            const std::string d = std::to_string(a.field->decimals);
            const std::string base = a.increment ? col + " + " : std::string();
            // The aggregate is rounded before it is added, and the sum is rounded again. With 2
            // decimals an increment reads round(price + round(_g._v0, 2), 2). SQLite's round gives
            // a floating value, so whole-number fields cast it back to an integer.
            next = !number ? v
                   : real  ? "round(" + base + "round(" + v + ", " + d + "), " + d + ")"
                           : base + "CAST(round(" + v + ") AS INTEGER)";
            // Computed numbers are known only once the statement has run, so their results are
            // returned for the range check below.
            if (number) {
                returning += (returning.empty() ? " RETURNING " : ", ") + col;
                raised.push_back(a.field);
            }
        }
        setSql += (setSql.empty() ? "" : ", ") + col + " = " + next;
    }
    long changed = 0;
    DbResult r = core.atomically([&]() -> DbResult {
        Statement st;
        // Grouping by the key gives one row per key. Without it a target row could join several
        // stage rows, and SQLite would use an arbitrary one of them.
        if (auto p = core.prepareAround("UPDATE " + self + " SET " + setSql + " FROM (SELECT " + key + " AS _k" + grouped +
                                            " FROM " + stageTable(stage) + " AS s GROUP BY " + key + ") AS _g WHERE " + self +
                                            "._deleted = 0 AND " + target + " = _g._k AND (",
                                        condition.empty() ? "1" : condition, ")" + returning, params, &st);
            !p)
            return p;
        // Only fixed values have a parameter in this statement; in an aggregate's place stands its
        // column of the grouped stage.
        for (std::size_t i = 0; i < sets.size(); ++i)
            if (assignments[i].aggregate.empty()) FieldCodec::bind(st, st.parameterIndex(sets[i].parameter), *sets[i].field, sets[i].value);
        // The range of a field is an interval: the smallest and largest results decide.
        std::vector<double> low(raised.size(), 0), high(raised.size(), 0);
        int step = SQLITE_ROW;
        while ((step = st.step()) == SQLITE_ROW) {
            for (std::size_t i = 0; i < raised.size(); ++i) {
                const double v = st.columnDouble(static_cast<int>(i));
                // The first row sets both ends, since the zeros they start with are not results.
                // For that, changed must be raised only after this loop.
                if (changed == 0 || v < low[i]) low[i] = v;
                if (changed == 0 || v > high[i]) high[i] = v;
            }
            ++changed;
        }
        if (step != SQLITE_DONE) return stepFailure(core.db(), st, label);
        if (returning.empty()) changed = sqlite3_changes(core.db());
        // With no rows changed, low and high still hold their starting zeros, so the check is
        // skipped. Otherwise results of, say, -3, 8 and 40 need only -3 and 40 tested.
        for (std::size_t i = 0; i < raised.size() && changed > 0; ++i)
            for (double v : {low[i], high[i]}) {
                Value fitted;
                // The stored double is turned back into a decimal with the field's own number of
                // decimals, so that fit judges the value as the field would hold it.
                const Decimal n = FieldCodec::fromDouble(v, raised[i]->type == FieldType::Integer ? 0 : raised[i]->decimals);
                if (auto f = FieldCodec::fit(Value::numeric(n), *raised[i], label, &fitted); !f) return f;
            }
        return countWrites(core, changed);
    });
    if (!r) return {r, 0};
    if (changed > 0) core.bump(ref.schema(), ref.physical());
    return {r, changed};
}

// Sets one field from a query result, matching rows by a key. Table rows whose key is not in the
// result keep their value, unlike in updateFromLookups, where they are emptied.
WriteCount updateFromCursor(DataSession& session, const std::string& table, const std::string& key,
                            const std::string& field, const std::string& sourceAlias, const std::string& sourceKey,
                            const std::string& sourceValue) {
    SessionCore& core = session.core();
    const TableRef ref = core.findTable(table);
    if (!ref) return failed(DbCode::NotFound, "no table " + table + " in the open containers");
    const std::string& label = ref.table->name;
    const FieldDef* target = fieldOf(*ref.table, field);
    const FieldDef* keyField = fieldOf(*ref.table, key);
    if (!target || !keyField) return failed(DbCode::InvalidValue, label + ": no field " + (target ? key : field));
    const Cursor* source = session.cursor(sourceAlias);
    // A cursor of kind Table is refused because the statement reads the materialised snapshot that
    // stands behind a query result's alias.
    if (!source || source->kind() == Cursor::Kind::Table)
        return failed(DbCode::NotFound, sourceAlias + ": no query result of that alias");
    const FieldDef* value = source->field(sourceValue);
    if (!value || !source->field(sourceKey)) return failed(DbCode::InvalidValue, sourceAlias + ": no field " + sourceValue);
    // Fit is decided once from the definitions, so no row is checked later. Decimals and the
    // places before them are compared apart: N(8,2) fits N(10,3), as 2 <= 3 and 6 <= 7, but
    // N(10,2) does not fit N(10,4), as 8 > 6.
    const bool fits = value->type == target->type &&
                      (target->type != FieldType::Numeric ||
                       (value->decimals <= target->decimals && value->width - value->decimals <= target->width - target->decimals)) &&
                      (target->type != FieldType::Character || value->width <= target->width);
    if (!fits) return failed(DbCode::InvalidValue, label + "." + target->name + ": " + sourceAlias + "." + sourceValue +
                                                       " does not fit it");
    const std::string alias = lowerName(sourceAlias);
    const std::string col = quoteIdent(lowerName(target->name));
    const std::string keyCol = quoteIdent(lowerName(keyField->name));
    const std::string self = quoteIdent(ref.schema()) + "." + quoteIdent(ref.physical());
    long changed = 0;
    DbResult r = core.atomically([&]() -> DbResult {
        // The subquery takes one source row per key, so repeated keys do not fail but leave open
        // which row is used. The IN test is what protects unmatched rows: without it the subquery
        // would give them a null.
        Statement st;
        // Only the part naming the source goes through the rewriter, which turns the alias
        // into its materialised snapshot.
        if (auto p = core.prepareAround("UPDATE " + self + " SET " + col + " = (SELECT s." + quoteIdent(lowerName(sourceValue)) +
                                            " FROM ",
                                        alias, " AS s WHERE s." + quoteIdent(lowerName(sourceKey)) + " = " + self +
                                            "." + keyCol + " LIMIT 1) WHERE _deleted = 0 AND " + keyCol + " IN (SELECT " +
                                            quoteIdent(lowerName(sourceKey)) + " FROM " + alias + ")",
                                        {}, &st);
            !p)
            return p;
        if (st.step() != SQLITE_DONE) return stepFailure(core.db(), st, label);
        changed = sqlite3_changes(core.db());
        return countWrites(core, changed);
    });
    if (!r) return {r, 0};
    if (changed > 0) core.bump(ref.schema(), ref.physical());
    return {r, changed};
}

// Sets several fields in one pass, each from the row of another table whose key equals a field of
// this one. Only rows where at least one field really differs are written and counted.
WriteCount updateFromLookups(DataSession& session, const std::string& table, const std::vector<LookupAssignment>& lookups) {
    SessionCore& core = session.core();
    const TableRef ref = core.findTable(table);
    if (!ref) return failed(DbCode::NotFound, "no table " + table + " in the open containers");
    if (lookups.empty()) return {DbResult::success(), 0};
    const std::string& label = ref.table->name;
    const std::string self = quoteIdent(ref.schema()) + "." + quoteIdent(ref.physical());
    std::string sets, changes;
    for (const LookupAssignment& l : lookups) {
        const TableRef from = core.findTable(l.table);
        if (!from) return failed(DbCode::NotFound, "no table " + l.table + " in the open containers");
        const FieldDef* target = fieldOf(*ref.table, l.field);
        const FieldDef* keyField = fieldOf(*ref.table, l.key);
        if (!target || !keyField) return failed(DbCode::InvalidValue, label + ": no field " + (target ? l.key : l.field));
        const FieldDef* value = fieldOf(*from.table, l.value);
        const FieldDef* fromKey = fieldOf(*from.table, l.tableKey);
        if (!value || !fromKey)
            return failed(DbCode::InvalidValue, from.table->name + ": no field " + (value ? l.tableKey : l.value));
        // Character widths are not compared here, because a longer text is cut to the target's
        // width further down. Numbers cannot be cut, so both their decimals and their places
        // before the point must fit.
        const bool fits = value->type == target->type &&
                          (target->type != FieldType::Numeric || (value->decimals <= target->decimals &&
                                                                  value->width - value->decimals <= target->width - target->decimals));
        if (!fits)
            return failed(DbCode::InvalidValue,
                          label + "." + target->name + ": " + from.table->name + "." + value->name + " does not fit it");
        // Both sides are qualified, by l and by the full table name, so that equal column names in
        // the two tables, or a look-up in the table itself, stay distinct.
        std::string found = "(SELECT l." + quoteIdent(lowerName(value->name)) + " FROM " + quoteIdent(from.schema()) + "." +
                            quoteIdent(from.physical()) + " AS l WHERE l._deleted = 0 AND l." +
                            quoteIdent(lowerName(fromKey->name)) + " = " + self + "." +
                            quoteIdent(lowerName(keyField->name)) + " LIMIT 1)";
        // The cut is made by the SQL function big5cut, so the comparison below sees the value as
        // it will be stored. Without that, a long source text would differ on each call and be
        // written again.
        if (target->type == FieldType::Character) found = "big5cut(" + found + ", " + std::to_string(target->width) + ")";
        const bool text =
            target->type == FieldType::Character || target->type == FieldType::Memo || target->type == FieldType::Date;
        const std::string col = quoteIdent(lowerName(target->name));
        // A missing row or a null value gives the field's empty form: an empty string for text,
        // memo and date, 0 for the rest.
        const std::string next = "coalesce(" + found + (text ? ", '')" : ", 0)");
        // SQLite works out the right-hand sides before it assigns, so a look-up whose key field is
        // also set here still uses the key's old value.
        sets += (sets.empty() ? "" : ", ") + col + " = " + next;
        // IS NOT also compares nulls, where <> would give null and pass over the row. The pieces
        // are joined with OR because one changed field is enough.
        changes += (changes.empty() ? "" : " OR ") + col + " IS NOT " + next;
    }
    long changed = 0;
    DbResult r = core.atomically([&]() -> DbResult {
        // The SQL holds no caller's condition and no parameters, so it is prepared directly and
        // not through prepareAround.
        Statement st(core.db(), "UPDATE " + self + " SET " + sets + " WHERE _deleted = 0 AND (" + changes + ")");
        if (!st.valid()) return DbResult::failure(DbCode::Error, label + ": " + st.error());
        if (st.step() != SQLITE_DONE) return stepFailure(core.db(), st, label);
        changed = sqlite3_changes(core.db());
        return countWrites(core, changed);
    });
    if (!r) return {r, 0};
    if (changed > 0) core.bump(ref.schema(), ref.physical());
    return {r, changed};
}

// Fields that are not named take their column defaults. The rows are pulled one at a time, so the
// source need not hold them all in memory.
WriteCount insertRows(DataSession& session, const std::string& table, const std::vector<std::string>& fields,
                      const RowSource& next) {
    SessionCore& core = session.core();
    const TableRef ref = core.findTable(table);
    if (!ref) return failed(DbCode::NotFound, "no table " + table + " in the open containers");
    const std::string& label = ref.table->name;
    std::vector<const FieldDef*> defs;
    if (auto r = fieldsOf(*ref.table, fields, &defs); !r) return {r, 0};
    std::string cols, marks;
    for (const FieldDef* f : defs) {
        cols += (cols.empty() ? "" : ", ") + quoteIdent(lowerName(f->name));
        marks += marks.empty() ? "?" : ", ?";
    }
    // With no fields named, each row from the source must be empty and adds a row made of defaults
    // alone.
    const std::string sql = "INSERT INTO " + quoteIdent(ref.schema()) + "." + quoteIdent(ref.physical()) +
                            (defs.empty() ? std::string(" DEFAULT VALUES") : "(" + cols + ") VALUES(" + marks + ")");
    long inserted = 0;
    DbResult r = stepPerRow(core, sql, label, defs, next, &inserted);
    if (!r) return {r, 0};
    if (inserted > 0) core.bump(ref.schema(), ref.physical());
    return {r, inserted};
}

WriteCount insertRows(DataSession& session, const std::string& table, const std::vector<std::string>& fields,
                      const std::vector<std::vector<Value>>& rows) {
    std::size_t at = 0;
    // The lambda keeps its position in at by reference, so each call hands out the next row. It
    // copies the row because the reader clears its buffer after use, and the caller's rows are
    // const.
    return insertRows(session, table, fields, [&](std::vector<Value>& row) {
        if (at >= rows.size()) return false;
        row = rows[at++];
        return true;
    });
}

// Marks rows as deleted and leaves them in the table. Rows already marked are not matched again,
// so they do not add to the count. An empty condition marks all the rest.
WriteCount deleteWhere(DataSession& session, const std::string& table, const std::string& condition, const Params& params) {
    SessionCore& core = session.core();
    const TableRef ref = core.findTable(table);
    if (!ref) return failed(DbCode::NotFound, "no table " + table + " in the open containers");
    long changed = 0;
    DbResult r = core.atomically([&]() -> DbResult {
        Statement st;
        if (auto p = core.prepareAround("UPDATE " + quoteIdent(ref.schema()) + "." + quoteIdent(ref.physical()) +
                                            " SET _deleted = 1 WHERE _deleted = 0 AND (",
                                        condition.empty() ? "1" : condition, ")", params, &st);
            !p)
            return p;
        if (st.step() != SQLITE_DONE) return stepFailure(core.db(), st, ref.table->name);
        changed = sqlite3_changes(core.db());
        return countWrites(core, changed);
    });
    if (!r) return {r, 0};
    if (changed > 0) core.bump(ref.schema(), ref.physical());
    return {r, changed};
}

namespace {

// Serves both updateByKey and deleteByKey. Each source row holds the key value first, then one
// value per field, so a delete takes rows with the key alone.
WriteCount writeByKey(DataSession& session, const std::string& table, const std::string& keyField,
                      const std::vector<std::string>& fields, const RowSource& next, bool remove) {
    SessionCore& core = session.core();
    const TableRef ref = core.findTable(table);
    if (!ref) return failed(DbCode::NotFound, "no table " + table + " in the open containers");
    const std::string& label = ref.table->name;
    // Without fields an update would have an empty SET list; a delete writes its own SET text and
    // needs none.
    if (!remove && fields.empty()) return failed(DbCode::InvalidValue, label + ": an update names no field");
    std::vector<const FieldDef*> defs;
    if (auto r = fieldsOf(*ref.table, fields, &defs); !r) return {r, 0};
    const FieldDef* key = fieldOf(*ref.table, keyField);
    if (!key) return failed(DbCode::InvalidValue, label + "." + keyField + ": no such field");
    std::string sql = "UPDATE " + quoteIdent(ref.schema()) + "." + quoteIdent(ref.physical()) + " SET ";
    if (remove) sql += "_deleted = 1";
    // Numbered placeholders let the key be ?1 although it stands last in the text. Fields a and b
    // give SET a = ?2, b = ?3 with the key compared to ?1. The key field may be among them: ?1
    // then holds its old value and the other parameter its new one.
    for (std::size_t i = 0; i < defs.size(); ++i)
        sql += (i ? ", " : "") + quoteIdent(lowerName(defs[i]->name)) + " = ?" + std::to_string(i + 2);
    sql += " WHERE _deleted = 0 AND " + quoteIdent(lowerName(key->name)) + " = ?1";
    // the key binds first (?1), then the values in their order
    std::vector<const FieldDef*> bound{key};
    bound.insert(bound.end(), defs.begin(), defs.end());
    // This counts changed rows, not source rows: a key that matches nothing adds 0, and a key
    // shared by three rows adds 3.
    long changed = 0;
    DbResult r = stepPerRow(core, sql, label, bound, next, &changed);
    if (!r) return {r, 0};
    if (changed > 0) core.bump(ref.schema(), ref.physical());
    return {r, changed};
}

}  // namespace

WriteCount updateByKey(DataSession& session, const std::string& table, const std::string& keyField,
                       const std::vector<std::string>& fields, const RowSource& next) {
    return writeByKey(session, table, keyField, fields, next, false);
}

WriteCount deleteByKey(DataSession& session, const std::string& table, const std::string& keyField, const RowSource& next) {
    return writeByKey(session, table, keyField, {}, next, true);
}

}  // namespace orlex::db
