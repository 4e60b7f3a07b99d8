// Key map, entry refusal, edit menu and double click of an input control.
#include "framework/FieldEventFilter.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>

#include "framework/EditMenu.h"
#include "framework/FieldControl.h"
#include "framework/stdforms.h"
#include "platform/host/KeyboardLayouts.h"
#include "platform/ui/forms/KeyMap.h"

namespace orlex::framework {

// Sees an input control's events before the widget does: true swallows an event, false lets it go
// on. Keys pass the key map first and the entry test second; mouse and wheel events meet the entry
// test alone. That test is asked at each event, so a change of edit state takes effect without the
// filter being told.
FieldEventFilter::FieldEventFilter(FieldControl& control, QObject* parent) : QObject(parent), control_(control) {}

bool FieldEventFilter::handleKey(QObject* watched, QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    const ui::KeyMap::Hit hit = ui::KeyMap::actionFor(key->key(), key->modifiers());
    const bool carriesKeyMap = control_.keyMapWidgets().contains(qobject_cast<QWidget*>(watched));
    if (hit.action != ui::KeyMap::Action::None) {
        // A watched widget outside keyMapWidgets() keeps its mapped keys, and they skip the entry
        // test below.
        if (!carriesKeyMap) return false;
        switch (hit.action) {
        case ui::KeyMap::Action::Pick:
            // Without a pick list the key goes on to the widget. With one it is swallowed even
            // when entry is refused, and only the picking is left out.
            if (!control_.picksOnF2()) return false;
            if (control_.entryAllowed()) control_.pick();
            return true;
        case ui::KeyMap::Action::Save:
        case ui::KeyMap::Action::Undo:
            control_.formSet().pressToolbarKey(hit.action);
            return true;
        case ui::KeyMap::Action::Focus:
            return control_.formSet().focusKey(hit.focusKey);
        case ui::KeyMap::Action::None: break;
        }
    }
    if (control_.entryAllowed()) return false;
    // Refused entry: only moving on is left to the control.
    const int k = key->key();
    return !(k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Escape);
}

bool FieldEventFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: return handleKey(watched, event);
    case QEvent::ContextMenu: {
        if (control_.rightClickAction) {
            control_.rightClickAction();
        } else if (control_.hasEditMenu()) {
            auto* menuEvent = static_cast<QContextMenuEvent*>(event);
            QMenu* menu = EditMenu::build(control_.input(), control_.formSet().english());
            menu->popup(menuEvent->globalPos());
        }
        // The event ends here even if no menu was shown, so the widget's own context menu does not
        // appear.
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (control_.entryAllowed()) control_.doubleClicked();
        // Asked again because doubleClicked() may have changed the state. While entry is allowed,
        // the widget gets the double click too.
        return !control_.entryAllowed();
    case QEvent::Wheel: return !control_.entryAllowed();
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (control_.pimemode7 &&
            control_.formSet().state().getNmark(QStringLiteral("0"), 129, 1) == QStringLiteral("!")) {
            host::KeyboardLayouts::activate(event->type() == QEvent::FocusIn ? host::KeyboardLayouts::kChineseHandle
                                                                            : host::KeyboardLayouts::kUsEnglishHandle);
        }
        // Focus changes are only observed; swallowing them would keep the widget from its own
        // focus handling.
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // Only the left button is refused; a right click on a closed field can still lead to the
        // menu above.
        return !control_.entryAllowed() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    default: return false;
    }
}

}  // namespace orlex::framework
