/*
 * Builds the statement that fetches the custody cards' rows and splits a date into the texts a
 * card prints. cardQuery collects its conditions in a ReportFilter and hands back text and bound
 * values together, while cardColumnTypes gives the types of the three joined names, which are not
 * columns of asset.
 */
#include "reports/CustodyCards.h"

#include <cstdio>

#include "reports/ReportCriteria.h"

namespace orlex::reports {

std::vector<db::FieldDef> cardColumnTypes() {
    return {db::FieldDef::C("kindname", 40), db::FieldDef::C("supname", 50), db::FieldDef::C("deptname", 20)};
}

ReportQuery cardQuery(const CardCriteria& c) {
    ReportFilter filter("a");
    filter.textRange("astno", c.assetFrom, c.assetTo);
    filter.dataType(c.dataType);
    filter.code("titleno", c.company, 10);
    filter.code("deptno", c.department, 10);
    ReportQuery q;
    // The left joins keep an asset whose codes are unknown. WHERE 1 is there because each filter
    // condition begins with AND.
    q.sql = "SELECT a.*, coalesce(k.kindname, '') AS kindname, coalesce(s.supname, '') AS supname, "
            "coalesce(d.deptname, '') AS deptname FROM asset a LEFT JOIN astkind k ON k.kindno = a.kindno "
            "LEFT JOIN sup s ON s.supno = a.supno LEFT JOIN dept d ON d.deptno = a.deptno WHERE 1" +
            filter.where() + " ORDER BY a._recno";
    q.params = filter.params();
    return q;
}

CardDate cardDate(const text::Date& date, const std::string& dateType) {
    if (date.isEmpty()) return {};
    const bool gregorian = dateType == "1" || dateType == "2" || dateType == "3";
    const auto digits = [](int value, int width) {
        char out[16];
        std::snprintf(out, sizeof out, "%0*d", width, value);
        return std::string(out);
    };
    // For 15 March 2023 an ROC setting gives 2023 - 1911 = 112, printed as "0112", "03" and "15".
    return {digits(gregorian ? date.year() : date.year() - 1911, 4), digits(date.month(), 2), digits(date.day(), 2)};
}

}  // namespace orlex::reports
