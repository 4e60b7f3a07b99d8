// The seed step: shipped rows appended to freshly built tables through the engine.
#include "data/Seed.h"
#include "platform/text/StringFunctions.h"

#include "data/seed/CsvRows.h"

#include "platform/db/DataSession.h"

#include <system_error>

namespace orlex::data {

namespace {

}  // namespace

// Fills tables from CSV files, either in an existing container or in a free table created on the
// spot. Each function reads its CSV input before it opens a session, then appends inside one
// transaction and commits at the end, so an error on the way returns before the commit. The
// overloads without a LockManager supply a local one and forward to the full version.
db::DbResult seedContainer(const std::filesystem::path& dataFolder, const db::ContainerDef& def,
                           const std::filesystem::path& seedFolder) {
    db::LockManager locks;
    return seedContainer(dataFolder, def, seedFolder, locks);
}

// A table without a CSV file is skipped, and if none has one the call succeeds without opening a
// session. A file that exists but cannot be read ends the call before any table is touched.
db::DbResult seedContainer(const std::filesystem::path& dataFolder, const db::ContainerDef& def,
                           const std::filesystem::path& seedFolder, db::LockManager& locks) {
    std::vector<std::pair<std::string, CsvTable>> files;
    for (const auto& table : def.tables) {
        // For table MODEL of container sg this is sg/model.csv under the seed folder.
        const auto file = seedFolder / def.name / (text::lower(table.name) + ".csv");
        std::error_code ec;
        // With the error_code argument exists() returns false instead of throwing when the path
        // cannot be examined.
        if (!std::filesystem::exists(file, ec)) continue;
        CsvTable csv;
        if (auto r = readCsv(file, csv); !r) return r;
        files.emplace_back(text::lower(table.name), std::move(csv));
    }
    if (files.empty()) return db::DbResult::success();

    db::DataSession session(locks);
    if (auto r = session.attachContainer(dataFolder, def.name); !r) return r;
    // Declared after the session so that it is destroyed first, while the session still exists.
    db::TransactionGuard transaction(session);
    if (!transaction.beginResult()) return transaction.beginResult();
    // One transaction spans all the files, so a bad value in the last one returns before the rows
    // of the earlier ones are committed.
    for (const auto& [table, csv] : files) {
        db::DbResult opened;
        db::Cursor* cursor = session.use(def.name + "." + table, table, &opened);
        if (!cursor) return opened;
        if (auto r = appendCsvRows(*cursor, csv, def.name + "/" + table + ".csv"); !r) return r;
    }
    return transaction.commit();
}

db::TableDef functionListTable() {
    using db::FieldDef;
    return {"MENUITEM",
            {FieldDef::C("funno", 5), FieldDef::C("funname", 30), FieldDef::N("menucol", 2, 0),
             FieldDef::N("menurow", 2, 0), FieldDef::C("rem", 25)},
            {}};
}

db::DbResult seedFunctionList(const std::filesystem::path& dataFolder, const std::filesystem::path& seedFolder) {
    db::LockManager locks;
    return seedFunctionList(dataFolder, seedFolder, locks);
}

// Unlike a container's tables, this list must have its CSV file: a missing menuitem.csv is
// returned as NotFound. Reading it first means that such a failure leaves the data folder alone.
db::DbResult seedFunctionList(const std::filesystem::path& dataFolder, const std::filesystem::path& seedFolder,
                              db::LockManager& locks) {
    CsvTable csv;
    if (auto r = readCsv(seedFolder / "menuitem.csv", csv); !r) return r;
    db::DataSession session(locks);
    db::DbResult created;
    db::Cursor* cursor = session.createFreeTable(dataFolder / "menuitem.db", functionListTable(), "menuitem", &created);
    if (!cursor) return created;
    // The table is created before the transaction begins, so the transaction covers just the
    // appended rows.
    db::TransactionGuard transaction(session);
    if (!transaction.beginResult()) return transaction.beginResult();
    if (auto r = appendCsvRows(*cursor, csv, "menuitem.csv"); !r) return r;
    return transaction.commit();
}

// The CSV header must use these field names, since appendCsvRows looks them up in the cursor.
// Cells for the memo field helptext are taken as they are, without conversion.
db::TableDef helpTopicTable() {
    using db::FieldDef;
    return {"HELPKV",
            {FieldDef::C("helpno", 10), FieldDef::C("topic", 40), FieldDef::M("helptext")},
            {db::TagDef{"helpkvn", {db::TagPart::F("helpno")}}}};
}

// Follows the same steps as seedFunctionList, but writes to the work folder and uses a session
// constructed without a shared LockManager.
db::DbResult seedHelpTopics(const std::filesystem::path& workFolder, const std::filesystem::path& seedFolder) {
    CsvTable csv;
    if (auto r = readCsv(seedFolder / "helpkv.csv", csv); !r) return r;
    db::DataSession session;
    db::DbResult created;
    db::Cursor* cursor = session.createFreeTable(workFolder / "helpkv.db", helpTopicTable(), "helpkv", &created);
    if (!cursor) return created;
    db::TransactionGuard transaction(session);
    if (!transaction.beginResult()) return transaction.beginResult();
    if (auto r = appendCsvRows(*cursor, csv, "helpkv.csv"); !r) return r;
    return transaction.commit();
}

}  // namespace orlex::data
