// Every read and write of the dining-table records, each one statement over the local
// table (engine queries and set-based writes) or its server twin (the server link), as
// the host's psqlquery chooses. Texts are compared trimmed on both sides; every value is
// bound, never spliced into the statement. Expected failures come back as values with
// the engine's or the driver's text.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Record.h"
#include "platform/db/TableWrites.h"
#include "platform/text/Decimal.h"

namespace orlex::db { class DataSession; }

namespace orlex::pos {

class ServerLink;

struct TableRows {
    bool ok = true;
    std::vector<std::string> columns;  // server reads: the columns the row set carries
    std::vector<db::Record> rows;
    std::string error;
    const db::Record* first() const { return rows.empty() ? nullptr : &rows.front(); }
};

struct TableWrite {
    bool ok = true;
    long rows = 0;  // rows the statement changed
    std::string error;
};

// Values of a row read from either source.
QString rowText(const db::Record& row, std::string_view field);  // trimmed
text::Decimal rowNumber(const db::Record& row, std::string_view field);
long rowLong(const db::Record& row, std::string_view field);

// The six values a change of table moves from the source to the target.
struct TableState {
    QString nowcond, intime, btableno;
    long inpeople = 0;
    text::Decimal tamount;
    long prncond = 0;
};

class TableStore {
public:
    // `areaRows`: the host keeps the area-row layout (server table ts_tstable).
    TableStore(db::DataSession& session, ServerLink* server, bool serverMode, bool areaRows = false);

    bool serverMode() const { return serverMode_; }

    // ---- one statement over the two sources: `condition` uses "?" placeholders
    TableRows select(const std::string& table, const std::string& condition, const std::vector<db::Value>& params,
                     const std::string& order = {}, long limit = -1, const std::string& columns = "*");
    TableWrite update(const std::string& table, const std::vector<db::FieldAssignment>& assignments,
                      const std::string& condition, const std::vector<db::Value>& params);
    TableWrite insert(const std::string& table, const std::vector<std::string>& fields,
                      const std::vector<db::Value>& values);
    TableWrite remove(const std::string& table, const std::string& condition, const std::vector<db::Value>& params);

    // One transaction over the chosen source (BEGIN IMMEDIATE locally).
    bool begin(std::string* error);
    bool commit(std::string* error);
    void rollback();

    // ---- table-row layout
    TableRows tableAt(const QString& tableno, const QString& area);
    // The station lock in one conditional write: taken only where no station holds it.
    TableWrite takeStationLock(const QString& tableno, const QString& area, const QString& station);
    // Releases the lock this station holds; an empty station releases whoever holds it
    // (the host's administrator, for a station that ended with the form open).
    TableWrite releaseStationLock(const QString& tableno, const QString& area, const QString& station = {});
    TableWrite setPaylock(const QString& tableno, const QString& area, int paylock);
    TableRows tableByPk(const QString& area, long pkno);
    TableRows tableByNumber(const QString& tableno);
    TableWrite emptyTable(const QString& tableno);
    TableWrite fillTable(const QString& tableno, const TableState& state);
    TableWrite moveOrder(const QString& tradeno, const QString& deskno);
    TableRows orderOf(const QString& tableno);
    TableWrite copyToMembers(const QString& area, const QString& head, const TableState& state);
    TableRows members(const QString& area, const QString& head);
    TableRows mergeGroup(const QString& area, const QString& tableno);
    TableRows splitGroup(const QString& area, long mpkno);
    TableWrite updateTable(const QString& area, long pkno, const std::vector<db::FieldAssignment>& assignments);
    TableWrite deleteTable(const QString& area, long pkno);
    TableWrite insertTable(const std::vector<std::string>& fields, const std::vector<db::Value>& values);
    // Largest line_no of the area; 1 when it has no tables; nullopt when the read failed.
    std::optional<text::Decimal> lastLine(const QString& area, std::string* error);
    // Raises the area's imaxno by `count` (its row made at 0 when missing) and reads it
    // back; call inside a transaction, so two stations never get the same numbers.
    std::optional<long> raiseAreaNumber(const QString& area, long count, std::string* error);
    TableRows staffOf(const QString& user);
    // The set-up view's row of the table (local only).
    TableRows setupRow(const QString& area, long pkno);

    // ---- area-row layout
    TableRows areaRow(const QString& area);
    TableWrite setAreaTable(const QString& area, long n, const QString& ttime, long tmqty, const text::Decimal& tamo);

private:
    std::string nameOf(const std::string& table) const;
    db::DataSession& session_;
    ServerLink* server_;
    bool serverMode_;
    bool areaRows_;
};

}  // namespace orlex::pos
