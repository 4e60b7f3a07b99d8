// Opening the re-index form for the version update and the menu's re-index bar.
#include "shell/windows/ReindexStructureUpdateRunner.h"

#include <QDir>

#include "maintenance/forms/autondx.h"

namespace orlex::shell {
namespace {

// The rights cell of the menu's re-index bar: it decides whether a logged-in user may
// type maintenance commands.
constexpr std::pair<int, int> kReindexBar{9, 1};

}  // namespace

void ReindexStructureUpdateRunner::attachShellData(db::DataSession& session, std::function<void()> release,
                                                   std::function<bool()> takeUp) {
    parts_.session = &session;
    parts_.releaseData = std::move(release);
    parts_.takeUpData = std::move(takeUp);
}

bool ReindexStructureUpdateRunner::run() { return runForm({}); }

bool ReindexStructureUpdateRunner::restoreFrom(const QString& boxText) { return runForm(boxText); }

bool ReindexStructureUpdateRunner::runForm(const QString& boxText) {
    core::AppState& state = *parts_.state;
    data::MaintenanceEnvironment maintenance;
    maintenance.workdir = QDir(state.workdir).filesystemAbsolutePath();
    if (!parts_.seedFolder.isEmpty()) maintenance.seedFolder = QDir(parts_.seedFolder).filesystemAbsolutePath();
    maintenance.state = &state;
    maintenance.clock = parts_.services.clock;
    maintenance.commands = parts_.commands;
    // Before the login (the version update without rights control) nobody may type commands.
    if (!state._xnowuser.trimmed().isEmpty()) maintenance.rightsPair = kReindexBar;

    framework::FormEnvironment environment;
    environment.state = &state;
    environment.ui = parts_.services;
    environment.session = parts_.session;

    if (parts_.releaseData) parts_.releaseData();
    bool updated = false;
    {
        maintenance::autondx form(environment, std::move(maintenance));
        form.start();
        if (!boxText.isEmpty()) form.Gendbc1->setBoxText(boxText);
        if (modalRun_) {
            modalRun_(form);
        } else {
            form.exec();
        }
        updated = form.structureUpdated();
    }
    dataAvailable_ = !parts_.takeUpData || parts_.takeUpData();
    return updated;
}

}  // namespace orlex::shell
