// Plain file operations of QFile and QDir.
#include "shell/BackupFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orlex::shell {

// Carries out each backup file step directly on the disk through Qt, keeps no state between calls
// and reports the outcome as a plain bool.
bool DiskBackupFiles::exists(const QString& path) const { return QFileInfo::exists(path); }

bool DiskBackupFiles::makePath(const QString& folder) { return QDir().mkpath(folder); }

bool DiskBackupFiles::copyFile(const QString& from, const QString& to) {
    // QFile::copy does not overwrite, so an existing target is deleted first; it is gone even when
    // the copy then fails.
    if (QFileInfo::exists(to) && !QFile::remove(to)) return false;
    return QFile::copy(from, to);
}

bool DiskBackupFiles::removeFolder(const QString& folder) {
    QDir dir(folder);
    // A folder that does not exist counts as removed.
    return !dir.exists() || dir.removeRecursively();
}

bool DiskBackupFiles::rename(const QString& from, const QString& to) { return QDir().rename(from, to); }

bool DiskBackupFiles::listFiles(const QString& folder, QStringList* names) const {
    const QDir dir(folder);
    if (!dir.exists()) return false;
    *names = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    return true;
}

}  // namespace orlex::shell
