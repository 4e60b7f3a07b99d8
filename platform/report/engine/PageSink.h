// Where a layout pass puts its pages as it completes them: the whole page model for a
// preview, or a writer that draws each page and lets it go, so that a report of any
// length runs in the same memory.
#pragma once

#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class PageSink {
public:
    virtual ~PageSink() = default;
    // Once, before any page: the document's name, page size and orientation, no pages.
    virtual ReportResult start(const ReportDocument& frame) = 0;
    // Each page in order; `index` is its 0-based position in the report. A failure ends
    // the pass.
    virtual ReportResult add(ReportPage&& page, int index) = 0;
    // Once after a successful start, with how the pass ended (a failed add included):
    // the sink completes its output when that is a success and discards it otherwise.
    // Gives the outcome, or the sink's own failure.
    virtual ReportResult finish(const ReportResult& outcome) = 0;
    // False for a sink that only counts pages: the pass then places bands without
    // building their items.
    virtual bool keepsItems() const { return true; }
};

}  // namespace orlex::report
