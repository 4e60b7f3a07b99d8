// A stored date as the text it shows, in SQL: the same text dtoc gives in every format,
// and the empty date's text (or the one asked for) for an empty date.
#include "platform/db/DateTextSql.h"

#include "platform/db/TableWrites.h"
#include "platform/db/tests/DbFixture.h"
#include "platform/text/StringFunctions.h"

namespace orlex::db::testing {
namespace {

class DateTextSqlTest : public DbTest {};

TEST_F(DateTextSqlTest, ShowsTheDateAsDtocDoesInEveryFormat) {
    const text::Date day = *text::Date::make(2024, 3, 5);
    WriteCount w = insertRows(session_, "astkind", {"kindno", "buydate"},
                              {{Value::character("K1"), Value::date(day)}, {Value::character("K2"), Value::date(text::Date())}});
    ASSERT_TRUE(w.ok()) << w.result.message;
    using F = text::DateFormat;
    for (F format : {F::MonthDayYear, F::YearMonthDay, F::DayMonthYear, F::Roc}) {
        const auto shown = [&](const char* kind, const std::optional<std::string>& empty = std::nullopt) {
            const auto v = session_.queryValue("SELECT " + dateTextSql("buydate", format, empty) +
                                               " FROM astkind WHERE kindno = '" + kind + "'");
            return v ? v->text() : std::string("none");
        };
        EXPECT_EQ(shown("K1"), text::dtoc(day, format));
        EXPECT_EQ(shown("K2"), text::rtrim(text::dtoc(text::Date(), format))) << "the empty date's text (a read value ends at its last character)";
        EXPECT_EQ(shown("K2", std::string()), "");
    }
}

}  // namespace
}  // namespace orlex::db::testing
