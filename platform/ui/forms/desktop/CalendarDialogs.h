// The date picker and the month calendar as Qt dialogs over QCalendarWidget.
#pragma once

#include "platform/ui/forms/CalendarService.h"

class QWidget;

namespace orlex::ui {

class CalendarDialogs final : public CalendarService {
public:
    explicit CalendarDialogs(QWidget* parent) : parent_(parent) {}
    QDate pickDate(const QDate& start) override;
    void showMonthCalendar(const QString& caption, const QColor& background) override;

private:
    QWidget* parent_;
};

}  // namespace orlex::ui
