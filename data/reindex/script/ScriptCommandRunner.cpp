// A typed maintenance statement through the script host's guarded run.
#include "data/reindex/script/ScriptCommandRunner.h"

#include "platform/script/ScriptHost.h"

namespace orlex::data {

bool ScriptCommandRunner::run(const QString& statement, QString* error) {
    const script::ScriptResult result = host_.runSource(statement, QStringLiteral("@"), {});
    if (!result) *error = result.describe();
    return result.ok();
}

}  // namespace orlex::data
