// The platform's file-open dialog: a chosen path, or an empty text after a cancel.
#pragma once

#include <QString>

namespace orlex::ui {

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // `filter` in Qt notation ("All files (*)"); the path uses "/" separators.
    virtual QString openFile(const QString& caption, const QString& filter) = 0;
};

}  // namespace orlex::ui
