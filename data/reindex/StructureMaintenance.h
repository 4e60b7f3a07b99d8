// The maintenance engine behind the re-index form: pack and re-index ("執行維護", or a
// maintenance command after "@"), structure update ("結構更新": back up, rebuild with the
// builders, refill by field name from the backup, the sample folder or a named folder)
// and sample data ("載入範例"). Every run reads the folder box's text once and checks
// it before anything changes; a rebuild happens beside data/ and is swapped in only when
// it checked out.
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "data/Builders.h"
#include "data/reindex/ContainerDefinitions.h"
#include "data/reindex/ContainerPlan.h"
#include "data/reindex/DataFolderBackup.h"
#include "data/reindex/MaintenanceProgress.h"
#include "data/reindex/MaintenanceText.h"
#include "data/reindex/TableResult.h"
#include "platform/db/DataSession.h"

namespace orlex::core {
class AppState;
class Messages;
}  // namespace orlex::core
namespace orlex::ui {
class Clock;
}  // namespace orlex::ui

namespace orlex::data {

class MaintenanceCommandRunner;
class PresenceHold;

struct MaintenanceEnvironment {
    std::filesystem::path workdir;               // holds data/, bak/, smp/, seed/
    std::filesystem::path seedFolder;            // empty: <workdir>/seed
    core::AppState* state = nullptr;             // settings marks, rights, the logged-in user
    core::Messages* messages = nullptr;          // every message and waiting note
    ui::Clock* clock = nullptr;                  // names the dated backup
    MaintenanceCommandRunner* commands = nullptr;  // nullptr: no command facility
    // The (menu, bar) the form was opened with; none when the version update opened it
    // before the login.
    std::optional<std::pair<int, int>> rightsPair;
    ContainerDefinitions definitions;            // empty: the running program's builders

    DisplayStatus builderStatus;                             // the builders' status texts
    std::function<void(const MaintenanceProgress&)> progress;  // after each table
    std::function<void(const QString&)> boxText;             // the run changed the box's text

    // Test seams: a file copy of the backup, the engine's faults during a refill, and a
    // file move of the swap.
    DataFolderBackup::CopyFile copyFile;
    db::FaultInjection refillFaults;
    std::function<bool(const std::filesystem::path&, const std::filesystem::path&, std::string*)> moveFile;
};

struct MaintenanceOutcome {
    bool closeForm = false;  // the form closes after this run
    bool succeeded = false;  // the run did its work completely
    RunReport report;
};

class StructureMaintenance {
public:
    explicit StructureMaintenance(MaintenanceEnvironment environment);
    ~StructureMaintenance();

    // "執行維護" with the box's text.
    MaintenanceOutcome maintain(const QString& boxText);
    // "結構更新" with the box's text.
    MaintenanceOutcome structureUpdate(const QString& boxText);
    // "載入範例": asks, then a structure update from "SMP\".
    MaintenanceOutcome loadSample();

    LinkMarks links() const;
    // A maintenance command needs a logged-in user whom rights control allows the
    // re-index function (the form opened from the menu with its rights cell granted).
    bool commandsAllowed() const;

private:
    MaintenanceOutcome runCommand(const MaintenanceText& text);
    MaintenanceOutcome reindexAll(bool zap);
    // Checks the source before anything changes; false when the run must not go on.
    // Missing tables are listed and asked about when `askForMissing`.
    bool checkSource(const std::filesystem::path& folder, bool mustHoldTables, bool askForMissing, const QString& typed);
    // The source's database files pass the restore's checks (SavedDatabaseCheck), checked
    // before anything reads them: a journal there must never be rolled into its file.
    bool checkSavedDatabases(const std::filesystem::path& folder);
    bool holdContainers(PresenceHold& hold);
    // The checked backup; only the dated copy unless `refreshLatest`. *dated receives its folder.
    // With `damage` keeping aside, a damaged data folder is copied aside instead (DataFolderBackup).
    bool backUp(RunReport* report, bool refreshLatest = true, std::filesystem::path* dated = nullptr,
                DataFolderBackup::Damage* damage = nullptr);
    // False (after the message) when a processed container has a hot journal beside it.
    bool journalsSettled();
    void reportProgress(int done, int total) const;
    int msgbox(const QString& text) const;
    std::filesystem::path seedFolder() const;

    MaintenanceEnvironment env_;
    ContainerPlan plan_;
};

}  // namespace orlex::data
