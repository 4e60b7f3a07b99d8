// A working folder with the four containers built and a few rows in them, the state and
// scripted message services the engine runs with, and helpers to look at the files.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "data/reindex/StructureMaintenance.h"
#include "platform/db/DataSession.h"
#include "platform/ui/FixedClock.h"
#include "platform/ui/ScriptedMessageService.h"

namespace orlex::data::testing {

inline const std::filesystem::path kDist = std::filesystem::path(ORLEX_SOURCE_DIST_RPT).parent_path();

// Relative path -> contents of every file under a folder, lock files left out (nothing
// is ever written into them).
using FolderSnapshot = std::map<std::string, std::string>;
FolderSnapshot snapshot(const std::filesystem::path& folder);

// A container file damaged as a failing disk leaves it: a page in the middle overwritten,
// or its header (the first bytes, where the file says what it is).
void damageInTheMiddle(const std::filesystem::path& file);
void damageTheHeader(const std::filesystem::path& file);

// A backup file copy whose nth call fails with "disk full"; the others copy.
DataFolderBackup::CopyFile copyFailingAt(int nth);

class MaintenanceFixture : public ::testing::Test {
protected:
    MaintenanceFixture();

    std::filesystem::path workdir() const { return dir_.path().toStdString(); }
    std::filesystem::path dataFolder() const { return workdir() / "data"; }

    // Builds the four containers into data/ with the running program's builders.
    void buildData();
    // Appends rows (field -> text) to a table of data/.
    void fill(const std::string& table, const std::vector<std::map<std::string, std::string>>& rows);
    // The rows of a table of `folder` (data/ when empty), field values as displayed.
    std::vector<std::map<std::string, std::string>> rows(const std::string& table, std::filesystem::path folder = {});
    long rowCount(const std::string& table, std::filesystem::path folder = {});
    void setLinks(bool ledger, bool stock);

    // A maintenance engine over this folder; progress steps are recorded.
    StructureMaintenance engine(ContainerDefinitions definitions = {});

    QTemporaryDir dir_;
    ui::ScriptedMessageService script;
    ui::FixedClock clock;
    ui::UiServices services{&script, &script, &clock, nullptr, &script};
    core::AppState state;
    core::Messages messages{state, services};
    MaintenanceEnvironment environment;
    std::vector<MaintenanceProgress> progress;
};

}  // namespace orlex::data::testing
