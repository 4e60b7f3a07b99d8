/*
 * Connects the label windows to the program in two ways. The copies list and the barcode settings
 * are registered by name and opened on request in the caller's session, while the two print
 * windows are built, started and run directly by a function call.
 */
#include "register/forms/LabelForms.h"

#include "framework/stdforms.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "register/forms/barcodeset.h"
#include "register/forms/pasbarcode.h"
#include "register/forms/plabbroc.h"
#include "register/forms/plabelc.h"

namespace orlex::assets {

namespace {

framework::FormEnvironment callerEnvironment(const framework::FormEnvironment& environment, const ui::PickRequest& request) {
    framework::FormEnvironment own = environment;
    // A caller that isn't a stdforms leaves the registered environment's session in place.
    if (auto* caller = qobject_cast<framework::stdforms*>(request.caller)) own.session = &caller->session();
    return own;
}

}  // namespace

void registerLabelDialogs(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    lists.add(QStringLiteral("plabbroc"), [environment](const ui::PickRequest& request) {
        return plabbroc::ask(callerEnvironment(environment, request));
    });
    lists.add(QStringLiteral("barcodeset"), [environment](const ui::PickRequest& request) {
        // The settings window picks nothing, so the opener returns an empty string to satisfy the
        // pick list interface.
        barcodeset::run(callerEnvironment(environment, request));
        return QString();
    });
}

void openLabelWindow(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                     const QVariantList& arguments) {
    plabelc window(environment, services);
    // The arguments are handed over before exec(), which blocks until the window closes; the
    // window is then destroyed on return.
    window.start(arguments);
    window.exec();
}

void openBarcodeWindow(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                       const framework::AdjustServices& adjust, const QVariantList& arguments) {
    pasbarcode window(environment, services, adjust);
    window.start(arguments);
    window.exec();
}

}  // namespace orlex::assets
