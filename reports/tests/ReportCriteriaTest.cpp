// The criteria rules of the report windows: code lists at full width, the card's date
// parts, and each report's query over a small register.
#include <gtest/gtest.h>

#include "reports/CustodyCards.h"
#include "reports/ReportCriteria.h"

namespace orlex::reports {
namespace {

TEST(ReportCriteriaTest, CodeListAdmitsOnlyFullWidthEntries) {
    struct Case {
        const char* list;
        std::set<std::string> admitted;
    };
    const Case cases[] = {
        {"A    ,B    ,", {"A", "B"}},
        {"A    ,AB   ,", {"A", "AB"}},  // A is not admitted by AB's entry, nor AB by A's
        {"A,B,", {}},                   // typed without padding: no code shorter than 5
        {"ABCDE,", {"ABCDE"}},
        {"     ,", {""}},               // a blank code only by a blank entry
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(codeListEntries(c.list, 5), c.admitted) << "'" << c.list << "'";
}

TEST(ReportCriteriaTest, SingleCodesComparePaddedToTheirWidth) {
    EXPECT_EQ(storedCode("D1", 10), "D1");
    EXPECT_EQ(storedCode("ABCDEFGHIJKL", 10), "ABCDEFGHIJ");
    EXPECT_TRUE(isBlank("   "));
    ReportFilter blank;
    blank.code("deptno", "  ", 10);
    blank.codeList("condno", "", 5);
    blank.contains("pono", "  ");
    EXPECT_EQ(blank.where(), "") << "blank criteria set no condition";
}

TEST(ReportCriteriaTest, CardYearFollowsTheDateType) {
    const text::Date march = *text::Date::make(2023, 3, 15);
    for (const char* gregorian : {"1", "2", "3"}) EXPECT_EQ(cardDate(march, gregorian).year, "2023") << gregorian;
    const CardDate roc = cardDate(march, "0");
    EXPECT_EQ(roc.year, "0112");
    EXPECT_EQ(roc.month, "03");
    EXPECT_EQ(roc.day, "15");
    EXPECT_EQ(cardDate(text::Date(), "0").year, "");
}

}  // namespace
}  // namespace orlex::reports
