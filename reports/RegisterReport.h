// The fixed-asset register report's rows: every column of asset, the custodian,
// department and company names (empty when the code has no row) and, for a posting
// month, the figures its postings recorded. One statement through the engine.
#pragma once

#include <string>
#include <vector>

#include "platform/db/Schema.h"
#include "platform/text/Date.h"
#include "reports/ReportQuery.h"

namespace orlex::reports {

struct RegisterCriteria {
    std::string company, department, kinds, keeper;
    std::string assetFrom, assetTo;  // as typed (up to 30); each end is cut or padded to 20
    text::Date acquiredFrom, acquiredTo;
    int dataType = 1;
    std::string month;       // posting month, in the postings' own form; blank: no figures
    std::string conditions;  // code list
    std::string accountFrom, accountTo;
    int sort = 1;  // 1 asset number, 2 account then asset number
    std::string purchaseOrder;
};

// The month figures of an asset with several posting lines in the month: the charge
// odepcost is their sum; ototcost, orestcost and oaccdep come from its line of the
// highest period. Zero without a line or without a month.
ReportQuery registerQuery(const RegisterCriteria& criteria);

// Types of the computed columns (names and month figures).
std::vector<db::FieldDef> registerColumnTypes();

}  // namespace orlex::reports
