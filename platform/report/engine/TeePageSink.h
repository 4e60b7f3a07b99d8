// Hands each page of one pass to two sinks, the first one a copy: a run that counts
// into its file and prints at once.
#pragma once

#include "platform/report/engine/PageSink.h"

namespace orlex::report {

class TeePageSink final : public PageSink {
public:
    // Both sinks must outlive this one.
    TeePageSink(PageSink& first, PageSink& second) : first_(first), second_(second) {}

    ReportResult start(const ReportDocument& frame) override {
        if (ReportResult started = first_.start(frame); !started) return started;
        ReportResult started = second_.start(frame);
        if (!started) first_.finish(started);
        return started;
    }
    ReportResult add(ReportPage&& page, int index) override {
        if (ReportResult added = first_.add(ReportPage(page), index); !added) return added;
        return second_.add(std::move(page), index);
    }
    // The second sink discards its output when the first could not complete its own.
    ReportResult finish(const ReportResult& outcome) override { return second_.finish(first_.finish(outcome)); }
    bool keepsItems() const override { return first_.keepsItems() || second_.keepsItems(); }

private:
    PageSink& first_;
    PageSink& second_;
};

}  // namespace orlex::report
