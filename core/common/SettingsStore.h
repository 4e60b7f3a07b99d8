// Saves the program-wide variables to the working folder's "sysinit.ovl" and restores
// them from it.
#pragma once

#include <QStringList>

#include "core/common/AppState.h"
#include "core/common/Outcome.h"

namespace orlex::core {

class SettingsStore {
public:
    static QString path(const AppState& state);
    // Writes every persisted variable as it stands now, replacing the whole file.
    static Outcome save(const AppState& state);
    // Puts stored values over the start values. A missing file is not an error (the
    // start values stay); `problems` lists unreadable lines and values of a wrong kind.
    static Outcome restore(AppState& state, QStringList* problems);
};

}  // namespace orlex::core
