// What the script host is built over: where scripts are found, the temporary folder
// scripts may write into, the data session of the cursor API, the spreadsheet sink and
// the settings the runtime functions read. Pointers are not owned.
#pragma once

#include <QString>

#include "platform/script/ScriptLocator.h"
#include "platform/script/ScriptRuntime.h"

namespace orlex::db { class DataSession; }

namespace orlex::script {

class SpreadsheetSink;

struct ScriptEnvironment {
    ScriptLocator locator;
    QString tempFolder;
    db::DataSession* session = nullptr;
    SpreadsheetSink* spreadsheet = nullptr;
    RuntimeSettings runtime;
};

}  // namespace orlex::script
