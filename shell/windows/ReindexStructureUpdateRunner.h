// The structure-update runner of the shell: opens the re-index form modally over the
// working folder and reports whether a structure update ran in it and succeeded. The
// shell's own data session lets go of the containers while the form works on them and
// takes them up again afterwards.
#pragma once

#include <QString>
#include <functional>

#include "core/common/AppState.h"
#include "platform/db/DataSession.h"
#include "platform/ui/UiServices.h"
#include "shell/StartupPorts.h"

namespace orlex::data {
class MaintenanceCommandRunner;
}  // namespace orlex::data
namespace orlex::maintenance {
class autondx;
}  // namespace orlex::maintenance

namespace orlex::shell {

class ReindexStructureUpdateRunner final : public StructureUpdateRunner {
public:
    // Runs the opened form to its end; by default modally (exec).
    using ModalRun = std::function<void(maintenance::autondx& form)>;

    struct Parts {
        core::AppState* state = nullptr;
        ui::UiServices services;                       // messages, status and clock are required
        db::DataSession* session = nullptr;            // the shell's session
        data::MaintenanceCommandRunner* commands = nullptr;  // null: no command line
        QString seedFolder;                            // the shipped rows of emptied tables
        std::function<void()> releaseData;             // before the form opens
        std::function<bool()> takeUpData;              // after it closed; false: data not there
    };

    explicit ReindexStructureUpdateRunner(Parts parts) : parts_(std::move(parts)) {}
    void setModalRun(ModalRun run) { modalRun_ = std::move(run); }
    // Late wiring: the shell that owns the session exists after the runner.
    void attachShellData(db::DataSession& session, std::function<void()> release, std::function<bool()> takeUp);
    // Late wiring: the script host behind the command line exists after the runner too.
    // `commands` must outlive every run; null takes the command line away.
    void setCommandRunner(data::MaintenanceCommandRunner* commands) { parts_.commands = commands; }

    bool run() override;
    bool restoreFrom(const QString& boxText) override;
    bool dataAvailable() const override { return dataAvailable_; }

private:
    bool runForm(const QString& boxText);

    Parts parts_;
    ModalRun modalRun_;
    bool dataAvailable_ = true;
};

}  // namespace orlex::shell
