// File-level checks only: nothing is opened through the engine here, so a refused start
// changes nothing on disk.
#include "shell/StartupDataCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace orlex::shell {
namespace {

QString containerFile(const QString& folder, const QString& name) { return QDir(folder).filePath(name + QStringLiteral(".db")); }

QString upper(const QString& name) { return name.toUpper(); }

// A folder of the working folder by name, without regard to case.
// A folder of the name that holds a container or a journal: what a rebuild left half done
// (lock files and the sessions' folder alone, left by a run that ended after its swap, hold
// no data and are no reason to stop).
bool hasDataFolder(const QString& workdir, const QString& name) {
    const QDir dir(workdir);
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0) continue;
        const QDir folder(dir.filePath(entry));
        for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden)) {
            const QString lower = file.toLower();
            if (lower.endsWith(QStringLiteral(".db")) || lower.endsWith(QStringLiteral("-journal"))) return true;
        }
    }
    return false;
}

// The re-index form restores from a dated backup without opening the data folder's files.
const QString kRestoreHint = QStringLiteral("請由「系統資料索引管理系統」以 bak\\<日期>_<時間> 目錄中的完好備份回覆後再進入系統");

}  // namespace

QString StartupDataCheck::fileProblem(const QString& file) {
    const QFileInfo info(file);
    if (!info.exists()) return QStringLiteral("檔案不存在");
    if (!info.isFile()) return QStringLiteral("不是檔案");
    if (info.size() == 0) return QStringLiteral("檔案是空的(0 位元組)");
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("檔案無法讀取:") + f.errorString();
    static const QByteArray kMagic("SQLite format 3\0", 16);
    if (f.read(16) != kMagic) return QStringLiteral("不是本系統的資料庫檔案,或檔案已損壞");
    return {};
}

StartupDataCheck::Finding StartupDataCheck::inspect(const QString& workdir, const QString& dataFolder,
                                                    const QList<Place>& places) {
    Finding finding;
    for (const QString& leftover : {QStringLiteral("data.old"), QStringLiteral("data.new")}) {
        if (!hasDataFolder(workdir, leftover)) continue;
        finding.refusal = QStringLiteral("W資料結構更新未完成或正在進行中:工作目錄中留有 ") + leftover +
                          QStringLiteral(" 目錄。\r請確認無工作站正在執行系統資料索引,再檢查 data、data.old、data.new 及 bak 目錄,"
                                         "確認 data 目錄的資料完整後,將 data.old 與 data.new 移出工作目錄,再進入系統");
        return finding;
    }

    QStringList present, missing;
    for (const Place& place : places) {
        if (place.linked) continue;
        (QFileInfo::exists(containerFile(dataFolder, place.name)) ? present : missing) << place.name;
    }
    if (present.isEmpty()) {
        finding.buildLocal = true;
    } else if (!missing.isEmpty()) {
        QStringList files;
        for (const QString& name : missing) files << QStringLiteral("data/") + name + QStringLiteral(".db");
        finding.refusal = QStringLiteral("W資料庫檔案遺失:") + files.join(QStringLiteral("、")) +
                          QStringLiteral("(其他資料庫檔案仍在 data 目錄中),系統不會以空白資料庫取代。\r") + kRestoreHint;
        finding.restorable = true;
        return finding;
    }

    for (const Place& place : places) {
        if (place.linked) {
            if (place.folder.trimmed().isEmpty()) {
                finding.refusal = QStringLiteral("W資料庫:") + upper(place.name) + QStringLiteral("已連結") + place.link +
                                  QStringLiteral("系統,但未設定") + place.link + QStringLiteral("資料路徑,請於系統參數設定中修正");
                return finding;
            }
            const QString file = containerFile(place.folder, place.name);
            if (const QString problem = fileProblem(file); !problem.isEmpty()) {
                finding.refusal = QStringLiteral("W無法開啟連結的") + place.link + QStringLiteral("資料庫 ") + upper(place.name) +
                                  QStringLiteral(":") + QDir::toNativeSeparators(file) + QStringLiteral(" ") + problem +
                                  QStringLiteral("。\r請確認") + place.link + QStringLiteral("資料路徑的設定");
                return finding;
            }
            continue;
        }
        if (finding.buildLocal) continue;
        const QString file = containerFile(dataFolder, place.name);
        if (const QString problem = fileProblem(file); !problem.isEmpty()) {
            finding.refusal = QStringLiteral("W資料庫 ") + upper(place.name) + QStringLiteral(" 無法使用:data/") + place.name +
                              QStringLiteral(".db ") + problem + QStringLiteral("。\r") + kRestoreHint;
            finding.restorable = true;
            return finding;
        }
    }
    return finding;
}

}  // namespace orlex::shell
