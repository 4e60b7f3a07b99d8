// What the print setter calls beyond its form set: the page-range question, the printer
// dialogs and the session's current printer, and the adjust windows. None is owned; a
// null one is a facility the program does not offer, and its button does nothing.
#pragma once

#include <functional>

#include "platform/report/output/ReportOutput.h"

namespace orlex::report {
class CurrentPrinter;
class PageRangePicker;
class PrinterDialogService;
}  // namespace orlex::report

namespace orlex::framework {

class AdjustWindows;

struct PrintSetterServices {
    report::PageRangePicker* pageRange = nullptr;
    report::PrinterDialogService* printerDialogs = nullptr;
    report::CurrentPrinter* printer = nullptr;
    AdjustWindows* adjustWindows = nullptr;
    // The output calls (xReport2) over a print form's data session; null: nothing prints.
    std::function<report::ReportOutput(db::DataSession& session)> reportOutput;
};

}  // namespace orlex::framework
