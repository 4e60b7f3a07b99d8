// Runs the engine's container build over the definitions of the four containers.
#include "data/Builders.h"

#include "data/Containers.h"

#include "platform/db/Container.h"

namespace orlex::data {

// Builds a container from its definition and turns the engine's true or false, with its error
// text, into a DbResult. The four named builders differ only in the definition they fetch.
db::DbResult buildFromDefinition(const std::filesystem::path& dataFolder, const db::ContainerDef& def,
                                 const DisplayStatus& status) {
    // Callers may leave the status callback out, and calling an empty std::function throws
    // std::bad_function_call, so the text is dropped in that case. The lambda holds status by
    // reference and must not outlive this call.
    const auto show = [&status](const std::string& text) {
        if (status) status(text);
    };
    std::string error;
    if (!db::buildContainer(dataFolder, def, show, &error))
        return db::DbResult::failure(db::DbCode::Error, "Building container " + def.name + " failed: " + error);
    return db::DbResult::success();
}

db::DbResult indexAs(const std::filesystem::path& dataFolder, const DisplayStatus& status) {
    return buildFromDefinition(dataFolder, asContainer(), status);
}

db::DbResult indexSt(const std::filesystem::path& dataFolder, const DisplayStatus& status) {
    return buildFromDefinition(dataFolder, stContainer(), status);
}

db::DbResult indexGa(const std::filesystem::path& dataFolder, const DisplayStatus& status) {
    return buildFromDefinition(dataFolder, gaContainer(), status);
}

db::DbResult indexSg(const std::filesystem::path& dataFolder, const DisplayStatus& status) {
    return buildFromDefinition(dataFolder, sgContainer(), status);
}

}  // namespace orlex::data
