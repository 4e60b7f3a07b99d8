// The program's one message call: the first character of the text chooses the window
// (S W X Y Z R I message boxes, D and C the status window), the rest is shown trimmed.
// The answer is returned and left in the state's nchoice.
#pragma once

#include <QString>

#include "core/common/AppState.h"
#include "platform/report/output/ReportMessages.h"
#include "platform/ui/UiServices.h"

namespace orlex::core {

class Messages : public report::ReportMessages {
public:
    // Answer codes.
    static constexpr int kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7;

    Messages(AppState& state, const ui::UiServices& services) : state_(state), services_(services) {}

    // 0 for the status kinds and for a text whose first character is no kind letter.
    int msgbox(const QString& text) override;
    // Plays a sound file without waiting; reports nothing.
    void bellbox(const QString& path);

private:
    AppState& state_;
    ui::UiServices services_;
};

}  // namespace orlex::core
