// Replacing every file of one folder by the files of another, never leaving it half
// replaced: the source's files are copied into a staging folder beside the target and
// checked there (each container or free table through the engine's online copy, its
// integrity, catalog and row counts equal to the source's; other files byte for byte),
// and only then swapped in by rename. The target's previous files wait in an aside
// folder until every rename succeeded and come back when one fails. Lock files and
// journals are never copied; subfolders are neither copied nor touched. Links are never
// followed: a folder holding one is refused, and every file written is checked to lie in
// the folder it is meant for.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/DbResult.h"

namespace orlex::maintenance {

class FolderTransfer {
public:
    // Copies or renames one file; false with *error set. Replaceable so tests can fail one.
    using FileStep = std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error)>;

    enum class Refusal {
        None,
        NoContainer,       // the source holds no container
        TargetIsSource,
        Link,              // a folder or a file of the run is a link (or no plain file); reason names them
        MissingContainer,  // a required container is absent; reason names its file
        Damaged,           // a database file fails its check or has a hot journal; reason names it
    };

    FolderTransfer();
    void setCopy(FileStep copy) { copy_ = std::move(copy); }
    void setMove(FileStep move) { move_ = std::move(move); }

    // The copy the transfer uses by default: containers through the engine, others plainly.
    static FileStep engineCopy();
    static FileStep plainRename();
    // "<folder>" without its final separator, so the siblings ".new" and ".old" sit beside it.
    static std::filesystem::path withoutFinalSeparator(const std::filesystem::path& folder);

    // What a run expects beyond sound files.
    struct Expectations {
        std::vector<std::string> required;              // containers the source must hold ("as", "ga" ...)
        std::vector<std::filesystem::path> otherFiles;  // read or written beside the folders
        // The source is a copy nobody writes to (a backup): a journal there was left by a
        // writer that died, and the file beside it holds no committed state.
        bool sourceAtRest = false;
    };

    // Checked before anything changes: the target is not the source; neither folder nor
    // any of the other files holds a link; the source holds every required container and
    // at least one; each database file of the source (a ".db" name or the SQLite header)
    // is sound, of its own container, no newer than the program's schema, and at rest
    // without a journal.
    Refusal check(const std::filesystem::path& source, const std::filesystem::path& target, const Expectations& expected,
                  std::string* reason) const;

    // The target's files (lock files aside) become exactly the source's files (those of
    // `skip` left out, lower-case names) plus `extras`, copied under their own names.
    db::DbResult replace(const std::filesystem::path& source, const std::filesystem::path& target,
                         const std::vector<std::string>& skip, const std::vector<std::filesystem::path>& extras) const;

private:
    db::DbResult stage(const std::filesystem::path& source, const std::filesystem::path& staging,
                       const std::vector<std::string>& skip, const std::vector<std::filesystem::path>& extras) const;
    db::DbResult swap(const std::filesystem::path& staging, const std::filesystem::path& target,
                      const std::filesystem::path& aside) const;

    FileStep copy_;
    FileStep move_;
};

// True for a plain file (never through a link) that starts as an SQLite database.
bool isDatabaseFile(const std::filesystem::path& file);

// True when `file` is no link and its folder, resolved, is `folder` resolved: a write to
// it lands in that folder and nowhere else.
bool liesIn(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace orlex::maintenance
