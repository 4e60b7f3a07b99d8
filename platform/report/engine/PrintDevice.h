// Where printed pages go: the printer in the desktop program, a recording fake in tests.
#pragma once

#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    // Starts a job for pages of this document's size and orientation; its pages come
    // after, one printPage each, and may not be in the document.
    virtual ReportResult begin(const ReportDocument& document) = 0;
    // `index` is the page's 0-based position in the document.
    virtual ReportResult printPage(const ReportPage& page, int index) = 0;
    virtual ReportResult end() = 0;
};

}  // namespace orlex::report
