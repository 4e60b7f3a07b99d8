// The re-index form "系統資料索引管理系統": the data maintenance panel with its run
// buttons driving the maintenance engine (re-index or a maintenance command, structure
// update) and an added sample-data button. Modal, centred, in edit state 3 so that the
// folder box takes input at once; progress and messages show while a run works.
#pragma once

#include <memory>

#include "data/reindex/StructureMaintenance.h"
#include "framework/editing/gendbc.h"
#include "framework/scmdbtn.h"
#include "framework/stdforms.h"

namespace orlex::maintenance {

class autondx : public framework::stdforms {
    Q_OBJECT
public:
    // `maintenance` gives the working folder, state, clock, command facility and rights
    // pair; the form supplies the messages, the progress and the box text.
    autondx(const framework::FormEnvironment& environment, data::MaintenanceEnvironment maintenance);
    ~autondx() override;

    framework::gendbc* Gendbc1 = nullptr;
    framework::scmdbtn* Scmdbtn2 = nullptr;  // "載入範例"

    // The panel's buttons.
    void runMaintain();
    void runStructureUpdate();
    void runLoadSample();

    // True once a structure update (or sample load) ran in the form and succeeded.
    bool structureUpdated() const { return structureUpdated_; }

protected:
    void createMembers() override;

private:
    void finish(const data::MaintenanceOutcome& outcome, bool structureRun);

    data::MaintenanceEnvironment maintenanceEnvironment_;
    std::unique_ptr<data::StructureMaintenance> engine_;
    bool structureUpdated_ = false;
};

}  // namespace orlex::maintenance
