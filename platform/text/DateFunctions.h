// Date functions of the scripting runtime and the forms: the four display formats
// of the date-type setting, and the arithmetic helpers over Date.
#pragma once

#include "platform/text/Date.h"

#include <optional>
#include <string>
#include <string_view>

namespace orlex::text {

// "1" month/day/year, "2" year/month/day, "3" day/month/year, each with "/" and a
// four-digit year; Roc is the Taiwan year (Gregorian year - 1911, three digits,
// zero-padded) with ".": "113.01.15".
enum class DateFormat { MonthDayYear, YearMonthDay, DayMonthYear, Roc };

// The format of a date-type setting character; any other than '1'..'3' is Roc.
DateFormat dateFormatFromSetting(char setting);

// Date as text in the format; the empty date gives the format's blank picture
// ("  /  /    ", "   .  .  ").
std::string dtoc(Date date, DateFormat format);
// Text in the format to a date. Blank text (or the blank picture) is the empty date;
// invalid text gives nullopt. Month, day and the Taiwan year may omit leading zeros.
std::optional<Date> parseDate(std::string_view text, DateFormat format);
// A date as a user enters it: what parseDate takes, or the digits alone without the
// separators, in the format's order ("1151201", "20151201"; a Taiwan year of two or
// three digits).
std::optional<Date> parseEnteredDate(std::string_view text, DateFormat format);
// As parseDate, but invalid text gives the empty date.
Date ctod(std::string_view text, DateFormat format);

// "YYYYMMDD", eight blanks for the empty date.
std::string dtos(Date date);
// Months later (earlier when negative), clamped to the month's end; empty stays empty.
Date gomonth(Date date, int months);
int daysInMonth(int year, int month);
// 1 = Monday ... 7 = Sunday; 0 for the empty date.
int weekday(Date date);

}  // namespace orlex::text
