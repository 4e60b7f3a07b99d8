// The running program's container definitions by name.
#include "data/reindex/ContainerDefinitions.h"

#include "data/Containers.h"

namespace orlex::data {

// Matches the name exactly, case included, each time the returned function is called; another name
// yields an otherwise empty definition under that name, not an error.
ContainerDefinitions runningProgramDefinitions() {
    return [](const std::string& container) {
        if (container == "as") return asContainer();
        if (container == "st") return stContainer();
        if (container == "ga") return gaContainer();
        if (container == "sg") return sgContainer();
        return db::ContainerDef{container, kSchemaVersion, {}, {}};
    };
}

}  // namespace orlex::data
