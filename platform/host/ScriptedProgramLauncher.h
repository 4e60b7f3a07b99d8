// A launcher for tests: knows the programs it is told about, records every call and
// answers runs from a script.
#pragma once

#include <QMap>
#include <QStringList>
#include <deque>
#include <vector>

#include "platform/host/ProgramLauncher.h"

namespace orlex::host {

class ScriptedProgramLauncher final : public ProgramLauncher {
public:
    struct Call {
        QString program;
        QStringList arguments;
        bool detached = false;
        QString folder;  // the working folder a start was given; empty otherwise
    };

    // Makes `name` findable as `path`.
    void addProgram(const QString& name, const QString& path) { programs_.insert(name, path); }
    // The next run answers this; without a scripted answer a run does not start.
    void queueRun(ProgramRun answer) { runs_.push_back(std::move(answer)); }
    // Whether startDetached succeeds (default true).
    void setStartSucceeds(bool succeeds) { startSucceeds_ = succeeds; }
    // The next watched start answers this; without one it is still running when it
    // started (as startDetached says).
    void queueWatched(ProgramRun answer) { watched_.push_back(std::move(answer)); }

    const std::vector<Call>& calls() const { return calls_; }

    QString findProgram(const QString& name) const override { return programs_.value(name); }
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool startDetachedIn(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
    ProgramRun run(const QString& program, const QStringList& arguments, int timeoutMs) override;
    ProgramRun startWatched(const QString& program, const QStringList& arguments, int waitMs) override;

private:
    QMap<QString, QString> programs_;
    std::deque<ProgramRun> runs_;
    std::deque<ProgramRun> watched_;
    std::vector<Call> calls_;
    bool startSucceeds_ = true;
};

}  // namespace orlex::host
