// A program that does not end in time is killed, so a caller never waits forever.
#include "platform/host/DesktopProgramLauncher.h"

#include <QProcess>
#include <QStandardPaths>

namespace orlex::host {

QString DesktopProgramLauncher::findProgram(const QString& name) const {
    return QStandardPaths::findExecutable(name);
}

bool DesktopProgramLauncher::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool DesktopProgramLauncher::startDetachedIn(const QString& program, const QStringList& arguments,
                                             const QString& workingFolder) {
    return QProcess::startDetached(program, arguments, workingFolder);
}

ProgramRun DesktopProgramLauncher::run(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ProgramRun result;
    if (!process.waitForStarted(timeoutMs)) return result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return result;
    }
    result.started = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

}  // namespace orlex::host
