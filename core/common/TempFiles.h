// Unique names for temporary tables, cursors and run ids. Kind "F" gives a path in the
// temporary folder, any other kind the bare name; either way the name is left in
// _xalias, which is also the alias the temporary table will be open under.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/common/AppState.h"
#include "platform/report/output/TempFolder.h"

namespace orlex::core {

class TempFiles : public report::TempFolder {
public:
    // Makes a new unique name ("_" and lower-case letters and digits) per call; by
    // default the process's temporary-name generator.
    using NameSource = std::function<QString()>;

    explicit TempFiles(AppState& state, NameSource names = {});

    QString tempfile(const QString& kind) override;

    // Removes from `folder` the work tables of sessions that are no longer running: a
    // temporary name's lock file that no process holds open, with every file of that name. Files
    // without a lock file (exports the user was shown) stay. Gives the names removed.
    static QStringList removeDeadWorkFiles(const QString& folder);
    // Removes a work table's files: every file named as `pathWithoutExtension` or as it
    // followed by an extension (data, lock file, journals), names matched without regard
    // to case. A missing file is no error.
    static void eraseWorkFiles(const QString& pathWithoutExtension);

private:
    AppState& state_;
    NameSource names_;
};

}  // namespace orlex::core
