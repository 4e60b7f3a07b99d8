// QTest-based input for headless form tests.
#include "platform/ui/forms/testing/FormDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QRadioButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QWidget>
#include <QWindow>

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
    for (QChar ch : text) {
        // Without a widget each key goes where the focus is then: the first key typed into
        // a grid cell opens its editor, and the rest go to the editor.
        QWidget* target = widget ? widget : focused();
        if (!target) return;
        const QString one(ch);
        const int key = ch.unicode() < 128 && ch.isLetterOrNumber() ? int(ch.toUpper().unicode()) : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key), one, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key(key), one, Qt::NoModifier);
    }
}

void FormDriver::typeOver(QWidget* box, const QString& text) {
    click(box);
    press(Qt::Key_A, Qt::ControlModifier);
    // An empty text rubs the box out, as a user does with Delete.
    if (text.isEmpty()) press(Qt::Key_Delete);
    else type(text);
}

const char* FormDriver::entryName(Entry how) {
    switch (how) {
    case Entry::Tab: return "Tab";
    case Entry::Click: return "click";
    case Entry::TabThenClick: return "Tab then click";
    case Entry::TwoClicks: return "two clicks";
    }
    return "";
}

void FormDriver::enter(QWidget* box, Entry how) {
    if (how == Entry::Tab || how == Entry::TabThenClick) {
        // The control that Tab leaves for the box: the one before it in the tab order.
        QWidget* before = box->previousInFocusChain();
        while (before && before != box &&
               !((before->focusPolicy() & Qt::TabFocus) && before->isVisible() && before->isEnabled()))
            before = before->previousInFocusChain();
        if (before && before != box) before->setFocus(Qt::TabFocusReason);
        settle();
        press(Qt::Key_Tab);
    }
    if (how == Entry::Click || how == Entry::TabThenClick || how == Entry::TwoClicks) click(box);
    if (how == Entry::TwoClicks) click(box);
}

void FormDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers, QWidget* widget) {
    QWidget* target = widget ? widget : focused();
    if (target) QTest::keyClick(target, key, modifiers);
    settle();
}

void FormDriver::pressOnWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* top = window->window();
    if (QWindow* handle = top->windowHandle()) QTest::keyClick(handle, key, modifiers);
    settle();
}

void FormDriver::accessKey(QWidget* anyWidget, QChar letter) {
    QWidget* top = anyWidget->window();
    pressOnWindow(top, Qt::Key(letter.toUpper().unicode()), Qt::AltModifier);
    // A button's access key presses it as an animated click: wait until it is up again.
    QElapsedTimer waited;
    waited.start();
    const auto down = [top] {
        const auto buttons = top->findChildren<QAbstractButton*>();
        return std::any_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isDown(); });
    };
    while (down() && waited.elapsed() < 1000) QTest::qWait(10);
    settle();
}

// Check boxes and option buttons react to clicks on their indicator and text only.
QPoint FormDriver::clickPoint(QWidget* widget) {
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) return {6, widget->height() / 2};
    return widget->rect().center();
}

namespace {

// A user scrolls a form until the control is in view before clicking it.
void scrollIntoView(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up); area && area->widget() && area->widget()->isAncestorOf(widget)) {
            area->ensureWidgetVisible(widget, 8, 8);
        }
    }
}

}  // namespace

QWidget* FormDriver::widgetDrawnAt(QWidget* widget, QPoint at) {
    if (!widget || !widget->isVisible()) return nullptr;
    scrollIntoView(widget);
    QWidget* top = widget->window();
    const QPoint inWindow = widget->mapTo(top, at);
    if (!top->rect().contains(inWindow)) return nullptr;
    QWidget* hit = top->childAt(inWindow);
    return hit ? hit : top;
}

namespace {

bool reaches(QWidget* hit, QWidget* widget) { return hit && (hit == widget || widget->isAncestorOf(hit)); }

// Sends a mouse gesture to the window under which `widget` is drawn, so that the window
// finds the receiver at that point, as the window system's events do.
void sendThroughWindow(QWidget* widget, QPoint at, Qt::MouseButton button, bool doubleClick) {
    if (!widget->isVisible()) return;
    scrollIntoView(widget);
    QWidget* top = widget->window();
    QWindow* handle = top->windowHandle();
    if (!handle) return;
    const QPoint inWindow = widget->mapTo(top, at);
    // The window manager brings a clicked window to the front and gives it the keyboard,
    // unless a modal window blocks it (then Qt drops the click too). Activated at once,
    // without running pending events, so that nothing else happens before the click.
    QWidget* modal = QApplication::activeModalWidget();
    const bool blocked = modal && modal != top && !modal->isAncestorOf(top);
    QWidget* active = QApplication::activeWindow();
    if (!blocked && active && active != top && top->windowType() != Qt::Popup && active->windowType() != Qt::Popup) {
        top->raise();
        QApplication::setActiveWindow(top);
    }
    // A click that opened a modal window (a right click's look-up) is still held while the
    // window's answer clicks: a user lets go of the button before that, so let go first.
    for (Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (QTestPrivate::qtestMouseButtons.testFlag(held)) QTest::mouseRelease(handle, held, Qt::NoModifier, inWindow);
    }
    if (doubleClick) {
        // Two presses in quick succession, which the window reads as a double click.
        QTest::mouseDClick(handle, button, Qt::NoModifier, inWindow);
    } else {
        QTest::mouseClick(handle, button, Qt::NoModifier, inWindow);
    }
}

}  // namespace

