// Application-wide event filter that asks the focused field before focus leaves it.
#include "platform/ui/forms/FocusGate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace orlex::ui {

FocusGate::FocusGate(QWidget* root) : QObject(root), root_(root) { qApp->installEventFilter(this); }

// qApp is null when the application object went first; there is then no filter to remove.
FocusGate::~FocusGate() {
    if (qApp) qApp->removeEventFilter(this);
}

// A second call for the same field replaces its check. When the field is destroyed its entry goes
// too; the pointer serves only as a key there, as the widget is already partly torn down.
void FocusGate::guard(QWidget* field, LeaveCheck check) {
    checks_.insert(field, std::move(check));
    connect(field, &QObject::destroyed, this, [this, field] { checks_.remove(field); });
}

void FocusGate::unguard(QWidget* field) { checks_.remove(field); }

void FocusGate::letThrough(QWidget* target) { unchecked_.append(target); }

bool FocusGate::letsThrough(const QWidget* target) const {
    // The list holds QPointers, so a widget deleted since letThrough() reads as null and is
    // skipped.
    for (const QPointer<QWidget>& free : unchecked_)
        if (free && target && (free == target || free->isAncestorOf(target))) return true;
    return false;
}

// isAncestorOf() stops at window borders, so a message box or dialog opened over the root is
// outside, and its events are not gated.
bool FocusGate::insideRoot(const QWidget* widget) const {
    return widget && root_ && (widget == root_ || root_->isAncestorOf(widget));
}

QWidget* FocusGate::guardedFocus() const {
    QWidget* focused = QApplication::focusWidget();
    if (!insideRoot(focused)) return nullptr;
    // The focus often sits in an inner editor of a compound control, so the walk goes up from it
    // to the nearest guarded widget. The root itself is not looked up.
    for (QWidget* w = focused; w && w != root_; w = w->parentWidget()) {
        if (checks_.contains(w)) return w;
    }
    return nullptr;
}

// While a check runs, asking_ makes a nested call answer true; otherwise a check that moves the
// focus or opens a window could ask itself again. value() returns a copy, so the running check
// outlives its removal from checks_.
bool FocusGate::mayLeaveFocused() {
    QWidget* field = guardedFocus();
    if (!field || asking_) return true;
    asking_ = true;
    const bool ok = checks_.value(field)();
    asking_ = false;
    // OtherFocusReason keeps this move out of the FocusOut branch of eventFilter(), which asks
    // only after mouse moves.
    if (!ok && QApplication::focusWidget() != field) field->setFocus(Qt::OtherFocusReason);
    return ok;
}

bool FocusGate::moveFocus(QWidget* target, Qt::FocusReason reason) {
    QWidget* taker = target;
    while (taker && taker->focusProxy()) taker = taker->focusProxy();
    // Tested before the field is asked, so a jump that cannot succeed does not validate or confirm
    // anything. The last focus proxy counts, since it is the widget that receives the focus.
    if (!taker || !taker->isEnabled() || !taker->isVisible() || taker->focusPolicy() == Qt::NoFocus) return false;
    // When the focus is already on the target or inside it, no field is being left.
    if (!target->isAncestorOf(QApplication::focusWidget()) && target != QApplication::focusWidget()) {
        if (!mayLeaveFocused()) return false;
    }
    target->setFocus(reason);
    return true;
}

// Walks up from the clicked widget. Reaching the field or a parent of it first means the click
// stays with the field; reaching a button first decides by its policy: Qt::NoFocus or Qt::TabFocus
// gives true, Qt::StrongFocus gives false.
bool FocusGate::pressNeedsCheck(QWidget* target, QWidget* focused) const {
    // A click that takes the focus is checked when the focus leaves the field; a button
    // that takes no focus on a click is checked before it is pressed.
    for (QWidget* w = target; w && insideRoot(w); w = w->parentWidget()) {
        if (w == focused || w->isAncestorOf(focused)) return false;
        if (qobject_cast<QAbstractButton*>(w)) return !(w->focusPolicy() & Qt::ClickFocus);
    }
    return false;
}

bool FocusGate::blocked(QWidget* target) const {
    return blockedTarget_ && (target == blockedTarget_ || blockedTarget_->isAncestorOf(target));
}

bool FocusGate::eventFilter(QObject* watched, QEvent* event) {
    auto* target = qobject_cast<QWidget*>(watched);
    if (!insideRoot(target)) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Set by a refusal in this branch or in FocusOut below; the latter comes first when the
        // click itself moves the focus.
        if (blocked(target)) return true;
        QWidget* field = guardedFocus();
        if (!field || letsThrough(target) || !pressNeedsCheck(target, field)) return false;
        if (mayLeaveFocused()) return false;
        // Remembered so that the matching release is swallowed as well, which also ends the block.
        blockedTarget_ = target;
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!blocked(target)) return false;
        blockedTarget_ = nullptr;
        return true;
    case QEvent::KeyPress: {
        QWidget* field = guardedFocus();
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (!field || (key != Qt::Key_Tab && key != Qt::Key_Backtab) || !(target == field || field->isAncestorOf(target))) {
            return false;
        }
        if (!mayLeaveFocused()) return true;
        // Marks the field as already asked, so a FocusOut that follows does not run its check a
        // second time.
        passed_ = field;
        return false;
    }
    case QEvent::Shortcut: {
        QWidget* field = guardedFocus();
        if (!field || target == field || field->isAncestorOf(target) || letsThrough(target)) return false;
        if (!mayLeaveFocused()) return true;
        passed_ = field;
        return false;
    }
    case QEvent::FocusIn:
        // A move by Tab leaves FocusOut before passed_ is reset there, so the next guarded field
        // to gain the focus ends the pass.
        if (checks_.contains(target)) passed_ = nullptr;
        return false;
    case QEvent::FocusOut: {
        if (restoring_ || !checks_.contains(target)) return false;
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) return false;
        if (passed_ == target) {
            passed_ = nullptr;
            return false;
        }
        // During FocusOut Qt already reports the new focus widget. A null one, or one outside the
        // root, means another window took over, and the field is not asked.
        QWidget* next = QApplication::focusWidget();
        if (!insideRoot(next) || next == target || letsThrough(next)) return false;
        asking_ = true;
        const bool ok = checks_.value(target)();
        asking_ = false;
        if (ok) return false;
        // The click that moved the focus must not reach its target either.
        blockedTarget_ = next;
        // The setFocus() below sends a FocusOut to the widget just clicked; restoring_ makes that
        // event return before a check of its own is considered.
        restoring_ = true;
        target->setFocus(Qt::OtherFocusReason);
        restoring_ = false;
        return false;
    }
    default: return false;
    }
}

}  // namespace orlex::ui
