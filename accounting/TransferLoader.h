// The load of a new transfer slip: the untransferred schedule rows of a depreciation date
// range whose asset is of one category (and, when given, one department), less the assets
// whose condition is the sold or scrapped code, as ticked slip rows in line order.
#pragma once

#include "accounting/TransferTypes.h"
#include "platform/db/DbResult.h"

#include <string>
#include <vector>

namespace orlex::db {
class DataSession;
}

namespace orlex::accounting {

struct LoadCriteria {
    text::Date from;
    text::Date to;
    std::string kindno;
    std::string deptno;        // blank: every department
    std::string soldCode;      // condition codes of marks 271 and 276; blank excludes nothing
    std::string scrappedCode;
};

// Rows ordered by asset number and period; the rows without a period are left out.
std::vector<SlipRow> loadScheduleRows(db::DataSession& session, const LoadCriteria& criteria,
                                      db::DbResult* result = nullptr);

}  // namespace orlex::accounting
