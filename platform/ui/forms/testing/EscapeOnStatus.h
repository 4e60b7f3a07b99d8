// For tests of a run that can be stopped with Esc: once the scripted status window has
// shown a text that matches `pattern`, Esc is pressed on `window`, a user stopping the run
// while it shows that. The check runs whenever the run lets events through.
#pragma once

#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::ui::testing {

class EscapeOnStatus {
public:
    EscapeOnStatus(const ScriptedMessageService& messages, QWidget* window, const QString& pattern) {
        const QRegularExpression re(pattern);
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this, &messages, window, re] {
            for (const auto& shown : messages.statusTexts()) {
                if (!re.match(shown.text).hasMatch()) continue;
                timer_.stop();
                pressed_ = true;
                FormDriver::press(Qt::Key_Escape, Qt::NoModifier, window);
                return;
            }
        });
        timer_.start();
    }
    bool pressed() const { return pressed_; }

private:
    QTimer timer_;
    bool pressed_ = false;
};

}  // namespace orlex::ui::testing
