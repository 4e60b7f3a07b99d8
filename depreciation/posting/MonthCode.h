// The month code of a posting slip: the year in four digits and the month in two. Under
// the Republic-of-China calendar setting the year is Gregorian − 1911, zero-filled.
#pragma once

#include <optional>
#include <string>

#include "platform/text/Date.h"

namespace orlex::depreciation {

struct MonthPeriod {
    text::Date first;
    text::Date last;
};

// The code of the month holding `day`; `rocYear` when the date-type setting is "0".
std::string monthCodeOf(text::Date day, bool rocYear);

// The first and last day of the month a code names; nullopt when characters 1-4 and 5-6
// do not form a month (not digits, month outside 1-12, year out of range).
std::optional<MonthPeriod> periodOfMonthCode(const std::string& code, bool rocYear);

}  // namespace orlex::depreciation
