// Sends the chosen pages of a page model to a print device, in order.
#pragma once

#include "platform/report/engine/PageRange.h"
#include "platform/report/engine/PrintDevice.h"

namespace orlex::report {

class ReportPrinter {
public:
    static ReportResult print(const ReportDocument& document, const PageRange& range, PrintDevice& device);
};

}  // namespace orlex::report
