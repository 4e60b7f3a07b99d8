// Kind table of the message call: buttons, icon, title and Esc answer per kind.
#include "core/common/Messages.h"

namespace orlex::core {
namespace {

using ui::MessageButton;
using ui::MessageIcon;

// One message box kind. escapeAnswer is the code returned for Esc; it is 0 for Y and I, which have
// no Cancel or lone Ok button.
struct KindSpec {
    char kind;
    MessageIcon icon;
    const char* title;  // UTF-8
    QList<MessageButton> buttons;
    int escapeAnswer;
};

// Matches upper-case letters only, so msgbox raises the letter first. Null means no message box:
// D, C or an unknown letter. The table is static, so the pointer stays valid.
const KindSpec* specOf(QChar kind) {
    static const KindSpec table[] = {
        {'S', MessageIcon::Information, "訊息視窗", {MessageButton::Ok}, 1},
        {'W', MessageIcon::Stop, "警示視窗", {MessageButton::Ok}, 1},
        {'X', MessageIcon::Stop, "警示視窗", {MessageButton::Ok, MessageButton::Cancel}, 2},
        {'Y', MessageIcon::Question, "選擇視窗", {MessageButton::Yes, MessageButton::No}, 0},
        {'Z', MessageIcon::Question, "選擇視窗",
         {MessageButton::Yes, MessageButton::No, MessageButton::Cancel}, 2},
        {'R', MessageIcon::Question, "訊息視窗", {MessageButton::Retry, MessageButton::Cancel}, 2},
        {'I', MessageIcon::Question, "訊息視窗",
         {MessageButton::Abort, MessageButton::Retry, MessageButton::Ignore}, 0},
    };
    for (const KindSpec& spec : table) {
        if (kind == QLatin1Char(spec.kind)) return &spec;
    }
    return nullptr;
}

}  // namespace

// "wDisk full " shows "Disk full" as kind W. An empty text or an unknown letter shows nothing and
// answers 0.
int Messages::msgbox(const QString& text) {
    const QChar kind = text.isEmpty() ? QChar() : text.at(0).toUpper();
    const QString message = text.mid(1).trimmed();
    int answer = 0;
    if (const KindSpec* spec = specOf(kind)) {
        ui::MessageRequest request;
        request.kind = kind;
        // With English texts, all kinds share one title.
        request.title = state_.englishTexts() ? QStringLiteral("Message window") : QString::fromUtf8(spec->title);
        request.text = message;
        request.icon = spec->icon;
        request.buttons = spec->buttons;
        request.escapeAnswer = spec->escapeAnswer;
        answer = services_.messages->ask(request);
    } else if (kind == QLatin1Char('D')) {
        services_.status->showStatus(message, ui::StatusWait::UntilKey);
    } else if (kind == QLatin1Char('C')) {
        services_.status->showStatus(message, ui::StatusWait::GoOn);
    }
    // Overwritten by each call, with 0 for status kinds too, so a caller must read it before the
    // next message.
    state_.nchoice = answer;
    return answer;
}

// Does nothing when no sound service is supplied.
void Messages::bellbox(const QString& path) {
    if (services_.sound) services_.sound->play(path);
}

}  // namespace orlex::core
