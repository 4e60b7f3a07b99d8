#include "register/forms/BarcodeHost.h"

#include <QSaveFile>
#include <QStringEncoder>

#include "framework/stdforms.h"
#include "platform/ui/forms/DialogServices.h"

namespace orlex::assets {

bool BarcodeHost::saveText(const QString& caption, const QString& filter, const QString& text) {
    const ui::DialogServices* dialogs = form_.environment().ui.dialogs;
    if (!dialogs || !dialogs->files) return false;
    const QString path = dialogs->files->saveFile(ui::FileRequest{caption, filter, {}, {}});
    if (path.isEmpty()) return false;
    QStringEncoder big5("Big5");
    const QByteArray bytes = big5.encode(text);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        form_.messages().msgbox(QStringLiteral("W檔案無法寫入:") + path + QLatin1Char('\n') + file.errorString());
        return false;
    }
    lastFile_ = path;
    return true;
}

void BarcodeHost::message(const QString& text) { form_.messages().msgbox(text); }

}  // namespace orlex::assets
