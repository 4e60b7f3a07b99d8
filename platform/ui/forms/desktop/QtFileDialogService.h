// The file-open dialog as a Qt dialog.
#pragma once

#include "platform/ui/forms/FileDialogService.h"

class QWidget;

namespace orlex::ui {

class QtFileDialogService final : public FileDialogService {
public:
    explicit QtFileDialogService(QWidget* parent) : parent_(parent) {}
    QString openFile(const QString& caption, const QString& filter) override;
    // Qt's own dialog, which takes the labels (the desktop's native one would not).
    QString openFile(const FileRequest& request) override;
    QString chooseFolder(const QString& start, const QString& prompt) override;
    QString saveFile(const FileRequest& request) override;

private:
    QWidget* parent_;
};

}  // namespace orlex::ui
