// Whether the database files of a saved copy of the data folder (a backup) may be
// restored from: each one sound, of its own container, of no newer schema than the
// program's, and at rest, without a journal left by a writer that died.
#pragma once

#include <filesystem>
#include <string>

namespace orlex::data {

class SavedDatabaseCheck {
public:
    // True for a plain file (never through a link) that starts as an SQLite database.
    static bool startsAsDatabase(const std::filesystem::path& file);
    // True for a journal's name ("-journal", "-wal", "-shm"), in lower case.
    static bool isJournalName(const std::string& lowerName);
    // Why one database file may not be taken, or empty when it may.
    static std::string fault(const std::filesystem::path& file);
    // The first fault among the folder's database files (".db" names or files that start
    // as a database) and unfinished journals; empty when there is none.
    static std::string folderFault(const std::filesystem::path& folder);
};

}  // namespace orlex::data
