// Handles are owned by small guards so every path frees them, in reverse order.
#include "platform/host/OdbcCatalog.h"
#include "platform/text/StringFunctions.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>

#include "platform/host/OdbcDiagnostic.h"
#include "platform/text/Big5.h"

namespace orlex::host {
namespace {

// Asks the ODBC driver manager for drivers, data sources and SQL servers, and tries out connection
// strings. Each query builds its own Environment and, where needed, a connection, so no handle
// outlives a call. This guard owns one handle and frees it on scope exit; copying is barred
// because two owners would free it twice. A connection must be declared after its environment,
// since ODBC wants the child freed first and C++ destroys locals in reverse order. The server
// search feeds each browse answer to addBrowsedServers and sorts at the end.
class OdbcHandle {
public:
    OdbcHandle(SQLSMALLINT type, SQLHANDLE parent) : type_(type) {
        // A failed allocation is reset to the null handle, the one value that the destructor and
        // the bool test look for.
        if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle_))) handle_ = SQL_NULL_HANDLE;
    }
    ~OdbcHandle() {
        if (handle_ != SQL_NULL_HANDLE) SQLFreeHandle(type_, handle_);
    }
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;
    SQLHANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != SQL_NULL_HANDLE; }

private:
    SQLSMALLINT type_;
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

