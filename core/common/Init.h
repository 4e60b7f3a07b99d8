// Prepares and ends a run: the session switches, the program-wide variables with their
// start values, the restore and normalisation of the settings, the date format and the
// working folders.
//   mode 1  program start        mode 2  load of a form set with a private data session
//   mode 3  shortened start      mode 0  shut-down
#pragma once

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "core/common/StartupFacilities.h"
#include "core/common/TempFiles.h"
#include "platform/ui/Clock.h"

namespace orlex::core {

class Init {
public:
    enum class Result {
        Ready,  // the run goes on
        Quit,   // the maintenance console ran; the program ends without further start-up
    };

    Init(AppState& state, Messages& messages, const ui::Clock& clock, TempFiles& temp,
         StartupFacilities facilities = {})
        : state_(state), messages_(messages), clock_(clock), temp_(temp), facilities_(std::move(facilities)) {}

    // Mode 2 sets `privateSession` (the program session's switches when null).
    Result run(int loadtype, SessionSwitches* privateSession = nullptr);

    // The switches a session runs with under the current settings.
    SessionSwitches sessionSwitches() const;

private:
    Result start(bool fullStart);
    void declareStartValues(bool fullStart);
    void restoreSettings();
    void fillEmptyValues(bool fullStart);
    void createFolders();
    void shutDown();
    text::Date today() const;

    AppState& state_;
    Messages& messages_;
    const ui::Clock& clock_;
    TempFiles& temp_;
    StartupFacilities facilities_;
};

}  // namespace orlex::core
