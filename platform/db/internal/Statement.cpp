// Prepared statements and plain SQL execution.
#include "platform/db/internal/Statement.h"

#include <utility>

namespace orlex::db {

// Wraps one prepared statement that its object alone owns, and runs plain SQL that returns no
// rows. A failed prepare throws nothing: it leaves a null handle and a message, so callers test
// valid() before they bind and step. The connection is only borrowed and must outlive the
// statement.
Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    // The length is passed, so sql needs no terminator. Only the first statement in it is
    // compiled, as the tail is not asked for.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
        error_ = sqlite3_errmsg(db);
        error_ += " [" + std::string(sql) + "]";
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// The source is left with a null handle, which its destructor may finalize without effect.
Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), db_(other.db_), error_(std::move(other.error_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    // On self-assignment the handle would otherwise be finalized and then kept.
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        db_ = other.db_;
        error_ = std::move(other.error_);
    }
    return *this;
}

int Statement::step() {
    int rc = sqlite3_step(stmt_);
    // The message is copied at once, because the next call on the connection may replace it.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) error_ = sqlite3_errmsg(db_);
    return rc;
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bound values; clearing them makes a parameter not bound again NULL
    // instead of a leftover from the last run.
    sqlite3_clear_bindings(stmt_);
}

int Statement::parameterIndex(const std::string& name) const {
    return sqlite3_bind_parameter_index(stmt_, (":" + name).c_str());
}

std::string_view Statement::columnText(int i) const {
    // Text first, then its byte count, as the first call may convert the value. The view holds
    // only until the next step, reset or conversion of that column.
    const unsigned char* p = sqlite3_column_text(stmt_, i);
    if (!p) return {};
    return {reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))};
}

std::string Statement::columnName(int i) const {
    const char* n = sqlite3_column_name(stmt_, i);
    return n ? n : "";
}

DbResult execSql(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    // Execution stops at the first statement that fails; the effects of those before it remain
    // unless a transaction is rolled back.
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : sqlite3_errmsg(db);
        sqlite3_free(err);
        int code = sqlite3_extended_errcode(db);
        // The low byte is the primary code, so variants count as busy too: SQLITE_BUSY_SNAPSHOT is
        // 517, and 517 & 0xff is 5, SQLITE_BUSY.
        DbCode c = (code & 0xff) == SQLITE_BUSY ? DbCode::Busy : DbCode::Error;
        return DbResult::failure(c, msg);
    }
    return DbResult::success();
}

std::string quoteIdent(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string quoteText(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

}  // namespace orlex::db
