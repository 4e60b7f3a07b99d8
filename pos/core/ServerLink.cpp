// Handles are freed in reverse order on every path; every value is bound, never
// spliced into the statement text.
#include "pos/core/ServerLink.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/db/Record.h"
#include "platform/host/OdbcDiagnostic.h"

namespace orlex::pos {
namespace {

// Decides which result columns query() turns into decimals. Types outside this list, dates and
// times among them, stay character text, so adding a type here changes the kind of value that
// callers receive.
bool isNumericType(SQLSMALLINT type) {
    switch (type) {
    case SQL_INTEGER: case SQL_SMALLINT: case SQL_TINYINT: case SQL_BIGINT: case SQL_NUMERIC: case SQL_DECIMAL:
    case SQL_FLOAT: case SQL_REAL: case SQL_DOUBLE: case SQL_BIT:
        return true;
    default:
        return false;
    }
}

// One bound parameter's storage, alive until the statement has run.
struct BoundValue {
    std::string text;
    // A number uses either whole or real, depending on whether it has a fraction; bind() picks one
    // and hands its address to the driver.
    SQLBIGINT whole = 0;
    double real = 0;
    // Byte length of the text, or SQL_NULL_DATA for a null. The driver reads it through its
    // address when the statement executes, not when it is bound.
    SQLLEN indicator = 0;
};

// Owns one statement handle together with the storage of its bound parameters. Results are read
// through get() while the object lives. It is a local of query() and execute(), so it is gone
// before disconnect() can free the connection under it.
class Statement {
public:
    explicit Statement(SQLHDBC connection) {
        // A failed allocation is kept as the null handle, which operator bool reports; callers
        // must test that before run().
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &handle_))) handle_ = SQL_NULL_HSTMT;
    }
    ~Statement() {
        if (handle_ != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, handle_);
    }
    // A copy would free the same handle twice and leave the driver pointing at the other object's
    // parameter storage.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    SQLHSTMT get() const { return handle_; }
    explicit operator bool() const { return handle_ != SQL_NULL_HSTMT; }

    // Prepares, binds and runs; false with the diagnostic in *error.
    bool run(const std::string& sql, const std::vector<db::Value>& params, std::string* error) {
        // SQLPrepare takes a non-const character pointer, hence the local copy; the length is
        // passed explicitly.
        std::string text = sql;
        if (!SQL_SUCCEEDED(SQLPrepare(handle_, reinterpret_cast<SQLCHAR*>(text.data()), SQLINTEGER(text.size())))) {
            *error = host::odbcDiagnostic(SQL_HANDLE_STMT, handle_);
            return false;
        }
        // The vector gets its full size before the first bind, because the driver keeps the
        // addresses of its elements until SQLExecute. Growing it inside the loop could move them
        // and leave earlier bindings dangling.
        bound_.assign(params.size(), {});
        for (std::size_t i = 0; i < params.size(); ++i) {
            // ODBC counts parameters from 1, the vector from 0.
            if (!bind(SQLUSMALLINT(i + 1), params[i], bound_[i])) {
                *error = host::odbcDiagnostic(SQL_HANDLE_STMT, handle_);
                return false;
            }
        }
        const SQLRETURN rc = SQLExecute(handle_);
        // SQL_NO_DATA is what an UPDATE or DELETE that matched no row returns in ODBC 3, so it
        // counts as a success with nothing changed.
        if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
            *error = host::odbcDiagnostic(SQL_HANDLE_STMT, handle_);
            return false;
        }
        return true;
    }

