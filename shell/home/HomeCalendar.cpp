// Weekday names from Sunday; the date type counts Monday as 1 and Sunday as 7.
#include "shell/home/HomeCalendar.h"

namespace orlex::shell::home {

DayBlock dayBlock(text::Date date) {
    static const char* const kNames[] = {"日", "一", "二", "三", "四", "五", "六"};
    DayBlock block;
    if (date.isEmpty()) return block;
    const int sundayFirst = date.weekday() % 7;
    block.day = QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char(' '));
    block.yearMonth = QStringLiteral("%1 /%2").arg(date.year(), 4, 10, QLatin1Char('0')).arg(date.month(), 2, 10, QLatin1Char('0'));
    block.weekday = QStringLiteral("星 期 ") + QString::fromUtf8(kNames[sundayFirst]);
    block.weekend = sundayFirst == 0 || sundayFirst == 6;
    return block;
}

}  // namespace orlex::shell::home
