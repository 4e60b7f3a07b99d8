// Starting the workstation's programs (mail client, desktop opener, fax command).
// Arguments go to the program as a list, never through a shell.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace orlex::host {

struct ProgramRun {
    bool started = false;  // false: the program could not be started or did not end in time
    int exitCode = -1;
    QString output;        // standard output and standard error together
    bool running = false;  // startWatched: still running after the wait, left to run on
};

// How long an opener (mail client, browser) is waited for: one that cannot open what it
// was given says so at once; a window is not held up for longer than this.
inline constexpr int kOpenerWaitMs = 3000;

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Full path of a program found on the search path, or empty when there is none.
    virtual QString findProgram(const QString& name) const = 0;
    // Starts the program and returns at once; false when it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    // The same with `workingFolder` as the program's current folder; the caller's own
    // current folder is the same afterwards.
    virtual bool startDetachedIn(const QString& program, const QStringList& arguments, const QString& workingFolder) {
        const QString own = QDir::currentPath();
        if (!QDir::setCurrent(workingFolder)) return false;
        const bool started = startDetached(program, arguments);
        QDir::setCurrent(own);
        return started;
    }
    // Runs the program to its end, at most `timeoutMs` milliseconds.
    virtual ProgramRun run(const QString& program, const QStringList& arguments, int timeoutMs) = 0;
    // Starts the program and waits at most `waitMs` for its result: one that ends in time
    // gives its exit code and output; one still running then is left to run on (running,
    // started). A launcher that cannot watch counts a start as running.
    virtual ProgramRun startWatched(const QString& program, const QStringList& arguments, int waitMs) {
        (void)waitMs;
        ProgramRun run;
        run.started = run.running = startDetached(program, arguments);
        return run;
    }
    // Whether a watched program did what it was started for: still running, or ended with
    // exit code 0.
    static bool succeeded(const ProgramRun& run) { return run.started && (run.running || run.exitCode == 0); }
};

}  // namespace orlex::host
