// Case-insensitive resolution, one path part at a time.
#include "data/reindex/FolderName.h"

#include <QStringList>

#include <system_error>

namespace orlex::data {

// Walks the stored text part by part from the root or `base`, taking an exact name first and
// otherwise the first directory entry equal but for case.
std::filesystem::path FolderName::resolve(const std::filesystem::path& base, const QString& stored) {
    QString normal = stored.trimmed();
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool absolute = normal.startsWith(QLatin1Char('/'));
    std::filesystem::path path = absolute ? std::filesystem::path("/") : base;
    for (const QString& part : normal.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QStringLiteral(".")) continue;
        if (part == QStringLiteral("..")) {
            // Purely textual: from /w/data, "..\BAK\" steps to /w and then, if only "bak" exists
            // there, to /w/bak.
            path = path.parent_path();
            continue;
        }
        std::filesystem::path next = path / part.toStdString();
        std::error_code ec;
        if (!std::filesystem::exists(next, ec)) {
            // With `ec`, a folder that cannot be opened yields no entries, so `next` stays as
            // written.
            for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
                if (QString::fromStdString(entry.path().filename().string()).compare(part, Qt::CaseInsensitive) == 0) {
                    next = entry.path();
                    break;
                }
            }
        }
        path = next;
    }
    return path;
}

}  // namespace orlex::data
