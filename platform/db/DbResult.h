// Outcome of an engine operation: a code and a message, never an exception.
// Messages name the table and field involved so the window can show them as they are.
#pragma once

#include <string>
#include <utility>

namespace orlex::db {

enum class DbCode {
    Ok,
    Conflict,      // another workstation changed or deleted the row since it was read
    KeyClash,      // a live row already holds the primary key
    InvalidValue,  // a value that does not fit its field (overflow, bad date, unknown field)
    NotFound,      // no such table, view, field, alias or file
    Busy,          // the database or a lock stayed held and the wait was given up
    InUse,         // another session or workstation has the container open; or an
                   // operation that needs exclusive use was asked without it
    Error,         // anything else (I/O, SQL, injected fault)
};

struct DbResult {
    DbCode code = DbCode::Ok;
    std::string message;

    bool ok() const { return code == DbCode::Ok; }
    explicit operator bool() const { return ok(); }

    static DbResult success() { return {}; }
    static DbResult failure(DbCode c, std::string m) { return {c, std::move(m)}; }
};

}  // namespace orlex::db
