// Unique names in the program's temporary folder for the report output's work files.
#pragma once

#include <QString>

namespace orlex::report {

class TempFolder {
public:
    virtual ~TempFolder() = default;
    // Kind "F": a new path in the temporary folder.
    virtual QString tempfile(const QString& kind) = 0;
};

}  // namespace orlex::report
