// The file operations of a backup, behind a seam so that tests can make one fail.
#pragma once

#include <QString>

namespace orlex::shell {

class BackupFiles {
public:
    virtual ~BackupFiles() = default;
    virtual bool exists(const QString& path) const = 0;
    virtual bool makePath(const QString& folder) = 0;
    // Copies one file, replacing `to`.
    virtual bool copyFile(const QString& from, const QString& to) = 0;
    virtual bool removeFolder(const QString& folder) = 0;  // with everything in it
    virtual bool rename(const QString& from, const QString& to) = 0;
    // Names of the plain files directly in a folder; false when it cannot be read.
    virtual bool listFiles(const QString& folder, QStringList* names) const = 0;
};

// The real file system.
class DiskBackupFiles final : public BackupFiles {
public:
    bool exists(const QString& path) const override;
    bool makePath(const QString& folder) override;
    bool copyFile(const QString& from, const QString& to) override;
    bool removeFolder(const QString& folder) override;
    bool rename(const QString& from, const QString& to) override;
    bool listFiles(const QString& folder, QStringList* names) const override;
};

}  // namespace orlex::shell
