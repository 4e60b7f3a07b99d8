// One report to produce: a layout over a work cursor of a data session with the caller's
// variables. Each run selects the work cursor, starts from its first row, lays the
// layout out and selects the alias that was selected before again, so print, preview
// and the exports all run the same report afresh.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "platform/db/DataSession.h"
#include "platform/report/engine/ExpressionEvaluator.h"
#include "platform/report/engine/Layout.h"
#include "platform/report/engine/LayoutPass.h"
#include "platform/report/engine/PageSink.h"
#include "platform/report/engine/PageTally.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"
#include "platform/report/engine/ReportVariables.h"
#include "platform/report/output/ReportEnvironment.h"

namespace orlex::report {

class ReportJob {
public:
    // The session and variables must outlive the job. An empty `workAlias` runs the
    // layout over no rows.
    ReportJob(db::DataSession& session, QString workAlias, QString layoutName, ReportEnvironment environment,
              ReportVariables& variables);
    ~ReportJob();

    const QString& layoutName() const { return layoutName_; }
    const QString& workAlias() const { return workAlias_; }
    db::DataSession& session() const { return session_; }
    ReportVariables& variables() const { return variables_; }

    // Finds and reads the layout once; later calls give the same answer.
    ReportResult load();
    const Layout& layout() const { return layout_; }

    ReportResult run(ReportDocument& document);
    // The same run with each page handed to `sink` as it is laid out and none kept, so
    // that printing and writing files take the same memory for any number of pages.
    ReportResult stream(PageSink& sink, PageTally* tally = nullptr);

private:
    ReportResult withPass(const std::function<ReportResult(LayoutPass&)>& pass);

    db::DataSession& session_;
    QString workAlias_;
    QString layoutName_;
    ReportEnvironment environment_;
    ReportVariables& variables_;
    std::unique_ptr<ExpressionEvaluator> ownEvaluator_;
    Layout layout_;
    std::optional<ReportResult> loaded_;
};

}  // namespace orlex::report
