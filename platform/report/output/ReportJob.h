// One report to produce: a layout over a work cursor of a data session with the caller's
// variables. Each run selects the work cursor, starts from its first row, lays the
// layout out and selects the alias that was selected before again, so print, preview
// and the exports all run the same report afresh.
#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "platform/db/DataSession.h"
#include "platform/report/engine/ExpressionEvaluator.h"
#include "platform/report/engine/Layout.h"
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

private:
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
