// Checked on the files themselves, read only: nothing is attached, so a check of a
// damaged or foreign file changes nothing.
#include "data/reindex/SavedDatabaseCheck.h"

#include "data/Containers.h"
#include "platform/db/ContainerFile.h"
#include "platform/text/StringFunctions.h"

#include <fstream>
#include <system_error>

namespace orlex::data {

namespace {

// Judges a saved folder file by file and returns the first fault as text, with an empty string
// meaning none. The cheap header test comes before the full container verification, and journals
// are judged by name and size alone.
bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the subtraction would wrap around for a string shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isContainerName(const std::string& stem) { return stem == "as" || stem == "st" || stem == "ga" || stem == "sg"; }

}  // namespace

bool SavedDatabaseCheck::startsAsDatabase(const std::filesystem::path& file) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link to a database is refused.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) return false;
    std::ifstream in(file, std::ios::binary);
    char header[16] = {};
    if (!in.read(header, sizeof header)) return false;
    // The signature is 15 characters and a closing zero byte; the explicit length 16 keeps that
    // zero in the comparison.
    return std::string(header, sizeof header) == std::string("SQLite format 3\0", 16);
}

bool SavedDatabaseCheck::isJournalName(const std::string& name) {
    return endsWith(name, "-journal") || endsWith(name, "-wal") || endsWith(name, "-shm");
}

std::string SavedDatabaseCheck::fault(const std::filesystem::path& file) {
    if (!startsAsDatabase(file)) return file.string() + ": not a database file";
    const db::ContainerVerification v = db::verifyContainerFile(file);
    if (!v.ok()) return v.result.message;
    if (v.schemaVersion > kSchemaVersion) return file.string() + ": of a newer schema version";
    const std::string stem = text::lower(file.stem().string());
    // Only the four known names are compared: "as.db" holding container "st" is a fault, while
    // "old.db" may hold either.
    if (isContainerName(stem) && text::lower(v.container) != stem) return file.string() + ": holds the container " + v.container;
    return {};
}

std::string SavedDatabaseCheck::folderFault(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string name = text::lower(entry.path().filename().string());
        if (isJournalName(name)) {
            // An empty journal has nothing pending and passes.
            if (std::filesystem::file_size(entry.path(), ec) > 0 && !ec)
                return entry.path().string() + ": an unfinished transaction's journal";
            continue;
        }
        // A ".db" file without the database header still goes on to fault() and is reported; other
        // names are checked only if they start as a database.
        if (endsWith(name, ".lck") || (!endsWith(name, ".db") && !startsAsDatabase(entry.path()))) continue;
        if (std::string found = fault(entry.path()); !found.empty()) return found;
    }
    // A folder that cannot be opened gives an empty loop, so without this test it would pass as
    // faultless.
    if (ec) return "cannot read " + folder.string() + ": " + ec.message();
    return {};
}

}  // namespace orlex::data
