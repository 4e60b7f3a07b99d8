// Assembly of the desktop services in the order they depend on one another: dialogs and
// scripts first, then the environment the phrase list and the forms read.
#include "shell/desktop/DesktopFormServices.h"

#include <QDir>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "core/common/TempFiles.h"
#include "core/output/DesktopSpreadsheetOpener.h"
#include "core/output/ExportSaveDialog.h"
#include "core/output/XlsxWorkbook.h"
#include "framework/FocusedFormProbe.h"
#include "framework/adjust/AdjustWindowRegistry.h"
#include "framework/PickListTable.h"
#include "framework/adjust/lookphrase.h"
#include "platform/host/DesktopProgramLauncher.h"
#include "platform/report/widgets/DesktopReportEnvironment.h"
#include "platform/report/widgets/QtCurrentPrinter.h"
#include "platform/script/ScriptHost.h"
#include "platform/ui/Clock.h"
#include "platform/ui/forms/desktop/CalendarDialogs.h"
#include "platform/ui/forms/desktop/QtFileDialogService.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "shell/desktop/ChangeLogEntryLog.h"
#include "shell/desktop/DesktopHelpTopics.h"
#include "shell/desktop/FormScriptRunner.h"
#include "shell/desktop/LockWaitPrompt.h"
#include "shell/desktop/ReportSpreadsheetOpener.h"
#include "shell/desktop/SiteProcedures.h"

namespace orlex::shell {
namespace {

// Scripts that no form runs (export scripts, layout expressions) read the settings and
// the date of the session too.
script::ScriptEnvironment scriptEnvironment(const core::AppState& state, db::DataSession* session, ui::Clock* clock) {
    script::ScriptEnvironment environment;
    environment.locator = script::ScriptLocator(state.workdir, {QStringLiteral("prg")});
    environment.tempFolder = state.resolvedTempPath();
    environment.session = session;
    environment.runtime.marks = [&state](const QString& key, int position, int length) {
        return state.getNmark(key, position, length);
    };
    environment.runtime.dateFormat = state.switches.dateFormat();
    if (clock) environment.runtime.today = [clock] { return clock->now().date(); };
    return environment;
}

}  // namespace

DesktopFormServices::DesktopFormServices(Parts parts)
    : parts_(std::move(parts)),
      pickLists_(std::make_unique<ui::RegisteredPickLists>()),
      files_(std::make_unique<ui::QtFileDialogService>(parts_.parent)),
      calendar_(std::make_unique<ui::CalendarDialogs>(parts_.parent)) {
    core::AppState& state = *parts_.state;
    dialogs_.picks = pickLists_.get();
    dialogs_.files = files_.get();
    dialogs_.calendar = calendar_.get();
    help_ = std::make_unique<DesktopHelpTopics>(state, *parts_.messages, parts_.parent);
    dialogs_.help = help_.get();
    if (!parts_.launcher) {
        ownedLauncher_ = std::make_unique<host::DesktopProgramLauncher>();
        parts_.launcher = ownedLauncher_.get();
    }

    scriptHost_ = std::make_unique<script::ScriptHost>(scriptEnvironment(state, parts_.session, parts_.services.clock));
    scriptRunner_ = std::make_unique<FormScriptRunner>(*scriptHost_, state, parts_.session, parts_.services.clock);
    if (parts_.changeLog) entryLog_ = std::make_unique<ChangeLogEntryLog>(*parts_.changeLog);
    spreadsheetOpener_ = std::make_unique<core::DesktopSpreadsheetOpener>(*parts_.launcher);
    spreadsheets_ = std::make_unique<ReportSpreadsheetOpener>(*spreadsheetOpener_, *parts_.messages);
    adjustWindows_ = framework::AdjustWindowRegistry::desktop(parts_.parent, parts_.services.messages);

    const QString workstation = parts_.services.host ? parts_.services.host->networkIdentity() : QString();
    exportFiles_ = std::make_unique<core::ExportSaveDialog>(state, files_.get(), workstation);
    report::DesktopReportServices reportServices;
    reportServices.messages = parts_.messages;
    reportServices.tempFiles = parts_.tempFiles;
    reportServices.spreadsheet = spreadsheetOpener_.get();
    reportServices.scripts = scriptHost_.get();
    reportServices.files = files_.get();
    reportServices.launcher = parts_.launcher;
    reportServices.parent = parts_.parent;
    reportServices.workstation = workstation;
    reportServices.exportFiles = exportFiles_.get();
    // An export script's workbook is named in the save dialog when the script finishes it.
    reportServices.exportSheets = [this, &state](const QString& exportName) -> std::unique_ptr<script::SpreadsheetSink> {
        auto book = std::make_unique<core::XlsxWorkbook>(QString(), core::DesktopOpener(*parts_.launcher),
                                                         state.switches.dateFormat());
        book->choosePathAtFinish([files = exportFiles_.get(), exportName] {
            return files->choose(exportName, QStringLiteral("xlsx"), QStringLiteral("Excel (*.xlsx)"));
        });
        return book;
    };
    reports_ = report::makeDesktopReportEnvironment(state, std::move(reportServices));
    focusedForm_ = std::make_unique<framework::FocusedFormProbe>();
    SiteProcedures::Parts procedures;
    procedures.state = &state;
    procedures.host = scriptHost_.get();
    procedures.focusedForm = focusedForm_.get();
    procedures.printerDialogs = &reports_->printerDialogs();
    procedures.printer = &reports_->printer();
    procedures_ = std::make_unique<SiteProcedures>(procedures);
    scriptHost_->addProcedures(procedures_.get());
    scriptRunner_->setProcedures(procedures_.get());
    printSetter_.pageRange = &reports_->pageRanges();
    printSetter_.printerDialogs = &reports_->printerDialogs();
    printSetter_.printer = &reports_->printer();
    printSetter_.adjustWindows = adjustWindows_.get();
    printSetter_.reportOutput = [this](db::DataSession& session) { return reports_->output(session); };

    lockWait_ = std::make_unique<LockWaitPrompt>(parts_.services.status, parts_.parent);

    environment_.state = &state;
    environment_.ui = parts_.services;
    environment_.ui.dialogs = &dialogs_;
    environment_.session = parts_.session;
    environment_.workspace = parts_.workspace;
    environment_.scripts = scriptRunner_.get();
    environment_.entryLog = entryLog_.get();
    environment_.launcher = parts_.launcher;
    environment_.spreadsheets = spreadsheets_.get();
    environment_.openPrivateSession = parts_.openPrivateSession;
    framework::PickListTable::registerIn(*pickLists_, environment_);
    framework::lookphrase::registerIn(*pickLists_, environment_);
    pickLists_->setUnknownHandler([messages = parts_.messages, &state](const QString& form) {
        messages->msgbox(state.englishTexts() ? QStringLiteral("WPick list %1 is not declared").arg(form)
                                                                     : QStringLiteral("W選擇視窗 %1 未登錄").arg(form));
    });
}

DesktopFormServices::~DesktopFormServices() = default;

void DesktopFormServices::installLockWaitHook() { lockWait_->install(); }

}  // namespace orlex::shell
