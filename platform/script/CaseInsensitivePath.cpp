// Part-by-part case-insensitive resolution of stored file names.
#include "platform/script/CaseInsensitivePath.h"

#include <QDir>
#include <QFileInfo>

namespace orlex::script {

// Walks a stored path one part at a time from a starting folder, replacing each part with the
// spelling found on disk. Separators are unified first, so the split sees one kind. A part that
// matches nothing ends the walk with an empty result.
QString CaseInsensitivePath::normalise(const QString& stored) {
    QString path = stored;
    // Backslashes go first, so the loop below also collapses pairs written with them. It repeats
    // because one pass turns four slashes only into two.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.contains(QStringLiteral("//"))) path.replace(QStringLiteral("//"), QStringLiteral("/"));
    return path;
}

QString CaseInsensitivePath::resolve(const QString& base, const QString& relative) {
    const QString name = normalise(relative);
    if (name.isEmpty()) return {};
    QString current = QDir::isAbsolutePath(name) ? QStringLiteral("/") : QDir(base).absolutePath();
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QStringLiteral(".")) continue;
        if (part == QStringLiteral("..")) {
            // Steps up from what is resolved so far, so in "a/../b" the part "a" must still exist.
            current = QFileInfo(current).absolutePath();
            continue;
        }
        const QDir dir(current);
        const QString exact = dir.filePath(part);
        // An exact hit wins over a sibling that differs only in case, and saves listing the
        // folder.
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        QString match;
        const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries)
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        if (match.isEmpty()) return {};
        current = dir.filePath(match);
    }
    return QDir::cleanPath(current);
}

}  // namespace orlex::script
