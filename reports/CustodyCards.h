// The custody cards' rows and the date parts a card prints. Rows come in the register's
// stored order, with the category, supplier and department names (empty when the code
// has no row).
#pragma once

#include <string>
#include <vector>

#include "platform/db/Schema.h"
#include "platform/text/Date.h"
#include "reports/ReportQuery.h"

namespace orlex::reports {

struct CardCriteria {
    std::string assetFrom, assetTo;  // each end padded to 20
    std::string department, company;
    int dataType = 1;
};

ReportQuery cardQuery(const CardCriteria& criteria);
std::vector<db::FieldDef> cardColumnTypes();

struct CardDate {
    std::string year, month, day;  // "0112", "03", "15"; empty for an empty date
};
// The year is Gregorian under the date types (mark 31) "1", "2" and "3" and the ROC year
// (Gregorian - 1911) under any other, four digits with leading zeros.
CardDate cardDate(const text::Date& date, const std::string& dateType);

}  // namespace orlex::reports
