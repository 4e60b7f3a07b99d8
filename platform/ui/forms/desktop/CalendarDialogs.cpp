// A calendar in a small dialog: double click or Enter picks, Esc gives no date.
#include "platform/ui/forms/desktop/CalendarDialogs.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QVBoxLayout>

#include "platform/ui/desktop/DialogOwner.h"

namespace orlex::ui {

QDate CalendarDialogs::pickDate(const QDate& start) {
    // The dialog lives on the stack and owns the calendar and the layout, so both go with it on
    // return.
    QDialog dialog(dialogOwner(parent_));
    auto* calendar = new QCalendarWidget(&dialog);
    // An invalid start leaves the calendar on its own default date.
    if (start.isValid()) calendar->setSelectedDate(start);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    // The date is read while the dialog still exists; closing it any other way than by accepting
    // gives an invalid date.
    return dialog.exec() == QDialog::Accepted ? calendar->selectedDate() : QDate();
}

void CalendarDialogs::showMonthCalendar(const QString& caption, const QColor& background) {
    QDialog dialog(dialogOwner(parent_), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                                Qt::MSWindowsFixedSizeDialogHint);
    dialog.setWindowTitle(caption);
    QPalette palette = dialog.palette();
    // Only the Window role changes; the other colours of the copied palette stay.
    palette.setColor(QPalette::Window, background);
    dialog.setPalette(palette);
    auto* calendar = new QCalendarWidget(&dialog);
    // With the fixed calendar size and no margins, adjustSize() fits the dialog closely around the
    // calendar.
    calendar->setFixedSize(300, 192);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(calendar);
    dialog.adjustSize();
    // The result is ignored: this calendar is for looking only and returns no date.
    dialog.exec();
}

}  // namespace orlex::ui
