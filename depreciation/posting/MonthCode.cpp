/*
 * Converts a date to a six-digit year-and-month code and such a code back to the first and last
 * day of its month. Both directions take the same calendar flag, so a code has to be read with the
 * flag it was written with.
 */
#include "depreciation/posting/MonthCode.h"

#include <cstdio>

namespace orlex::depreciation {
namespace {

std::optional<int> digits(const std::string& s, std::size_t from, std::size_t count) {
    if (s.size() < from + count) return std::nullopt;
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        value = value * 10 + (s[i] - '0');
    }
    return value;
}

}  // namespace

std::string monthCodeOf(text::Date day, bool rocYear) {
    if (day.isEmpty()) return {};
    const int year = rocYear ? day.year() - 1911 : day.year();
    char buffer[16];
    // Under rocYear, March 2024 gives year 113 and the code "011303"; years before 1911 are
    // clamped to "0000" and do not read back as themselves.
    std::snprintf(buffer, sizeof buffer, "%04d%02d", year < 0 ? 0 : year % 10000, day.month());
    return buffer;
}

std::optional<MonthPeriod> periodOfMonthCode(const std::string& code, bool rocYear) {
    const std::optional<int> year = digits(code, 0, 4);
    const std::optional<int> month = digits(code, 4, 2);
    if (!year || !month) return std::nullopt;
    const int gregorian = rocYear ? *year + 1911 : *year;
    // Day 1 is tried first, so a month such as 13 returns here before its length is asked for.
    const std::optional<text::Date> first = text::Date::make(gregorian, *month, 1);
    if (!first) return std::nullopt;
    const std::optional<text::Date> last = text::Date::make(gregorian, *month, text::Date::daysInMonth(gregorian, *month));
    if (!last) return std::nullopt;
    return MonthPeriod{*first, *last};
}

}  // namespace orlex::depreciation
