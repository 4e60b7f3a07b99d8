// Date helpers of the procedure library: an English date text and the number of days
// of a month found through the session's date format.
#pragma once

#include <QString>

#include "platform/text/Date.h"
#include "platform/text/DateFunctions.h"

namespace orlex::core {

class CalendarHelpers {
public:
    // "JAN. 5 ,2024"; May has no point ("MAY 5 ,2024"). Empty text for the empty date.
    static QString capdate(text::Date date);

    // Days of the month `month` (two digits) of `year` (four digits): the first day of
    // the next month is written in the layout `type` names ("1" month/01/year,
    // "2" year/month/01, "3" 01/month/year, otherwise year.month.01), read under the
    // session's date format and stepped back one day. `type` must match that format;
    // 0 when the text does not read as a date.
    static int GetMmaxday(const QString& type, const QString& year, const QString& month,
                          text::DateFormat sessionFormat);
};

}  // namespace orlex::core
