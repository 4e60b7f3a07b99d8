// Date arithmetic through a serial day count (days since 0001-01-01).
#include "platform/text/Date.h"

#include <cstdio>

namespace orlex::text {

// Checks, formats and shifts calendar dates. Day arithmetic goes through serial() and back through
// fromSerial(), while month arithmetic works on year and month directly. The empty date has serial
// 0 and stays empty when shifted.
bool Date::isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int Date::daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

std::optional<Date> Date::make(int y, int m, int d) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return std::nullopt;
    return Date(y, m, d);
}

std::optional<Date> Date::fromDtos(std::string_view t) {
    bool blank = true;
    for (char c : t) if (c != ' ') blank = false;
    // Blanks of any length, or no text at all, mean the empty date rather than an error, so this
    // comes before the length test.
    if (blank) return Date();
    if (t.size() != 8) return std::nullopt;
    int v[8];
    for (int i = 0; i < 8; ++i) {
        if (t[size_t(i)] < '0' || t[size_t(i)] > '9') return std::nullopt;
        v[i] = t[size_t(i)] - '0';
    }
    return make(v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3], v[4] * 10 + v[5], v[6] * 10 + v[7]);
}

std::string Date::dtos() const {
    if (isEmpty()) return std::string(8, ' ');
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", year_, month_, day_);
    return buf;
}

// Days-from-civil (proleptic Gregorian), shifted so 0001-01-01 is 1.
long Date::serial() const {
    if (isEmpty()) return 0;
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    long y = year_ - (month_ <= 2 ? 1 : 0);
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    long mp = (month_ + 9) % 12;
    // The fraction gives the days before the month, counted from March: 31 for April (mp 1), 61
    // for May (mp 2).
    long doy = (153 * mp + 2) / 5 + day_ - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 0001-01-01 doe is 306, and 306 - 719468 + 719163 = 1, which leaves 0 for the empty date.
    return era * 146097 + doe - 719468 + 719163;  // 719163 = days from 0001-01-01 to 1970-01-01, +1 below
}

Date Date::fromSerial(long s) {
    if (s <= 0) return Date();
    long z = s - 719163 + 719468;
    long era = (z >= 0 ? z : z - 146096) / 146097;
    long doe = z - era * 146097;
    // The corrections take out the leap days: the last day of a 400-year cycle, 146096, gives
    // 145999 / 365 = 399 and not 400.
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long y = yoe + era * 400;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    long d = doy - (153 * mp + 2) / 5 + 1;
    long m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
    auto r = make(int(y), int(m), int(d));
    return r ? *r : Date();
}

// Monday is 1 and Sunday 7; the empty date gives 0.
int Date::weekday() const {
    if (isEmpty()) return 0;
    // 0001-01-01 was a Monday.
    return int((serial() - 1) % 7) + 1;
}

Date Date::addDays(long days) const { return isEmpty() ? Date() : fromSerial(serial() + days); }

Date Date::addMonths(int months) const {
    if (isEmpty()) return Date();
    // Counting in months carries across years: 2024-01-31 plus 1 gives 24289, which is year 2024,
    // month 2, and the day is cut to 29.
    int total = year_ * 12 + (month_ - 1) + months;
    int y = total / 12;
    int m = total % 12 + 1;
    int d = day_ > daysInMonth(y, m) ? daysInMonth(y, m) : day_;
    auto r = make(y, m, d);
    return r ? *r : Date();
}

Date Date::monthEnd() const { return isEmpty() ? Date() : Date(year_, month_, daysInMonth(year_, month_)); }

long daysBetween(Date a, Date b) {
    if (a.isEmpty() || b.isEmpty()) return 0;
    return b.serial() - a.serial();
}

}  // namespace orlex::text
