// Qt's file-open dialog.
#include "platform/ui/forms/desktop/QtFileDialogService.h"

#include "platform/ui/desktop/DialogOwner.h"

#include <QFileDialog>

namespace orlex::ui {

QString QtFileDialogService::openFile(const QString& caption, const QString& filter) {
    // The empty folder argument leaves the starting place to Qt; a cancel returns an empty text.
    return QFileDialog::getOpenFileName(dialogOwner(parent_), caption, QString(), filter);
}

QString QtFileDialogService::openFile(const FileRequest& request) {
    QFileDialog dialog(dialogOwner(parent_), request.caption, QString(), request.filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // An empty label is not set, so the dialog keeps its own wording.
    if (!request.nameLabel.isEmpty()) dialog.setLabelText(QFileDialog::FileName, request.nameLabel);
    if (!request.acceptLabel.isEmpty()) dialog.setLabelText(QFileDialog::Accept, request.acceptLabel);
    // A cancel and an empty selection both end as the empty text that callers take for no file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString QtFileDialogService::saveFile(const FileRequest& request) {
    // `start` may be a folder or a suggested file. The null pointer says that the chosen filter is
    // not wanted back; Qt's dialog asks before an existing file is replaced.
    return QFileDialog::getSaveFileName(dialogOwner(parent_), request.caption, request.start, request.filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString QtFileDialogService::chooseFolder(const QString& start, const QString& prompt) {
    // Qt takes the caption before the folder, so the two parameters change places here.
    return QFileDialog::getExistingDirectory(dialogOwner(parent_), prompt, start, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

}  // namespace orlex::ui
