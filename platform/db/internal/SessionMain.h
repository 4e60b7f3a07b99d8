// Where a data session's main database lives, and the check for a commit that another
// workstation left unfinished under a path this one cannot see. DataSession.h tells the
// rules; this is their mechanics.
#pragma once

#include <filesystem>
#include <string>

#include "platform/db/DbResult.h"

namespace orlex::db::sessionmain {

// The folder, beside the first file a session attaches, that holds the sessions' main
// databases and so their super-journals.
inline constexpr const char* kFolderName = ".sessions";

// A new, unused main database file name for this process in <folder>/.sessions (the
// folder is created when missing): "<host>-<pid>-<n>.session". Main files that this host's
// processes left behind when they died are removed on the way (never a super-journal:
// SQLite removes those once every container they name is rolled back). Empty path with a
// message in error when the folder cannot be made.
std::filesystem::path newMainFile(const std::filesystem::path& folder, std::string* error);

// Removes a main file the session no longer uses.
void removeMainFile(const std::filesystem::path& mainFile);

// The super-journal named at the end of a rollback journal; "" when the journal names
// none (a one-file transaction), is missing or unreadable.
std::string superJournalOf(const std::filesystem::path& journal);

// Called before a container file is attached. A hot journal beside it that names a
// super-journal which is not at the recorded path, while a file of that name stands in
// one of the session folders this workstation sees (beside the container, or the folder
// of this session's own main file), is a commit interrupted on a workstation that mounts
// the data under another path: SQLite would take the missing super-journal to mean
// "committed" and keep half a transaction, so this refuses the attach. sessionFolder may
// be empty.
DbResult checkInterruptedCommit(const std::filesystem::path& containerFile, const std::filesystem::path& sessionFolder);

}  // namespace orlex::db::sessionmain
