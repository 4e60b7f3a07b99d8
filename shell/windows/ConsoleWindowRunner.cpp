// The console's connection test goes to the ODBC driver manager.
#include "shell/windows/ConsoleWindowRunner.h"

#include "platform/host/OdbcCatalog.h"
#include "shell/MaintenanceConsoleRules.h"
#include "shell/windows/MaintenanceConsoleWindow.h"

namespace orlex::shell {

void ConsoleWindowRunner::run(core::AppState& state) {
    MaintenanceConsoleRules rules(state, messages_, *services_.messages, [](const std::string& connection) {
        return host::OdbcCatalog::testConnection(connection).ok();
    });
    MaintenanceConsoleWindow window(state, rules, *services_.clock);
    window.exec();
}

}  // namespace orlex::shell
