// Thin RAII wrapper over a prepared SQLite statement, and helpers for plain statements.
// Engine-internal: nothing outside platform/db includes it.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/DbResult.h"

namespace orlex::db {

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool valid() const { return stmt_ != nullptr; }
    const std::string& error() const { return error_; }
    sqlite3_stmt* get() const { return stmt_; }

    // SQLITE_ROW, SQLITE_DONE or an error code (the message is then in error()).
    int step();
    void reset();
    void bindNull(int i) { sqlite3_bind_null(stmt_, i); }
    void bindInt(int i, std::int64_t v) { sqlite3_bind_int64(stmt_, i, v); }
    void bindDouble(int i, double v) { sqlite3_bind_double(stmt_, i, v); }
    void bindText(int i, std::string_view v) {
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    int parameterIndex(const std::string& name) const;  // ":name"; 0 when absent

    int columns() const { return sqlite3_column_count(stmt_); }
    int columnType(int i) const { return sqlite3_column_type(stmt_, i); }
    std::int64_t columnInt(int i) const { return sqlite3_column_int64(stmt_, i); }
    double columnDouble(int i) const { return sqlite3_column_double(stmt_, i); }
    std::string_view columnText(int i) const;
    std::string columnName(int i) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    sqlite3* db_ = nullptr;
    std::string error_;
};

// Runs one or more statements without results.
DbResult execSql(sqlite3* db, const std::string& sql);
// '"' + name + '"' with embedded quotes doubled.
std::string quoteIdent(std::string_view name);
// "'" + text + "'" with embedded quotes doubled.
std::string quoteText(std::string_view text);

}  // namespace orlex::db
