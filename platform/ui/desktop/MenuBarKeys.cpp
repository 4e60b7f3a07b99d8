// F10 and the lone Alt to the menu bar.
#include "platform/ui/desktop/MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace orlex::ui {

MenuBarKeys::MenuBarKeys(QMenuBar& bar, QWidget& window) : QObject(&window), bar_(bar), window_(window) {
    qApp->installEventFilter(this);
}

MenuBarKeys::~MenuBarKeys() { qApp->removeEventFilter(this); }

bool MenuBarKeys::activate() {
    for (QAction* a : bar_.actions()) {
        if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
        bar_.setActiveAction(a);
        return true;
    }
    return false;
}

bool MenuBarKeys::keyPressed(QKeyEvent* event) {
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::NoModifier) return false;
    return activate();
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()) break;
        altAlone_ = key->key() == Qt::Key_Alt && key->modifiers() == Qt::AltModifier;
        break;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Alt || key->isAutoRepeat() || !altAlone_) break;
        // The release passes every widget on its way up: the flag makes it act once.
        altAlone_ = false;
        if (QApplication::activeWindow() == &window_ && !QApplication::activePopupWidget()) activate();
        break;
    }
    case QEvent::ShortcutOverride: {
        // A letter taken by an access key reaches the window only as its shortcut override.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt) altAlone_ = false;
        break;
    }
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::FocusOut:
        altAlone_ = false;
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orlex::ui
