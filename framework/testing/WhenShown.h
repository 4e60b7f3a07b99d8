// Answers the next modal form set of a type once it shows: the tests that click a button
// which opens a modal window run the window's part from the event loop it starts.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

#include "framework/FormWindow.h"

namespace orlex::framework::testing {

template <class Window>
void whenShown(const std::function<void(Window&)>& answer) {
    QTimer::singleShot(0, [answer] {
        auto* shown = qobject_cast<FormWindow*>(QApplication::activeModalWidget());
        auto* window = shown ? dynamic_cast<Window*>(&shown->formSet()) : nullptr;
        ASSERT_NE(window, nullptr);
        answer(*window);
    });
}

}  // namespace orlex::framework::testing
