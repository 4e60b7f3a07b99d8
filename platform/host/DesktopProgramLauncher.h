// The launcher of a real workstation, over QProcess.
#pragma once

#include "platform/host/ProgramLauncher.h"

namespace orlex::host {

// Starts programs through QProcess in three ways: detached with no output returned, waited for and
// killed at the timeout, or watched for a while and then left running with its output drained.
class DesktopProgramLauncher final : public ProgramLauncher {
public:
    QString findProgram(const QString& name) const override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool startDetachedIn(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
    ProgramRun run(const QString& program, const QStringList& arguments, int timeoutMs) override;
    ProgramRun startWatched(const QString& program, const QStringList& arguments, int waitMs) override;
};

}  // namespace orlex::host