bool FormDriver::clickAt(QWidget* widget, QPoint at, Qt::MouseButton button) {
    if (widget) scrollIntoView(widget);
    const bool hit = reaches(widgetDrawnAt(widget, at), widget);
    sendThroughWindow(widget, at, button, false);
    settle();
    return hit;
}

bool FormDriver::click(QWidget* widget) { return clickAt(widget, clickPoint(widget)); }

void FormDriver::doubleClick(QWidget* widget) {
    sendThroughWindow(widget, clickPoint(widget), Qt::LeftButton, true);
    settle();
}

void FormDriver::rightClick(QWidget* widget) {
    // The window turns a right press into the context-menu event as well.
    sendThroughWindow(widget, widget->rect().center(), Qt::RightButton, false);
    settle();
}

namespace {

// A cell of the first row of an empty table (the line an empty grid gives itself when it
// is entered) is where that row will be drawn: under its column's header.
QRect cellRect(QAbstractItemView* view, int row, int column) {
    const QModelIndex index = view->model()->index(row, column);
    auto* table = qobject_cast<QTableView*>(view);
    if (table && row == 0 && view->model()->rowCount() == 0 && column >= 0 && column < view->model()->columnCount())
        return QRect(table->columnViewportPosition(column), 0, table->columnWidth(column),
                     table->verticalHeader()->defaultSectionSize());
    view->scrollTo(index);
    return view->visualRect(index);
}

QStyleOptionViewItem cellOption(QAbstractItemView* view, int row, int column) {
    const QModelIndex index = view->model()->index(row, column);
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.rect = cellRect(view, row, column);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = index.data(Qt::DisplayRole).toString();
    option.index = index;
    option.widget = view;
    return option;
}

QRect tickRect(QAbstractItemView* view, int row, int column) {
    const QStyleOptionViewItem option = cellOption(view, row, column);
    return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
}

}  // namespace

bool FormDriver::clickTab(QTabWidget* tabs, int index) {
    return clickAt(tabs->tabBar(), tabs->tabBar()->tabRect(index).center());
}

bool FormDriver::clickCell(QAbstractItemView* view, int row, int column) {
    return clickAt(view->viewport(), cellRect(view, row, column).center());
}

void FormDriver::doubleClickCell(QAbstractItemView* view, int row, int column) {
    sendThroughWindow(view->viewport(), cellRect(view, row, column).center(), Qt::LeftButton, true);
    settle();
}

bool FormDriver::clickCellTick(QAbstractItemView* view, int row, int column) {
    return clickAt(view->viewport(), tickRect(view, row, column).center());
}

bool FormDriver::chooseEntry(QComboBox* box, const QString& entry) {
    if (!box) return false;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    clickAt(box, arrow.isValid() ? arrow.center() : box->rect().center());
    QAbstractItemView* list = box->view();
    const int row = box->findText(entry);
    if (!list || !list->isVisible() || row < 0) return false;
    clickCell(list, row, box->modelColumn());
    return box->currentIndex() == row && !list->isVisible();
}

bool FormDriver::typeIntoCell(QAbstractItemView* view, int row, int column, const QString& text, Qt::Key commit) {
    clickCell(view, row, column);
    if (text.isEmpty()) return false;
    QWidget* before = focused();
    type(text.left(1), before ? before : view);
    QWidget* editor = focused();
    const bool opened = editor && editor != view && view->isAncestorOf(editor);
    if (text.size() > 1) type(text.mid(1));
    if (commit != Qt::Key_unknown) press(commit);
    settle();
    return opened;
}

QString FormDriver::cellText(QAbstractItemView* view, int row, int column) {
    return view->model()->index(row, column).data(Qt::DisplayRole).toString();
}

QImage FormDriver::grab(QWidget* widget) { return widget->grab().toImage(); }

QColor FormDriver::paintedAt(QWidget* widget, QPoint at) {
    const QImage image = grab(widget);
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(int(at.x() * ratio), int(at.y() * ratio)));
}

bool FormDriver::tickPainted(QAbstractItemView* view, int row, int column) {
    const QRect rect = tickRect(view, row, column);
    QImage shown = view->viewport()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    // The indicator drawn ticked and unticked on the cell's own background: the grab is
    // the one it is closer to.
    const auto drawn = [&](QStyle::State state) {
        QImage image(shown.size(), QImage::Format_RGB32);
        image.setDevicePixelRatio(shown.devicePixelRatio());
        image.fill(shown.pixelColor(0, 0));
        QPainter painter(&image);
        QStyleOptionViewItem option = cellOption(view, row, column);
        option.rect = QRect(QPoint(0, 0), rect.size());
        option.state = QStyle::State_Enabled | state;
        view->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option, &painter, view);
        return image;
    };
    const auto distance = [&](const QImage& other) {
        long total = 0;
        for (int y = 0; y < shown.height() && y < other.height(); ++y)
            for (int x = 0; x < shown.width() && x < other.width(); ++x) {
                const QColor a = shown.pixelColor(x, y), b = other.pixelColor(x, y);
                total += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            }
        return total;
    };
    return distance(drawn(QStyle::State_On)) < distance(drawn(QStyle::State_Off));
}

}  // namespace orlex::ui::testing
