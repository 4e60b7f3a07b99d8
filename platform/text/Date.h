// Calendar dates with the empty date of the data files.
// Gregorian proleptic, years 1..9999; the empty date sorts before every real date.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace orlex::text {

class Date {
public:
    constexpr Date() = default;  // the empty date

    // nullopt when the day does not exist (2023-02-29, month 13, year 0).
    static std::optional<Date> make(int year, int month, int day);
    // From "YYYYMMDD". "" and blanks give the empty date; anything invalid gives nullopt.
    static std::optional<Date> fromDtos(std::string_view text);
    // From a serial day number as returned by serial().
    static Date fromSerial(long serial);

    bool isEmpty() const { return year_ == 0; }
    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }

    // "YYYYMMDD"; eight blanks for the empty date (the platform's dtos()).
    std::string dtos() const;
    // "YYYYMMDD", or "" for the empty date: the stored form.
    std::string storageText() const { return isEmpty() ? std::string() : dtos(); }

    // Days since 0001-01-01 (that day is 1); 0 for the empty date.
    long serial() const;
    // 1 = Monday ... 7 = Sunday; 0 for the empty date.
    int weekday() const;

    // Empty stays empty. addMonths keeps the day, or the month's last day when the
    // target month is shorter (31 January + 1 month = 28/29 February).
    Date addDays(long days) const;
    Date addMonths(int months) const;
    Date addYears(int years) const { return addMonths(years * 12); }
    Date monthEnd() const;
    bool isMonthEnd() const { return !isEmpty() && day_ == daysInMonth(year_, month_); }

    static int daysInMonth(int year, int month);
    static bool isLeapYear(int year);

    friend constexpr bool operator==(Date, Date) = default;
    friend constexpr std::strong_ordering operator<=>(Date a, Date b) {
        if (auto c = a.year_ <=> b.year_; c != 0) return c;
        if (auto c = a.month_ <=> b.month_; c != 0) return c;
        return a.day_ <=> b.day_;
    }

private:
    constexpr Date(int y, int m, int d) : year_(y), month_(m), day_(d) {}
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
};

// Whole days from a to b (b - a); 0 when either is empty.
long daysBetween(Date a, Date b);

}  // namespace orlex::text
