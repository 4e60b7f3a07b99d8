// Keeps every page of a pass in a page model: what a preview shows and searches.
#pragma once

#include "platform/report/engine/PageSink.h"

namespace orlex::report {

class DocumentSink final : public PageSink {
public:
    // The document must outlive the sink; a failed pass leaves it without pages.
    explicit DocumentSink(ReportDocument& document) : document_(document) {}

    ReportResult start(const ReportDocument& frame) override {
        document_ = frame;
        document_.pages.clear();
        return ReportResult::success();
    }
    ReportResult add(ReportPage&& page, int) override {
        document_.pages.push_back(std::move(page));
        return ReportResult::success();
    }
    ReportResult finish(const ReportResult& outcome) override {
        if (!outcome) document_.pages.clear();
        return outcome;
    }

private:
    ReportDocument& document_;
};

}  // namespace orlex::report
