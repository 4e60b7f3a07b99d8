// Application-wide event filter that asks the focused field before focus leaves it.
#include "platform/ui/forms/FocusGate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace orlex::ui {

FocusGate::FocusGate(QWidget* root) : QObject(root), root_(root) { qApp->installEventFilter(this); }

FocusGate::~FocusGate() {
    if (qApp) qApp->removeEventFilter(this);
}

void FocusGate::guard(QWidget* field, LeaveCheck check) {
    checks_.insert(field, std::move(check));
    connect(field, &QObject::destroyed, this, [this, field] { checks_.remove(field); });
}

void FocusGate::unguard(QWidget* field) { checks_.remove(field); }

bool FocusGate::insideRoot(const QWidget* widget) const {
    return widget && root_ && (widget == root_ || root_->isAncestorOf(widget));
}

QWidget* FocusGate::guardedFocus() const {
    QWidget* focused = QApplication::focusWidget();
    if (!insideRoot(focused)) return nullptr;
    for (QWidget* w = focused; w && w != root_; w = w->parentWidget()) {
        if (checks_.contains(w)) return w;
    }
    return nullptr;
}

bool FocusGate::mayLeaveFocused() {
    QWidget* field = guardedFocus();
    if (!field || asking_) return true;
    asking_ = true;
    const bool ok = checks_.value(field)();
    asking_ = false;
    if (!ok && QApplication::focusWidget() != field) field->setFocus(Qt::OtherFocusReason);
    return ok;
}

bool FocusGate::moveFocus(QWidget* target, Qt::FocusReason reason) {
    if (!target || !target->isEnabled() || !target->isVisible()) return false;
    if (target->focusPolicy() == Qt::NoFocus && !target->focusProxy()) return false;
    if (!target->isAncestorOf(QApplication::focusWidget()) && target != QApplication::focusWidget()) {
        if (!mayLeaveFocused()) return false;
    }
    target->setFocus(reason);
    return true;
}

bool FocusGate::clickMovesFocus(QWidget* target, QWidget* focused) const {
    for (QWidget* w = target; w && insideRoot(w); w = w->parentWidget()) {
        if (w == focused || w->isAncestorOf(focused)) return false;
        if (qobject_cast<QAbstractButton*>(w)) return true;
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) return true;
    }
    return false;
}

bool FocusGate::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::Shortcut) {
        return false;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    if (!insideRoot(target)) return false;
    QWidget* field = guardedFocus();
    if (!field) return false;
    bool leaving = false;
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        leaving = (key == Qt::Key_Tab || key == Qt::Key_Backtab) && (target == field || field->isAncestorOf(target));
    } else if (type == QEvent::Shortcut) {
        leaving = target != field && !field->isAncestorOf(target);
    } else {
        leaving = clickMovesFocus(target, field);
    }
    if (!leaving) return false;
    return !mayLeaveFocused();
}

}  // namespace orlex::ui
