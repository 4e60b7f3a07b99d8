// The shared printer set-up action.
#include "framework/print/PrinterSetup.h"

#include "framework/print/PageSetupList.h"
#include "framework/stdforms.h"
#include "platform/report/output/PrinterDialogService.h"

namespace orlex::framework {

void PrinterSetup::run(stdforms& form, const PrintSetterServices& services) {
    if (!services.printerDialogs) return;
    if (form.state().getmark(85, 1) == QStringLiteral("1")) {
        const db::DbResult listed = PageSetupList::setprinter(*services.printerDialogs, form.session(), form.english());
        if (!listed) form.messages().msgbox(QStringLiteral("W") + QString::fromStdString(listed.message));
    } else if (services.printer) {
        services.printerDialogs->currentPageSetup(*services.printer);
    }
}

}  // namespace orlex::framework
