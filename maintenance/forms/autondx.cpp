// The re-index form over the maintenance engine.
#include "maintenance/forms/autondx.h"

#include <QVBoxLayout>

#include "framework/editing/LibraryPicture.h"
#include "platform/ui/StatusTextService.h"

namespace orlex::maintenance {

autondx::autondx(const framework::FormEnvironment& environment, data::MaintenanceEnvironment maintenance)
    : stdforms(environment, QStringLiteral("autondx"), SessionKind::Shared, int(framework::EditState::Edit)),
      maintenanceEnvironment_(std::move(maintenance)) {
    pxytype = 5;
}

autondx::~autondx() = default;

void autondx::createMembers() {
    form1()->setWindowTitle(QStringLiteral("系統資料索引管理系統"));
    auto* layout = new QVBoxLayout(form1());
    Gendbc1 = new framework::gendbc(*this, form1());
    Scmdbtn2 = new framework::scmdbtn(Gendbc1, QStringLiteral("Scmdbtn2"), QStringLiteral("載入範例"));
    framework::LibraryPicture::onButton(Scmdbtn2, state(), QStringLiteral("kvcopy5.bmp"));
    Gendbc1->addButton(Scmdbtn2);
    layout->addWidget(Gendbc1);

    Gendbc1->onMaintain = [this] { runMaintain(); };
    Gendbc1->onStructureUpdate = [this] { runStructureUpdate(); };
    connect(Scmdbtn2, &QPushButton::clicked, this, [this] { runLoadSample(); });

    data::MaintenanceEnvironment env = maintenanceEnvironment_;
    env.messages = &messages();
    // The panel shows every step; a caller's own progress hook still hears of it.
    env.progress = [this, callerProgress = env.progress](const data::MaintenanceProgress& step) {
        Gendbc1->showProgress({step.done, step.total});
        Gendbc1->Stextbox1->repaint();
        if (callerProgress) callerProgress(step);
    };
    env.boxText = [this](const QString& text) { Gendbc1->setBoxText(text); };
    if (!env.builderStatus) {
        ui::StatusTextService* status = environment().ui.status;
        if (status) {
            env.builderStatus = [status](const std::string& text) {
                status->showStatus(QString::fromStdString(text), ui::StatusWait::GoOn);
            };
        }
    }
    engine_ = std::make_unique<data::StructureMaintenance>(std::move(env));
}

void autondx::runMaintain() {
    const data::MaintenanceOutcome outcome = engine_->maintain(Gendbc1->Getkey1->Text1->text());
    if (!outcome.closeForm) {
        // A maintenance command keeps the form open for the next one.
        refresh();
        Gendbc1->Getkey1->Text1->setFocus(Qt::OtherFocusReason);
    }
    finish(outcome, false);
}

void autondx::runStructureUpdate() { finish(engine_->structureUpdate(Gendbc1->Getkey1->Text1->text()), true); }

void autondx::runLoadSample() { finish(engine_->loadSample(), true); }

void autondx::finish(const data::MaintenanceOutcome& outcome, bool structureRun) {
    if (structureRun && outcome.succeeded) structureUpdated_ = true;
    if (outcome.closeForm) release();
}

}  // namespace orlex::maintenance