private:
    // Binds by address, so b must be an element of bound_ and not a temporary. The value's kind
    // selects the C and SQL types.
    bool bind(SQLUSMALLINT number, const db::Value& value, BoundValue& b) {
        using db::ValueKind;
        switch (value.kind()) {
        case ValueKind::Null:
            // A null needs no data buffer: the indicator alone tells the driver. The character
            // type with size 1 is only a formal declaration.
            b.indicator = SQL_NULL_DATA;
            return SQL_SUCCEEDED(SQLBindParameter(handle_, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0,
                                                  nullptr, 0, &b.indicator));
        case ValueKind::Numeric:
        case ValueKind::Integer:
        case ValueKind::Logical: {
            const text::Decimal n = value.number();
            // Whole numbers go as 64-bit integers and the rest as doubles. 12 equals its integer
            // part and is sent as BIGINT 12; 12.5 differs from 12 and is sent as a double.
            if (n == text::Decimal(n.toLongLong())) {
                b.whole = SQLBIGINT(n.toLongLong());
                return SQL_SUCCEEDED(SQLBindParameter(handle_, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0,
                                                      0, &b.whole, 0, nullptr));
            }
            b.real = n.toDouble();
            return SQL_SUCCEEDED(SQLBindParameter(handle_, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                                  &b.real, 0, nullptr));
        }
        default:
            b.text = value.text();
            // The explicit byte length rules here, so no terminator is needed. Empty text has
            // length 0, yet its declared column size is raised to 1 because a VARCHAR of size 0 is
            // not generally accepted.
            b.indicator = SQLLEN(b.text.size());
            return SQL_SUCCEEDED(SQLBindParameter(handle_, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                                  SQLULEN(b.text.size() ? b.text.size() : 1), 0, b.text.data(),
                                                  SQLLEN(b.text.size()), &b.indicator));
        }
    }

    SQLHSTMT handle_ = SQL_NULL_HSTMT;
    std::vector<BoundValue> bound_;
};

// The column's text, or nullopt for SQL NULL; long values come in pieces.
std::optional<std::string> columnText(SQLHSTMT statement, SQLUSMALLINT column) {
    std::string text;
    char buffer[1024];
    // Each SQLGetData call continues where the last one stopped. A text of 2500 bytes arrives as
    // 1023, 1023 and 454 bytes, the indicator reporting 2500, 1477 and 454 still to come before
    // each piece.
    while (true) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(statement, column, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) break;
        if (indicator == SQL_NULL_DATA) return std::nullopt;
        // When the rest does not fit, or its length is unknown, the buffer is full except for the
        // terminator the driver writes, so one byte less than its size is taken.
        const std::size_t got = (indicator == SQL_NO_TOTAL || indicator >= SQLLEN(sizeof buffer))
                                    ? sizeof buffer - 1
                                    : std::size_t(indicator);
        text.append(buffer, got);
        // SQL_SUCCESS marks the last piece; a truncated piece comes with SQL_SUCCESS_WITH_INFO and
        // the loop goes on.
        if (rc == SQL_SUCCESS) break;
    }
    return text;
}

}  // namespace

// Keeps the ODBC types out of the header. A null handle means not allocated, and disconnect()
// relies on that to clean up after a connect() that stopped halfway.
struct OdbcServerLink::Handles {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
};

OdbcServerLink::OdbcServerLink() : h_(std::make_unique<Handles>()) {}

OdbcServerLink::~OdbcServerLink() { disconnect(); }

bool OdbcServerLink::connect(const std::string& connectionString, std::string* error) {
    // Drops an earlier connection first, so that a second connect() does not overwrite and leak
    // its handles.
    disconnect();
    // The order is fixed by ODBC: the environment must be told its version before a connection
    // handle can be allocated from it. The chain stops at the first failure, and disconnect()
    // frees whatever was obtained.
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h_->env)) ||
        !SQL_SUCCEEDED(SQLSetEnvAttr(h_->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)) ||
        !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, h_->env, &h_->dbc))) {
        if (error) *error = "ODBC driver manager unavailable";
        disconnect();
        return false;
    }
    std::string request = connectionString;
    SQLCHAR completed[1024];
    SQLSMALLINT completedLength = 0;
    // With SQL_DRIVER_NOPROMPT and no window handle, an incomplete connection string fails instead
    // of opening a dialog.
    const SQLRETURN rc = SQLDriverConnect(h_->dbc, nullptr, reinterpret_cast<SQLCHAR*>(request.data()),
                                          SQLSMALLINT(request.size()), completed, sizeof completed, &completedLength,
                                          SQL_DRIVER_NOPROMPT);
    // The diagnostic is read from the connection handle, so it has to be fetched before
    // disconnect() frees that handle.
    if (!SQL_SUCCEEDED(rc)) {
        // The diagnostic names the driver's complaint, not the string that was handed over.
        if (error) *error = host::withoutPasswords(host::odbcDiagnostic(SQL_HANDLE_DBC, h_->dbc));
        disconnect();
        return false;
    }
    h_->connected = true;
    return true;
}

bool OdbcServerLink::connected() const { return h_->connected; }

