// Places a library class on a bare form set's window for a test: laid out as a form
// places it and shown at its natural size, so that every part is drawn where a click
// through the window can reach it.
#pragma once

#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {

// `widget` is a child of its form window; returns it once the window shows it.
template <class Widget>
Widget* placedOnForm(Widget* widget) {
    QWidget* window = widget->parentWidget();
    auto* layout = qobject_cast<QVBoxLayout*>(window->layout());
    if (!layout) layout = new QVBoxLayout(window);
    layout->addWidget(widget);
    window->adjustSize();
    ui::testing::FormDriver::showActive(window);
    return widget;
}

}  // namespace orlex::framework::testing
