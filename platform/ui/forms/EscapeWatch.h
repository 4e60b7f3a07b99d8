// Lets the user stop a long run that goes on inside one call (an import of a large file):
// while the watch lives, poll() handles the events that wait, so the status window is
// drawn, and says whether Esc was pressed since the watch began. Other key presses and
// mouse clicks are held off meanwhile, so that no second action starts inside the run.
#pragma once

#include <QObject>

namespace orlex::ui {

class EscapeWatch final : public QObject {
public:
    EscapeWatch();
    ~EscapeWatch() override;
    EscapeWatch(const EscapeWatch&) = delete;
    EscapeWatch& operator=(const EscapeWatch&) = delete;

    // True once Esc was pressed.
    bool poll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace orlex::ui
