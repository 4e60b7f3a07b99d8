// Page selection and the print job's begin/page/end sequence.
#include "platform/report/engine/ReportPrinter.h"

namespace orlex::report {

ReportResult ReportPrinter::start(const ReportDocument& frame) {
    frame_ = frame;
    // The frame keeps size, orientation and printer settings for device_.begin, which may come
    // much later, but not the pages.
    frame_.pages.clear();
    return ReportResult::success();
}

ReportResult ReportPrinter::printPage(const ReportPage& page, int index) {
    // Counted before the range test, so skipped pages count too: after index 4, seen_ is at least
    // 5. finish needs this length.
    seen_ = std::max(seen_, index + 1);
    if (!range_.contains(index)) return ReportResult::success();
    if (!begun_) {
        if (ReportResult begun = device_.begin(frame_); !begun) return begun;
        begun_ = true;
    }
    return device_.printPage(page, index);
}

ReportResult ReportPrinter::finish(const ReportResult& outcome) {
    if (begun_) {
        // Cleared first, so a second finish does not end the job twice. The device is ended even
        // after a failure, and that earlier failure is the one returned.
        begun_ = false;
        const ReportResult ended = device_.end();
        return outcome ? ended : outcome;
    }
    if (!outcome) return outcome;
    std::vector<int> none;
    // No job was begun, so the range is checked against the number of pages seen, and the list it
    // fills is dropped.
    return range_.select(seen_, none);
}

ReportResult ReportPrinter::print(const ReportDocument& document, const PageRange& range, PrintDevice& device) {
    std::vector<int> indexes;
    if (ReportResult selected = range.select(document.totalPages(), indexes); !selected) return selected;
    ReportPrinter printer(device, range);
    printer.start(document);
    ReportResult outcome;
    for (size_t i = 0; i < indexes.size() && outcome; ++i) outcome = printer.printPage(document.pages[size_t(indexes[i])], indexes[i]);
    return printer.finish(outcome);
}

}  // namespace orlex::report
