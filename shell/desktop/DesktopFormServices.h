// The desktop services every form set of the running program gets, built once: the
// dialog services with the registered pick lists (the phrase list among them) and help, site
// scripts through the script host, entry records into the change log, the program
// launcher, the spreadsheet opener, private data sessions, the adjust windows, report
// output with the print setters' services, and the lock-wait prompt.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "framework/FormEnvironment.h"
#include "framework/print/PrintSetterServices.h"
#include "platform/ui/forms/DialogServices.h"

class QMdiArea;
class QWidget;

namespace orlex::core { class ChangeLog; class DesktopSpreadsheetOpener; class ExportSaveDialog; class Messages; class TempFiles; }
namespace orlex::framework { class AdjustWindowRegistry; class FocusedFormProbe; }
namespace orlex::host { class ProgramLauncher; }
namespace orlex::report { class DesktopReportEnvironment; }
namespace orlex::script { class ScriptHost; }
namespace orlex::ui { class CalendarDialogs; class QtFileDialogService; class RegisteredPickLists; }

namespace orlex::shell {

class ChangeLogEntryLog;
class DesktopHelpTopics;
class FormScriptRunner;
class LockWaitPrompt;
class ReportSpreadsheetOpener;
class SiteProcedures;

class DesktopFormServices {
public:
    // What the bundle is built over; nothing is owned and everything must outlive it.
    struct Parts {
        core::AppState* state = nullptr;
        core::Messages* messages = nullptr;
        core::TempFiles* tempFiles = nullptr;
        ui::UiServices services;         // messages, status, clock, host, sound; dialogs are the bundle's
        db::DataSession* session = nullptr;  // the program's
        QMdiArea* workspace = nullptr;
        QWidget* parent = nullptr;       // the main window, parent of every dialog
        core::ChangeLog* changeLog = nullptr;  // null: no entry records
        host::ProgramLauncher* launcher = nullptr;  // null: the workstation's
        std::function<std::unique_ptr<db::DataSession>()> openPrivateSession;
    };

    explicit DesktopFormServices(Parts parts);
    ~DesktopFormServices();
    DesktopFormServices(const DesktopFormServices&) = delete;
    DesktopFormServices& operator=(const DesktopFormServices&) = delete;

    const framework::FormEnvironment& environment() const { return environment_; }
    framework::AdjustWindowRegistry& adjustWindows() { return *adjustWindows_; }
    const framework::PrintSetterServices& printSetter() const { return printSetter_; }
    report::DesktopReportEnvironment& reports() { return *reports_; }
    ui::RegisteredPickLists& pickLists() { return *pickLists_; }
    script::ScriptHost& scripts() { return *scriptHost_; }
    LockWaitPrompt& lockWait() { return *lockWait_; }

    // Installs the lock-wait prompt as the process-wide wait hook (until destruction).
    void installLockWaitHook();

    // The program's data sessions let go of data/ and take it up again (false: the data
    // is not there), for forms that need the data folder to themselves; empty: nothing to do.
    std::function<void()> releaseData;
    std::function<bool()> takeUpData;

private:
    Parts parts_;
    std::unique_ptr<ui::RegisteredPickLists> pickLists_;
    std::unique_ptr<ui::QtFileDialogService> files_;
    std::unique_ptr<ui::CalendarDialogs> calendar_;
    std::unique_ptr<DesktopHelpTopics> help_;
    ui::DialogServices dialogs_;
    std::unique_ptr<host::ProgramLauncher> ownedLauncher_;
    // Before the host: scripts hold them until the host is gone.
    std::unique_ptr<framework::FocusedFormProbe> focusedForm_;
    std::unique_ptr<SiteProcedures> procedures_;
    std::unique_ptr<script::ScriptHost> scriptHost_;
    std::unique_ptr<core::ExportSaveDialog> exportFiles_;
    std::unique_ptr<FormScriptRunner> scriptRunner_;
    std::unique_ptr<ChangeLogEntryLog> entryLog_;
    std::unique_ptr<core::DesktopSpreadsheetOpener> spreadsheetOpener_;
    std::unique_ptr<ReportSpreadsheetOpener> spreadsheets_;
    std::unique_ptr<framework::AdjustWindowRegistry> adjustWindows_;
    std::unique_ptr<report::DesktopReportEnvironment> reports_;
    framework::PrintSetterServices printSetter_;
    std::unique_ptr<LockWaitPrompt> lockWait_;
    framework::FormEnvironment environment_;
};

}  // namespace orlex::shell
