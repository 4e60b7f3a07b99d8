// Qt's file-open dialog.
#include "platform/ui/forms/desktop/QtFileDialogService.h"

#include <QFileDialog>

namespace orlex::ui {

QString QtFileDialogService::openFile(const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(parent_, caption, QString(), filter);
}

}  // namespace orlex::ui
