// The import of depreciation plans and posted schedule rows from two comma-separated
// files (a title line each, columns by position) into asprice and aspitem, without a
// window: the column lists the help window shows, the conversion of the files' values,
// the decision per asset (a new plan, a plan replaced, or an existing plan kept), and one
// forced transaction over both tables.
#pragma once

#include <string>
#include <vector>

#include "platform/db/DbResult.h"
#include "platform/office/SheetRows.h"
#include "platform/text/Date.h"
#include "platform/text/Decimal.h"
#include "maintenance/ImportRules.h"

namespace orlex::db { class DataSession; }

namespace orlex::maintenance {

struct AmortisationColumn {
    const char* field;
    const char* description;  // as the help window shows it
};
// The plan file's four columns and the schedule file's nine, in file order.
const std::vector<AmortisationColumn>& planColumns();
const std::vector<AmortisationColumn>& scheduleColumns();

struct PlanRow {
    int line = 0;
    std::string astno;
    text::Decimal depsec, donesec, nodosec;  // whole numbers
};
struct ScheduleRow {
    int line = 0;
    std::string astno;
    text::Decimal secno;  // a whole number
    text::Date bdepdate, edepdate, depdate;
    text::Decimal initdep, depcost, accdep, baldep;
};

// What the conversion noticed, each as "第L行 field": values cut to their field, values
// not made out (stored as 0 or the empty date), and numbers too large for their field.
struct ConversionNotes {
    std::vector<std::string> cut, notMadeOut, overflows;
};
// The rows of a file in file order; rows with a blank asset number are left out.
std::vector<PlanRow> convertPlans(const std::vector<office::SheetRow>& rows, ConversionNotes& notes);
std::vector<ScheduleRow> convertSchedule(const std::vector<office::SheetRow>& rows, ConversionNotes& notes);

struct AmortisationCounts {
    long plansRead = 0, plansAdded = 0, plansReplaced = 0, plansSkipped = 0, plansRefused = 0;
    long itemsRead = 0, itemsAdded = 0, itemsSkipped = 0;
    // "<asset> 期別 <n>" for each transferred period that refused its asset's replacement.
    std::vector<std::string> transferred;
};
// Writes the rows in one transaction. Each plan row in file order: an asset without a
// plan gets it with its schedule rows; an asset with a plan, in replace mode, loses its
// plan and its schedule rows and gets the imported ones, unless one of its periods is
// transferred to accounting (accmark 1): a transferred period is in the ledger, so that
// asset is refused whole and keeps its plan and schedule (counted as refused, its periods
// listed); in skip mode keeps its plan and schedule, and its imported rows are dropped. A
// second plan row of one asset is dropped (the first wins). A schedule row whose asset
// and period are already held, by a kept row or a row imported before it, is dropped.
// Plans get deptype 1 and sectype 2, schedule rows depmark 1.
// `progress`, when set, hears how many rows were written now and then and may give the
// write up (rolled back, the result Busy).
db::DbResult applyAmortisation(db::DataSession& session, const std::vector<PlanRow>& plans,
                               const std::vector<ScheduleRow>& schedule, ExistingKey mode,
                               AmortisationCounts* counts, const WriteProgress& progress = {});

struct AmortisationRequest {
    std::string method;  // the depreciation method (mark 202); the import runs under "0" only
    std::string planPath, schedulePath;
    ExistingKey mode = ExistingKey::Replace;
    office::ReadProgress reading;  // told how far each file's reading is; false stops the run
    WriteProgress writing;         // told how far the write is; false stops the run
};
struct AmortisationResult {
    // Stopped: the reading or the write was stopped by its progress, nothing written (no message).
    enum class Status { Done, WrongMethod, NoPlanFile, NoScheduleFile, Unreadable, BadData, Failed, Stopped };
    Status status = Status::Failed;
    std::string message;  // the message-box text with its kind letter
    AmortisationCounts counts;
};
// The whole run: the three checks in order, both files read and converted, then the
// write. Nothing is written unless both files were read and every number fits.
AmortisationResult importAmortisation(db::DataSession& session, const AmortisationRequest& request);

// The file a typed path names: the path itself when it is a file, else the file whose
// name matches it without regard to letter case ("\" read as "/"); empty when none.
std::string locateImportFile(const std::string& typed);

}  // namespace orlex::maintenance
