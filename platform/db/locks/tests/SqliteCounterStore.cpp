// Rollback-journal SQLite, as the engine uses it.
#include "platform/db/locks/tests/SqliteCounterStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace orlex::db::testing {

// Stores a counter as the single row of a SQLite table and offers the steps of a take: begin,
// read, write, then commit or rollback. Failures come back as false or no value, with SQLite's
// message in error; only the constructor throws. Opening with create is repeatable, because the
// row is inserted only into an empty table and an existing number stays.
SqliteCounterStore::SqliteCounterStore(const std::string& path, bool create)
{
    std::string error;
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK || !run("PRAGMA synchronous=FULL", error)
        || (create
            && !run("PRAGMA journal_mode=DELETE;"
                    "CREATE TABLE IF NOT EXISTS counter(value TEXT NOT NULL);"
                    "INSERT INTO counter SELECT '' WHERE NOT EXISTS (SELECT 1 FROM counter);",
                    error)))
        throw std::runtime_error("cannot open counter " + path + ": " + error);
}

SqliteCounterStore::~SqliteCounterStore() { sqlite3_close(db_); }

bool SqliteCounterStore::run(const char* sql, std::string& error)
{
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // sqlite3_exec may fail without setting a message, hence the fallback; sqlite3_free accepts
    // null.
    error = message != nullptr ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

// IMMEDIATE takes the write lock before the read, so no other connection can change the value
// between read() and write().
bool SqliteCounterStore::begin(std::string& error) { return run("BEGIN IMMEDIATE", error); }
bool SqliteCounterStore::commit(std::string& error) { return run("COMMIT", error); }

void SqliteCounterStore::rollback()
{
    std::string ignored;
    // Autocommit is off only inside a transaction, so calling this after a failed begin() does
    // nothing.
    if (!sqlite3_get_autocommit(db_))
        run("ROLLBACK", ignored);
}

std::optional<std::string> SqliteCounterStore::read(std::string& error)
{
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> value;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM counter", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    else
        error = sqlite3_errmsg(db_);
    // Finalizing frees the column text, so value must already hold its own copy.
    sqlite3_finalize(statement);
    return value;
}

bool SqliteCounterStore::write(const std::string& value, std::string& error)
{
    sqlite3_stmt* statement = nullptr;
    // Needs no WHERE clause, as the table has just one row.
    bool done = sqlite3_prepare_v2(db_, "UPDATE counter SET value = ?", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_bind_text(statement, 1, value.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_DONE;
    if (!done)
        error = sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    return done;
}

}  // namespace orlex::db::testing