// An ODBC 3 environment, or a null handle when the driver manager refuses.
struct Environment {
    OdbcHandle handle{SQL_HANDLE_ENV, SQL_NULL_HANDLE};
    bool ready = false;
    Environment() {
        // The version must be set before a connection is allocated from the environment, so
        // callers test ready and not just the handle.
        ready = bool(handle) &&
                SQL_SUCCEEDED(SQLSetEnvAttr(handle.get(), SQL_ATTR_ODBC_VERSION,
                                            reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
    }
};

// Drops any isspace character, line breaks included; the cast keeps bytes above 127 within the
// range isspace accepts.
std::string_view trimmedBlanks(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string toText(const SQLCHAR* chars) { return reinterpret_cast<const char*>(chars); }

}  // namespace

std::vector<std::string> OdbcCatalog::defaultBrowseStrings() {
    return {"DRIVER={SQL Native Client};", "DRIVER={SQL Server};"};
}

std::vector<OdbcDriver> OdbcCatalog::drivers() {
    std::vector<OdbcDriver> list;
    Environment env;
    if (!env.ready) return list;
    SQLCHAR name[512];
    SQLCHAR attributes[4096];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT attributesLength = 0;
    // The first call starts the enumeration and later ones continue it. The loop ends on any
    // return that is not a success, be it the end of the list or an error, and what was gathered
    // so far is returned.
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (SQL_SUCCEEDED(SQLDrivers(env.handle.get(), direction, name, sizeof name, &nameLength, attributes,
                                    sizeof attributes, &attributesLength))) {
        direction = SQL_FETCH_NEXT;
        OdbcDriver driver{toText(name), {}};
        // Attributes come as "key=value\0key=value\0\0".
        for (const SQLCHAR* a = attributes; *a && a < attributes + attributesLength;) {
            driver.attributes.push_back(toText(a));
            // Steps over the text and its zero byte. With "A=1\0B=2\0\0" the offsets are 0, 4 and
            // 8, and the zero byte at 8 ends the loop.
            a += driver.attributes.back().size() + 1;
        }
        list.push_back(std::move(driver));
    }
    return list;
}

std::vector<OdbcDataSource> OdbcCatalog::dataSources() {
    std::vector<OdbcDataSource> list;
    Environment env;
    if (!env.ready) return list;
    // SQL_MAX_DSN_LENGTH does not count the terminating zero, hence the extra byte.
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[1024];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT descriptionLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (SQL_SUCCEEDED(SQLDataSources(env.handle.get(), direction, name, sizeof name, &nameLength, description,
                                        sizeof description, &descriptionLength))) {
        direction = SQL_FETCH_NEXT;
        list.push_back({toText(name), toText(description)});
    }
    return list;
}

void OdbcCatalog::addBrowsedServers(std::string_view answer, std::string_view computerName,
                                    std::vector<std::string>& servers) {
    // Only the first {...} group is read; an answer without a complete pair of braces adds
    // nothing.
    const std::size_t open = answer.find('{');
    if (open == std::string_view::npos) return;
    const std::size_t close = answer.find('}', open + 1);
    if (close == std::string_view::npos) return;
    std::string_view names = answer.substr(open + 1, close - open - 1);
    while (true) {
        const std::size_t comma = names.find(',');
        // Without a comma, find gives npos and substr takes the whole rest, so the last name needs
        // no special case.
        std::string name(trimmedBlanks(names.substr(0, comma)));
        // The alias is replaced before the duplicate test, so a computer listed both as "(local)"
        // and by name appears once. A blank computerName makes the name empty, and it is then
        // skipped.
        if (text::lower(name) == "(local)") name = std::string(trimmedBlanks(computerName));
        const bool known = std::any_of(servers.begin(), servers.end(),
                                       [&](const std::string& s) { return text::lower(s) == text::lower(name); });
        if (!name.empty() && !known) {
            // GetSQLServersList starts with a single empty entry, which the first real name
            // replaces. From {""}, the names A, a, B give {"A"}, then no change, then {"A","B"}.
            if (servers.size() == 1 && servers.front().empty()) servers.front() = name;
            else servers.push_back(name);
        }
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
}

void OdbcCatalog::sortServers(std::vector<std::string>& servers) {
    // The strict "less than zero" gives std::sort the ordering it requires; equal names must
    // compare false both ways.
    std::sort(servers.begin(), servers.end(),
              [](const std::string& a, const std::string& b) { return text::big5Compare(a, b) < 0; });
}

std::vector<std::string> OdbcCatalog::GetSQLServersList(std::string_view computerName,
                                                        const std::vector<std::string>& browseStrings) {
    // The empty entry stays when no server is found, so the result always holds at least one
    // element and callers must expect a blank one.
    std::vector<std::string> servers{std::string()};
    Environment env;
    if (!env.ready) return servers;
    OdbcHandle connection(SQL_HANDLE_DBC, env.handle.get());
    if (!connection) return servers;
    for (const std::string& browse : browseStrings) {
        SQLCHAR answer[2048] = {};
        SQLSMALLINT answerLength = 0;
        // ODBC takes the request through a non-const pointer, so each browse string is copied into
        // a buffer of its own.
        std::string request = browse;
        const SQLRETURN rc = SQLBrowseConnect(connection.get(), reinterpret_cast<SQLCHAR*>(request.data()),
                                              SQLSMALLINT(request.size()), answer, sizeof answer, &answerLength);
        // SQL_NEED_DATA is the normal answer here: the driver lists what it still needs, with the
        // server names as choices. Other return codes add no names.
        if (rc == SQL_NEED_DATA) addBrowsedServers(toText(answer), computerName, servers);
        // Start the next browse from a fresh state of the one connection.
        if (rc == SQL_NEED_DATA || SQL_SUCCEEDED(rc)) SQLDisconnect(connection.get());
    }
    sortServers(servers);
    return servers;
}

HostResult OdbcCatalog::testConnection(std::string_view connectionString) {
    Environment env;
    // A missing driver manager counts as Absent; from here on, failures are reported as Failed.
    if (!env.ready) return HostResult::failure(HostCode::Absent, "ODBC 驅動程式管理員無法使用");
    OdbcHandle connection(SQL_HANDLE_DBC, env.handle.get());
    if (!connection) return HostResult::failure(HostCode::Failed, "無法配置 ODBC 連線");
    std::string request(connectionString);
    SQLCHAR completed[1024];
    SQLSMALLINT completedLength = 0;
    // SQL_DRIVER_NOPROMPT forbids a dialog, so no window handle is needed and an incomplete string
    // fails instead of asking the user.
    const SQLRETURN rc = SQLDriverConnect(connection.get(), nullptr, reinterpret_cast<SQLCHAR*>(request.data()),
                                          SQLSMALLINT(request.size()), completed, sizeof completed,
                                          &completedLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        // The diagnostic belongs to the connection handle, so it is read while that handle still
        // lives. It goes through withoutPasswords because the message is shown to the user.
        const std::string why = withoutPasswords(odbcDiagnostic(SQL_HANDLE_DBC, connection.get()));
        return HostResult::failure(HostCode::Failed, "資料庫連線失敗: " + why);
    }
    // An open connection must be closed before its handle can be freed, and the guard's destructor
    // only frees.
    SQLDisconnect(connection.get());
    return HostResult::success();
}

}  // namespace orlex::host
