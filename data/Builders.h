// The container builders: each replaces its container in a data folder with a new, empty
// one holding every table, tag, primary key and view, reporting each step through the
// status callback. They ask nothing; the caller makes sure no workstation has the files open.
#pragma once

#include "platform/db/DbResult.h"
#include "platform/db/Schema.h"

#include <filesystem>
#include <functional>
#include <string>

namespace orlex::data {

// Shows one status text ("Creating table ASTKIND..."); returns at once.
using DisplayStatus = std::function<void(const std::string&)>;

db::DbResult indexAs(const std::filesystem::path& dataFolder, const DisplayStatus& status = {});
db::DbResult indexSt(const std::filesystem::path& dataFolder, const DisplayStatus& status = {});
db::DbResult indexGa(const std::filesystem::path& dataFolder, const DisplayStatus& status = {});
db::DbResult indexSg(const std::filesystem::path& dataFolder, const DisplayStatus& status = {});

// The builder of any container definition; the four above call it.
db::DbResult buildFromDefinition(const std::filesystem::path& dataFolder, const db::ContainerDef& def,
                                 const DisplayStatus& status);

}  // namespace orlex::data
