// Test double of the program launcher.
#include "platform/host/ScriptedProgramLauncher.h"

namespace orlex::host {

bool ScriptedProgramLauncher::startDetached(const QString& program, const QStringList& arguments) {
    // Recorded before the answer is given, so a start scripted to fail still shows up in calls().
    calls_.push_back({program, arguments, true});
    return startSucceeds_;
}

// Replaces the inherited version, which switches the process's current folder; here the folder is
// only recorded, and one start leaves one entry.
bool ScriptedProgramLauncher::startDetachedIn(const QString& program, const QStringList& arguments,
                                              const QString& workingFolder) {
    calls_.push_back({program, arguments, true, workingFolder});
    return startSucceeds_;
}

ProgramRun ScriptedProgramLauncher::run(const QString& program, const QStringList& arguments, int) {
    calls_.push_back({program, arguments, false});
    // The default ProgramRun has started false and exit code -1, so succeeded() is false for it.
    if (runs_.empty()) return {};
    ProgramRun answer = runs_.front();
    runs_.pop_front();
    return answer;
}

ProgramRun ScriptedProgramLauncher::startWatched(const QString& program, const QStringList& arguments, int) {
    calls_.push_back({program, arguments, true});
    if (watched_.empty()) {
        ProgramRun started;
        // With setStartSucceeds(false) both flags are false, which succeeded() reads as a failure.
        // Queued answers ignore that setting.
        started.started = started.running = startSucceeds_;
        return started;
    }
    ProgramRun answer = watched_.front();
    watched_.pop_front();
    return answer;
}

}  // namespace orlex::host
