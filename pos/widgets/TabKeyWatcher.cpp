/*
 * Sets a flag from an application-wide event filter when Tab is pressed, and pressed() reads and
 * resets it.
 */
#include "pos/widgets/TabKeyWatcher.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace orlex::pos {

TabKeyWatcher::TabKeyWatcher(QObject* parent) : QObject(parent) {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

TabKeyWatcher::~TabKeyWatcher() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool TabKeyWatcher::pressed() {
    // Lets key presses still in the queue reach the filter first; other handlers may run during
    // this call too.
    QCoreApplication::processEvents();
    const bool seen = seen_;
    seen_ = false;
    return seen;
}

bool TabKeyWatcher::eventFilter(QObject* watched, QEvent* event) {
    // The key is only noted, not consumed, so Tab still reaches its widget.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) seen_ = true;
    return QObject::eventFilter(watched, event);
}

}  // namespace orlex::pos
