// Settings snapshot and comparison over the state's settings strings.
#include "core/host/SettingsMarkCheck.h"

#include "platform/host/SettingsComparison.h"

namespace orlex::core {

QString SettingsMarkCheck::chksysMark(const QString& action) {
    const QStringList& keys = SettingsMarks::snapshotKeys();
    host::SettingsStrings snapshot, current;
    for (int i = 0; i < keys.size() && i < int(current.size()); ++i) {
        snapshot[i] = state_.marks.snapshot(keys[i]).toStdString();
        current[i] = state_.marks.string(keys[i]).toStdString();
    }
    const bool reportToUser = state_.getmark(107, 1) == QStringLiteral("!");
    const host::SettingsMarkAnswer answer =
        host::chksysMark(action.toStdString(), snapshot, current, state_.englishTexts(), reportToUser);
    for (int i = 0; i < keys.size() && i < int(snapshot.size()); ++i)
        state_.marks.setSnapshot(keys[i], QString::fromStdString(snapshot[i]));
    const QString text = QString::fromStdString(answer.text);
    if (answer.showAsInformation) messages_.msgbox(QStringLiteral("S") + text);
    return text;
}

}  // namespace orlex::core
