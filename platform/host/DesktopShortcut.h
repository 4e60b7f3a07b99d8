// A shortcut to a program on the user's desktop: a freedesktop ".desktop" launcher
// written to the XDG desktop folder.
#pragma once

#include <QString>

#include "platform/host/HostResult.h"

namespace orlex::host {

struct DesktopShortcut {
    QString name;           // trimmed, it names the file "<name>.desktop"
    QString target;         // the program to run, passed on as given
    QString iconLocation;   // passed on as given
    QString workingFolder;  // passed on as given
    bool english = false;   // the English description instead of the Chinese one
};

// The launcher file's text; values are escaped so that none can add a key or line.
QString desktopEntryText(const DesktopShortcut& shortcut);

// Writes the launcher into `folder`, replacing one of the same name, and makes it
// executable so that desktops offer to run it. A name that is empty after trimming
// or holds a path separator is refused.
HostResult writeDesktopShortcut(const QString& folder, const DesktopShortcut& shortcut);

// writeDesktopShortcut into the user's desktop folder (XDG_DESKTOP_DIR).
HostResult genlnk(const DesktopShortcut& shortcut);

}  // namespace orlex::host
