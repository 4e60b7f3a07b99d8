// What a message box shows and which buttons it offers. The core's message call fills
// it in from the kind letter; the message services only render it and return a button.
#pragma once

#include <QChar>
#include <QList>
#include <QString>

namespace orlex::ui {

enum class MessageIcon { None, Information, Stop, Question, Exclamation };

// The button codes are the answers handed back to callers.
enum class MessageButton : int {
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
};

struct MessageRequest {
    QChar kind;                     // upper-case kind letter, for scripts and records
    QString title;
    QString text;                   // may hold "\r" line breaks
    MessageIcon icon = MessageIcon::None;
    QList<MessageButton> buttons;   // in display order; the first is the default
    int escapeAnswer = 0;           // answer for Esc or the close box; 0: Esc does nothing

    bool offers(int answer) const {
        for (MessageButton b : buttons) {
            if (static_cast<int>(b) == answer) return true;
        }
        return false;
    }
};

}  // namespace orlex::ui
