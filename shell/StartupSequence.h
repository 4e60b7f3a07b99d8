// The program from start to end: Init mode 1, the operating-system check, the data
// folder, the search path, the change-log archive and start record, the version check,
// the main window, the menu bar, the login, the home form, the event loop and Init
// mode 0. A quit during the start-up ends at once, without mode 0.
#pragma once

#include <QString>

#include "core/common/AppState.h"
#include "core/common/Init.h"
#include "core/common/Messages.h"
#include "platform/ui/Clock.h"
#include "shell/SearchPath.h"
#include "shell/StartupPorts.h"

namespace orlex::shell {

class StartupSequence {
public:
    enum class Ending {
        QuitDuringStartup,  // console marker, refused system, refused update, data failure
        LoginAbandoned,     // no event loop; shut down at once
        Ended,              // the event loop ran and an exit ended it
    };

    static inline const QString kProgramCode = QStringLiteral("ORLEX");
    static inline const QString kStartRecord = QStringLiteral("進入系統");
    static inline const QString kExitRecord = QStringLiteral("離開系統");

    // `changeLog` may be null (no change log). All references must outlive the sequence.
    StartupSequence(core::AppState& state, core::Init& init, core::Messages& messages, const ui::Clock& clock,
                    StartupHost& host, StructureUpdateRunner& structureUpdate, ChangeLogPort* changeLog,
                    QString toolkitRoot)
        : state_(state), init_(init), messages_(messages), clock_(clock), host_(host),
          structureUpdate_(structureUpdate), changeLog_(changeLog), toolkitRoot_(std::move(toolkitRoot)) {}

    Ending run();

    // The caption of the main window for the current company title and version.
    static QString mainWindowCaption(const core::AppState& state);
    // The search path built by the last run.
    const SearchPath& searchPath() const { return searchPath_; }

    // The version check on its own: false when the program must quit.
    bool checkVersion();
    bool versionUpdateDue() const;

private:
    bool startUp();
    void startChangeLog();

    core::AppState& state_;
    core::Init& init_;
    core::Messages& messages_;
    const ui::Clock& clock_;
    StartupHost& host_;
    StructureUpdateRunner& structureUpdate_;
    ChangeLogPort* changeLog_;
    QString toolkitRoot_;
    SearchPath searchPath_;
};

}  // namespace orlex::shell
