// Facilities the start-up calls that other parts of the program provide: the
// maintenance console, the text mapping and keyboard layouts, the change-log
// preparation and the closing of open databases. Any of them may be absent.
#pragma once

#include <QStringList>
#include <functional>

namespace orlex::core {

class AppState;

class MaintenanceConsole {
public:
    virtual ~MaintenanceConsole() = default;
    virtual void run(AppState& state) = 0;
};

class KeyboardLayouts {
public:
    virtual ~KeyboardLayouts() = default;
    // Declares the operating system's text-mapping function.
    virtual void declareTextMapping() = 0;
    // Loads the layouts named by their identifiers ("00000409", "00000404").
    virtual void loadLayouts(const QStringList& layoutIds) = 0;
};

struct StartupFacilities {
    MaintenanceConsole* console = nullptr;
    KeyboardLayouts* keyboard = nullptr;
    // Creates the change log or brings an old layout up to date.
    std::function<void(AppState&)> prepareChangeLog;
    // Closes the databases: every data session's when `allSessions`, else the current one's.
    std::function<void(bool allSessions)> closeDatabases;
};

}  // namespace orlex::core
