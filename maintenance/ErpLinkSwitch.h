// The link switch: removes from data/ the local container of each database whose link to
// a ledger or inventory installation is on. Each linked folder must hold a sound container
// of that name first; the data folder is held exclusively, each local container is copied
// into a dated folder under bak/ and the copy checked, and only then removed.
#pragma once

#include <QDateTime>
#include <QString>
#include <filesystem>
#include <functional>

#include "core/common/SettingsMarks.h"

namespace orlex::maintenance {

struct ErpLinkResult {
    bool done = false;       // every container to remove is gone (or none was to go)
    QString message;         // the refusal or failure, with its "W" kind, when not done
    std::filesystem::path backupFolder;  // the dated copy, when a container was removed
};

struct ErpLinkSwitch {
    std::filesystem::path workdir;  // holds data/ and bak/
    // Called around the removal: the program's own sessions let go of data/ and take it
    // up again afterwards. Either may be empty.
    std::function<void()> releaseData;
    std::function<void()> takeUpData;

    ErpLinkResult run(const core::SettingsMarks& marks, const QDateTime& now) const;

    // The linked data path as a folder: trimmed, "\" read as "/", relative to `workdir`.
    static std::filesystem::path linkedFolder(const std::filesystem::path& workdir, const QString& stored);
};

}  // namespace orlex::maintenance
