// QTest-based input for headless form tests.
#include "platform/ui/forms/testing/FormDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace orlex::ui::testing {

void FormDriver::settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void FormDriver::showActive(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    settle();
}

QWidget* FormDriver::focused() { return QApplication::focusWidget(); }

void FormDriver::focus(QWidget* widget) { click(widget); }

void FormDriver::type(const QString& text, QWidget* widget) {
    QWidget* target = widget ? widget : focused();
    if (!target) return;
    for (QChar ch : text) {
        const QString one(ch);
        const int key = ch.unicode() < 128 && ch.isLetterOrNumber() ? int(ch.toUpper().unicode()) : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key), one, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key(key), one, Qt::NoModifier);
    }
}

void FormDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget* widget) {
    QWidget* target = widget ? widget : focused();
    if (target) QTest::keyClick(target, key, modifiers);
    settle();
}

// Check boxes and option buttons react to clicks on their indicator and text only.
QPoint FormDriver::clickPoint(QWidget* widget) {
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) return {6, widget->height() / 2};
    return widget->rect().center();
}

void FormDriver::click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, clickPoint(widget));
    settle();
}

void FormDriver::doubleClick(QWidget* widget) {
    const QPoint at = clickPoint(widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    settle();
}

void FormDriver::rightClick(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
    settle();
}

void FormDriver::clickCell(QAbstractItemView* view, int row, int column) {
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    settle();
}

void FormDriver::doubleClickCell(QAbstractItemView* view, int row, int column) {
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    settle();
}

}  // namespace orlex::ui::testing
