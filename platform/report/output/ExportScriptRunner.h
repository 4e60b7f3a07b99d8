// Finds and runs a print form's export script (prg/ex_<form>.js along the search path).
// The script host implements it; the script sees the selected report cursor and the
// print form's variables, and what it assigns to them is written back.
#pragma once

#include <QString>

#include "platform/report/engine/ReportResult.h"
#include "platform/report/engine/ReportVariables.h"

namespace orlex::report {

class ExportScriptRunner {
public:
    virtual ~ExportScriptRunner() = default;
    // The script file's path, empty when there is none.
    virtual QString find(const QString& scriptFile) const = 0;
    // A script error comes back as a failure naming the script's path and line.
    virtual ReportResult run(const QString& path, ReportVariables& variables) = 0;
};

}  // namespace orlex::report
