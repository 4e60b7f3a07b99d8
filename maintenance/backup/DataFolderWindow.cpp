/*
 * Lets the user pick a source and a target folder, replaces the target's files with the source's,
 * and carries the settings file along in either direction. The direction, fixed at construction,
 * decides captions, default folders, what the source must contain and how the settings file
 * travels. confirm() drives a run: it asks, resolves the two boxes to folders, has the
 * FolderTransfer check them, releases the program's data, takes a hold on the containers, replaces
 * the files, then undoes hold and release in reverse order. Results are shown only after that, so
 * no message box waits while the containers are held.
 */
#include "maintenance/backup/DataFolderWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/reindex/ContainerPlan.h"
#include "data/reindex/FolderName.h"
#include "data/reindex/PresenceHold.h"
#include "framework/PictureButton.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/DialogServices.h"
#include "platform/ui/forms/FileDialogService.h"

namespace orlex::maintenance {

namespace fs = std::filesystem;

namespace {

// Kept in lower case because the transfer compares its skip list with lower-cased file names.
const char* const kSettingsFile = "sysinit.ovl";
// The containers a restore may demand from the backup, without their extension: "as" is looked for
// as "as.db".
const char* const kContainers[] = {"as", "st", "ga", "sg"};

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The base is built before direction_ is set, so the form name is chosen from the parameter and
// not through backup().
DataFolderWindow::DataFolderWindow(const framework::FormEnvironment& environment, Direction direction)
    : stdforms(environment, direction == Direction::Backup ? QStringLiteral("pbackup") : QStringLiteral("preduce"),
               SessionKind::Shared, int(framework::EditState::Edit)),
      direction_(direction) {
    pxytype = 5;  // centred
}

fs::path DataFolderWindow::workdir() const { return fs::path(state().workdir.toStdString()); }

// Fills Getkeys, Browse and the two command buttons, which are null until this has run; browse()
// and confirm() use the boxes without testing them.
void DataFolderWindow::createMembers() {
    form1()->setWindowTitle(backup() ? QStringLiteral("資料庫備份") : QStringLiteral("資料庫還原"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* layout = new QVBoxLayout(form1());
    auto* heading = new QLabel(QStringLiteral("注意"), form1());
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(QStringLiteral("1.執行本功能,系統必需於專用狀況下"), form1()));
    layout->addWidget(new QLabel(QStringLiteral("2.請確認無其他使用者，以免造成資料的流失"), form1()));

    // The boxes show the platform's separator; FolderName reads "\" and "/" alike.
    const QString base = state().workdir + QLatin1Char('/');
    // A backup runs from DATA to BAK and a restore from BAK to DATA. In both cases index 0 is the
    // source and index 1 the target, and confirm() relies on that order.
    const QString dataFolder = base + QStringLiteral("DATA/"), bakFolder = base + QStringLiteral("BAK/");
    const QString captions[2] = {backup() ? QStringLiteral("資料庫來源") : QStringLiteral("資料存放目錄"),
                                 backup() ? QStringLiteral("資料存放目錄") : QStringLiteral("資料還原目錄")};
    const QString values[2] = {backup() ? dataFolder : bakFolder, backup() ? bakFolder : dataFolder};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        auto* box = new framework::getkey(*this, form1(), QStringLiteral("Getkey%1").arg(i + 1));
        box->Label1->setText(captions[i]);
        // Fifty characters shown; a longer working folder is kept whole, never cut.
        box->Text1->setMinimumWidth(box->Text1->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 50);
        box->Text1->setText(values[i]);
        Getkeys[i] = box;
        grid->addWidget(box, i, 0);
        Browse[i] = new QPushButton(QStringLiteral("瀏覽"), form1());
        Browse[i]->setObjectName(QStringLiteral("Browse%1").arg(i + 1));
        grid->addWidget(Browse[i], i, 1);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(Browse[i], &QPushButton::clicked, this, [this, i] { browse(i); });
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    Command1 = framework::pictureButton(state(), form1(), QStringLiteral("Command1"), QStringLiteral("kvsure.bmp"),
                                        QStyle::SP_DialogOkButton, QStringLiteral("確定"));
    Command2 = framework::pictureButton(state(), form1(), QStringLiteral("Command2"), QStringLiteral("kvexit.bmp"),
                                        QStyle::SP_DialogCloseButton, QStringLiteral("關閉"));
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, [this] { confirm(); });
    connect(Command2, &QPushButton::clicked, this, [this] { release(); });
}

// Takes 0 for the source box or 1 for the target box. Without a dialog service the click does
// nothing and the box keeps its text.
void DataFolderWindow::browse(int box) {
    ui::DialogServices* dialogs = environment().ui.dialogs;
    if (!dialogs || !dialogs->files) return;
    // A cancelled dialog leaves the box empty.
    const QString chosen = dialogs->files->chooseFolder(state().workdir, QStringLiteral("請選擇一磁碟目錄"));
    // An empty text is acceptable here because confirm() refuses a blank box.
    Getkeys[std::size_t(box)]->Text1->setText(chosen);
}

// Replaces the working settings file by the one in the backup folder. The caller runs it after the
// data has been restored and while the containers are still held.
db::DbResult DataFolderWindow::copySettings(const fs::path& backupFolder) const {
    std::error_code ec;
    const fs::path from = backupFolder / kSettingsFile;
    // A backup without a settings file is no error, and the working one stays. The status is read
    // without following links, so a dangling link counts as present and is refused below instead
    // of being passed over.
    if (!fs::exists(fs::symlink_status(from, ec))) return db::DbResult::success();
    // Written beside the working file and renamed over it: the settings file is never half
    // written, and never through a link (the check refused links; this holds if one came since).
    const fs::path to = workdir() / kSettingsFile;
    const fs::path fresh = to.string() + ".new";
    // Clears a leftover of an earlier run. Should that fail, the copy below fails too, because it
    // does not overwrite an existing name.
    fs::remove(fresh, ec);
    ec.clear();
    if (!fs::is_regular_file(fs::symlink_status(from, ec)) || !liesIn(fresh, workdir()))
        return db::DbResult::failure(db::DbCode::Error, "links are not copied: " + from.string());
    fs::copy_file(from, fresh, fs::copy_options::none, ec);
    // The rename takes the place of the old file in one step, so up to this line the working
    // settings are untouched.
    if (!ec) fs::rename(fresh, to, ec);
    if (ec) {
        // A second error code keeps the cause in ec for the message while the partial copy is
        // removed.
        std::error_code ignored;
        fs::remove(fresh, ignored);
        return db::DbResult::failure(db::DbCode::Error, "cannot replace " + to.string() + ": " + ec.message());
    }
    return db::DbResult::success();
}

// Every test that can refuse the run comes before the data is released, so those early returns
// have nothing to restore. From the release onwards the code must reach hold.release() and
// takeUpData() whatever the outcome.
void DataFolderWindow::confirm() {
    if (messages().msgbox(QStringLiteral("Y請確定其他人員已離開系統，以免造成資料的流失")) != core::Messages::kYes) return;
    const QString typed[2] = {Getkeys[0]->Text1->text().trimmed(), Getkeys[1]->Text1->text().trimmed()};
    if (typed[0].isEmpty() || typed[1].isEmpty()) {
        messages().msgbox(QStringLiteral("W 目錄不可為空白，請輸入"));
        return;
    }
    const QString missing[2] = {backup() ? QStringLiteral("W 資料庫來源目錄不存在，請先建立") : QStringLiteral("W 資料庫存放目錄不存在，請先建立"),
                                backup() ? QStringLiteral("W 資料庫存放目錄不存在，請先建立") : QStringLiteral("W 資料庫還原目錄不存在，請先建立")};
    fs::path folders[2];
    for (int i = 0; i < 2; ++i) {
        QString text = typed[i];
        // The resolver is given a text that ends in a separator, and the separator is taken off
        // again afterwards: "BAK" goes in as "BAK/" and the resulting folder carries no final
        // separator.
        if (!text.endsWith(QLatin1Char('\\')) && !text.endsWith(QLatin1Char('/'))) text += QLatin1Char('/');
        folders[i] = FolderTransfer::withoutFinalSeparator(data::FolderName::resolve(workdir(), text));
        std::error_code ec;
        if (!fs::is_directory(folders[i], ec)) {
            messages().msgbox(missing[i]);
            return;
        }
    }
    // A restore brings back every container that the program opens from its data folder,
    // from a backup at rest.
    FolderTransfer::Expectations expected{{}, {workdir() / kSettingsFile}, !backup()};
    if (!backup()) {
        // Containers that the plan counts as linked under these two marks are not demanded from
        // the backup. For a backup run the required list stays empty, and one sound container in
        // the source is enough.
        const data::LinkMarks links{state().get2mark(1, 1) == QStringLiteral("1"), state().get2mark(27, 1) == QStringLiteral("1")};
        for (const char* name : kContainers)
            if (!data::ContainerPlan::isLinked(name, links)) expected.required.push_back(name);
    }
    std::string reason;
    // The check only reads. Each refusal ends the run here, with the program still holding its
    // data.
    switch (transfer_.check(folders[0], folders[1], expected, &reason)) {
    case FolderTransfer::Refusal::None: break;
    // The reason is empty when the folder simply has no container, and filled when one of the
    // folders could not be read; only then is a second line added.
    case FolderTransfer::Refusal::NoContainer:
        messages().msgbox(QStringLiteral("W 資料存放目錄內無可用之資料庫檔案") +
                          (reason.empty() ? QString() : QStringLiteral("\r") + fromStd(reason)));
        return;
    case FolderTransfer::Refusal::TargetIsSource:
        messages().msgbox(QStringLiteral("W 來源目錄與目的目錄相同，請重新輸入"));
        return;
    case FolderTransfer::Refusal::Link:
        messages().msgbox(QStringLiteral("W 目錄內含連結，無法執行，請移除:\r") + fromStd(reason));
        return;
    case FolderTransfer::Refusal::MissingContainer:
        messages().msgbox(QStringLiteral("W 資料存放目錄內缺少資料庫檔案，無法還原:\r") + fromStd(reason));
        return;
    case FolderTransfer::Refusal::Damaged:
        messages().msgbox(QStringLiteral("W 資料庫檔案無法使用，未做任何變更:\r") + fromStd(reason));
        return;
    }

    // The program lets go of the data folder and every container is held for the run.
    if (environment().releaseData) environment().releaseData();
    // The order matters: the program's own sessions must be gone before the hold is tried, or they
    // could be what blocks it.
    data::PresenceHold hold;
    std::string blocking, error;
    const data::PresenceHold::Outcome held =
        hold.acquire(workdir() / "data", {"as", "st", "ga", "sg", "menuitem"}, &blocking, &error);
    db::DbResult done;
    if (held == data::PresenceHold::Outcome::Held) {
        if (backup()) {
            std::vector<fs::path> extras;
            std::error_code ec;
            // The settings file joins the staged files, so it reaches the backup folder in the
            // same swap as the data and a failed run leaves the earlier backup complete.
            if (fs::exists(workdir() / kSettingsFile, ec)) extras.push_back(workdir() / kSettingsFile);
            done = transfer_.replace(folders[0], folders[1], {}, extras);
        } else {
            // The restored data folder holds no settings file; the backup's replaces the
            // working one only once the data is in.
            done = transfer_.replace(folders[0], folders[1], {kSettingsFile}, {});
            // Skipped when the replacement failed, so old data keeps its old settings.
            if (done) done = copySettings(folders[0]);
        }
    }
    // The hold goes first, because the program's sessions could not open containers that are still
    // held exclusively. Both steps run whether or not the hold succeeded.
    hold.release();
    if (environment().takeUpData) environment().takeUpData();

    const QString kind = backup() ? QStringLiteral("S") : QStringLiteral("W");
    switch (held) {
    case data::PresenceHold::Outcome::Held: break;
    case data::PresenceHold::Outcome::InUse:
        messages().msgbox(QStringLiteral("W資料庫:") + fromStd(text::upper(blocking)) +
                          QStringLiteral("使用中,請離線後,確認無使用者正在使用"));
        return;
    case data::PresenceHold::Outcome::Error:
        messages().msgbox(kind + typed[0] + QStringLiteral("資料被暫用，請確定其他人都退出系統\r") + fromStd(error));
        return;
    }
    // The result of the transfer means something only when the hold was gained; the other outcomes
    // have returned above.
    if (!done) {
        messages().msgbox(kind + typed[0] + QStringLiteral("資料被暫用，請確定其他人都退出系統\r") + fromStd(done.message));
        return;
    }
    messages().msgbox(backup() ? QStringLiteral("S 資料庫備份完成，請重新進入系統") : QStringLiteral("W 資料庫還原成功，請重新進入系統"));
}

}  // namespace orlex::maintenance
