/*
 * Asks for a path in the save dialog, encodes the script's text and writes the file, reporting any
 * failure in the form's message box.
 */
#include "register/forms/BarcodeHost.h"

#include <QSaveFile>
#include <QStringEncoder>

#include "core/output/ExportSaveDialog.h"
#include "framework/stdforms.h"
#include "platform/ui/HostIdentity.h"
#include "platform/ui/forms/DialogServices.h"

namespace orlex::assets {

bool BarcodeHost::saveText(const QString& caption, const QString& filter, const QString& text) {
    const framework::FormEnvironment& environment = form_.environment();
    // Without dialog services no path can be asked for, so nothing is written.
    if (!environment.ui.dialogs) return false;
    const QString workstation = environment.ui.host ? environment.ui.host->networkIdentity() : QString();
    core::ExportSaveDialog dialog(form_.state(), environment.ui.dialogs->files, workstation);
    const QString path = dialog.choose(caption, form_.formSetName().trimmed(), {}, filter);
    if (path.isEmpty()) return false;
    QStringEncoder big5("Big5");
    const QByteArray bytes = big5.encode(text);
    QSaveFile file(path);
    // QSaveFile replaces the target only at commit, so a failed or short write leaves an existing
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        form_.messages().msgbox(QStringLiteral("W檔案無法寫入:") + path + QLatin1Char('\n') + file.errorString());
        return false;
    }
    // Set only after the commit; a cancelled or failed save keeps the earlier path.
    lastFile_ = path;
    return true;
}

void BarcodeHost::message(const QString& text) { form_.messages().msgbox(text); }

}  // namespace orlex::assets
