// The link to the host's database server: parameterised queries into rows, statements
// with their row count, and a transaction. A status below 0 is a failed call; the
// connection string is never logged or shown. Row limits are kept by the link (it
// stops fetching after n rows), so statements stay standard SQL.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/Record.h"
#include "platform/db/Value.h"

namespace orlex::pos {

struct ServerRows {
    int status = 0;                    // below 0: the call failed
    std::vector<std::string> columns;  // lower case, in select order; empty: no result set
    std::vector<db::Record> rows;      // texts without trailing blanks, numbers as numerics
    std::string error;                 // the driver's diagnostic, never the connection string
    bool ok() const { return status >= 0; }
};

struct ServerCount {
    int status = 0;
    long rows = 0;  // rows the statement changed
    std::string error;
    bool ok() const { return status >= 0; }
};

class ServerLink {
public:
    static constexpr long kAllRows = -1;
    virtual ~ServerLink() = default;
    // `sql` uses "?" placeholders, bound in order from `params`.
    virtual ServerRows query(const std::string& sql, const std::vector<db::Value>& params, long limit = kAllRows) = 0;
    virtual ServerCount execute(const std::string& sql, const std::vector<db::Value>& params) = 0;
    virtual int begin() = 0;
    virtual int commit() = 0;
    virtual int rollback() = 0;
};

// ServerLink over the unixODBC driver manager.
class OdbcServerLink final : public ServerLink {
public:
    OdbcServerLink();
    ~OdbcServerLink() override;
    OdbcServerLink(const OdbcServerLink&) = delete;
    OdbcServerLink& operator=(const OdbcServerLink&) = delete;

    // Connects; false with a diagnostic that leaves the connection string out.
    bool connect(const std::string& connectionString, std::string* error = nullptr);
    bool connected() const;
    void disconnect();

    ServerRows query(const std::string& sql, const std::vector<db::Value>& params, long limit = kAllRows) override;
    ServerCount execute(const std::string& sql, const std::vector<db::Value>& params) override;
    int begin() override;
    int commit() override;
    int rollback() override;

private:
    struct Handles;
    std::unique_ptr<Handles> h_;
};

}  // namespace orlex::pos
