// The platform's file-open dialog: a chosen path, or an empty text after a cancel.
#pragma once

#include <QString>

namespace orlex::ui {

// A dialog whose name box and open button carry the caller's own texts.
struct FileRequest {
    QString caption;
    QString filter;       // Qt notation; empty: every file
    QString nameLabel;    // beside the name box; empty: the platform's
    QString acceptLabel;  // the open button; empty: the platform's
    QString start;        // the folder, or the suggested file, the dialog opens at; empty: the platform's
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // `filter` in Qt notation ("All files (*)"); the path uses "/" separators.
    virtual QString openFile(const QString& caption, const QString& filter) = 0;
    // The same with the request's labels; a service that cannot label its dialog shows
    // the plain one.
    virtual QString openFile(const FileRequest& request) { return openFile(request.caption, request.filter); }
    // A folder chosen from a dialog opened at `start` under `prompt`; empty when cancelled.
    virtual QString chooseFolder(const QString& start, const QString& prompt) = 0;
    // A file to write, which need not exist (the platform asks before replacing one);
    // empty when cancelled. A service without such a dialog answers empty.
    virtual QString saveFile(const FileRequest&) { return {}; }
};

}  // namespace orlex::ui
