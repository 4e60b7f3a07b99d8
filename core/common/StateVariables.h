// The link between the application state and the settings file: which variables a save
// writes under which names, and how a restore puts stored values back. Session values
// (the user, the password, the rights, the run id, today, the last temporary name) are
// never written.
#pragma once

#include <QStringList>

#include "core/common/AppState.h"
#include "core/common/SettingsFile.h"

namespace orlex::core {

class StateVariables {
public:
    // Every persisted variable with its current value, then the undeclared ones kept.
    static SettingsFile::Variables collect(const AppState& state);
    // Gives each declared variable its stored value. A stored value of another kind than
    // the variable's is left out and named in the returned list; undeclared names are
    // kept in otherVariables. Names of session values in the file are ignored.
    static QStringList restore(AppState& state, const SettingsFile::Variables& stored);
    // Lower-case names never written nor restored.
    static bool isSessionOnly(const QString& name);
};

}  // namespace orlex::core
