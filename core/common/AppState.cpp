// Paths of the working folder.
#include "core/common/AppState.h"

#include <QDir>

namespace orlex::core {

QString AppState::workPath(const QString& relative) const {
    return QDir(workdir).filePath(relative);
}

QString AppState::resolvedTempPath() const {
    QString path = QString(_xtemppath).replace(QLatin1Char('\\'), QLatin1Char('/')).trimmed();
    if (path.isEmpty()) path = QStringLiteral("temp/");
    if (QDir::isRelativePath(path)) path = workPath(path);
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

}  // namespace orlex::core
