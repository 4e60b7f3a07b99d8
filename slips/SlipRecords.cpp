// Stored slips read and written over the engine's queries and set-based writes.
#include "slips/SlipRecords.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"

namespace orlex::slips {

namespace {

// Reads, counts, writes and deletes the rows of a slip, with the slip kind naming the header table
// and, where there is one, the line table. Cursors are opened under this one alias, and a scope
// object closes it and selects the caller's area again. Writing goes header first, then removal of
// the old lines, then the new lines. Nothing here begins or commits a transaction, so a failure
// part way through is returned for the caller to end the transaction.
constexpr const char* kArea = "_slip_rows";

// Restores the selected work area when a step ends.
class Reselect {
public:
    // Must be created before the area is opened, because it remembers the alias selected at that
    // moment. Two of these must not be nested: the inner one would close the outer one's area.
    explicit Reselect(db::DataSession& session) : session_(session), previous_(session.selectedAlias()) {}
    ~Reselect() {
        // Closed first, so that the caller's area is the last one selected.
        session_.close(kArea);
        if (!previous_.empty()) session_.select(previous_);
    }
    // A copy would close the area and reselect a second time.
    Reselect(const Reselect&) = delete;
    Reselect& operator=(const Reselect&) = delete;

private:
    db::DataSession& session_;
    std::string previous_;
};

db::Params numberParam(const std::string& tradeno) {
    db::Params p;
    p.set("tradeno", db::Value::character(tradeno));
    return p;
}

std::vector<db::Record> readRows(db::DataSession& session, const std::string& table, const std::string& order,
                                 const std::string& tradeno) {
    std::vector<db::Record> rows;
    const auto def = session.tableDef(table);
    // An unknown table reads as no rows, just as a query without a cursor does below.
    if (!def) return rows;
    std::string fields;
    for (const db::FieldDef& f : def->fields) fields += (fields.empty() ? "" : ", ") + f.name;
    const Reselect keep(session);
    // The order argument is the raw tail of the statement and brings its own leading space; it
    // carries either the LIMIT or the ORDER BY.
    db::Cursor* c = session.query("SELECT " + fields + " FROM " + table + " WHERE tradeno = :tradeno" + order,
                                  numberParam(tradeno), kArea);
    if (!c) return rows;
    for (c->goTop(); !c->eof(); c->skip()) rows.push_back(c->scatter());
    return rows;
}

// The record's values for the table's fields, in table order.
void fieldsOf(const db::TableDef& def, const db::Record& row, std::vector<std::string>& names, std::vector<db::Value>& values) {
    names.clear();
    values.clear();
    for (const db::FieldDef& f : def.fields) {
        const db::Value* v = row.find(f.name);
        // Missing and null values are not named at all, so an update leaves those columns as they
        // are stored. Emptying a column takes an explicit empty value in the record.
        if (!v || v->isNull()) continue;
        names.push_back(db::lowerName(f.name));
        values.push_back(*v);
    }
}

}  // namespace

std::optional<SlipRows> readStoredSlip(db::DataSession& session, const SlipKind& kind, const std::string& tradeno) {
    std::vector<db::Record> headers = readRows(session, kind.table, " LIMIT 1", tradeno);
    if (headers.empty()) return std::nullopt;
    SlipRows slip;
    slip.header = std::move(headers.front());
    // A kind without lines has an empty table name, tested by its first character; the pointer
    // itself must not be null.
    if (*kind.lineTable) slip.lines = readRows(session, kind.lineTable, " ORDER BY line_no", tradeno);
    return slip;
}

bool slipExists(db::DataSession& session, const SlipKind& kind, const std::string& tradeno) {
    const auto n = session.queryValue(std::string("SELECT COUNT(*) FROM ") + kind.table + " WHERE tradeno = :tradeno",
                                      numberParam(tradeno));
    // A count that could not be read is taken as existing, so a save stops instead of inserting
    // under a number it could not test.
    return !n || !n->number().isZero();
}

db::DbResult deleteRowsWhere(db::DataSession& session, const std::string& table, const std::string& condition,
                             const db::Params& params) {
    const Reselect keep(session);
    db::DbResult opened;
    db::Cursor* c = session.use(table, kArea, &opened);
    // If no cursor came back although the outcome reads as success, an error is returned in its
    // place, so the caller does not take the delete as done.
    if (!c) return opened ? db::DbResult::failure(db::DbCode::Error, table + " cannot be opened") : opened;
    return c->deleteWhere(condition, params);
}

db::DbResult writeSlipRows(db::DataSession& session, const SlipKind& kind, const SlipRows& slip,
                           const std::string& storedNumber, bool isNew) {
    const auto header = session.tableDef(kind.table);
    if (!header) return db::DbResult::failure(db::DbCode::Error, std::string(kind.table) + " is not there");
    std::vector<std::string> names;
    std::vector<db::Value> values;
    fieldsOf(*header, slip.header, names, values);
    if (isNew) {
        // The header goes in as a list of exactly one row.
        const db::WriteCount w = db::insertRows(session, kind.table, names, std::vector<std::vector<db::Value>>{values});
        if (!w.ok()) return w.result;
    } else {
        std::vector<db::FieldAssignment> sets;
        for (std::size_t i = 0; i < names.size(); ++i) sets.push_back(db::FieldAssignment::set(names[i], values[i]));
        db::Params p = numberParam(storedNumber);
        const db::WriteCount w = db::updateWhere(session, kind.table, sets, "tradeno = :tradeno", p);
        if (!w.ok()) return w.result;
        // An update that matches no row is no error to the database, but here it means the slip
        // has been deleted meanwhile.
        if (w.rows < 1) return db::DbResult::failure(db::DbCode::Conflict, std::string(kind.table) + " " + storedNumber + " is gone");
    }
    if (!*kind.lineTable) return db::DbResult::success();
    const auto lines = session.tableDef(kind.lineTable);
    if (!lines) return db::DbResult::failure(db::DbCode::Error, std::string(kind.lineTable) + " is not there");
    // A new slip has no earlier lines to clear. An edited one loses all of them, which is how
    // lines dropped from the slip disappear from the table.
    if (!isNew)
        if (db::DbResult gone = deleteRowsWhere(session, kind.lineTable, "tradeno = :tradeno", numberParam(storedNumber)); !gone)
            return gone;
    // Comes after the removal, so an edited slip without lines ends up with none stored.
    if (slip.lines.empty()) return db::DbResult::success();
    // Every line names the same fields: the line table's.
    std::vector<std::string> lineFields;
    for (const db::FieldDef& f : lines->fields) lineFields.push_back(db::lowerName(f.name));
    std::size_t next = 0;
    // The function is called for one row after another until it returns false; next counts the
    // lines already handed over.
    const db::WriteCount w = db::insertRows(session, kind.lineTable, lineFields, [&](std::vector<db::Value>& row) {
        if (next == slip.lines.size()) return false;
        row.clear();
        for (const db::FieldDef& f : lines->fields) {
            const db::Value* v = slip.lines[next].find(f.name);
            // Each row must give a value for every field, in the order of lineFields, so a missing
            // or null one becomes the field's empty value instead of being left out as in the
            // header.
            row.push_back(v && !v->isNull() ? *v : db::Value::emptyOf(f));
        }
        ++next;
        return true;
    });
    if (!w.ok()) return w.result;
    // With three lines given and two written the slip would be incomplete, so this counts as a
    // failure even without a database error.
    if (w.rows != long(slip.lines.size()))
        return db::DbResult::failure(db::DbCode::Error, std::string(kind.lineTable) + ": fewer lines written than given");
    return db::DbResult::success();
}

db::DbResult removeSlipRows(db::DataSession& session, const SlipKind& kind, const std::string& tradeno) {
    // If the header cannot be removed, the lines are not touched.
    if (db::DbResult gone = deleteRowsWhere(session, kind.table, "tradeno = :tradeno", numberParam(tradeno)); !gone) return gone;
    if (!*kind.lineTable) return db::DbResult::success();
    return deleteRowsWhere(session, kind.lineTable, "tradeno = :tradeno", numberParam(tradeno));
}

}  // namespace orlex::slips
