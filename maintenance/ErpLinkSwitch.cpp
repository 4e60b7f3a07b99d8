/*
 * Turns the link settings into a list of containers to give up, then walks it through checks, a
 * lock, dated copies and deletion. Each stage finishes for all containers before the next begins,
 * so a refusal or failure before the deletion loop has removed no container file. Once releaseData
 * has run, every return passes through finish, so takeUpData is called whatever the outcome.
 */
#include "maintenance/ErpLinkSwitch.h"

#include <system_error>
#include <vector>

#include "data/reindex/PresenceHold.h"
#include "platform/db/ContainerFile.h"

namespace orlex::maintenance {

namespace {

namespace fs = std::filesystem;

struct Link {
    std::string container;
    fs::path linked;
    QString shownPath;
};

// Compares by identity on disk, not by spelling, so a relative path or a symbolic link that leads
// to data/ is still recognised. A missing folder or a file system error counts as not the same.
bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// With workdir /orlex, a stored "..\x\data  " becomes /orlex/../x/data and then /x/data. The ".."
// is resolved on the text alone, so the folder need not exist.
fs::path ErpLinkSwitch::linkedFolder(const fs::path& workdir, const QString& stored) {
    QString path = stored.trimmed();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const fs::path folder(path.toStdString());
    return folder.is_absolute() ? folder.lexically_normal() : (workdir / folder).lexically_normal();
}

ErpLinkResult ErpLinkSwitch::run(const core::SettingsMarks& marks, const QDateTime& now) const {
    const fs::path data = workdir / "data";
    std::vector<Link> links;
    if (marks.get2mark(1, 1) == QStringLiteral("1"))
        links.push_back({"ga", linkedFolder(workdir, marks.get2mark(2, 25)), marks.get2mark(2, 25).trimmed()});
    if (marks.get2mark(27, 1) == QStringLiteral("1"))
        links.push_back({"st", linkedFolder(workdir, marks.get2mark(28, 25)), marks.get2mark(28, 25).trimmed()});
    ErpLinkResult result;

    // The linked installation must hold the database, and must not be our own folder.
    for (const Link& link : links) {
        const db::ContainerVerification linked = db::verifyContainerFile(link.linked / (link.container + ".db"));
        // The name recorded in the container must match as well, so another container renamed to
        // this file name is refused. If the link led back to data/, the deletion below would
        // remove the very container the link relies on.
        if (!linked.ok() || linked.container != link.container || sameFolder(link.linked, data)) {
            result.message = QStringLiteral("W連結路徑(%1)內無%2資料庫,未刪除任何檔案").arg(link.shownPath, fromStd(link.container));
            return result;
        }
    }
    std::vector<std::string> local;
    std::error_code ec;
    // A container already gone is left out, so a repeated run ends as done without a lock or a
    // backup folder.
    for (const Link& link : links)
        if (fs::exists(data / (link.container + ".db"), ec)) local.push_back(link.container);
    if (local.empty()) {
        result.done = true;
        return result;
    }

    if (releaseData) releaseData();
    const auto finish = [this](ErpLinkResult r) {
        if (takeUpData) takeUpData();
        return r;
    };
    data::PresenceHold hold;
    std::string blocking, error;
    switch (hold.acquire(data, local, &blocking, &error)) {
    case data::PresenceHold::Outcome::Held: break;
    case data::PresenceHold::Outcome::InUse:
        result.message = QStringLiteral("W資料庫:") + fromStd(blocking).toUpper() + QStringLiteral("使用中,請離線後,確認無使用者正在使用");
        return finish(result);
    case data::PresenceHold::Outcome::Error:
        result.message = QStringLiteral("W資料庫:") + fromStd(blocking).toUpper() + QStringLiteral("無法鎖定:") + fromStd(error);
        return finish(result);
    }

    // Every copy made and checked before anything is removed.
    const std::string stamp = now.toString(QStringLiteral("yyyyMMdd_HHmmss")).toStdString();
    fs::path dated = workdir / "bak" / stamp;
    // A second run within the same second gets "_2", then "_3". The folder is thus new to this
    // run, which is what lets the failure path below remove it whole.
    for (int n = 2; fs::exists(dated, ec); ++n) dated = workdir / "bak" / (stamp + "_" + std::to_string(n));
    fs::create_directories(dated, ec);
    if (ec) {
        result.message = QStringLiteral("W備份目錄無法建立:") + fromStd(dated.string()) + QStringLiteral(" ") + fromStd(ec.message());
        return finish(result);
    }
    for (const std::string& name : local) {
        const fs::path copy = dated / (name + ".db");
        const db::DbResult copied = db::backupContainerFile(data / (name + ".db"), copy);
        const db::ContainerVerification check = copied ? db::verifyContainerFile(copy) : db::ContainerVerification{};
        if (!copied || !check.ok() || check.container != name) {
            const std::string why = !copied ? copied.message : check.result.message;
            result.message = QStringLiteral("W資料庫 %1 備份失敗,未刪除任何檔案:%2").arg(fromStd(name), fromStd(why));
            fs::remove_all(dated, ec);
            return finish(result);
        }
    }
    for (const std::string& name : local) {
        // The side files go too: a journal left behind could be taken for that of a container
        // later placed under the same name.
        for (const char* suffix : {".db", ".db-wal", ".db-shm", ".db-journal"}) {
            const fs::path file = data / (name + suffix);
            if (!fs::exists(file, ec)) continue;
            if (!fs::remove(file, ec) || ec) {
                result.message = QStringLiteral("W資料庫檔案無法刪除:%1 %2").arg(fromStd(file.string()), fromStd(ec.message()));
                return finish(result);
            }
        }
    }
    // Released before finish calls takeUpData, so the program's own sessions do not meet this hold
    // when they return to data/.
    hold.release();
    result.done = true;
    result.backupFolder = dated;
    return finish(result);
}

}  // namespace orlex::maintenance
