// The hub's import windows by name.
#include "maintenance/forms/DataTransferWindows.h"

#include "maintenance/forms/importform.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::maintenance {

bool runImportWindow(const QString& name, const framework::FormEnvironment& environment, const QVariantList& arguments) {
    const ImportTarget* target = name == QStringLiteral("assetin") ? &ImportTarget::assets()
                                 : name == QStringLiteral("supin") ? &ImportTarget::suppliers()
                                                                    : nullptr;
    if (!target) return false;
    importform window(environment, *target);
    window.start(arguments);
    window.exec();
    return true;
}

void registerDataTransferDialogs(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    for (const QString& name : {QStringLiteral("assetin"), QStringLiteral("supin")})
        lists.add(name, [environment, name](const ui::PickRequest&) {
            runImportWindow(name, environment);
            return QString();
        });
}

}  // namespace orlex::maintenance
