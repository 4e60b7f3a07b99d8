// The backup of the data folder before a destructive run: a dated copy
// bak/<yyyymmdd>_<hhmmss> made and checked first, then the latest copy bak/ refreshed and
// checked. The containers must be closed; the caller holds them exclusively.
#pragma once

#include <QDateTime>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>

#include "data/reindex/ContainerPlan.h"
#include "platform/db/DbResult.h"

namespace orlex::data {

class DataFolderBackup {
public:
    // Copies one file; false with *error set on failure. Replaceable so tests can fail it.
    using CopyFile = std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error)>;
    using Note = std::function<void(const QString&)>;

    // A data folder whose own containers fail their check.
    struct Damage {
        bool keepAside = false;        // copy its files aside instead of failing the backup
        std::string fault;             // set when data/ failed its check: why
        std::filesystem::path keptIn;  // set when its files were kept aside: where
    };

    DataFolderBackup(std::filesystem::path workdir, const ContainerPlan& plan, CopyFile copy = {});

    // Every file of data/ (lock files aside) into the dated folder, checked by opening each
    // container copy (integrity check, row counts equal to the originals); only then, when
    // `refreshLatest`, bak/ is emptied of files, filled the same way and checked. `note`
    // shows the two waiting notes. *datedFolder receives the dated folder's path. A copy
    // that failed never stays behind looking like a backup: a failed dated folder is
    // removed (or, when that fails too, renamed "<stamp>_failed") and a failed bak/ is
    // emptied of files.
    // When data/ itself fails its check, `damage` (when given) hears why; with keepAside
    // the copy, compared byte for byte with data/, becomes the folder
    // "data.damaged_<yyyymmdd>_<hhmmss>" beside data/ and the run succeeds with no dated
    // backup; bak/ keeps the last good copy.
    db::DbResult run(const QDateTime& now, const Note& note, std::filesystem::path* datedFolder = nullptr,
                     bool refreshLatest = true, Damage* damage = nullptr) const;

    static CopyFile plainCopy();

private:
    db::DbResult copyInto(const std::filesystem::path& target) const;
    // *originalFault is set when a container of data/ itself fails its check.
    db::DbResult verifyCopy(const std::filesystem::path& target, std::string* originalFault) const;
    db::DbResult keepAside(const std::filesystem::path& copy, const std::string& stamp, Damage* damage) const;
    db::DbResult emptyFiles(const std::filesystem::path& folder) const;

    std::filesystem::path workdir_;
    std::filesystem::path data_;
    std::filesystem::path bak_;
    const ContainerPlan& plan_;
    CopyFile copy_;
};

}  // namespace orlex::data
