// The window side of a run: the data folder and its session, the main window, the menu
// bar with its handlers, the login, the home form and the event loop. The start-up
// sequence drives it through StartupHost.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "core/common/OpenFormRegistry.h"
#include "core/common/RightsGuard.h"
#include "framework/FormEnvironment.h"
#include "platform/db/DataSession.h"
#include "platform/host/SystemFacts.h"
#include "platform/ui/UiServices.h"
#include "shell/MenuBarRules.h"
#include "shell/StartupDataCheck.h"
#include "shell/StartupPorts.h"
#include "shell/windows/FormOpener.h"
#include "shell/windows/FormRegistry.h"
#include "shell/windows/RunLoop.h"

class QMdiSubWindow;

namespace orlex::shell {

namespace home { class fmenu; }
class LoginDialog;
class ShellMainWindow;
class ShellMenuBar;

class ProgramShell final : public StartupHost {
public:
    // Runs the login window to its end; by default modally.
    using LoginRunner = std::function<bool(LoginDialog& dialog)>;

    struct Parts {
        core::AppState* state = nullptr;
        core::Messages* messages = nullptr;
        ui::UiServices services;  // clock and host identity are required
        ShellMainWindow* window = nullptr;
        RunLoop* loop = nullptr;
        FormRegistry* forms = nullptr;
        StructureUpdateRunner* structureUpdate = nullptr;
        ChangeLogPort* changeLog = nullptr;   // may be null
        const host::SystemFacts* facts = nullptr;  // the workstation's when null
        QString seedFolder;                   // the shipped rows of a new data folder
        QString sampleSource;                 // the shipped sample set, installed as smp/
        QString distFolder;                   // the shipped rpt/ and prg/ files, copied in when missing
    };

    explicit ProgramShell(Parts parts);
    ~ProgramShell() override;

    void setLoginRunner(LoginRunner runner) { loginRunner_ = std::move(runner); }

    QString operatingSystemText() const override;
    bool prepareData(bool* builtNew) override;
    void showMainWindow(const QString& caption) override;
    void buildMenu() override;
    bool runLogin() override;
    void openHomeForm() override;
    void runEventLoop() override;
    void closeWindows() override;

    // The exit of the menu and the home form: the exit record, then the loop ends.
    void exitRun();
    void closeDatabases() { session_.closeAll(); }

    // The menu procedure of the re-index bar, before the form opens: closes the home form
    // and every work form. A form in the middle of an entry keeps the workspace as it is
    // and the procedure says which; false then.
    bool closeWorkForms();
    // The home form and its private session go at once (a window that needs the data
    // folder to itself closes it; openHomeForm brings it back).
    void releaseHomeForm();
    // Around the re-index form: the program's own session lets go of every container (its
    // cursors and presence locks), and takes them up again; false (after a message) when
    // they cannot be attached again.
    void releaseData();
    bool takeUpData();
    // A new data session with the working folder's containers, as the program's own is
    // attached; null (after the message) when one cannot be attached.
    std::unique_ptr<db::DataSession> openSession();

    db::DataSession& session() { return session_; }
    core::OpenFormRegistry& openForms() { return openForms_; }
    FormOpener& opener() { return *opener_; }
    ShellMenuBar* menu() const { return menu_.get(); }
    home::fmenu* homeForm() const;

private:
    void chooseBar(const MenuBarEntry& bar);
    // (folder, container name) of each container, the linked ones included.
    QList<QPair<QString, const char*>> containerFolders() const;
    // Fills the working folder's smp/ from the shipped sample set when it has none.
    void installSample() const;
    bool attachContainers(db::DataSession& session);
    bool attach(db::DataSession& session, const QString& folder, const char* name);
    // Why a container cannot be attached (empty once it is); *damaged tells whether its
    // file is at fault rather than another user.
    QString attachProblem(db::DataSession& session, const QString& folder, const char* name, bool* damaged);
    // Start-up with a local container missing or damaged: offers the restore from the
    // newest sound dated backup through the re-index form, once; true when the data was
    // restored and prepared after all. Else shows `refusal` and gives false.
    bool offerRestore(const QString& refusal, bool* builtNew);
    // The four containers with their folders, as the start-up check reads them.
    QList<StartupDataCheck::Place> containerPlaces() const;
    // True for `ga` under the ledger link and `st` under the stock link.
    bool isLinked(const char* name) const;

    Parts parts_;
    db::DataSession session_;
    core::OpenFormRegistry openForms_;
    core::RightsGuard rights_;
    MenuBarRules rules_;
    std::unique_ptr<FormOpener> opener_;
    std::unique_ptr<ShellMenuBar> menu_;
    QPointer<QMdiSubWindow> home_;
    framework::FormEnvironment homeEnvironment_;  // when the registry was given no services
    LoginRunner loginRunner_;
    bool restoreOffered_ = false;
};

}  // namespace orlex::shell
