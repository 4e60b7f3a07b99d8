// What the barcode site script may call besides the runtime and the cursor API, under
// the name `host`: write one text file that the user names in the save dialog, and
// show a message. Scripts reach no other file.
#pragma once

#include <QObject>
#include <QString>

namespace orlex::framework { class stdforms; }

namespace orlex::assets {

class BarcodeHost : public QObject {
    Q_OBJECT
public:
    explicit BarcodeHost(framework::stdforms& form) : form_(form) {}

    // Asks for the file under `caption` (`filter` in Qt notation) and writes `text` in
    // Big5, the code page of the label designers; false when cancelled or not written
    // (the reason shown).
    Q_INVOKABLE bool saveText(const QString& caption, const QString& filter, const QString& text);
    // The message box of the program ("S…", "W…" as every message).
    Q_INVOKABLE void message(const QString& text);
    // The path last written, empty before.
    Q_INVOKABLE QString lastFile() const { return lastFile_; }

private:
    framework::stdforms& form_;
    QString lastFile_;
};

}  // namespace orlex::assets
