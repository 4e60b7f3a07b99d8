// The tracking-slip lists: lending and return lines, insurance and repair records, and
// the assets whose warranty ends in a period with their repair history. Each one
// statement through the engine; looked-up columns are null where their row is missing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/db/Schema.h"
#include "platform/text/Date.h"
#include "platform/text/DateFunctions.h"
#include "reports/ReportQuery.h"

namespace orlex::reports {

struct LendingCriteria {
    text::Date from, to;
    int dateType = 1;                // 1 the lending date, 2 the expected return date
    std::string assetFrom, assetTo;  // each end padded to 20
    std::string keeper, company;     // the slip's
    bool inspection = false, test = false, exhibition = false, other = false, all = false;
    int status = 1;                  // 1 returned, 2 outstanding, 3 all
};
// In the stored order of the lending lines; rem holds the slip's reasons in words and its
// note, gmark "a".
ReportQuery lendingQuery(const LendingCriteria& criteria);
std::vector<db::FieldDef> lendingColumnTypes();

struct ReturnCriteria {
    text::Date from, to;
    std::string assetFrom, assetTo;
    std::string borrower;  // contained, case-sensitively, in the lending line's borrower
    std::string kind;      // the asset's
};
// In the stored order of the return lines; boqty and lendname from the first lending line
// of the slip and asset (0 and blank without one).
ReportQuery returnQuery(const ReturnCriteria& criteria);
std::vector<db::FieldDef> returnColumnTypes();

struct InsuranceCriteria {
    text::Date from, to;
    int dateType = 1;  // 1 the insurance end redate, 2 the entry date
    int sort = 1;      // 1 by the other date, 2 by asset number then the other date
    std::string department, kind, company;
    std::string insurer;
};
ReportQuery insuranceQuery(const InsuranceCriteria& criteria);
std::vector<db::FieldDef> insuranceColumnTypes();

struct RepairCriteria {
    text::Date from, to;
    int dateType = 1;  // 1 entry, 2 fault, 3 expected completion
    std::string assetFrom, assetTo;
    std::string fault;  // a reason code at full width; blank: every code
    std::string keeper;
    int status = 1;  // 1 done, 2 not done, 3 all
};
// In the stored order of the records; fixrem holds the ways of repair in words and the note.
ReportQuery repairQuery(const RepairCriteria& criteria);
std::vector<db::FieldDef> repairColumnTypes();

struct WarrantyCriteria {
    text::Date from, to;  // the warranty end pedate
    std::string assetFrom, assetTo;
    std::string department, kind, keeper, company;
    int dataType = 1;
    bool withRepairs = false;           // fill badnote with the repair history
    text::Date repairsFrom, repairsTo;  // the repairs' entry dates
    text::DateFormat dates = text::DateFormat::Roc;  // of the history's repair dates
};
// Every asset column with the custodian, department and company names, by asset number;
// badnote blank, or with withRepairs the history of the asset's repairs entered in the
// range, in entry-date order: per repair "維修單號:" + number at 10 + " 維修日期:" + date +
// CR + "故障內容:" + the trimmed fault, the blocks joined by CR, cut to 200.
ReportQuery warrantyQuery(const WarrantyCriteria& criteria);
std::vector<db::FieldDef> warrantyColumnTypes();

}  // namespace orlex::reports
