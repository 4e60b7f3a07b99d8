// The desktop's keys to the menu bar: F10, or Alt pressed and released alone, open the
// first menu so the bar is used from the keyboard (arrows move between menus, Esc leaves).
// F10 reaches the bar only when no field of the window took it.
#pragma once

#include <QObject>

class QKeyEvent;
class QMenuBar;
class QWidget;

namespace orlex::ui {

class MenuBarKeys final : public QObject {
    Q_OBJECT
public:
    // Watches the application's key events for the lone Alt while `window` is active.
    MenuBarKeys(QMenuBar& bar, QWidget& window);
    ~MenuBarKeys() override;

    // For the window's key press handler: true when it was F10 and the bar took it.
    bool keyPressed(QKeyEvent* event);
    // Opens the first menu of the bar; false when the bar has none.
    bool activate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar& bar_;
    QWidget& window_;
    bool altAlone_ = false;
};

}  // namespace orlex::ui
