// Calendar windows: a date picker that hands back a date (a null date meaning no
// choice), and the month calendar that the user only browses.
#pragma once

#include <QColor>
#include <QDate>
#include <QString>

namespace orlex::ui {

class CalendarService {
public:
    virtual ~CalendarService() = default;
    // Modal; `start` may be null (no date yet).
    virtual QDate pickDate(const QDate& start) = 0;
    // Modal; returns when the user closes the window. Nothing is taken back.
    virtual void showMonthCalendar(const QString& caption, const QColor& background) = 0;
};

}  // namespace orlex::ui
