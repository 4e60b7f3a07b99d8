// Drives a form in a headless test the way a user would: shows and activates it, types
// text (Chinese too), presses keys on the focused control, clicks and double-clicks
// controls and grid cells. Everything is delivered synchronously; nothing waits.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QAbstractItemView;
class QWidget;

namespace orlex::ui::testing {

class FormDriver {
public:
    // Shows the window, makes it the active window and delivers the pending events.
    static void showActive(QWidget* window);
    // The widget with the keyboard focus, or null.
    static QWidget* focused();
    // Gives the focus to a widget as a click would, through the gate of its form.
    static void focus(QWidget* widget);

    // Types each character into the focused control (or `widget` when given).
    static void type(const QString& text, QWidget* widget = nullptr);
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* widget = nullptr);

    static void click(QWidget* widget);
    static void doubleClick(QWidget* widget);
    static void rightClick(QWidget* widget);
    static void clickCell(QAbstractItemView* view, int row, int column);
    static void doubleClickCell(QAbstractItemView* view, int row, int column);

    // Delivers posted events (deferred deletes included).
    static void settle();

private:
    static QPoint clickPoint(QWidget* widget);
};

}  // namespace orlex::ui::testing
