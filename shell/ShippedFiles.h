// The files the program ships into a working folder (report layouts into rpt/, script
// templates into prg/): each file the folder lacks is copied in under a lower-case name;
// a file that is there, in any case of its name, is never written over, since a site may
// have edited it.
#pragma once

#include <QString>

namespace orlex::shell {

// Copies the missing files of `sourceFolder` into `targetFolder` (created when needed);
// returns how many were copied.
int installMissingFiles(const QString& sourceFolder, const QString& targetFolder);

}  // namespace orlex::shell
