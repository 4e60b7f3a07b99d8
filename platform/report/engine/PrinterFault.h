// The failure of a print that found no working printer: it names the printer, or says
// that the workstation has none and where a report can still be got out as a file.
#pragma once

#include <QString>

#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

ReportResult printerFault(const QString& printerName);

}  // namespace orlex::report
