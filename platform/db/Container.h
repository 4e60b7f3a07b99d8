// Building a container from its definition: the SQLite file <folder>/<name>.db with every
// table, tag, primary key and view, and the catalog that records them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/db/Schema.h"

namespace orlex::db {

// folder/<name in lower case>.db
std::filesystem::path containerPath(const std::filesystem::path& folder, const std::string& name);

// Replaces an existing container file without asking and creates the tables (with their
// tags and primary key) and views in definition order. `status` receives
// "Creating database...", "Creating table ASTKIND...", "Creating view ASTKIND_V...",
// "Finished.". Each view's SQL is prepared as it is created, so a broken view fails the
// build with an error that starts with the view's name. Returns false with *error set
// (when given) on failure.
bool buildContainer(const std::filesystem::path& folder, const ContainerDef& def,
                    const std::function<void(const std::string&)>& status, std::string* error);

}  // namespace orlex::db
