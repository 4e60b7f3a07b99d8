// The window a message box or a dialog of the services opens over. A modal window of the
// program (a form set's dialog, or a dialog over it) owns it while one is up, so the
// window manager keeps that window, not the main window, under the box.
#pragma once

#include <QApplication>
#include <QWidget>

namespace orlex::ui {

inline QWidget* dialogOwner(QWidget* fallback) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
    return fallback;
}

}  // namespace orlex::ui
