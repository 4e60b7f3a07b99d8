// The backup run: checks, consent, the copy into a staging folder and the swap.
#include "shell/RotatingBackup.h"

#include <QDir>
#include <QStorageInfo>

namespace orlex::shell {
namespace {

const char* const kCopiedFolders[] = {"rpt", "data", "prg"};

QString joined(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

}  // namespace

QString RotatingBackup::backupFolderSetting() const {
    // A value such as "bk\main\" comes back as "bk/main": blanks go first, then one trailing
    // separator, then every backslash turns into a slash. An empty setting stays empty, which the
    // callers test for.
    QString folder = state_._xbkdir.trimmed();
    if (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString RotatingBackup::volume() const {
    const QString disk = state_._xbkdisk.trimmed();
    // With no disk set, the root of the volume that holds the working folder is used.
    if (disk.isEmpty()) return QStorageInfo(state_.workdir).rootPath();
    return QString(disk).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString RotatingBackup::productId() const {
    const auto stored = state_.otherVariables.constFind(QStringLiteral("_xproductid"));
    // A stored id made only of blanks counts as absent, so the folder name can't become empty.
    if (stored != state_.otherVariables.constEnd() && !stored->asText().trimmed().isEmpty()) {
        return stored->asText().trimmed();
    }
    return QStringLiteral("ORLEX");
}

QString RotatingBackup::baseFolder() const {
    const QString folder = backupFolderSetting();
    // With volume "/mnt/b", setting "bk\main" and no stored id this gives "/mnt/b/bk/main/ORLEX";
    // without the setting, "/mnt/b/ORLEX".
    return QDir::cleanPath(folder.isEmpty() ? joined(volume(), productId())
                                            : joined(joined(volume(), folder), productId()));
}

QString RotatingBackup::weekdayFolder() const {
    // Qt counts Monday as 1, so a Thursday run gives "4", and the next Thursday's run replaces
    // that same folder.
    const QString weekday = QString::number(clock_.now().date().dayOfWeek());
    // With no backup folder set, the weekday folders lie at the root of the volume.
    return QDir::cleanPath(backupFolderSetting().isEmpty() ? joined(volume(), weekday)
                                                           : joined(baseFolder(), weekday));
}

QString RotatingBackup::progressText(int step, bool english) {
    QString text = english ? QStringLiteral("CData compilation>") : QStringLiteral("C資料整理中>");
    // Steps before `step` are followed by ">>", the rest by "--": step 3 gives
    // "1>>2>>3--4--5--6--7--OK", and 8 turns all seven into ">>".
    for (int i = 1; i <= 7; ++i) text += QString::number(i) + (i < step ? QStringLiteral(">>") : QStringLiteral("--"));
    return text + QStringLiteral("OK");
}

// Needs the three subfolders of `staging` to exist already, which run() sees to. The first listing
// or copy that fails ends it with false, and run() then discards whatever had been copied.
bool RotatingBackup::copyInto(const QString& staging) {
    const bool english = state_.englishTexts();
    // Steps 1 to 4 empty the target; a fresh staging folder is empty already.
    for (int step = 1; step <= 4; ++step) messages_.msgbox(progressText(step, english));
    // The three folders take steps 5, 6 and 7. A fourth entry in kCopiedFolders would show 8, the
    // finished text, before its own copy.
    int step = 5;
    for (const char* name : kCopiedFolders) {
        messages_.msgbox(progressText(step++, english));
        const QString source = state_.workPath(QString::fromLatin1(name));
        const QString target = joined(staging, QString::fromLatin1(name));
        QStringList files;
        if (!files_.listFiles(source, &files)) return false;
        for (const QString& file : files) {
            if (!files_.copyFile(joined(source, file), joined(target, file))) return false;
        }
    }
    messages_.msgbox(progressText(8, english));
    const QString settings = state_.workPath(QStringLiteral("sysinit.ovl"));
    // A missing settings file is no failure; one that exists but can't be copied is.
    if (files_.exists(settings) && !files_.copyFile(settings, joined(staging, QStringLiteral("sysinit.ovl")))) {
        return false;
    }
    return true;
}

RotatingBackup::Result RotatingBackup::run(bool bracketed) {
    const bool english = state_.englishTexts();
    messages_.msgbox(english ? QStringLiteral("CPlease wait while the backup execution......")
                             : QStringLiteral("C備份執行中請稍候......"));
    // The tidied folder setting is written back to the shared state and stays there even when the
    // run is refused below.
    state_._xbkdir = backupFolderSetting();
    // Tested before the databases are closed, so a missing volume is refused with them still open.
    if (!files_.exists(volume())) {
        messages_.msgbox(english ? QStringLiteral("S Setting the backup disk does not exist, check the settings")
                                 : QStringLiteral("S 設定備份磁碟不存在,請檢查設定"));
        return Result::Refused;
    }
    // Calling an empty std::function throws, hence the test.
    if (closeDatabases_) closeDatabases_();

    const QString base = baseFolder();
    const QString shownBase = bracketed ? QStringLiteral("[") + base + QStringLiteral("]") : base;
    const QString cannotMake = english
        ? QStringLiteral("WBackup directory can not generate,please check authority or disk space is sufficient")
        : QStringLiteral("W備份目錄無法產生,請確認權限或磁碟空間是否足夠");
    // Consent is asked only when the base folder is missing, so later runs go straight to the
    // copy.
    if (!files_.exists(base)) {
        const QString ask = english ? QStringLiteral("YBackup directory not exist, generate backup directory")
                                    : QStringLiteral("Y備份目錄不存,產生備份目錄");
        if (messages_.msgbox(ask + shownBase) != core::Messages::kYes) return Result::Refused;
        bool made = files_.makePath(base);
        // `made` in the condition stops the loop at the first folder that can't be created.
        for (int day = 1; made && day <= 7; ++day) made = files_.makePath(joined(base, QString::number(day)));
        if (!made) {
            messages_.msgbox(cannotMake);
            return Result::Refused;
        }
    }

    const QString weekday = weekdayFolder();
    const QString staging = weekday + QStringLiteral(".new");
    const QString previous = weekday + QStringLiteral(".old");
    // A staging folder left by an earlier run is removed first, or its files would mix with the
    // new copy. The weekday folder is created even if it stays empty, because the swap below
    // renames it.
    bool made = files_.removeFolder(staging) && files_.makePath(weekday);
    // The && keeps an earlier failure and skips the remaining folders.
    for (const char* name : kCopiedFolders) made = made && files_.makePath(joined(staging, QString::fromLatin1(name)));
    if (!made) {
        files_.removeFolder(staging);
        messages_.msgbox(cannotMake);
        return Result::Refused;
    }

    bool copied = copyInto(staging);
    if (copied) {
        // The swap: the old copy steps aside, the new one takes its name, the old goes.
        copied = files_.removeFolder(previous) && files_.rename(weekday, previous);
        if (copied && !files_.rename(staging, weekday)) {
            // The new copy could not take the name, so the earlier one gets it back and the run
            // ends as CopyFailed.
            files_.rename(previous, weekday);
            copied = false;
        }
        // The result is ignored: the new copy is already in place, and a ".old" folder that stays
        // is removed by the next run for that weekday.
        if (copied) files_.removeFolder(previous);
    }
    // Reached by a failed copy and a failed swap alike; both drop the staging folder.
    if (!copied) {
        files_.removeFolder(staging);
        messages_.msgbox(QStringLiteral("S ") + shownBase +
                         (english ? QStringLiteral("Data temporary file not exist, make sure that other people have "
                                                   "to exit the system or check the directory")
                                  : QStringLiteral("資料被暫用或是檔案不存在，請確定其他人都退出系統或檢查目錄")));
        return Result::CopyFailed;
    }
    messages_.msgbox(english ? QStringLiteral("SBackup is complete,please leave the system,re-enter!")
                             : QStringLiteral("S備份完成,請離開系統,重新進入!"));
    return Result::Completed;
}

}  // namespace orlex::shell
