// The Esc watch of long runs.
#include "platform/ui/forms/EscapeWatch.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace orlex::ui {

// Installed on the application object, the filter sees the events of every widget, not of one
// window. Without an application object poll() stays false.
EscapeWatch::EscapeWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

EscapeWatch::~EscapeWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool EscapeWatch::poll() {
    // Delivering the waiting events runs eventFilter(), which sets pressed_; nothing resets it, so
    // each later poll() answers true as well.
    QCoreApplication::processEvents();
    return pressed_;
}

bool EscapeWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) pressed_ = true;
        return true;
    case QEvent::KeyRelease:
    // Shortcuts are held too, or an access key could still start an action during the run.
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    // Paint and timer events pass, so windows are still drawn.
    default:
        return QObject::eventFilter(watched, event);
    }
}

}  // namespace orlex::ui
