// Runs a layout over a report source from its first row into a page model. Bands are
// placed top to bottom and break to a new page when the next one does not fit above
// the page footer; groups print their headers and footers where their value changes
// and may start a fresh page, numbered 1 when they reset the page number. Label layouts
// place one label per row in the label grid.
#pragma once

#include <QStringList>

#include "platform/report/engine/ExpressionEvaluator.h"
#include "platform/report/engine/Layout.h"
#include "platform/report/engine/PageSink.h"
#include "platform/report/engine/PageTally.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"
#include "platform/report/engine/ReportSource.h"
#include "platform/report/engine/ReportVariables.h"

namespace orlex::report {

class LayoutPass {
public:
    // The evaluator, source and variables must outlive the pass.
    LayoutPass(const Layout& layout, const ReportSource& source, ExpressionEvaluator& evaluator,
               const ReportVariables* variables = nullptr);

    // Folders in which picture items' relative file names are looked up.
    void setPictureFolders(QStringList folders) { pictureFolders_ = std::move(folders); }
    // How dates print, in fields and through dtoc(); the session's date setting.
    void setDateFormat(text::DateFormat format) { dateFormat_ = format; }

    // Lays out every row; a layout expression that does not parse or names an unknown
    // field fails the run, and `document` is then left empty.
    ReportResult run(ReportDocument& document);
    // The same pass, each page handed to `sink` as soon as it is complete and none kept
    // here; `tally` (optional) receives the counts. The sink is started only when every
    // expression parses.
    ReportResult stream(PageSink& sink, PageTally* tally = nullptr);

private:
    class Run;
    ReportResult layOut(PageSink& sink, PageTally* tally);
    ReportResult checkExpressions() const;
    bool usesPageTotal() const;

    const Layout& layout_;
    const ReportSource& source_;
    ExpressionEvaluator& evaluator_;
    const ReportVariables* variables_;
    QStringList pictureFolders_;
    text::DateFormat dateFormat_ = text::DateFormat::YearMonthDay;
};

}  // namespace orlex::report
