// The run's objects in the order they need each other.
#include "shell/windows/ProgramWiring.h"

#include <QDir>

#include "core/common/Init.h"
#include "core/common/Messages.h"
#include "core/common/TempFiles.h"
#include "data/reindex/script/ScriptCommandRunner.h"
#include "shell/CoreChangeLog.h"
#include "shell/desktop/DesktopFormServices.h"
#include "shell/home/HomeForms.h"
#include "shell/windows/ConsoleWindowRunner.h"
#include "shell/windows/FormRegistry.h"
#include "shell/windows/ProgramForms.h"
#include "shell/windows/ProgramShell.h"
#include "shell/windows/ReindexStructureUpdateRunner.h"
#include "shell/windows/ShellMainWindow.h"

namespace orlex::shell {

ProgramWiring::ProgramWiring(const QString& workdir, const ui::UiServices& services, ShellMainWindow& window,
                             RunLoop& loop, const QString& dist)
    : services_(services) {
    state_.workdir = workdir;
    messages_ = std::make_unique<core::Messages>(state_, services_);
    temp_ = std::make_unique<core::TempFiles>(state_);
    console_ = std::make_unique<ConsoleWindowRunner>(*messages_, services_);
    // A form asking for an order its table lacks would show its rows in record order
    // and its range ends from the wrong rows: say so instead of going on quietly.
    previousUnknownTag_ = db::Cursor::setUnknownTagHandler([this](const std::string& table, const std::string& tag) {
        messages_->msgbox(QStringLiteral("S資料表 %1 沒有索引 %2,資料將依輸入順序顯示")
                              .arg(QString::fromStdString(table), QString::fromStdString(tag)));
    });
    changeLog_ = std::make_unique<CoreChangeLog>(state_, *messages_, services_);

    core::StartupFacilities facilities;
    facilities.console = console_.get();
    facilities.prepareChangeLog = [this](core::AppState&) { changeLog_->prepare(); };
    facilities.closeDatabases = [this](bool) {
        if (shell_) shell_->closeDatabases();
    };
    init_ = std::make_unique<core::Init>(state_, *messages_, *services_.clock, *temp_, facilities);

    forms_ = std::make_unique<FormRegistry>();
    const QString seed = QDir(dist).filePath(QStringLiteral("seed"));
    ReindexStructureUpdateRunner::Parts reindexParts;
    reindexParts.state = &state_;
    reindexParts.services = services_;
    reindexParts.seedFolder = seed;
    reindex_ = std::make_unique<ReindexStructureUpdateRunner>(reindexParts);

    ProgramShell::Parts parts;
    parts.state = &state_;
    parts.messages = messages_.get();
    parts.services = services_;
    parts.window = &window;
    parts.loop = &loop;
    parts.forms = forms_.get();
    parts.structureUpdate = reindex_.get();
    parts.changeLog = changeLog_.get();
    parts.seedFolder = seed;
    parts.sampleSource = QDir(dist).filePath(QStringLiteral("smp"));
    parts.distFolder = dist;
    shell_ = std::make_unique<ProgramShell>(parts);
    // The re-index form needs the data folder to itself: every session of the program
    // lets go of it while the form works and takes it up again afterwards.
    reindex_->attachShellData(
        shell_->session(),
        [this] {
            shell_->releaseData();
            changeLog_->release();
        },
        [this] { return shell_->takeUpData(); });

    DesktopFormServices::Parts desktopParts;
    desktopParts.state = &state_;
    desktopParts.messages = messages_.get();
    desktopParts.tempFiles = temp_.get();
    desktopParts.services = services_;
    desktopParts.session = &shell_->session();
    desktopParts.workspace = &window.workspace();
    desktopParts.parent = &window;
    desktopParts.changeLog = &changeLog_->log();
    desktopParts.openPrivateSession = [this] { return shell_->openSession(); };
    desktop_ = std::make_unique<DesktopFormServices>(std::move(desktopParts));
    desktop_->installLockWaitHook();
    // The home form keeps a private session on the containers: it goes while a window has
    // the data folder to itself and comes back afterwards.
    desktop_->releaseData = [this] {
        shell_->releaseHomeForm();
        shell_->releaseData();
        changeLog_->release();
    };
    desktop_->takeUpData = [this] {
        const bool taken = shell_->takeUpData();
        if (taken) shell_->openHomeForm();
        return taken;
    };
    forms_->setServices(&desktop_->environment(), desktop_.get());
    registerProgramForms(*forms_, *desktop_);
    // The shell's own forms: the bulletin editor, the About window and the picture map.
    home::HomeLinks shellLinks;
    shellLinks.openForm = [this](const QString& form, std::optional<std::pair<int, int>> pair) {
        shell_->opener().open(form, pair);
    };
    shellLinks.exitRun = [this] { shell_->exitRun(); };
    home::registerHomeForms(*forms_, shellLinks);
    home::registerHomeDialogs(desktop_->pickLists(), desktop_->environment());
    // Maintenance commands typed in the re-index form run as statements of the program's script host.
    maintenanceCommands_ = std::make_unique<data::ScriptCommandRunner>(desktop_->scripts());
    reindex_->setCommandRunner(maintenanceCommands_.get());

    sequence_ = std::make_unique<StartupSequence>(state_, *init_, *messages_, *services_.clock, *shell_, *reindex_,
                                                  changeLog_.get(), dist);
}

ProgramWiring::~ProgramWiring() { db::Cursor::setUnknownTagHandler(std::move(previousUnknownTag_)); }

StartupSequence::Ending ProgramWiring::run() { return sequence_->run(); }

}  // namespace orlex::shell
