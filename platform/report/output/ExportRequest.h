// The options of one preview export, filled before the export options dialog and
// written back by it: the page range ("" for all pages), the format's code and the
// output file (empty after a cancel).
#pragma once

#include <QString>

namespace orlex::report {

struct ExportRequest {
    QString cPagescope;
    QString cTarget;
    QString cOutputFile = QStringLiteral("output");
};

class ExportOptionsPicker {
public:
    virtual ~ExportOptionsPicker() = default;
    // Shows the options dialog with the hint and writes the user's choice back.
    virtual void edit(ExportRequest& request, const QString& hint) = 0;
};

}  // namespace orlex::report
