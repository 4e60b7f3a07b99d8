// The application core's server procedures as the panel classes call them: a value by
// key from a server table (retried with a wait text as mark 101-103 says) and a
// statement that says when the channel cannot be built. Table and field names are
// fixed identifiers of the callers; values are always bound.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/db/Value.h"
#include "pos/core/PosEnvironment.h"
#include "pos/core/ServerLink.h"

namespace orlex::pos {

class ServerProcedures {
public:
    explicit ServerProcedures(PosEnvironment& env) : env_(env) {}

    // The result field of the first row whose key field equals `value`; no row or a null
    // gives the empty value of the field's type, a null value a blank at once, and a
    // try given up (Tab, or the retries of mark 101-103 spent) a blank.
    db::Value getsqlname(const db::Value& value, const std::string& table, const std::string& keyField,
                         const std::string& fieldList, const std::string& resultField);
    db::Value get2sqlname(const db::Value& value1, const db::Value& value2, const std::string& table,
                          const std::string& keyField1, const std::string& keyField2, const std::string& fieldList,
                          const std::string& resultField);

    // Runs the statement; a failure says "W通道無法建立,請重新進入" and gives false.
    // `rows`, when given, receives a query's result.
    bool sqlrun(const std::string& sql, const std::vector<db::Value>& params, ServerRows* rows = nullptr);

private:
    db::Value lookUp(const std::string& sql, const std::vector<db::Value>& params, const std::string& resultField);
    PosEnvironment& env_;
};

}  // namespace orlex::pos
