// The users forms over the program's desktop services.
#include "shell/users/UsersForms.h"

#include "platform/report/widgets/DesktopReportEnvironment.h"
#include "shell/desktop/DesktopFormServices.h"
#include "shell/users/setpass.h"
#include "shell/users/usermark.h"

namespace orlex::shell::users {

// Creates the users form with printing and report output taken from the desktop services, and runs
// the password dialog. The report callback holds a reference to the desktop services, so they must
// outlive the returned form.
std::unique_ptr<framework::stdforms> makeUsermark(const framework::FormEnvironment& environment,
                                                  DesktopFormServices& desktop) {
    UsersServices services;
    services.printSetter = desktop.printSetter();
    services.reportOutput = [&desktop](db::DataSession& session) { return desktop.reports().output(session); };
    return std::make_unique<usermark>(environment, std::move(services));
}

void runSetpass(const framework::FormEnvironment& environment) {
    setpass dialog(environment);
    // start() comes before exec(), which blocks until the dialog closes; the dialog is then
    // destroyed on return.
    dialog.start();
    dialog.exec();
}

}  // namespace orlex::shell::users
