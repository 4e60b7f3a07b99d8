// What the start-up sequence asks of the rest of the program: the windows and the event
// loop (StartupHost), the change log (ChangeLogPort) and the structure update run by the
// re-index form (StructureUpdateRunner). The window layer and the tests implement them.
#pragma once

#include <QString>

namespace orlex::shell {

class StartupHost {
public:
    virtual ~StartupHost() = default;
    // The platform's name and version text as the host reports it.
    virtual QString operatingSystemText() const = 0;
    // Makes sure the four containers exist; `builtNew` tells whether they were built
    // now on an empty data folder. False (after a message) ends the start-up.
    virtual bool prepareData(bool* builtNew) = 0;
    virtual void showMainWindow(const QString& caption) = 0;
    virtual void buildMenu() = 0;
    // Runs the login modally; true when a user logged in, false when abandoned.
    virtual bool runLogin() = 0;
    virtual void openHomeForm() = 0;
    // Returns when an exit of the menu or the home form ends the loop.
    virtual void runEventLoop() = 0;
    // Closes every window of the run before the shut-down.
    virtual void closeWindows() = 0;
};

class ChangeLogPort {
public:
    virtual ~ChangeLogPort() = default;
    // Archives the log when it is due (it asks while another workstation holds it).
    virtual void archiveIfDue() = 0;
    // One record with the program code, an empty mark, note and table, storage "DBF".
    virtual void insertlog(const QString& sysname, const QString& tradeno, const QString& cmdname) = 0;
};

class StructureUpdateRunner {
public:
    virtual ~StructureUpdateRunner() = default;
    // Opens the re-index form and returns when it closes: true only when the structure
    // update ran in it and succeeded.
    virtual bool run() = 0;
    // The same with the form's folder box holding `boxText`, a folder to restore from.
    virtual bool restoreFrom(const QString& boxText) {
        (void)boxText;
        return run();
    }
    // After run(): false when the program could not take its data up again (the message
    // was shown); the run must not go on without it.
    virtual bool dataAvailable() const { return true; }
};

// Until the re-index form exists: the update is never run.
class NullStructureUpdateRunner final : public StructureUpdateRunner {
public:
    bool run() override { return false; }
};

}  // namespace orlex::shell
