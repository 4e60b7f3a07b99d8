// Settings file of the working folder.
#include "core/common/SettingsStore.h"

#include "core/common/SettingsFile.h"
#include "core/common/StateVariables.h"

namespace orlex::core {

// Joins two steps in each direction: StateVariables pairs the state with variable names, and
// SettingsFile turns the named values into lines of one file in the working folder.
QString SettingsStore::path(const AppState& state) { return state.workPath(QStringLiteral("sysinit.ovl")); }

Outcome SettingsStore::save(const AppState& state) {
    return SettingsFile::write(path(state), StateVariables::collect(state));
}

Outcome SettingsStore::restore(AppState& state, QStringList* problems) {
    SettingsFile::Contents contents;
    const Outcome read = SettingsFile::read(path(state), &contents);
    if (read.code() == Outcome::Code::NotFound) return Outcome::success();
    if (!read.ok()) return read;
    // Applied before the problems pointer is looked at, so passing null drops only the report and
    // the stored values still take effect.
    const QStringList mismatched = StateVariables::restore(state, contents.variables);
    if (!problems) return Outcome::success();  // the caller does not ask what was skipped
    problems->append(contents.problems);
    for (const QString& name : mismatched) problems->append(QStringLiteral("%1: 型態不符").arg(name));
    return Outcome::success();
}

}  // namespace orlex::core
