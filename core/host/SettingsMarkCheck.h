// The settings check of the settings forms: a snapshot of the ten compared settings
// strings ("INIT") and the report of every position changed since ("COMP"), shown to
// the user when mark 107 asks for it.
#pragma once

#include <QString>

#include "core/common/AppState.h"
#include "core/common/Messages.h"

namespace orlex::core {

class SettingsMarkCheck {
public:
    SettingsMarkCheck(AppState& state, Messages& messages) : state_(state), messages_(messages) {}

    // "INIT" takes the snapshot into the state's snapshot strings and answers "INIT";
    // "COMP" answers the differences (shown as an information message when mark 107 is
    // "!", an empty report then read "參數無異動"); anything else answers "INIT".
    QString chksysMark(const QString& action);

private:
    AppState& state_;
    Messages& messages_;
};

}  // namespace orlex::core
