// Builds a container file from its definition, replacing whatever was there.
#include "platform/db/Container.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/db/Record.h"
#include "platform/db/internal/Catalog.h"
#include "platform/db/internal/CursorOps.h"
#include "platform/db/internal/SqlRewriter.h"
#include "platform/db/internal/SqlFunctions.h"
#include "platform/db/internal/Statement.h"

namespace orlex::db {

// The name is lowered so that any spelling of it leads to the same file where file names are case
// sensitive.
std::filesystem::path containerPath(const std::filesystem::path& folder, const std::string& name) {
    return folder / (lowerName(name) + ".db");
}

namespace {

// Returning false lets a caller report and leave in one statement. A null error pointer drops the
// text.
bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// Closes the handle on every return, also after a failed open, where SQLite still hands one out.
// Closing with the transaction open rolls it back, so a failed build commits no tables.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
};

// The names through which sessions read the tables (bare and container-qualified), as
// temporary views of the builder's connection, so that view SQL prepares as it will run.
DbResult createLiveViews(sqlite3* db, const ContainerDef& def) {
    for (const TableDef& t : def.tables) {
        const std::string body = Catalog::liveRowsSelect("main", t);
        // A table ASTKIND of a container AS becomes readable as astkind and as as$astkind, both
        // limited to its live rows.
        for (const std::string& name : {lowerName(t.name), lowerName(def.name) + "$" + lowerName(t.name)})
            if (auto r = execSql(db, "CREATE TEMP VIEW IF NOT EXISTS " + quoteIdent(name) + " AS " + body); !r) return r;
    }
    return DbResult::success();
}

// Prepares the view's SQL once; a broken expression, join or condition fails here.
DbResult checkView(sqlite3* db, const ContainerDef& def, const ViewDef& view) {
    // The callback turns a container and table into the qualified live view's name. It answers
    // with an empty string for a foreign container or an unknown table.
    const std::string sql = SqlRewriter::rewrite(cursorops::viewSql(view), [&](const std::string& container, const std::string& table) {
        if (!sameName(container, def.name)) return std::string();
        for (const TableDef& t : def.tables)
            if (sameName(t.name, table)) return lowerName(def.name) + "$" + lowerName(t.name);
        return std::string();
    });
    // The statement is prepared but never stepped, so the check reads no rows.
    Statement st(db, sql);
    if (!st.valid()) return DbResult::failure(DbCode::Error, st.error());
    return DbResult::success();
}

}  // namespace

bool buildContainer(const std::filesystem::path& folder, const ContainerDef& def,
                    const std::function<void(const std::string&)>& status, std::string* error) {
    auto say = [&](const std::string& text) {
        if (status) status(text);
    };
    say("Creating database...");
    const std::filesystem::path file = containerPath(folder, def.name);
    // Errors are collected here so that nothing throws; whether the old file is gone is decided by
    // the exists check. A leftover journal has to go too, as SQLite could roll it back into the
    // new file.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::remove(file, ec);
    std::filesystem::remove(file.string() + "-journal", ec);
    if (std::filesystem::exists(file)) return fail(error, "cannot replace " + file.string());

    Connection c;
    if (sqlite3_open_v2(file.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return fail(error, "cannot create " + file.string() + ": " + sqlite3_errmsg(c.db));
    SqlFunctions::registerAll(c.db);
    if (auto r = execSql(c.db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; BEGIN IMMEDIATE"); !r)
        return fail(error, r.message);
    if (auto r = Catalog::create(c.db, "main", def.name, def.schemaVersion); !r) return fail(error, r.message);
    for (const TableDef& t : def.tables) {
        say("Creating table " + t.name + "...");
        if (auto r = Catalog::createTable(c.db, "main", t); !r) return fail(error, t.name + ": " + r.message);
        if (auto r = Catalog::addTable(c.db, "main", t); !r) return fail(error, t.name + ": " + r.message);
    }
    // The live views must exist before the first view is checked, and being temporary they vanish
    // with the connection.
    if (auto r = createLiveViews(c.db, def); !r) return fail(error, r.message);
    // Raised before use, so the catalogue numbers the views from 1 in definition order.
    int ordinal = 0;
    for (const ViewDef& v : def.views) {
        say("Creating view " + v.name + "...");
        if (auto r = checkView(c.db, def, v); !r) return fail(error, v.name + ": " + r.message);
        if (auto r = Catalog::addView(c.db, "main", ++ordinal, v); !r) return fail(error, v.name + ": " + r.message);
    }
    if (auto r = execSql(c.db, "COMMIT"); !r) return fail(error, r.message);
    say("Finished.");
    return true;
}

}  // namespace orlex::db
