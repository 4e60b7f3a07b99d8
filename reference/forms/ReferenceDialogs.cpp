/*
 * Registers three modal windows under the names by which forms ask for them. Each entry keeps its
 * own copy of the environment and, on a request, opens its window with a further copy that carries
 * the caller's data session. The two pickers give back the user's answer, while the print window
 * gives back an empty text.
 */
#include "reference/forms/ReferenceDialogs.h"

#include "framework/stdforms.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "reference/forms/getaddr.h"
#include "reference/forms/psup.h"
#include "reference/forms/supssfmt.h"

namespace orlex::reference {

namespace {

// The caller's environment with its own data session.
framework::FormEnvironment callerEnvironment(const framework::FormEnvironment& environment, const ui::PickRequest& request) {
    framework::FormEnvironment own = environment;
    // For a null caller or one that is not a stdforms the cast gives null, and the session of the
    // registered environment stays in use.
    if (auto* caller = qobject_cast<framework::stdforms*>(request.caller)) own.session = &caller->session();
    return own;
}

}  // namespace

void registerReferenceDialogs(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment,
                              const framework::PrintSetterServices& printing) {
    lists.add(QStringLiteral("supssfmt"), [environment](const ui::PickRequest& request) {
        return supssfmt::ask(callerEnvironment(environment, request), request.startValue);
    });
    lists.add(QStringLiteral("getaddr"), [environment](const ui::PickRequest& request) {
        return getaddr::ask(callerEnvironment(environment, request));
    });
    lists.add(QStringLiteral("psup"), [environment, printing](const ui::PickRequest& request) {
        psup window(callerEnvironment(environment, request), printing);
        window.start();
        window.exec();
        return QString();
    });
}

}  // namespace orlex::reference
