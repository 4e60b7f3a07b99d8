// The desktop opener is xdg-open.
#include "core/output/DesktopOpener.h"

#include <QFileInfo>

namespace orlex::core {

Outcome DesktopOpener::open(const QString& file) {
    const QFileInfo info(QString(file).replace(QLatin1Char('\\'), QLatin1Char('/')).trimmed());
    if (!info.isFile())
        return Outcome::failure(Outcome::Code::NotFound, QStringLiteral("找不到檔案(%1)").arg(file.trimmed()));
    const QString opener = launcher_.findProgram(QStringLiteral("xdg-open"));
    if (opener.isEmpty() || !launcher_.startDetached(opener, {info.absoluteFilePath()}))
        return Outcome::failure(Outcome::Code::Failed,
                                QStringLiteral("無法開啟檔案(%1)").arg(info.absoluteFilePath()));
    return Outcome::success();
}

Outcome DesktopOpener::openAddress(const QString& address) {
    const QString url = address.trimmed();
    if (url.isEmpty() || url.startsWith(QLatin1Char('-')))
        return Outcome::failure(Outcome::Code::Failed, QStringLiteral("網址未設定"));
    const QString opener = launcher_.findProgram(QStringLiteral("xdg-open"));
    // Without a browser the opener ends at once with an error: its result is waited for.
    if (opener.isEmpty() ||
        !host::ProgramLauncher::succeeded(launcher_.startWatched(opener, {url}, host::kOpenerWaitMs)))
        return Outcome::failure(Outcome::Code::Failed, QStringLiteral("無法開啟網址(%1)").arg(url));
    return Outcome::success();
}

}  // namespace orlex::core
