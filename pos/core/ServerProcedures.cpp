/*
 * Fetches single values from the server by one or two keys and runs free statements, telling the
 * operator when the server does not answer. Both key lookups only build a SELECT and pass it to
 * one shared retry loop, which shows a wait text after each failed try and ends on a result, on
 * Tab or when the retries are spent. Server, message box, Tab probe and pause all come from the
 * shared environment, and the server may be absent.
 */
#include "pos/core/ServerProcedures.h"

#include <algorithm>

#include "platform/db/Record.h"

namespace orlex::pos {
db::Value ServerProcedures::getsqlname(const db::Value& value, const std::string& table, const std::string& keyField,
                                       const std::string& fieldList, const std::string& resultField) {
    if (value.isNull()) return db::Value::character({});
    // The key is bound as text whatever its kind, so a numeric key reaches the server as
    // characters. get2sqlname passes its keys with their own kinds.
    const db::Value key = value.kind() == db::ValueKind::Memo ? value : db::Value::memo(value.text());
    return lookUp("SELECT " + fieldList + " FROM " + table + " WHERE " + keyField + " = ?", {key}, resultField);
}

db::Value ServerProcedures::get2sqlname(const db::Value& value1, const db::Value& value2, const std::string& table,
                                        const std::string& keyField1, const std::string& keyField2,
                                        const std::string& fieldList, const std::string& resultField) {
    if (value1.isNull() || value2.isNull()) return db::Value::character({});
    return lookUp("SELECT " + fieldList + " FROM " + table + " WHERE " + keyField1 + " = ? AND " + keyField2 + " = ?",
                  {value1, value2}, resultField);
}

db::Value ServerProcedures::lookUp(const std::string& sql, const std::vector<db::Value>& params,
                                   const std::string& resultField) {
    // Blank or unreadable text gives 0, which means no limit. With 2 the loop tries three times,
    // attempts 0, 1 and 2, before giving up.
    const int retries = env_.host.getmark(101, 3).trimmed().toInt();
    const QString wait = env_.english() ? QStringLiteral("CRemote Access.........#") : QStringLiteral("C遠端存取中.........#");
    for (int attempt = 0;; ++attempt) {
        // The digit shown after the wait text tells the cause: 3 no server or a failed call, 2 no
        // columns, 1 the result field is not among the columns.
        int step = 0;
        if (!env_.server) {
            step = 3;
        } else {
            const ServerRows result = env_.server->query(sql, params, 1);
            if (!result.ok()) step = 3;
            else if (result.columns.empty()) step = 2;
            else if (std::find(result.columns.begin(), result.columns.end(), db::lowerName(resultField)) ==
                     result.columns.end())
                step = 1;
            else if (result.rows.empty()) return db::Value::character({});
            else {
                const db::Value v = result.rows.front().get(resultField);
                return v.isNull() ? db::Value::character({}) : v;
            }
        }
        env_.msgbox(wait + QString::number(step));
        if (retries > 0 && attempt >= retries) break;
        // Without a Tab probe nothing could end an unlimited wait: give up at once.
        if (!env_.tabPressed || env_.tabPressed()) break;
        if (env_.pauseBetweenTries) env_.pauseBetweenTries();
    }
    return db::Value::character({});
}

// Passing rows selects query(), leaving it out selects execute(). Without a server rows stays
// untouched and the message appears as for a failed call.
bool ServerProcedures::sqlrun(const std::string& sql, const std::vector<db::Value>& params, ServerRows* rows) {
    bool ok = false;
    if (env_.server) {
        if (rows) {
            *rows = env_.server->query(sql, params);
            ok = rows->ok();
        } else {
            ok = env_.server->execute(sql, params).ok();
        }
    }
    if (!ok) {
        env_.msgbox(env_.english() ? QStringLiteral("WConnection can not be established, please re-enter the")
                                   : QStringLiteral("W通道無法建立,請重新進入"));
    }
    return ok;
}

}  // namespace orlex::pos
