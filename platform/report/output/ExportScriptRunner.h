// Finds and runs a print form's export script (prg/ex_<form>.js along the search path).
// The script host implements it; the script sees the selected report cursor.
#pragma once

#include <QString>

#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class ExportScriptRunner {
public:
    virtual ~ExportScriptRunner() = default;
    // The script file's path, empty when there is none.
    virtual QString find(const QString& scriptFile) const = 0;
    virtual ReportResult run(const QString& path) = 0;
};

}  // namespace orlex::report
