// A folder that rows are restored from: saved tables found by name without regard to
// case, either inside a container file of the folder ("as.db", as a backup holds them) or
// as one CSV file per table ("asset.csv": a header line of field names, then the rows).
// A container file wins over a CSV file of the same table. Container files are found
// under the lower-case names the program gives them.
#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/DbResult.h"

namespace orlex::data {

class SavedTableSource {
public:
    // Reads the folder's file list and the catalogs of its container files. NotFound when
    // the folder does not exist; an unreadable container file is an Error.
    static db::DbResult open(const std::filesystem::path& folder, std::unique_ptr<SavedTableSource>* out);

    const std::filesystem::path& folder() const { return folder_; }
    bool holds(const std::string& container, const std::string& table) const;
    bool holdsAny() const { return !containers_.empty() || !csvFiles_.empty(); }

    // The saved rows of the table as a cursor of this source (valid until the next load or
    // the source's end); nullptr with *error set when it cannot be read.
    db::Cursor* load(const std::string& container, const std::string& table, db::DbResult* error);

private:
    explicit SavedTableSource(std::filesystem::path folder) : folder_(std::move(folder)) {}
    db::Cursor* loadCsv(const std::string& table, db::DbResult* error);

    std::filesystem::path folder_;
    db::DataSession session_;
    std::set<std::string> containers_;                              // attached container files
    std::map<std::string, std::filesystem::path> csvFiles_;         // table -> file
    std::unique_ptr<QTemporaryDir> scratch_;
    std::filesystem::path scratchTable_;  // the free table of the last CSV load
};

}  // namespace orlex::data
