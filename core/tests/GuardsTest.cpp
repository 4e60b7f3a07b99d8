// Open-form and rights guards.
#include <gtest/gtest.h>

#include "core/common/CalendarHelpers.h"
#include "core/common/OpenFormRegistry.h"
#include "core/common/RightsGuard.h"

namespace orlex::core {
namespace {

// Pins down three small helpers by calling them directly with tables of inputs and expected
// answers. The rights tests build an AppState, put a control character in its marks and a rights
// string in its matrix, and let a RightsGuard answer from that state. The registry test walks one
// registry object through opens and releases, so its steps depend on their order. The calendar
// checks are plain calls on fixed dates and share nothing.
TEST(RightsGuard, SkipsAndFormRightsOverRightsControlAndCells) {
    struct Case {
        char rightsControl;
        const char* cell;  // of (3, 2)
        bool skipped;
        const char* formRights;
    };
    const Case cases[] = {
        {'0', "", false, "1111111111"},
        {'0', "0000000000", false, "1111111111"},
        {'1', "", true, "0000000000"},  // no rights row: refused
        {'1', "0111111111", true, "0111111111"},
        {'1', "1000000000", false, "1000000000"},
        {'1', " 111111111", true, " 111111111"},  // only "1" grants
        {'1', "x111111111", true, "x111111111"},
    };
    // A fresh AppState per case keeps one case's marks and rights cell from reaching the next.
    for (const Case& c : cases) {
        AppState state;
        // The 39 zeros put the control character at zero-based index 39. With '0' there the rights
        // cell is ignored: even "0000000000" is not skipped and formRights answers ten ones.
        state.marks.setString(QString(), QString(39, QLatin1Char('0')) + QLatin1Char(c.rightsControl));
        state._xur.setCell(3, 2, QString::fromLatin1(c.cell));
        RightsGuard guard(state);
        // True means the form is to be skipped. With control '1' the first character of the cell
        // decides: "1000000000" passes, while " 111111111" is skipped although nine rights follow.
        EXPECT_EQ(guard.isgetright(3, 2), c.skipped) << c.rightsControl << " " << c.cell;
        EXPECT_EQ(guard.formRights(3, 2), QString::fromLatin1(c.formRights));
        EXPECT_EQ(guard.formRightsWithoutPair(), RightsGuard::kAllRights);
    }
    AppState outside;
    outside.marks.setString(QString(), QString(39, QLatin1Char('0')) + QLatin1Char('1'));
    // With control on, pairs for which no cell was set, such as (61, 1) and (1, 0), count as
    // refused.
    EXPECT_TRUE(RightsGuard(outside).isgetright(61, 1));
    EXPECT_TRUE(RightsGuard(outside).isgetright(1, 0));
}

// Positions count from 1. Position 0, position 11 of a ten-character string and position 3 of "11"
// lie outside the string and give false, so callers may pass trimmed strings.
TEST(RightsGuard, APositionGrantsOnlyWhenItHoldsOne) {
    const struct {
        const char* rights;
        int position;
        bool granted;
    } cases[] = {
        {"1111111111", 1, true},   {"1111111111", 10, true}, {"1011111111", 2, false},
        {"1 11111111", 2, false},  {"1x11111111", 2, false}, {"11", 3, false},  // a right-trimmed string
        {"", 1, false},            {"1111111111", 0, false}, {"1111111111", 11, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RightsGuard::granted(QString::fromLatin1(c.rights), c.position), c.granted) << c.rights << " " << c.position;
}

// Despite its name, isnullobj answers true while the form is open. Case does not matter: "Asset"
// opened is found as "asset" and "ASSET".
TEST(OpenFormRegistry, NameBeforeTheFirstPointCounts) {
    OpenFormRegistry forms;
    EXPECT_FALSE(forms.isnullobj(QStringLiteral("asset.form1.name")));
    forms.opened(QStringLiteral("Asset"));
    EXPECT_TRUE(forms.isnullobj(QStringLiteral("asset.form1.name")));
    EXPECT_TRUE(forms.isnullobj(QStringLiteral("ASSET")));
    // "desset" shares its ending with "asset", so the name before the point has to match as a
    // whole.
    EXPECT_FALSE(forms.isnullobj(QStringLiteral("desset.form1.name")));
    forms.released(QStringLiteral("asset"));
    EXPECT_FALSE(forms.isnullobj(QStringLiteral("asset.form1.name")));

    // Two copies: the name stays open until the last one goes.
    forms.opened(QStringLiteral("asset"));
    forms.opened(QStringLiteral("asset"));
    forms.released(QStringLiteral("asset"));
    EXPECT_TRUE(forms.isnullobj(QStringLiteral("asset")));
    forms.released(QStringLiteral("asset"));
    EXPECT_FALSE(forms.isnullobj(QStringLiteral("asset")));
    // One release more than there were opens leaves the count at 0; a negative count would make
    // the next open look closed.
    forms.released(QStringLiteral("asset"));
    EXPECT_EQ(forms.copies(QStringLiteral("asset")), 0);
}

TEST(CalendarHelpers, CapdateAndMonthLengths) {
    // MAY carries no point while DEC. and JAN. do. The day has no leading zero and the blank
    // stands before the comma.
    EXPECT_EQ(CalendarHelpers::capdate(*text::Date::make(2024, 5, 5)), QStringLiteral("MAY 5 ,2024"));
    EXPECT_EQ(CalendarHelpers::capdate(*text::Date::make(2023, 12, 25)), QStringLiteral("DEC. 25 ,2023"));
    EXPECT_EQ(CalendarHelpers::capdate(*text::Date::make(2024, 1, 5)), QStringLiteral("JAN. 5 ,2024"));

    using text::DateFormat;
    // The first argument names the layout and has to agree with the session's format: "1" goes
    // with MonthDayYear, "2" with YearMonthDay, "3" with DayMonthYear. February 2024 gives 29
    // because 2024 is a leap year.
    EXPECT_EQ(CalendarHelpers::GetMmaxday(QStringLiteral("1"), QStringLiteral("2024"), QStringLiteral("02"),
                                          DateFormat::MonthDayYear), 29);
    EXPECT_EQ(CalendarHelpers::GetMmaxday(QStringLiteral("2"), QStringLiteral("2023"), QStringLiteral("12"),
                                          DateFormat::YearMonthDay), 31);
    EXPECT_EQ(CalendarHelpers::GetMmaxday(QStringLiteral("3"), QStringLiteral("2023"), QStringLiteral("04"),
                                          DateFormat::DayMonthYear), 30);
    // A layout that does not match the session's format reads as no date.
    EXPECT_EQ(CalendarHelpers::GetMmaxday(QStringLiteral("2"), QStringLiteral("2024"), QStringLiteral("02"),
                                          DateFormat::MonthDayYear), 0);
}

}  // namespace
}  // namespace orlex::core
