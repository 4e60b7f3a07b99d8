// The twin windows that copy the data folder with the settings file to a backup folder
// (pbackup "資料庫備份") and back (preduce "資料庫還原"). Modal; the run has the data folder
// to itself: the program's sessions let go of it and every container is held exclusively
// while the files are replaced, and a copy lands only whole and checked.
#pragma once

#include <QPushButton>
#include <array>
#include <filesystem>

#include "framework/getkey.h"
#include "framework/stdforms.h"
#include "maintenance/backup/FolderTransfer.h"

namespace orlex::maintenance {

class DataFolderWindow : public framework::stdforms {
    Q_OBJECT
public:
    enum class Direction { Backup, Restore };

    DataFolderWindow(const framework::FormEnvironment& environment, Direction direction);

    std::array<framework::getkey*, 2> Getkeys{};   // source, target
    std::array<QPushButton*, 2> Browse{};          // "瀏覽" of each box
    QPushButton* Command1 = nullptr;               // OK
    QPushButton* Command2 = nullptr;               // close

    // The test seam of the file steps.
    FolderTransfer& transfer() { return transfer_; }

    void confirm();
    void browse(int box);

protected:
    void createMembers() override;

private:
    bool backup() const { return direction_ == Direction::Backup; }
    db::DbResult copySettings(const std::filesystem::path& backupFolder) const;
    std::filesystem::path workdir() const;

    Direction direction_;
    FolderTransfer transfer_;
};

class pbackup final : public DataFolderWindow {
    Q_OBJECT
public:
    explicit pbackup(const framework::FormEnvironment& environment) : DataFolderWindow(environment, Direction::Backup) {}
};

class preduce final : public DataFolderWindow {
    Q_OBJECT
public:
    explicit preduce(const framework::FormEnvironment& environment) : DataFolderWindow(environment, Direction::Restore) {}
};

}  // namespace orlex::maintenance
