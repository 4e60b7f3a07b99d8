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

ProgramRun DesktopProgramLauncher::startWatched(const QString& program, const QStringList& arguments, int waitMs) {
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(program, arguments);
    ProgramRun result;
    if (!process->waitForStarted(waitMs)) {
        delete process;
        return result;
    }
    result.started = true;
    if (process->waitForFinished(waitMs)) {
        result.started = process->exitStatus() == QProcess::NormalExit;
        result.exitCode = process->exitCode();
        result.output = QString::fromLocal8Bit(process->readAll());
        delete process;
        return result;
    }
    // Still running (a mail client that keeps the foreground): it goes on, its output is
    // drained so that it never blocks on a full pipe, and the process object goes with it.
    result.running = true;
    QObject::connect(process, &QProcess::readyRead, process, [process] { process->readAll(); });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return result;
}

}  // namespace orlex::host
