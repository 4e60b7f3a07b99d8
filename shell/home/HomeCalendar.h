// The texts of the home form's two day blocks (today and tomorrow), set once at start.
#pragma once

#include <QString>

#include "platform/text/Date.h"

namespace orlex::shell::home {

struct DayBlock {
    QString day;        // day of the month, two wide, right-aligned
    QString yearMonth;  // "2024 /05"
    QString weekday;    // "星 期 日" ... "星 期 六"
    bool weekend = false;  // Saturday or Sunday: shown red, else white
};

DayBlock dayBlock(text::Date date);

}  // namespace orlex::shell::home
