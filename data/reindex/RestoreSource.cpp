// Dated folder names sort as their dates; the newest is checked first and the search
// stops at the first sound one, so a long history of backups costs one check.
#include "data/reindex/RestoreSource.h"

#include "data/reindex/FolderName.h"
#include "data/reindex/SavedDatabaseCheck.h"

#include "platform/db/Container.h"

#include <QRegularExpression>

#include <algorithm>
#include <system_error>
#include <vector>

namespace orlex::data {

std::filesystem::path RestoreSource::newestSound(const std::filesystem::path& workdir) {
    static const QRegularExpression dated(QStringLiteral("^\\d{8}_\\d{6}(_\\d+)?$"));
    const std::filesystem::path bak = FolderName::resolve(workdir, QStringLiteral("bak"));
    std::vector<std::filesystem::path> folders;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(bak, ec))
        if (entry.is_directory(ec) && !entry.is_symlink(ec) &&
            dated.match(QString::fromStdString(entry.path().filename().string())).hasMatch())
            folders.push_back(entry.path());
    // "_<n>" folders of one second come after the first; a longer name of the same stamp is newer.
    std::sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) {
        const std::string x = a.filename().string(), y = b.filename().string();
        return x.size() != y.size() && x.compare(0, 15, y, 0, 15) == 0 ? x.size() > y.size() : x > y;
    });
    for (const std::filesystem::path& folder : folders)
        if (std::filesystem::is_regular_file(db::containerPath(folder, "as"), ec) && SavedDatabaseCheck::folderFault(folder).empty())
            return folder;
    return {};
}

QString RestoreSource::boxText(const std::filesystem::path& backup) {
    return QStringLiteral("..\\") + QString::fromStdString(backup.parent_path().filename().string()) + QLatin1Char('\\') +
           QString::fromStdString(backup.filename().string()) + QLatin1Char('\\');
}

}  // namespace orlex::data
