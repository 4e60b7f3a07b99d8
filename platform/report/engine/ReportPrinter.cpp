// Page selection and the print job's begin/page/end sequence.
#include "platform/report/engine/ReportPrinter.h"

namespace orlex::report {

ReportResult ReportPrinter::print(const ReportDocument& document, const PageRange& range, PrintDevice& device) {
    std::vector<int> indexes;
    if (ReportResult selected = range.select(document.totalPages(), indexes); !selected) return selected;
    if (indexes.empty()) return ReportResult::success();
    if (ReportResult begun = device.begin(document); !begun) return begun;
    for (int index : indexes) {
        if (ReportResult printed = device.printPage(document.pages[size_t(index)], index); !printed) {
            device.end();
            return printed;
        }
    }
    return device.end();
}

}  // namespace orlex::report
