// Which definition each container is built from: the running program's builders, or a
// replacement (a changed schema in tests).
#pragma once

#include <functional>
#include <string>

#include "platform/db/Schema.h"

namespace orlex::data {

using ContainerDefinitions = std::function<db::ContainerDef(const std::string& container)>;

// asContainer(), stContainer(), gaContainer(), sgContainer() by name.
ContainerDefinitions runningProgramDefinitions();

}  // namespace orlex::data
