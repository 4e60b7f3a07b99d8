// Rotating backups: the working folder's "rpt", "data" and "prg" files and "sysinit.ovl"
// copied into one of seven weekday folders (1 Monday ... 7 Sunday) under the backup
// volume, backup folder and product id. The copy is made in a new folder first and
// takes the weekday folder's place only once it is complete, so a failure leaves the
// previous copy of that day as it was.
#pragma once

#include <QString>
#include <functional>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "platform/ui/Clock.h"
#include "shell/BackupFiles.h"

namespace orlex::shell {

class RotatingBackup {
public:
    enum class Result {
        Refused,     // nothing copied: no volume, no consent, folders not made; the run goes on
        Completed,   // the program must end now
        CopyFailed,  // the message was shown and the previous copy kept; the program must end now
    };

    // `closeDatabases` closes every open table and database before the copy.
    RotatingBackup(core::AppState& state, core::Messages& messages, const ui::Clock& clock, BackupFiles& files,
                   std::function<void()> closeDatabases)
        : state_(state), messages_(messages), clock_(clock), files_(files),
          closeDatabases_(std::move(closeDatabases)) {}

    // backup7 names the base folder plainly, backupcld between "[" and "]".
    Result backup7() { return run(false); }
    Result backupcld() { return run(true); }

    // The backup volume: "_xbkdisk" as a folder path (its mount point); the working
    // folder's own volume when it is empty.
    QString volume() const;
    QString baseFolder() const;
    QString weekdayFolder() const;
    // The product id that names this program's folder under the backup folder.
    QString productId() const;
    // The progress text before step `step` (1 to 7), or after the last (8).
    static QString progressText(int step, bool english);

private:
    Result run(bool bracketed);
    bool copyInto(const QString& staging);
    QString backupFolderSetting() const;

    core::AppState& state_;
    core::Messages& messages_;
    const ui::Clock& clock_;
    BackupFiles& files_;
    std::function<void()> closeDatabases_;
};

}  // namespace orlex::shell
