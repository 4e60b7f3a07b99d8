// The session's current printer: what every print goes to, without a printer dialog.
// The desktop program keeps a Qt printer behind it; tests record what was printed.
#pragma once

#include <QString>

#include <memory>

#include "platform/report/engine/PrintDevice.h"
#include "platform/report/output/PrinterSettings.h"

namespace orlex::report {

class CurrentPrinter {
public:
    virtual ~CurrentPrinter() = default;
    virtual QString printerName() const = 0;
    virtual QString defaultPrinterName() const = 0;
    // Makes the named printer current; false (nothing changes) when there is none.
    virtual bool selectPrinter(const QString& name) = 0;
    virtual PrinterSettings settings() const = 0;
    // A device printing on the current printer; `layoutSettings` are the layout's
    // "KEY=value" printer lines (copies, paper source), applied to this job only.
    virtual std::unique_ptr<PrintDevice> openDevice(const QString& layoutSettings) = 0;
};

}  // namespace orlex::report
