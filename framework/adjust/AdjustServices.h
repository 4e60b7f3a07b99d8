// What the adjust windows need beyond the form environment: the editor service that
// opens scripts and layouts, and the script check run after an edit.
#pragma once

#include <QString>

#include <functional>

#include "platform/script/EditorService.h"
#include "platform/script/ScriptResult.h"

namespace orlex::framework {

struct AdjustServices {
    script::EditorService* editor = nullptr;  // not owned; null: nothing can be edited
    // Checks a script file after an edit; null: the script host's syntax check.
    std::function<script::ScriptResult(const QString& path)> compile;
};

}  // namespace orlex::framework
