// Where a damaged data folder can be restored from: the newest dated backup in bak/ that
// passes the restore's checks, and how the re-index form's folder box names it.
#pragma once

#include <QString>

#include <filesystem>

namespace orlex::data {

class RestoreSource {
public:
    // The newest bak/<yyyymmdd>_<hhmmss> (or _<n> after it) holding the register's
    // container, its database files all sound (SavedDatabaseCheck); empty when none is.
    static std::filesystem::path newestSound(const std::filesystem::path& workdir);
    // The folder box's text for a backup folder of bak/: relative to data/, as a
    // structure update reads a named folder ("..\bak\20240115_090500\").
    static QString boxText(const std::filesystem::path& backup);
};

}  // namespace orlex::data