// May be called in any state and repeatedly: each step checks its own handle, and the handles are
// reset to null afterwards. The connection must be closed before its handle is freed, and that
// handle before its environment.
void OdbcServerLink::disconnect() {
    if (h_->connected) SQLDisconnect(h_->dbc);
    h_->connected = false;
    if (h_->dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, h_->dbc);
    if (h_->env != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, h_->env);
    h_->dbc = SQL_NULL_HDBC;
    h_->env = SQL_NULL_HENV;
}

ServerRows OdbcServerLink::query(const std::string& sql, const std::vector<db::Value>& params, long limit) {
    ServerRows result;
    if (!h_->connected) return {-1, {}, {}, "not connected"};
    Statement statement(h_->dbc);
    if (!statement || !statement.run(sql, params, &result.error)) {
        result.status = -1;
        return result;
    }
    SQLSMALLINT columnCount = 0;
    SQLNumResultCols(statement.get(), &columnCount);
    std::vector<bool> numeric;
    // Collects the column names and their numeric flags once; both are indexed by c - 1 for each
    // row below.
    for (SQLUSMALLINT c = 1; c <= SQLUSMALLINT(columnCount); ++c) {
        SQLCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, type = 0, decimals = 0, nullable = 0;
        SQLULEN size = 0;
        SQLDescribeCol(statement.get(), c, name, sizeof name, &nameLength, &type, &size, &decimals, &nullable);
        // Lower-case names let callers find a field whatever case the server reports.
        result.columns.push_back(db::lowerName(reinterpret_cast<const char*>(name)));
        numeric.push_back(isNumericType(type));
    }
    // The limit is tested before fetching: 1 stops after one row without asking for a second, 0
    // fetches nothing, and a negative limit reads to the end.
    while (limit < 0 || long(result.rows.size()) < limit) {
        const SQLRETURN rc = SQLFetch(statement.get());
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) {
            result.status = -1;
            result.error = host::odbcDiagnostic(SQL_HANDLE_STMT, statement.get());
            return result;
        }
        db::Record row;
        for (SQLUSMALLINT c = 1; c <= SQLUSMALLINT(columnCount); ++c) {
            const std::optional<std::string> text = columnText(statement.get(), c);
            db::Value value;
            // A SQL NULL leaves the default-constructed value in the row. Numeric columns are also
            // fetched as text and parsed here, so their digits do not pass through a double.
            if (text) {
                if (numeric[c - 1]) value = db::Value::numeric(text::Decimal::parse(*text).value_or(text::Decimal()));
                else value = db::Value::character(*text);
            }
            row.set(result.columns[c - 1], value);
        }
        result.rows.push_back(std::move(row));
    }
    SQLCloseCursor(statement.get());
    // On success the status is the number of rows, so 0 means an empty result and not a failure.
    result.status = int(result.rows.size());
    return result;
}

ServerCount OdbcServerLink::execute(const std::string& sql, const std::vector<db::Value>& params) {
    ServerCount result;
    if (!h_->connected) return {-1, 0, "not connected"};
    Statement statement(h_->dbc);
    if (!statement || !statement.run(sql, params, &result.error)) {
        result.status = -1;
        return result;
    }
    SQLLEN changed = 0;
    SQLRowCount(statement.get(), &changed);
    // A driver reports a negative count when it does not know it; callers then see 0.
    result.rows = changed < 0 ? 0 : long(changed);
    result.status = 1;
    return result;
}

// ODBC has no begin call: switching autocommit off makes the following statements one transaction,
// which lasts until commit() or rollback().
int OdbcServerLink::begin() {
    if (!h_->connected) return -1;
    return SQL_SUCCEEDED(SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0))
               ? 1
               : -1;
}

namespace {
// Switches autocommit back on afterwards, so later statements stand alone again. The returned
// status is that of SQLEndTran alone.
int endTransaction(SQLHDBC dbc, SQLSMALLINT how) {
    const bool ended = SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, dbc, how));
    SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    return ended ? 1 : -1;
}
}  // namespace

int OdbcServerLink::commit() { return h_->connected ? endTransaction(h_->dbc, SQL_COMMIT) : -1; }

int OdbcServerLink::rollback() { return h_->connected ? endTransaction(h_->dbc, SQL_ROLLBACK) : -1; }

}  // namespace orlex::pos
