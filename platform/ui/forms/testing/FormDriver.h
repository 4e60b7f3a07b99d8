// Drives a form in a headless test the way a user would: shows and activates it, types
// text (Chinese too), presses keys on the focused control or through the window (access
// keys and shortcuts), clicks where a widget is drawn (hit-tested through its window, so
// a covered or hidden widget gets nothing), types into grid cells through their editors
// and reads back what is painted. Everything is delivered synchronously; nothing waits.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <Qt>

class QAbstractItemView;
class QComboBox;
class QTabWidget;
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
    // Clicks a text box, selects what it holds with Ctrl+A and types over it.
    static void typeOver(QWidget* box, const QString& text);  // an empty text rubs the box out
    // The ways a user comes into a box before typing: Tab from the control before it in
    // the tab order, a click, Tab and then a click, two clicks.
    enum class Entry { Tab, Click, TabThenClick, TwoClicks };
    static const char* entryName(Entry how);
    static void enter(QWidget* box, Entry how);
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* widget = nullptr);

    // A key pressed while `window` is the active window, delivered as the window system
    // delivers it: shortcuts and access keys (Alt+letter) first, then the focused control.
    static void pressOnWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Alt+letter on the window of `anyWidget`.
    static void accessKey(QWidget* anyWidget, QChar letter);

    // Clicks at the point of `widget` where a click on it lands (its centre; the indicator
    // of a check box), delivered through its window: whatever is drawn there gets it.
    // Returns whether that was `widget` (or a child of it).
    static bool click(QWidget* widget);
    static bool clickAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    static void doubleClick(QWidget* widget);
    static void rightClick(QWidget* widget);
    // The widget a click at `at` (in `widget`'s coordinates) reaches, null when none is
    // drawn there (outside the window, or `widget` hidden).
    static QWidget* widgetDrawnAt(QWidget* widget, QPoint at);
    // Clicks the tab of a page (0-based) on its tab bar.
    static bool clickTab(QTabWidget* tabs, int index);
    // Clicks where a cell is drawn; in an empty table, a cell of row 0 is clicked where
    // the first row will stand (the line a detail grid adds when it is entered).
    static bool clickCell(QAbstractItemView* view, int row, int column);
    static void doubleClickCell(QAbstractItemView* view, int row, int column);
    // Clicks the check indicator drawn in a cell.
    static bool clickCellTick(QAbstractItemView* view, int row, int column);
    // Chooses an entry of a drop-down list as a user does: a click on its arrow opens the
    // list, a click on the entry chooses it. Returns whether the entry was offered and is
    // now the box's choice.
    static bool chooseEntry(QComboBox* box, const QString& entry);

    // Types into a grid cell as a user does: clicks the cell, types (the first key opens
    // the cell's editor, as any key does), and ends with `commit` (Return or Tab) unless
    // it is Qt::Key_unknown. Returns whether an editor opened.
    static bool typeIntoCell(QAbstractItemView* view, int row, int column, const QString& text,
                             Qt::Key commit = Qt::Key_Return);
    // The shown text of a cell.
    static QString cellText(QAbstractItemView* view, int row, int column);

    // What is painted: the widget grabbed, and the colour of one pixel of it.
    static QImage grab(QWidget* widget);
    static QColor paintedAt(QWidget* widget, QPoint at);
    // Whether the check indicator painted in a cell shows a tick (read from a grab).
    static bool tickPainted(QAbstractItemView* view, int row, int column);

    // Delivers posted events (deferred deletes included).
    static void settle();

private:
    static QPoint clickPoint(QWidget* widget);
};

}  // namespace orlex::ui::testing
