// Temporary names over the platform's unique-name function.
#include "core/common/TempFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/db/locks/LockManager.h"
#include "platform/text/TempNameGenerator.h"

namespace orlex::core {

TempFiles::TempFiles(AppState& state, NameSource names)
    : state_(state), names_(std::move(names)) {
    // Calling an empty std::function throws, so a missing source is replaced by the generator
    // shared by the process.
    if (!names_) names_ = [] { return QString::fromStdString(text::TempNameGenerator::process().next()); };
}

// Each call overwrites _xalias, so a caller needing an earlier name has to keep it. For "F" folder
// and name are joined directly, so the folder text has to end with its separator.
QString TempFiles::tempfile(const QString& kind) {
    state_._xalias = names_();
    if (kind == QStringLiteral("F")) return state_.resolvedTempPath() + state_._xalias;
    return state_._xalias;
}

void TempFiles::eraseWorkFiles(const QString& pathWithoutExtension) {
    const QFileInfo info(pathWithoutExtension);
    const QString base = info.fileName();
    // With an empty base the prefix below would be just ".", and every file whose name starts with
    // a dot would be removed.
    if (base.isEmpty()) return;
    QDir folder = info.dir();
    // The dot in the prefix keeps longer names apart: "_ab1" takes "_ab1.db" and "_AB1.lck" but
    // not "_ab12.db".
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(base, Qt::CaseInsensitive) == 0 || entry.startsWith(base + u'.', Qt::CaseInsensitive))
            folder.remove(entry);
}

QStringList TempFiles::removeDeadWorkFiles(const QString& folder) {
    QDir dir(folder);
    QStringList removed;
    const QStringList locks = dir.entryList({QStringLiteral("*.lck")}, QDir::Files);
    // Only names tempfile() makes: the folder may be set to one that holds other tables.
    static const QRegularExpression workName(QStringLiteral("^_[a-z0-9]+$"));
    for (const QString& lock : locks) {
        if (!workName.match(lock.section(u'.', 0, 0)).hasMatch()) continue;
        const std::string lockPath = dir.filePath(lock).toStdString();
        {
            // A live session keeps its work table open, so the exclusive open is refused.
            db::LockManager probe;
            // Any result but Acquired leaves the whole group of files alone.
            if (probe.openExclusive(lockPath) != db::LockResult::Acquired) continue;
            const QString stem = lock.section(u'.', 0, 0);
            // The lock file is left out here because the probe still holds it. It goes last, once
            // the probe's scope has ended.
            for (const QString& file : dir.entryList({stem + QStringLiteral(".*")}, QDir::Files))
                if (file != lock && dir.remove(file)) removed << file;
            probe.closeExclusive(lockPath);
        }
        if (dir.remove(lock)) removed << lock;
    }
    return removed;
}

}  // namespace orlex::core
