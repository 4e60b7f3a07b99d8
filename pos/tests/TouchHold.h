// Touches on panel buttons for the tests: on the caption, and a touch held down and let
// go as two steps, both through the window at a point of a widget (as the form test kit
// clicks), so a test can look at a button while it is pressed.
#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "framework/slabel.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "pos/widgets/PanelSlot.h"

namespace orlex::pos::testing {

class TouchHold {
public:
    TouchHold(QWidget* widget, QPoint at) : widget_(widget), at_(at) {
        QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, inWindow());
        ui::testing::FormDriver::settle();
    }
    // Lets go where the touch began.
    void release() {
        if (released_) return;
        released_ = true;
        QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, inWindow());
        ui::testing::FormDriver::settle();
    }
    ~TouchHold() { release(); }
    TouchHold(const TouchHold&) = delete;
    TouchHold& operator=(const TouchHold&) = delete;

private:
    QWindow* handle() const { return widget_->window()->windowHandle(); }
    QPoint inWindow() const { return widget_->mapTo(widget_->window(), at_); }
    QWidget* widget_;
    QPoint at_;
    bool released_ = false;
};

// The centre of a member's rectangle, in the coordinates of the button that holds it:
// where a touch on that member (the caption, say) lands.
inline QPoint centreOf(QWidget* member) { return member->geometry().center(); }

// The colour painted at the middle of a button's left edge, where a selection border lies.
inline QColor borderPainted(QWidget* button) {
    return ui::testing::FormDriver::paintedAt(button, QPoint(0, button->height() / 2));
}

// A touch on the caption of a panel button; whether the button took it.
inline bool touchCaption(PanelSlot* slot) { return ui::testing::FormDriver::clickAt(slot, centreOf(slot->gname)); }

}  // namespace orlex::pos::testing
