// Drops every page: a pass that only counts its pages.
#pragma once

#include "platform/report/engine/PageSink.h"

namespace orlex::report {

class PageCounter final : public PageSink {
public:
    ReportResult start(const ReportDocument&) override { return ReportResult::success(); }
    ReportResult add(ReportPage&&, int) override { return ReportResult::success(); }
    ReportResult finish(const ReportResult& outcome) override { return outcome; }
    bool keepsItems() const override { return false; }
};

}  // namespace orlex::report
