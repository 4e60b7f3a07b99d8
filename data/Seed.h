// Rows that ship with an installation and that no form writes: the account kinds of `ga`,
// the amount sources of `sg` and the function list of the rights form. They are loaded
// from UTF-8 CSV files (a header line of field names, then one line per row) after a
// container has been built on an empty folder, never after a structure update, which
// brings the saved rows back itself.
#pragma once

#include "platform/db/DbResult.h"
#include "platform/db/Schema.h"
#include "platform/db/locks/LockManager.h"

#include <filesystem>

namespace orlex::data {

// Appends "<seedFolder>/<container>/<table>.csv" to each table of the container in
// `dataFolder` that has such a file, in one transaction.
db::DbResult seedContainer(const std::filesystem::path& dataFolder, const db::ContainerDef& def,
                           const std::filesystem::path& seedFolder);
// The same through a session on `locks`, so that a caller already holding the container
// through that manager (a maintenance run's presence hold) is not locked out by itself.
db::DbResult seedContainer(const std::filesystem::path& dataFolder, const db::ContainerDef& def,
                           const std::filesystem::path& seedFolder, db::LockManager& locks);

// The function list `menuitem`: one row per (menu, bar) pair of the menu bar.
db::TableDef functionListTable();
// Creates the free table "<dataFolder>/menuitem.db" afresh from "<seedFolder>/menuitem.csv".
db::DbResult seedFunctionList(const std::filesystem::path& dataFolder, const std::filesystem::path& seedFolder);
db::DbResult seedFunctionList(const std::filesystem::path& dataFolder, const std::filesystem::path& seedFolder,
                              db::LockManager& locks);

// The help table `helpkv`: one topic per menu function with the text the help window shows.
db::TableDef helpTopicTable();
// Creates "<workFolder>/helpkv.db" from "<seedFolder>/helpkv.csv"; the caller installs it only
// when the working folder has none, so a site's own topics are never written over.
db::DbResult seedHelpTopics(const std::filesystem::path& workFolder, const std::filesystem::path& seedFolder);

}  // namespace orlex::data
