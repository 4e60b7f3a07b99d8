// A bare SQLite connection to a container file, for the bare side of a benchmark: the
// engine's durability settings and its collation and functions (the container's indexes
// use them), and nothing else of the engine. A failing statement ends the benchmark.
#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/db/internal/SqlFunctions.h"

namespace orlex::bench {

class BareSqlite {
public:
    explicit BareSqlite(const std::filesystem::path& file) {
        if (sqlite3_open(file.string().c_str(), &db_) != SQLITE_OK) fail("open " + file.string());
        db::SqlFunctions::registerAll(db_);
        exec("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL");
    }
    ~BareSqlite() { sqlite3_close(db_); }
    BareSqlite(const BareSqlite&) = delete;
    BareSqlite& operator=(const BareSqlite&) = delete;

    sqlite3* db() const { return db_; }
    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) fail(sql + ": " + (error ? error : "?"));
    }
    // The caller finalizes the statement.
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) fail(sql + ": " + sqlite3_errmsg(db_));
        return st;
    }
    void stepReset(sqlite3_stmt* st) {
        if (sqlite3_step(st) != SQLITE_DONE) fail(std::string("step: ") + sqlite3_errmsg(db_));
        sqlite3_reset(st);
    }
    static void bindText(sqlite3_stmt* st, int i, const std::string& text) {
        sqlite3_bind_text(st, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

private:
    [[noreturn]] static void fail(const std::string& what) {
        std::fprintf(stderr, "bare: %s\n", what.c_str());
        std::exit(1);
    }
    sqlite3* db_ = nullptr;
};

}  // namespace orlex::bench
