// Date text in the display formats; the arithmetic forwards to Date.
#include "platform/text/DateFunctions.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace orlex::text {

namespace {

// Turns Date values into text in one of four display formats and reads such text back. Typed text
// enters through parseEnteredDate, which puts separators into a bare run of digits and passes
// other text on unchanged to parseDate. That splits the text at the separator, reads the parts
// with readPart and leaves it to Date::make to decide whether the day exists. Failure travels as
// nullopt up to ctod, which turns it into the empty date. No state is kept between calls.
constexpr int kRocOffset = 1911;

char separatorOf(DateFormat format) { return format == DateFormat::Roc ? '.' : '/'; }

// Reads one date part: optional blanks around digits (and a leading minus for the
// Taiwan year). Fails on anything else or more than maxDigits digits.
std::optional<int> readPart(std::string_view part, std::size_t minDigits, std::size_t maxDigits,
                            bool allowMinus) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    bool negative = false;
    // The minus comes off before the length check, so it does not use up one of maxDigits. A lone
    // "-" leaves nothing and fails the minimum length.
    if (allowMinus && !part.empty() && part.front() == '-') { negative = true; part.remove_prefix(1); }
    if (part.size() < minDigits || part.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

}  // namespace

DateFormat dateFormatFromSetting(char setting) {
    switch (setting) {
    case '1': return DateFormat::MonthDayYear;
    case '2': return DateFormat::YearMonthDay;
    case '3': return DateFormat::DayMonthYear;
    default: return DateFormat::Roc;
    }
}

std::string dtoc(Date date, DateFormat format) {
    // The empty date must leave here: its year is 0, so the code below would print zeros, or -1911
    // in the Roc format.
    switch (format) {
    case DateFormat::MonthDayYear:
    case DateFormat::DayMonthYear:
    case DateFormat::YearMonthDay:
        if (date.isEmpty()) return format == DateFormat::YearMonthDay ? "    /  /  " : "  /  /    ";
        break;
    case DateFormat::Roc:
        if (date.isEmpty()) return "   .  .  ";
        break;
    }
    char buf[32];
    const int y = date.year(), m = date.month(), d = date.day();
    switch (format) {
    case DateFormat::MonthDayYear: std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", m, d, y); break;
    case DateFormat::YearMonthDay: std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", y, m, d); break;
    case DateFormat::DayMonthYear: std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, y); break;
    // Years before 1912 give zero or a negative number: 1911 prints "000" and 1910 prints "-01",
    // which parseDate reads back as 1910.
    case DateFormat::Roc: std::snprintf(buf, sizeof buf, "%03d.%02d.%02d", y - kRocOffset, m, d); break;
    }
    return buf;
}

std::optional<Date> parseDate(std::string_view text, DateFormat format) {
    const char separator = separatorOf(format);
    // Blanks and separators in any number count as blank, so "" and "/" become the empty date
    // before the three-part check could refuse them.
    bool blank = true;
    for (char c : text) if (c != ' ' && c != separator) blank = false;
    if (blank) return Date();

    std::array<std::string_view, 3> parts;
    std::size_t count = 0, from = 0;
    // The loop runs one step past the last character so that the end of the text closes the last
    // part. A fourth part fails inside the loop, fewer than three fail after it.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != separator) continue;
        if (count == parts.size()) return std::nullopt;
        parts[count++] = text.substr(from, i - from);
        from = i + 1;
    }
    if (count != parts.size()) return std::nullopt;

    std::size_t yearIndex = 2, monthIndex = 0, dayIndex = 1;
    if (format == DateFormat::YearMonthDay || format == DateFormat::Roc) { yearIndex = 0; monthIndex = 1; dayIndex = 2; }
    if (format == DateFormat::DayMonthYear) { dayIndex = 0; monthIndex = 1; }
    const bool roc = format == DateFormat::Roc;
    // The Roc year takes up to four digits and a minus because years 1..9999 become -1910..8088.
    // The other formats insist on four digits, so "15" is refused and not read as the year 15.
    const auto year = roc ? readPart(parts[yearIndex], 1, 4, true) : readPart(parts[yearIndex], 4, 4, false);
    const auto month = readPart(parts[monthIndex], 1, 2, false);
    const auto day = readPart(parts[dayIndex], 1, 2, false);
    if (!year || !month || !day) return std::nullopt;
    return Date::make(roc ? *year + kRocOffset : *year, *month, *day);
}

std::optional<Date> parseEnteredDate(std::string_view text, DateFormat format) {
    std::size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    if (first == std::string_view::npos) return parseDate(text, format);
    const std::string_view digits = text.substr(first, last - first + 1);
    const bool allDigits = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!allDigits) return parseDate(text, format);
    // In the Roc format the year is what precedes the last four digits: "1151201" gives width 3,
    // then "115.12.01", which is 2026-12-01. With fewer than four digits the unsigned subtraction
    // wraps, but the size test below returns before the width is used.
    const std::size_t yearWidth = format == DateFormat::Roc ? digits.size() - 4 : 4;
    if (digits.size() < 6 || digits.size() > 8 || (format != DateFormat::Roc && digits.size() != 8) || yearWidth < 1)
        return std::nullopt;
    const char separator = separatorOf(format);
    std::string spaced;
    if (format == DateFormat::YearMonthDay || format == DateFormat::Roc) {
        spaced = std::string(digits.substr(0, yearWidth)) + separator + std::string(digits.substr(yearWidth, 2)) +
                 separator + std::string(digits.substr(yearWidth + 2, 2));
    } else {
        spaced = std::string(digits.substr(0, 2)) + separator + std::string(digits.substr(2, 2)) + separator +
                 std::string(digits.substr(4, 4));
    }
    return parseDate(spaced, format);
}

Date ctod(std::string_view text, DateFormat format) { return parseDate(text, format).value_or(Date()); }

std::string dtos(Date date) { return date.dtos(); }
Date gomonth(Date date, int months) { return date.addMonths(months); }
int daysInMonth(int year, int month) { return Date::daysInMonth(year, month); }
int weekday(Date date) { return date.weekday(); }

}  // namespace orlex::text
