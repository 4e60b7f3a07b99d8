// The form's surface: activation, right-click menu, and no closing but by the form set.
#include "framework/FormWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLayout>
#include <QMenu>

#include "framework/stdforms.h"

namespace orlex::framework {

FormWindow::FormWindow(stdforms& formSet, QWidget* parent) : QWidget(parent), formSet_(formSet) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // The designed title bar: a caption, minimise and maximise, no close box. A window
    // takes buttons off with setWindowFlag; its host reads them through titleBarButtons().
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
}

Qt::WindowFlags FormWindow::titleBarButtons() const {
    return windowFlags() & (Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

void FormWindow::keepSize() {
    keepsSize_ = true;
    const bool resized = testAttribute(Qt::WA_Resized);
    const QPoint placed = pos();
    if (!resized) adjustSize();
    setFixedSize(size());
    setAttribute(Qt::WA_Resized, resized);
    // Resizing a window that is not shown yet turns its placed point into the frame's
    // corner; place it again so that its client area starts there, as a window shown
    // without a fixed size does.
    if (!isVisible() && testAttribute(Qt::WA_Moved)) setGeometry(QRect(placed, size()));
}

bool FormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (keepsSize_ && event->type() == QEvent::LayoutRequest && layout()) {
        const QSize needed = size().expandedTo(layout()->totalMinimumSize());
        if (minimumSize() != needed || maximumSize() != needed) setFixedSize(needed);
    }
    return handled;
}

void FormWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !parentWidget()) formSet_.activate();
    QWidget::changeEvent(event);
}

void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
    formSet_.buildContextMenu()->popup(event->globalPos());
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // A window is closed through its own buttons, never by the title bar or Esc.
    if (formSet_.releasing()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    formSet_.formKeyPressed(event);
    if (!event->isAccepted()) QWidget::keyPressEvent(event);
}

}  // namespace orlex::framework
