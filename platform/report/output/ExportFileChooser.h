// Where an export of report rows is written: a file the user chooses. The program's
// policy (the suggested name, the folder last used) lives with its implementation.
#pragma once

#include <QString>

namespace orlex::report {

class ExportFileChooser {
public:
    virtual ~ExportFileChooser() = default;
    // A file to write the export of `name` (a form, table or report name) into, ending
    // in `extension` (without the dot); `filter` in Qt notation. Empty when cancelled.
    virtual QString choose(const QString& name, const QString& extension, const QString& filter) = 0;
};

}  // namespace orlex::report
