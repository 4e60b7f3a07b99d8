/*
 * Builds a CASE expression that cuts the YYYYMMDD text apart with substr and joins the pieces in
 * the format's order, so SQLite itself produces the shown text.
 */
#include "platform/db/DateTextSql.h"

namespace orlex::db {

std::string dateTextSql(const std::string& column, text::DateFormat format, const std::optional<std::string>& empty) {
    const std::string y = "substr(" + column + ", 1, 4)", m = "substr(" + column + ", 5, 2)", d = "substr(" + column + ", 7, 2)";
    std::string blank = empty.value_or(text::dtoc(text::Date(), format)), quoted = "'";
    // Doubles apostrophes so the empty text stays one SQL literal: o'clock becomes 'o''clock'.
    for (char c : blank) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    quoted += "'";
    std::string shown;
    switch (format) {
    case text::DateFormat::MonthDayYear: shown = m + " || '/' || " + d + " || '/' || " + y; break;
    case text::DateFormat::YearMonthDay: shown = y + " || '/' || " + m + " || '/' || " + d; break;
    case text::DateFormat::DayMonthYear: shown = d + " || '/' || " + m + " || '/' || " + y; break;
    // The year is shifted by 1911 and padded to three digits: 20240305 shows as 113.03.05.
    case text::DateFormat::Roc: shown = "printf('%03d', CAST(" + y + " AS INTEGER) - 1911) || '.' || " + m + " || '.' || " + d; break;
    }
    // coalesce makes a null date take the same branch as an empty one.
    return "CASE WHEN coalesce(" + column + ", '') = '' THEN " + quoted + " ELSE " + shown + " END";
}

}  // namespace orlex::db
