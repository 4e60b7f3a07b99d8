// The three runs of the maintenance form. Messages and waiting notes are the form's own
// Chinese texts whatever the English switch.
#include "data/reindex/StructureMaintenance.h"

#include "data/Seed.h"
#include "data/reindex/FolderName.h"
#include "data/reindex/MaintenanceCommandRunner.h"
#include "data/reindex/PresenceHold.h"
#include "data/reindex/SampleSettings.h"
#include "data/reindex/SavedDatabaseCheck.h"
#include "data/reindex/SavedTableSource.h"
#include "data/reindex/StagedRebuild.h"

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "core/common/RightsGuard.h"
#include "platform/db/Container.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/Clock.h"

#include <QStringList>

#include <system_error>

namespace orlex::data {

namespace {

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// The outcome of every run that leaves the form up. It carries succeeded = false too, even after a
// maintenance command that worked, so callers can't read it as a failure by itself.
MaintenanceOutcome stayOpen() { return {}; }

// Success is read from the report before the report is moved into the outcome; the other way round
// it would be judged on an emptied report.
MaintenanceOutcome closed(RunReport report) {
    MaintenanceOutcome outcome;
    outcome.closeForm = true;
    outcome.succeeded = report.succeeded();
    outcome.report = std::move(report);
    return outcome;
}

}  // namespace

StructureMaintenance::StructureMaintenance(MaintenanceEnvironment environment)
    : env_(std::move(environment)), plan_(ContainerPlan::standard()) {
    // Filled once here, so later code can call env_.definitions without testing it for empty.
    if (!env_.definitions) env_.definitions = runningProgramDefinitions();
}

StructureMaintenance::~StructureMaintenance() = default;

// Read from the state again on each call, nothing is cached. A run keeps one copy in its own
// `marks` for its loops and totals.
LinkMarks StructureMaintenance::links() const {
    return {env_.state->get2mark(1, 1) == QStringLiteral("1"), env_.state->get2mark(27, 1) == QStringLiteral("1")};
}

// A form without a rights pair, or a user name that is blank after trimming, is refused before the
// guard is asked. Mind the negation: a true result from isgetright counts as not permitted.
bool StructureMaintenance::commandsAllowed() const {
    if (!env_.rightsPair || env_.state->_xnowuser.trimmed().isEmpty()) return false;
    const core::RightsGuard rights(*env_.state);
    return rights.rightsControl() && !rights.isgetright(env_.rightsPair->first, env_.rightsPair->second);
}

int StructureMaintenance::msgbox(const QString& text) const { return env_.messages->msgbox(text); }

std::filesystem::path StructureMaintenance::seedFolder() const {
    return env_.seedFolder.empty() ? env_.workdir / "seed" : env_.seedFolder;
}

void StructureMaintenance::reportProgress(int done, int total) const {
    if (env_.progress) env_.progress({done, total});
}

// ---- 執行維護

MaintenanceOutcome StructureMaintenance::maintain(const QString& boxText) {
    // Only the zap asks a question, and any answer but yes ends the run before a lock is taken. A
    // plain re-index starts at once.
    const MaintenanceText text(boxText);
    switch (text.maintainKind()) {
    case MaintenanceText::MaintainKind::Command: return runCommand(text);
    case MaintenanceText::MaintainKind::Zap:
        if (msgbox(QStringLiteral("Y清空所有資料表(先備份資料),是否繼續?")) != core::Messages::kYes) return stayOpen();
        return reindexAll(true);
    case MaintenanceText::MaintainKind::Reindex: break;
    }
    return reindexAll(false);
}

// Quitting is answered before the rights check, so it needs no permission. Each path returns
// stayOpen(), since several commands may be typed one after another.
MaintenanceOutcome StructureMaintenance::runCommand(const MaintenanceText& text) {
    if (text.isQuitCommand()) {
        msgbox(QStringLiteral("S結束資料維護"));
        return stayOpen();
    }
    if (!commandsAllowed()) {
        msgbox(QStringLiteral("W維護指令僅限具有系統資料索引權限的登入使用者執行"));
        return stayOpen();
    }
    QString error;
    if (!env_.commands) {
        msgbox(QStringLiteral("W無法執行維護指令"));
    } else if (!env_.commands->run(text.command(), &error)) {
        msgbox(QStringLiteral("W指令執行失敗:") + error);
    } else {
        msgbox(QStringLiteral("S完成") + text.command() + QStringLiteral("指令,請繼續<@QUIT結束>"));
    }
    return stayOpen();
}

// Works directly on the files in data/, without a staging folder. A failing table is recorded and
// the loop goes on, so one report covers them all.
MaintenanceOutcome StructureMaintenance::reindexAll(bool zap) {
    const LinkMarks marks = links();
    PresenceHold hold;
    // holdContainers has already told the user why. The non-empty failure text makes the outcome
    // unsuccessful, and the form closes.
    if (!holdContainers(hold)) return closed({{}, "in use"});
    RunReport report;
    // Runs under the hold and before the first container is attached, so a failed backup leaves
    // the tables as they were. A plain re-index makes no backup.
    if (zap && !backUp(&report)) return stayOpen();

    const std::filesystem::path data = env_.workdir / "data";
    const int total = plan_.processedTableCount(marks);
    int done = 0;
    for (const PlannedContainer* container : plan_.processed(marks)) {
        db::DataSession session(hold.locks());
        const db::DbResult attached = session.attachContainer(data, container->name);
        for (const std::string& table : container->tables) {
            TableResult result{container->name, table};
            // Starts as the attach result: when the container can't be attached, each of its
            // tables gets that error and still counts towards the progress.
            db::DbResult step = attached;
            db::Cursor* cursor = attached ? session.use(container->name + "." + table, table, &step) : nullptr;
            if (cursor) {
                step = cursor->pack();
                // Each step runs only if the one before it succeeded. The zap comes before the
                // re-index, so the indexes are built over the emptied table.
                if (step && zap) step = cursor->zap();
                if (step) step = cursor->reindex();
                session.close(table);
            }
            if (!step) result.error = step.message;
            // read and appended both stay 0 here, so for these results failed() depends on the
            // error text alone.
            report.tables.push_back(result);
            reportProgress(++done, total);
        }
    }
    // Seeding waits until the loop above is through, because a later zap would empty the shipped
    // rows again. A container without a file is skipped, not reported here.
    if (zap) {
        std::vector<std::string> seeded;
        for (const PlannedContainer* container : plan_.processed(marks)) {
            std::error_code ec;
            if (!std::filesystem::exists(db::containerPath(data, container->name), ec)) continue;
            if (auto r = seedContainer(data, env_.definitions(container->name), seedFolder(), hold.locks()); !r)
                report.failure = "shipped rows of " + container->name + ": " + r.message;
        }
        if (auto r = seedFunctionList(data, seedFolder(), hold.locks()); !r) report.failure = "function list: " + r.message;
    }
    if (done != total) reportProgress(total, total);
    if (report.succeeded()) msgbox(QStringLiteral("S資料索引完成"));
    else msgbox(QStringLiteral("W資料索引未完成:\r") + report.describe());
    return closed(std::move(report));
}

// ---- 結構更新

MaintenanceOutcome StructureMaintenance::loadSample() {
    // This is the only question of a sample load: structureUpdate lists no missing tables for the
    // sample kind. The box gets the same text that is then parsed, so both agree.
    if (msgbox(QStringLiteral("Y載入範例將會覆蓋原有資料,無法回覆")) != core::Messages::kYes) return stayOpen();
    const QString text = QStringLiteral("SMP\\");
    if (env_.boxText) env_.boxText(text);
    return structureUpdate(text);
}

// Runs in three stages. Refusals and questions come first and leave the form open; then the locks
// and the backup; then the staged build, refill, verify and swap. From the build on, a failure
// goes through `fail` and closes the form.
MaintenanceOutcome StructureMaintenance::structureUpdate(const QString& boxText) {
    const MaintenanceText text(boxText);
    const MaintenanceText::UpdateKind kind = text.updateKind();
    const LinkMarks marks = links();
    const std::filesystem::path data = env_.workdir / "data";

    if (kind == MaintenanceText::UpdateKind::Empty) {
        msgbox(QStringLiteral("W請輸入資料來源目錄"));
        return stayOpen();
    }
    if (StagedRebuild::interruptedSwapLeftOver(env_.workdir)) {
        msgbox(QStringLiteral("W上次結構更新未完成,請先檢查 data.old 目錄中的資料"));
        return stayOpen();
    }
    // Before anything opens the containers: a journal may only be rolled back into its own file.
    if (!journalsSettled()) return stayOpen();
    std::filesystem::path sourceFolder;
    // A typed folder is resolved from data/, so "../saved/" means a folder beside data/, while the
    // sample folder is resolved from the work folder. For New the path stays empty and is not
    // used.
    switch (kind) {
    case MaintenanceText::UpdateKind::Backup: sourceFolder = env_.workdir / "bak"; break;
    case MaintenanceText::UpdateKind::Sample: sourceFolder = FolderName::resolve(env_.workdir, QStringLiteral("smp")); break;
    case MaintenanceText::UpdateKind::Folder: sourceFolder = FolderName::resolve(data, text.text()); break;
    default: break;
    }
    if (kind == MaintenanceText::UpdateKind::New) {
        if (msgbox(QStringLiteral("Y重建資料結構後所有資料表皆為空白(先備份資料),是否繼續?")) != core::Messages::kYes)
            return stayOpen();
    } else if (kind == MaintenanceText::UpdateKind::Backup) {
        // The rows come back from the copy of data/ about to be made.
        if (!checkSource(data, false, true, text.text())) return stayOpen();
    } else if (!checkSavedDatabases(sourceFolder) ||
               !checkSource(sourceFolder, true, kind != MaintenanceText::UpdateKind::Sample, text.text())) {
        // The sample set holds only some tables on purpose; its question was asked.
        return stayOpen();
    }

    // Declared at function level so the locks last through backup, rebuild and swap until the run
    // returns.
    PresenceHold hold;
    if (!holdContainers(hold)) return closed({{}, "in use"});
    RunReport report;
    // Every kind of update replaces data/: a checked dated copy comes first. The latest
    // copy bak/ is refreshed too, unless the rows are to come from bak/ itself as a named folder.
    std::error_code ec;
    // With the error code, paths that can't be compared give false instead of an exception, and
    // bak/ is refreshed. When the typed folder is bak/ itself the result is true and backUp leaves
    // those files alone; a refresh would overwrite the rows about to be restored.
    const bool sourceIsLatest = kind == MaintenanceText::UpdateKind::Folder &&
                                std::filesystem::equivalent(sourceFolder, env_.workdir / "bak", ec);
    std::filesystem::path dated;
    // A restore from a named folder is what mends a damaged data folder: its files are kept
    // aside as they are, where no checked backup of them can be made.
    DataFolderBackup::Damage damage;
    damage.keepAside = kind == MaintenanceText::UpdateKind::Folder;
    if (!backUp(&report, !sourceIsLatest, &dated, &damage)) return stayOpen();

    // The containers "as" and "sg" are always rebuilt, "st" and "ga" only when not linked. With
    // only the stock link set the list is as, sg, ga. The refill loop skips by the same marks and
    // must agree with this list.
    std::vector<std::string> rebuilt{"as", "sg"};
    if (!marks.stockLinked) rebuilt.push_back("st");
    if (!marks.ledgerLinked) rebuilt.push_back("ga");
    StagedRebuild staged(env_.workdir, env_.definitions);
    staged.setMoveFile(env_.moveFile);
    // For failures after the backup. The message may say that data/ is unchanged because only
    // swap() touches it, and swap() puts files back when a move fails. The report is moved out, so
    // a call must be returned at once.
    auto fail = [&](const std::string& failure) {
        report.failure = failure;
        msgbox(QStringLiteral("W資料結構更新失敗,資料目錄未變更:\r") + report.describe());
        return closed(std::move(report));
    };
    if (auto r = staged.build(rebuilt, env_.builderStatus); !r) return fail(r.message);

    if (kind == MaintenanceText::UpdateKind::New) {
        if (auto r = staged.seedShipped(rebuilt, seedFolder()); !r) return fail(r.message);
    } else {
        // Opened only after backUp: for the Backup kind, bak/ has just been refreshed from data/,
        // and an earlier open would read the previous copy.
        std::unique_ptr<SavedTableSource> source;
        if (auto r = SavedTableSource::open(sourceFolder, &source); !r) return fail(r.message);
        // The sample set carries no users or rights: those of the data folder stay, from
        // the backup just taken.
        std::unique_ptr<SavedTableSource> kept;
        if (kind == MaintenanceText::UpdateKind::Sample)
            if (auto r = SavedTableSource::open(dated, &kept); !r) return fail(r.message);
        // In a sample load "usermark" comes from the dated backup and "astkind" from the sample
        // folder. For the other kinds `kept` is null and every table comes from the one source.
        const StagedRebuild::SourceFor sourceFor = [&](const std::string& table) {
            if (kept && (table == "usermark" || table == "useritem")) return kept.get();
            return source.get();
        };
        msgbox(QStringLiteral("C資料回覆中請稍後!............."));
        // The total covers the whole plan, linked containers included. Those are not refilled, so
        // the loop adds their table count in one step: at 10 done, a linked container of 5 tables
        // moves the count to 15.
        const int total = plan_.tableCount();
        int done = 0;
        for (const PlannedContainer& container : plan_.containers()) {
            if (ContainerPlan::isLinked(container.name, marks)) {
                done += static_cast<int>(container.tables.size());
                reportProgress(done, total);
                continue;
            }
            for (TableResult& result : staged.refill(container, sourceFor, env_.refillFaults,
                                                     [&] { reportProgress(++done, total); }))
                report.tables.push_back(std::move(result));
        }
        // Tested after the whole loop, so the message lists every failed table and not just the
        // first. The empty failure text leaves the wording to the table lines.
        if (!report.succeeded()) return fail({});
    }
    // Last check while everything is still in the staging folder; a failure here costs only the
    // staged files.
    if (auto r = staged.verify(); !r) return fail(r.message);
    if (auto r = staged.swap(); !r) return fail(r.message);
    // The sample's rows continue under the settings they were numbered and coded with.
    if (kind == MaintenanceText::UpdateKind::Sample && env_.state)
        if (const core::Outcome set = SampleSettings::apply(sourceFolder, *env_.state); !set.ok())
            msgbox(QStringLiteral("W範例設定未能載入:") + set.message());
    // A New update skips the refill loop and so has no table progress to complete.
    if (kind != MaintenanceText::UpdateKind::New) reportProgress(plan_.tableCount(), plan_.tableCount());
    // Every table has succeeded by now, so any lines left are about converted values, such as text
    // cut to a narrower width. They are shown with the success message.
    const QString conversions = report.describe();
    if (kind != MaintenanceText::UpdateKind::New) msgbox(QStringLiteral("C"));  // the waiting note goes first
    QString done = QStringLiteral("S資料結構更新完成");
    // Set when the damaged data files were copied aside instead of being backed up. Only the
    // folder's name is shown, not its path.
    if (!damage.keptIn.empty())
        done += QStringLiteral("\r原資料目錄的資料庫已損壞,其檔案已原樣保留於 ") + fromStd(damage.keptIn.filename().string()) +
                QStringLiteral(" 目錄");
    if (!conversions.isEmpty()) done += QStringLiteral("\r") + conversions;
    msgbox(done);
    return closed(std::move(report));
}

// A folder that doesn't exist passes here on purpose, so that checkSource can report it with the
// text the user typed.
bool StructureMaintenance::checkSavedDatabases(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return true;  // checkSource says so
    QString fault = fromStd(SavedDatabaseCheck::folderFault(folder));
    if (fault.isEmpty()) return true;
    // Appending an empty name gives the folder with its trailing separator. "<folder>/as.db: ..."
    // becomes "as.db: ...", the form in which RunReport::words can keep the file name.
    fault.remove(fromStd((folder / "").string()));  // the file's own name says enough
    msgbox(QStringLiteral("W來源目錄的資料庫檔案無法使用,未作任何變更:\r") + RunReport::words(fault.toStdString()));
    return false;
}

// `typed` serves only the messages; the folder itself is already resolved. The hard refusals come
// first, and the question about missing tables is asked last, of a source that can be read.
bool StructureMaintenance::checkSource(const std::filesystem::path& folder, bool mustHoldTables, bool askForMissing,
                                       const QString& typed) {
    std::unique_ptr<SavedTableSource> source;
    const db::DbResult opened = SavedTableSource::open(folder, &source);
    if (opened.code == db::DbCode::NotFound) {
        msgbox(QStringLiteral("W來源目錄不存在:") + typed);
        return false;
    }
    if (!opened) {
        msgbox(QStringLiteral("W來源目錄無法讀取:") + RunReport::words(opened.message));
        return false;
    }
    if (mustHoldTables && !source->holdsAny()) {
        msgbox(QStringLiteral("W來源目錄中沒有可回覆的資料表:") + typed);
        return false;
    }
    if (!askForMissing) return true;
    QStringList missing;
    // Only containers processed under the current links are compared. The question shows one line
    // for each container that lacks tables, its name in capitals.
    for (const PlannedContainer* container : plan_.processed(links())) {
        QStringList tables;
        for (const std::string& table : container->tables)
            if (!source->holds(container->name, table)) tables << fromStd(table);
        if (!tables.isEmpty()) missing << fromStd(text::upper(container->name)) + QStringLiteral(": ") + tables.join(QStringLiteral(", "));
    }
    if (missing.isEmpty()) return true;
    return msgbox(QStringLiteral("Y來源目錄缺少下列資料表,重建後將為空白:\r") + missing.join(QLatin1Char('\r')) +
                  QStringLiteral("\r是否繼續?")) == core::Messages::kYes;
}

// Takes all names in one acquire call and shows the reason itself on failure, so callers only have
// to end the run.
bool StructureMaintenance::holdContainers(PresenceHold& hold) {
    msgbox(QStringLiteral("C資料庫離線檢查中,請稍後!"));
    std::vector<std::string> names;
    for (const PlannedContainer* container : plan_.processed(links())) names.push_back(container->name);
    // The function list is a free table beside the containers; a run may replace it too.
    names.push_back("menuitem");
    std::string blocking, error;
    switch (hold.acquire(env_.workdir / "data", names, &blocking, &error)) {
    case PresenceHold::Outcome::Held: return true;
    case PresenceHold::Outcome::InUse:
        msgbox(QStringLiteral("W資料庫:") + fromStd(text::upper(blocking)) +
               QStringLiteral("使用中,請離線後,確認無使用者正在使用"));
        return false;
    case PresenceHold::Outcome::Error:
        msgbox(QStringLiteral("W資料庫:") + fromStd(text::upper(blocking)) + QStringLiteral("無法鎖定:") + fromStd(error));
        return false;
    }
    // Reached only with a value outside the three cases; it counts as not held.
    return false;
}

// Must run before checkSource, which opens the files of data/ for a Backup update. Stops at the
// first journal found, so a second one is reported on the next try.
bool StructureMaintenance::journalsSettled() {
    for (const PlannedContainer* container : plan_.processed(links())) {
        if (!StagedRebuild::hotJournal(env_.workdir / "data", container->name)) continue;
        const QString name = fromStd(container->name);
        msgbox(QStringLiteral("W資料庫:") + name.toUpper() + QStringLiteral("有未完成的交易記錄檔(data/") + name +
               QStringLiteral(".db-journal),未作任何變更。\r請確認無使用者正在使用,正常進入及結束本系統一次,讓資料庫完成回復後再執行"));
        return false;
    }
    return true;
}

// Shared by the zap and the structure update. On failure the message has been shown and
// report->failure is set; the caller just returns.
bool StructureMaintenance::backUp(RunReport* report, bool refreshLatest, std::filesystem::path* dated,
                                  DataFolderBackup::Damage* damage) {
    const DataFolderBackup backup(env_.workdir, plan_, env_.copyFile);
    // The "C" prefix turns the backup's progress texts into waiting notes.
    const auto note = [this](const QString& text) { msgbox(QStringLiteral("C") + text); };
    if (auto r = backup.run(env_.clock->now(), note, dated, refreshLatest, damage); !r) {
        report->failure = r.message;
        QString words = QStringLiteral("W資料備份失敗,未作任何變更:\r") + RunReport::words(r.message);
        // The hint to restore from a good backup needs a damaged data folder, nothing kept aside,
        // and a run that isn't already a restore from a named folder. The zap passes no `damage`
        // and never gets it.
        if (damage && !damage->fault.empty() && damage->keptIn.empty() && !damage->keepAside)
            words += QStringLiteral("\r資料目錄中的資料庫已損壞,請在暫存目錄輸入完好的備份目錄(例如 ..\\BAK\\<日期>_<時間>\\)後按「結構更新」,由該備份回覆");
        msgbox(words);
        return false;
    }
    return true;
}

}  // namespace orlex::data
