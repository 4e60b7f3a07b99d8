// Opens a file with the desktop's default program for its kind (spreadsheet, word
// processor), through the workstation's opener; the file is passed as one absolute
// path so that no name can be read as an option.
#pragma once

#include <QString>

#include "core/common/Outcome.h"
#include "platform/host/ProgramLauncher.h"

namespace orlex::core {

class DesktopOpener {
public:
    explicit DesktopOpener(host::ProgramLauncher& launcher) : launcher_(launcher) {}

    // NotFound for a missing file; Failed when there is no opener or it did not start.
    Outcome open(const QString& file);
    // Opens a web address in the desktop's browser. Failed for a blank address (or one
    // that would read as an option), when there is no opener, it did not start, or it
    // ended at once with an error (no browser).
    Outcome openAddress(const QString& address);

private:
    host::ProgramLauncher& launcher_;
};

}  // namespace orlex::core
