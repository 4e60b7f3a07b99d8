// The printer dialogs: page set-up and the choice of the printer. Qt's dialogs on the
// desktop, a script in tests.
#pragma once

#include <optional>

#include "platform/report/output/CurrentPrinter.h"
#include "platform/report/output/PageSetupChoice.h"

namespace orlex::report {

class PrinterDialogService {
public:
    virtual ~PrinterDialogService() = default;
    // The page set-up dialog for the system's default printer; nullopt when cancelled.
    virtual std::optional<PageSetupChoice> pageSetup() = 0;
    // The page set-up dialog for the current printer, whose settings it changes.
    virtual bool currentPageSetup(CurrentPrinter& printer) = 0;
    // The printer-choice dialog; the chosen printer becomes current. False when cancelled.
    virtual bool choosePrinter(CurrentPrinter& printer) = 0;
};

}  // namespace orlex::report
