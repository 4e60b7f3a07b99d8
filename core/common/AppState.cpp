// Paths of the working folder.
#include "core/common/AppState.h"

#include <QDir>

namespace orlex::core {

QString AppState::workPath(const QString& relative) const {
    return QDir(workdir).filePath(relative);
}

QString AppState::tempPathInUse() const {
    return _xtemppath.trimmed().isEmpty() ? QStringLiteral("temp\\") : _xtemppath;
}

QString AppState::resolvedTempPath() const {
    // The trim comes before the relative test and the slash check, so padding cannot hide a
    // trailing separator. With workdir "C:/app" and no stored folder, "temp\" ends up as
    // "C:/app/temp/".
    QString path = tempPathInUse().replace(QLatin1Char('\\'), QLatin1Char('/')).trimmed();
    if (QDir::isRelativePath(path)) path = workPath(path);
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

}  // namespace orlex::core
