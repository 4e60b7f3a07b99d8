// English date text and month lengths.
#include "core/common/CalendarHelpers.h"

namespace orlex::core {

QString CalendarHelpers::capdate(text::Date date) {
    static const char* const months[] = {"JAN.", "FEB.", "MAR.", "APR.", "MAY", "JUN.",
                                         "JUL.", "AUG.", "SEP.", "OCT.", "NOV.", "DEC."};
    // Leaving here keeps the empty date away from the month table, whose index needs a month from
    // 1 to 12.
    if (date.isEmpty()) return {};
    return QStringLiteral("%1 %2 ,%3")
        .arg(QString::fromLatin1(months[date.month() - 1]))
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

int CalendarHelpers::GetMmaxday(const QString& type, const QString& year, const QString& month,
                                text::DateFormat sessionFormat) {
    int nextMonth = month.trimmed().toInt() + 1;
    int nextYear = year.trimmed().toInt();
    // December rolls over into the next year: month "12" of "2023" becomes 13, then 1 of 2024, and
    // the day before 2024/01/01 gives 31.
    if (nextMonth >= 13) {
        nextMonth = 1;
        ++nextYear;
    }
    const QString y = QStringLiteral("%1").arg(nextYear, 4, 10, QLatin1Char('0'));
    const QString m = QStringLiteral("%1").arg(nextMonth, 2, 10, QLatin1Char('0'));
    QString first;
    if (type == QStringLiteral("1")) first = m + QStringLiteral("/01/") + y;
    else if (type == QStringLiteral("2")) first = y + QLatin1Char('/') + m + QStringLiteral("/01");
    else if (type == QStringLiteral("3")) first = QStringLiteral("01/") + m + QLatin1Char('/') + y;
    else first = y + QLatin1Char('.') + m + QStringLiteral(".01");
    const text::Date day = text::ctod(first.toStdString(), sessionFormat);
    // Stepping back from the first of the next month lets the date arithmetic settle leap years:
    // February 2024 with type "2" builds "2024/03/01", and one day earlier is the 29th.
    return day.isEmpty() ? 0 : day.addDays(-1).day();
}

}  // namespace orlex::core
