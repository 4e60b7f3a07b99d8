// Saved tables of a restore folder. CSV rows are loaded into a scratch free table of
// character fields, so that the one append-by-name path converts them like any table.
#include "data/reindex/SavedTableSource.h"

#include "data/seed/CsvRows.h"

#include "platform/db/Container.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

#include <algorithm>
#include <system_error>

namespace orlex::data {

// Indexes a folder's CSV files by lower-case table name and attaches its container files to one
// session, from which load() later hands out one table at a time. *out is set only when everything
// could be read. A table is looked for in its container first and in the CSV index after that; a
// CSV table is copied into a temporary free table, so both kinds reach the caller as a cursor of
// the same session.
db::DbResult SavedTableSource::open(const std::filesystem::path& folder, std::unique_ptr<SavedTableSource>* out) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return db::DbResult::failure(db::DbCode::NotFound, "no such folder " + folder.string());
    std::unique_ptr<SavedTableSource> source(new SavedTableSource(folder));
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string stem = text::lower(entry.path().stem().string());
        if (text::lower(entry.path().extension().string()) == ".csv") source->csvFiles_[stem] = entry.path();
    }
    if (ec) return db::DbResult::failure(db::DbCode::Error, "cannot read folder " + folder.string() + ": " + ec.message());
    for (const char* container : {"as", "st", "ga", "sg"}) {
        if (!std::filesystem::is_regular_file(db::containerPath(folder, container), ec)) continue;
        // The folder is there; a container file in it that cannot be read is an error of its own.
        if (auto r = source->session_.attachContainer(folder, container); !r)
            return db::DbResult::failure(db::DbCode::Error, std::string(container) + ".db: " + r.message);
        source->containers_.insert(container);
    }
    *out = std::move(source);
    return db::DbResult::success();
}

bool SavedTableSource::holds(const std::string& container, const std::string& table) const {
    // The name is qualified and the answer compared, so a container that is attached but lacks
    // this table falls through to the CSV files.
    if (containers_.count(container) && session_.containerOf(container + "." + table) == container) return true;
    return csvFiles_.count(text::lower(table)) > 0;
}

db::Cursor* SavedTableSource::load(const std::string& container, const std::string& table, db::DbResult* error) {
    // This ends the cursor returned by the previous load, so its rows must be used up before the
    // next call.
    session_.closeAll();
    // One scratch table at a time: the engine attaches only so many files.
    if (!scratchTable_.empty()) {
        // The scratch file is detached before it is deleted, and the path cleared so that a later
        // load does not detach it again.
        session_.detachContainer("_" + scratchTable_.string());
        std::error_code ec;
        std::filesystem::remove(scratchTable_, ec);
        scratchTable_.clear();
    }
    // This must stay the same test as in holds(), or a table reported as held could be looked up
    // in the wrong place.
    if (containers_.count(container) && session_.containerOf(container + "." + table) == container)
        return session_.use(container + "." + table, "saved_" + table, error);
    return loadCsv(text::lower(table), error);
}

db::Cursor* SavedTableSource::loadCsv(const std::string& table, db::DbResult* error) {
    const auto file = csvFiles_.find(table);
    if (file == csvFiles_.end()) {
        *error = db::DbResult::failure(db::DbCode::NotFound, "no saved table " + table + " in " + folder_.string());
        return nullptr;
    }
    CsvTable csv;
    if (auto r = readCsv(file->second, csv); !r) {
        *error = r;
        return nullptr;
    }
    db::TableDef def{text::upper(table), {}, {}};
    for (std::size_t c = 0; c < csv.header.size(); ++c) {
        const std::string name = text::lower(text::alltrim(csv.header[c]));
        // Names are compared after trimming and lowering, so "ID" and " id " in one header count
        // as repeated.
        if (name.empty() || std::any_of(def.fields.begin(), def.fields.end(), [&](const db::FieldDef& f) { return f.name == name; })) {
            *error = db::DbResult::failure(db::DbCode::InvalidValue,
                                           file->second.string() + ": empty or repeated field name in the header line");
            return nullptr;
        }
        // Starting at 1 gives a column of empty values a usable field. Otherwise the widest value
        // decides: "7" and "120" give width 3.
        int width = 1;
        for (const auto& row : csv.rows)
            if (c < row.size()) width = std::max(width, text::big5Width(row[c]));
        def.fields.push_back(db::FieldDef::C(name, width));
    }
    // One temporary folder, made at the first CSV load, serves the source until it ends.
    if (!scratch_) scratch_ = std::make_unique<QTemporaryDir>();
    if (!scratch_->isValid()) {
        *error = db::DbResult::failure(db::DbCode::Error, "no temporary folder for " + file->second.string());
        return nullptr;
    }
    const std::filesystem::path scratchFile = std::filesystem::path(scratch_->path().toStdString()) / (table + ".db");
    std::error_code ec;
    // A file left by an earlier attempt at this table would otherwise be in the way of the new
    // one.
    std::filesystem::remove(scratchFile, ec);
    db::Cursor* cursor = session_.createFreeTable(scratchFile, def, "saved_" + table, error);
    if (!cursor) return nullptr;
    // Recorded before any row is written, so that a load failing below is still cleaned up by the
    // next one.
    scratchTable_ = scratchFile;
    // All rows go in under one transaction; the error returns below leave without committing it.
    db::TransactionGuard transaction(session_);
    if (!transaction.beginResult()) {
        *error = transaction.beginResult();
        return nullptr;
    }
    for (std::size_t r = 0; r < csv.rows.size(); ++r) {
        if (csv.rows[r].size() != csv.header.size()) {
            *error = db::DbResult::failure(db::DbCode::InvalidValue, file->second.string() + ": line " + std::to_string(r + 2) +
                                                                         " does not have one value per field");
            return nullptr;
        }
        if (auto a = cursor->appendBlank(); !a) {
            *error = a;
            return nullptr;
        }
        for (std::size_t c = 0; c < csv.header.size(); ++c)
            if (auto w = cursor->replace(def.fields[c].name, db::Value::character(csv.rows[r][c])); !w) {
                *error = w;
                return nullptr;
            }
    }
    if (auto committed = transaction.commit(); !committed) {
        *error = committed;
        return nullptr;
    }
    // The caller receives the cursor on the first row, not on the last one appended.
    cursor->goTop();
    return cursor;
}

}  // namespace orlex::data
