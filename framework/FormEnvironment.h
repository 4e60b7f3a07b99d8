// What a form set needs from the program: the state, the services, the shared data
// session, the workspace and the seams whose real implementations come from other
// layers (site scripts, the change log, private sessions). Pointers are not owned.
#pragma once

#include <functional>
#include <memory>

#include "core/common/AppState.h"
#include "platform/db/DataSession.h"
#include "platform/ui/UiServices.h"

class QMdiArea;

namespace orlex::host { class ProgramLauncher; }
namespace orlex::ui { struct DialogServices; }

namespace orlex::framework {

class AdjustmentScriptRunner;
class EntryLog;
class SpreadsheetOpener;

struct FormEnvironment {
    core::AppState* state = nullptr;
    ui::UiServices ui;                       // ui.dialogs: pick lists, files, calendars, help
    db::DataSession* session = nullptr;      // the program's data session (shared)
    QMdiArea* workspace = nullptr;           // null: windows open on their own
    AdjustmentScriptRunner* scripts = nullptr;  // null: no site scripts run
    EntryLog* entryLog = nullptr;            // null: no change log
    host::ProgramLauncher* launcher = nullptr;
    SpreadsheetOpener* spreadsheets = nullptr;
    // Opens a new data session with the containers of the working folder, for form sets
    // with a private data session; null: they share the program's session.
    std::function<std::unique_ptr<db::DataSession>()> openPrivateSession;
    // For windows that replace the data folder's files: every session of the program lets
    // go of the containers, and takes them up again afterwards (false: the data is not
    // there). Null: nothing to let go of. The program's come from DesktopFormServices.
    std::function<void()> releaseData;
    std::function<bool()> takeUpData;
};

}  // namespace orlex::framework
