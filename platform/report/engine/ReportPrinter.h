// Sends the chosen pages of a report to a print device, in order, as they come: the job
// begins at the first chosen page, so a range beyond the report starts none.
#pragma once

#include "platform/report/engine/PageRange.h"
#include "platform/report/engine/PageSink.h"
#include "platform/report/engine/PrintDevice.h"

namespace orlex::report {

class ReportPrinter final : public PageSink {
public:
    // The device must outlive the printer.
    ReportPrinter(PrintDevice& device, PageRange range) : device_(device), range_(range) {}

    ReportResult start(const ReportDocument& frame) override;
    ReportResult add(ReportPage&& page, int index) override { return printPage(page, index); }
    ReportResult printPage(const ReportPage& page, int index);
    // Ends the job; a range that chose none of the report's pages is a failure.
    ReportResult finish(const ReportResult& outcome) override;

    // The pages of a laid-out page model.
    static ReportResult print(const ReportDocument& document, const PageRange& range, PrintDevice& device);

private:
    PrintDevice& device_;
    PageRange range_;
    ReportDocument frame_;
    bool begun_ = false;
    int seen_ = 0;
};

}  // namespace orlex::report
