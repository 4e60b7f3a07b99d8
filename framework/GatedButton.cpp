// Rights test of a gated button.
#include "framework/GatedButton.h"

#include <QEvent>

#include "framework/stdforms.h"
#include "platform/ui/forms/KeyMap.h"

namespace orlex::framework {

GatedButton::GatedButton(stdforms& form, int position, const QString& designedCaption, QWidget* parent)
    : QPushButton(ui::KeyMap::accessKeyCaption(designedCaption), parent), form_(form), position_(position) {}

bool GatedButton::entryTest() {
    if (hiddenForGood_) return false;
    if (position_ >= 1 && !form_.allows(position_)) {
        // A press before the rights are known (from the adjustment script) is refused
        // without hiding the button from a user who may have the right.
        if (!form_.rightsTaken()) return false;
        setEnabled(false);
        hiddenForGood_ = true;
        // The other buttons keep their places, so that a click where this one stands for
        // other users lands on nothing.
        QSizePolicy policy = sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        setSizePolicy(policy);
        QPushButton::setVisible(false);
        return false;
    }
    return true;
}

void GatedButton::onClick(std::function<void()> action) {
    connect(this, &QPushButton::clicked, this, [this, action = std::move(action)] {
        if (entryTest()) action();
    });
}

void GatedButton::setVisible(bool visible) { QPushButton::setVisible(visible && !hiddenForGood_); }

bool GatedButton::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        if (!entryTest()) {
            event->accept();
            return true;  // a refused button swallows the press
        }
        break;
    default: break;
    }
    return QPushButton::event(event);
}

void GatedButton::showEvent(QShowEvent* event) {
    // However the form is hosted, its buttons are shown: the rights apply here.
    if (!entryTest()) return;
    QPushButton::showEvent(event);
}

void GatedButton::focusInEvent(QFocusEvent* event) {
    if (!entryTest()) {
        focusNextChild();
        return;
    }
    QPushButton::focusInEvent(event);
}

}  // namespace orlex::framework
