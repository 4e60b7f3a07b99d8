/*
 * Reads and writes dining tables, areas, orders and users through one interface, either in the
 * local engine or on the database server. The mode is fixed at construction; the named operations
 * only compose a condition and values, and select, update, insert and remove send them to the
 * right side. Conditions use "?" on both sides and are rewritten for the engine. Results come back
 * as copied rows or a row count with an error text, and a write that matches nothing still
 * succeeds, so callers must look at the count.
 */
#include "pos/core/TableStore.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/text/TempNameGenerator.h"
#include "pos/core/ServerLink.h"
#include "pos/core/TableRecords.h"

namespace orlex::pos {
namespace {

// Trimmed equality that reads the same on the engine and on a server.
std::string same(const char* field) { return std::string("LTRIM(RTRIM(") + field + ")) = ?"; }

// Trims the value as same() trims the column; without both, padding on either side would break the
// match.
db::Value text(const QString& value) { return db::Value::character(value.trimmed().toStdString()); }
db::Value number(long value) { return db::Value::numeric(text::Decimal(value)); }

// "?" placeholders as the engine's ":p1", ":p2" ... with their parameters.
std::string localSql(const std::string& sql, const std::vector<db::Value>& values, db::Params& params) {
    // "a = ? AND b = ?" becomes "a = :p1 AND b = :p2", with p1 and p2 set from the values in
    // order. Every question mark is replaced, quoted ones included, so conditions must not hold
    // one as literal text.
    std::string out;
    std::size_t k = 0;
    for (const char c : sql) {
        if (c != '?') {
            out += c;
            continue;
        }
        ++k;
        out += ":p" + std::to_string(k);
        if (k <= values.size()) params.set("p" + std::to_string(k), values[k - 1]);
    }
    return out;
}

TableWrite fromCount(const db::WriteCount& w) { return {w.ok(), w.rows, w.result.message}; }
TableWrite fromCount(const ServerCount& c) { return {c.ok(), c.rows, c.error}; }

}  // namespace

QString rowText(const db::Record& row, std::string_view field) {
    return QString::fromStdString(row.get(field).text()).trimmed();
}

// Accepts a number stored as text too, since a column's kind depends on where the row came from.
// Text that does not parse counts as 0.
text::Decimal rowNumber(const db::Record& row, std::string_view field) {
    const db::Value v = row.get(field);
    if (v.kind() == db::ValueKind::Numeric || v.kind() == db::ValueKind::Integer) return v.number();
    return text::Decimal::parse(v.text()).value_or(text::Decimal());
}

long rowLong(const db::Record& row, std::string_view field) { return long(rowNumber(row, field).toLongLong()); }

// The server may be null even in server mode; calls that need it then report a failure instead of
// using it.
TableStore::TableStore(db::DataSession& session, ServerLink* server, bool serverMode, bool areaRows)
    : session_(session), server_(server), serverMode_(serverMode), areaRows_(areaRows) {}

// Only server statements need the mapped name; the local engine knows the table under its own.
std::string TableStore::nameOf(const std::string& table) const {
    return serverMode_ ? serverTableOf(table, areaRows_) : table;
}

// Table, columns, condition and order become part of the statement text, so they must be fixed
// strings of the code. Data belongs in params, one per "?" in order.
TableRows TableStore::select(const std::string& table, const std::string& condition,
                             const std::vector<db::Value>& params, const std::string& order, long limit,
                             const std::string& columns) {
    std::string sql = "SELECT " + columns + " FROM " + nameOf(table);
    if (!condition.empty()) sql += " WHERE " + condition;
    if (!order.empty()) sql += " ORDER BY " + order;
    TableRows out;
    if (serverMode_) {
        if (!server_) return {false, {}, {}, "no server connection"};
        // The limit is handed to the link, which stops fetching, rather than written into the SQL,
        // because servers differ in their syntax for it.
        ServerRows rows = server_->query(sql, params, limit);
        out.ok = rows.ok();
        out.columns = std::move(rows.columns);
        out.rows = std::move(rows.rows);
        out.error = std::move(rows.error);
        return out;
    }
    // The local engine takes the limit in the statement; a negative one means all rows and adds
    // nothing.
    if (limit >= 0) sql += " LIMIT " + std::to_string(limit);
    db::Params bound;
    const std::string local = localSql(sql, params, bound);
    // The query opens a cursor in the caller's session. The selected alias is remembered and
    // restored below, so that a read does not move the caller to another work area; the temporary
    // alias keeps clear of cursors already open.
    const std::string selected = session_.selectedAlias();
    const std::string alias = text::tempName("C");
    db::DbResult result;
    db::Cursor* cursor = session_.query(local, bound, alias, &result);
    if (!cursor || !result.ok()) return {false, {}, {}, result.message};
    for (const db::FieldDef& f : cursor->fields()) out.columns.push_back(f.name);
    // The rows are copied out before the cursor is closed, so the result does not depend on it.
    for (cursor->goTop(); !cursor->eof(); cursor->skip()) {
        db::Record row;
        for (std::size_t c = 0; c < out.columns.size(); ++c) row.set(out.columns[c], cursor->value(int(c)));
        out.rows.push_back(std::move(row));
    }
    session_.close(alias);
    if (!selected.empty()) session_.select(selected);
    return out;
}

TableWrite TableStore::update(const std::string& table, const std::vector<db::FieldAssignment>& assignments,
                              const std::string& condition, const std::vector<db::Value>& params) {
    // The engine's helper builds the assignments itself, so only the condition needs its
    // placeholders rewritten.
    if (!serverMode_) {
        db::Params bound;
        const std::string local = localSql(condition, params, bound);
        return fromCount(db::updateWhere(session_, table, assignments, local, bound));
    }
    if (!server_) return {false, 0, "no server connection"};
    std::string sql = "UPDATE " + nameOf(table) + " SET ";
    std::vector<db::Value> values;
    for (std::size_t i = 0; i < assignments.size(); ++i) {
        const db::FieldAssignment& a = assignments[i];
        // A plain assignment gives "field = ?", an increment "field = field + ?". The server thus
        // adds to the current value, and no earlier read can overwrite another station's change.
        sql += (i ? ", " : "") + a.field + " = " + (a.increment ? a.field + " + ?" : std::string("?"));
        values.push_back(a.value);
    }
    if (!condition.empty()) sql += " WHERE " + condition;
    // The SET placeholders stand before those of WHERE, so the condition's values must be appended
    // after the assigned ones.
    values.insert(values.end(), params.begin(), params.end());
    return fromCount(server_->execute(sql, values));
}

// Fields and values run in parallel: one value per field, in the same order.
TableWrite TableStore::insert(const std::string& table, const std::vector<std::string>& fields,
                              const std::vector<db::Value>& values) {
    if (!serverMode_) return fromCount(db::insertRows(session_, table, fields, std::vector<std::vector<db::Value>>{values}));
    if (!server_) return {false, 0, "no server connection"};
    std::string names, marks;
    for (const std::string& f : fields) {
        names += (names.empty() ? "" : ", ") + f;
        marks += marks.empty() ? "?" : ", ?";
    }
    return fromCount(server_->execute("INSERT INTO " + nameOf(table) + " (" + names + ") VALUES (" + marks + ")", values));
}

// The condition must not be empty: on the server path WHERE is written in any case.
TableWrite TableStore::remove(const std::string& table, const std::string& condition,
                              const std::vector<db::Value>& params) {
    if (!serverMode_) {
        db::Params bound;
        const std::string local = localSql(condition, params, bound);
        return fromCount(db::deleteWhere(session_, table, local, bound));
    }
    if (!server_) return {false, 0, "no server connection"};
    return fromCount(server_->execute("DELETE FROM " + nameOf(table) + " WHERE " + condition, params));
}

// On failure the text is written through error without a test, so the pointer must be valid. The
// comma expressions store the message and then yield false.
bool TableStore::begin(std::string* error) {
    if (serverMode_) {
        if (server_ && server_->begin() >= 0) return true;
        return *error = "the server transaction did not begin", false;
    }
    const db::DbResult r = session_.begin();
    return r.ok() || (*error = r.message, false);
}

bool TableStore::commit(std::string* error) {
    if (serverMode_) {
        if (server_ && server_->commit() >= 0) return true;
        // A commit that failed is followed by a rollback, here and on the local path, so the
        // caller need not send one.
        if (server_) server_->rollback();
        return *error = "the server transaction did not commit", false;
    }
    const db::DbResult r = session_.commit();
    if (!r.ok()) session_.rollback();
    return r.ok() || (*error = r.message, false);
}

void TableStore::rollback() {
    if (serverMode_) {
        if (server_) server_->rollback();
    } else if (session_.inTransaction()) {
        session_.rollback();
    }
}

// ---- table-row layout

TableRows TableStore::tableAt(const QString& tableno, const QString& area) {
    // A table number is looked up within its area here; tableByNumber() takes the first match in
    // any area.
    return select("tstable", same("tableno") + " AND " + same("areano"), {text(tableno), text(area)}, {}, 1);
}

// The test for opmark = 0 and the setting of it are one statement, so of two stations only one can
// get the row. A table already locked or missing gives a successful write with 0 rows; the lock is
// held only when rows is 1.
TableWrite TableStore::takeStationLock(const QString& tableno, const QString& area, const QString& station) {
    return update("tstable",
                  {db::FieldAssignment::set("opmark", number(1)), db::FieldAssignment::set("opuser", text(station))},
                  same("tableno") + " AND " + same("areano") + " AND opmark = 0", {text(tableno), text(area)});
}

TableWrite TableStore::releaseStationLock(const QString& tableno, const QString& area, const QString& station) {
    std::string condition = same("tableno") + " AND " + same("areano") + " AND opmark = 1";
    std::vector<db::Value> params{text(tableno), text(area)};
    // With a station given, only that station's own lock is released; a blank station releases the
    // lock whoever holds it.
    if (!station.trimmed().isEmpty()) {
        condition += " AND " + same("opuser");
        params.push_back(text(station));
    }
    return update("tstable",
                  {db::FieldAssignment::set("opmark", number(0)), db::FieldAssignment::set("opuser", text({}))},
                  condition, params);
}

TableWrite TableStore::setPaylock(const QString& tableno, const QString& area, int paylock) {
    return update("tstable", {db::FieldAssignment::set("paylock", number(paylock))},
                  same("tableno") + " AND " + same("areano"), {text(tableno), text(area)});
}

TableRows TableStore::tableByPk(const QString& area, long pkno) {
    return select("tstable", same("areano") + " AND pkno = ?", {text(area), number(pkno)}, {}, 1);
}

TableRows TableStore::tableByNumber(const QString& tableno) {
    return select("tstable", same("tableno"), {text(tableno)}, {}, 1);
}

// Writes a default-constructed TableState, so its defaults define what a free table looks like.
TableWrite TableStore::emptyTable(const QString& tableno) {
    return fillTable(tableno, TableState{});
}

// Selects by table number alone, without an area. Besides the given state it resets savemark to 0,
// which ends a reservation mark along with the old state.
TableWrite TableStore::fillTable(const QString& tableno, const TableState& s) {
    return update("tstable",
                  {db::FieldAssignment::set("nowcond", text(s.nowcond)), db::FieldAssignment::set("intime", text(s.intime)),
                   db::FieldAssignment::set("inpeople", number(s.inpeople)),
                   db::FieldAssignment::set("tamount", db::Value::numeric(s.tamount)),
                   db::FieldAssignment::set("btableno", text(s.btableno)),
                   db::FieldAssignment::set("prncond", number(s.prncond)),
                   db::FieldAssignment::set("savemark", number(0))},
                  same("tableno"), {text(tableno)});
}

TableWrite TableStore::moveOrder(const QString& tradeno, const QString& deskno) {
    return update("toutp", {db::FieldAssignment::set("deskno", text(deskno))}, same("tradeno"), {text(tradeno)});
}

TableRows TableStore::orderOf(const QString& tableno) {
    return select("toutp", same("deskno"), {text(tableno)}, {}, 1);
}

// Gives the members of a merge the head's status, amount, print mark, start time and people.
// btableno is left alone because it is what ties the members to their head.
TableWrite TableStore::copyToMembers(const QString& area, const QString& head, const TableState& s) {
    return update("tstable",
                  {db::FieldAssignment::set("nowcond", text(s.nowcond)),
                   db::FieldAssignment::set("tamount", db::Value::numeric(s.tamount)),
                   db::FieldAssignment::set("prncond", number(s.prncond)),
                   db::FieldAssignment::set("intime", text(s.intime)),
                   db::FieldAssignment::set("inpeople", number(s.inpeople))},
                  same("areano") + " AND " + same("btableno"), {text(area), text(head)});
}

TableRows TableStore::members(const QString& area, const QString& head) {
    return select("tstable", same("areano") + " AND " + same("btableno"), {text(area), text(head)}, "line_no");
}

// Unlike members(), this includes the head itself, and it demands tablebind = 1. The parentheses
// keep the OR inside the area condition. The table number is passed twice because each "?" takes
// its own value.
TableRows TableStore::mergeGroup(const QString& area, const QString& tableno) {
    return select("tstable",
                  same("areano") + " AND tablebind = 1 AND (" + same("btableno") + " OR " + same("tableno") + ")",
                  {text(area), text(tableno), text(tableno)}, "line_no");
}

TableRows TableStore::splitGroup(const QString& area, long mpkno) {
    // tableno is a character field, so the descending order is that of text: A2 comes before A10.
    return select("tstable", same("areano") + " AND mpkno = ?", {text(area), number(mpkno)}, "tableno DESC");
}

// The caller chooses the columns; area and pkno together pick the row, as in tableByPk() and
// deleteTable().
TableWrite TableStore::updateTable(const QString& area, long pkno, const std::vector<db::FieldAssignment>& assignments) {
    return update("tstable", assignments, same("areano") + " AND pkno = ?", {text(area), number(pkno)});
}

TableWrite TableStore::deleteTable(const QString& area, long pkno) {
    return remove("tstable", same("areano") + " AND pkno = ?", {text(area), number(pkno)});
}

TableWrite TableStore::insertTable(const std::vector<std::string>& fields, const std::vector<db::Value>& values) {
    return insert("tstable", fields, values);
}

// An aggregate returns a row even for an area without tables, with a null maximum, so the count
// decides. An empty area gives 1, otherwise the highest line_no is returned as it stands, its
// decimal included.
std::optional<text::Decimal> TableStore::lastLine(const QString& area, std::string* error) {
    TableRows r = select("tstable", same("areano"), {text(area)}, {}, 1,
                         "COUNT(*) AS tables, MAX(line_no) AS lastline");
    if (!r.ok) return *error = r.error, std::nullopt;
    if (!r.first() || rowLong(*r.first(), "tables") == 0) return text::Decimal(1);
    return rowNumber(*r.first(), "lastline");
}

// Adds count to the area's highest number and returns the new one: 7 raised by 3 gives 10. The
// addition is done by the database itself, not from a value read beforehand.
std::optional<long> TableStore::raiseAreaNumber(const QString& area, long count, std::string* error) {
    TableWrite raised = update("tsarea", {db::FieldAssignment::add("imaxno", number(count))}, same("areano"), {text(area)});
    if (!raised.ok) return *error = raised.error, std::nullopt;
    // No row changed means the area has no counter yet, so one is created that starts at count.
    if (raised.rows == 0) {
        TableWrite made = insert("tsarea", {"areano", "imaxno"}, {text(area), number(count)});
        if (!made.ok) return *error = made.error, std::nullopt;
    }
    TableRows r = select("tsarea", same("areano"), {text(area)}, {}, 1);
    if (!r.ok || !r.first()) return *error = r.ok ? "the area row is missing" : r.error, std::nullopt;
    return rowLong(*r.first(), "imaxno");
}

TableRows TableStore::staffOf(const QString& user) {
    return select("psusermark", same("logno"), {text(user)}, {}, 1);
}

// Reads one table through the local setup view, in either mode, because it uses the session and
// not the server. The result holds the view's fields, or no row when pkno is not in the area.
TableRows TableStore::setupRow(const QString& area, long pkno) {
    TableRows out;
    const std::string selected = session_.selectedAlias();
    const std::string alias = text::tempName("C");
    db::DbResult result;
    // Captured by value in the callback below, which answers any parameter the view asks for with
    // this area.
    const std::string shown = area.trimmed().toStdString();
    db::Cursor* view = session_.openView(
        "tstable_v", alias, true,
        [shown](const std::string&) -> std::optional<db::Value> { return db::Value::character(shown); }, &result);
    if (!view || !result.ok()) return {false, {}, {}, result.message};
    for (view->goTop(); !view->eof(); view->skip()) {
        // The view filters by area only, so the wanted table is searched for row by row.
        if (view->value("pkno").number() != text::Decimal(pkno)) continue;
        db::Record row;
        for (const db::FieldDef& f : view->fields()) row.set(f.name, view->value(f.name));
        out.rows.push_back(std::move(row));
        break;
    }
    // As in select(), the temporary view is closed and the caller's alias selected again.
    session_.close(alias);
    if (!selected.empty()) session_.select(selected);
    return out;
}

// ---- area-row layout

TableRows TableStore::areaRow(const QString& area) {
    // In this layout one row holds all tables of an area, so the area code alone identifies it.
    return select("tstable", same("areano"), {text(area)}, {}, 1);
}

// For n = 3 it writes ttime3, tmqty3 and tamo3 and leaves tabcolor3 as it is. n must lie within
// the groups that areaRowDef() created, counted from 1, or the columns do not exist.
TableWrite TableStore::setAreaTable(const QString& area, long n, const QString& ttime, long tmqty,
                                    const text::Decimal& tamo) {
    const std::string k = std::to_string(n);
    return update("tstable",
                  {db::FieldAssignment::set("ttime" + k, text(ttime)), db::FieldAssignment::set("tmqty" + k, number(tmqty)),
                   db::FieldAssignment::set("tamo" + k, db::Value::numeric(tamo))},
                  same("areano"), {text(area)});
}

}  // namespace orlex::pos
