// Running a job's layout over its work cursor.
#include "platform/report/output/ReportJob.h"

#include "platform/report/engine/BuiltinExpressionEvaluator.h"
#include "platform/report/engine/LayoutFinder.h"
#include "platform/report/engine/MemoryReportSource.h"
#include "platform/report/output/CursorReportSource.h"

namespace orlex::report {

namespace {

// Gives the sink the layout's printer lines with the document's frame, as run() puts
// them into the document.
class WithPrinterLines final : public PageSink {
public:
    WithPrinterLines(PageSink& sink, const QString& lines) : sink_(sink), lines_(lines) {}
    ReportResult start(const ReportDocument& frame) override {
        ReportDocument withLines = frame;
        withLines.printerSettings = lines_;
        return sink_.start(withLines);
    }
    ReportResult add(ReportPage&& page, int index) override { return sink_.add(std::move(page), index); }
    ReportResult finish(const ReportResult& outcome) override { return sink_.finish(outcome); }
    bool keepsItems() const override { return sink_.keepsItems(); }

private:
    PageSink& sink_;
    const QString& lines_;
};

}  // namespace

ReportJob::ReportJob(db::DataSession& session, QString workAlias, QString layoutName, ReportEnvironment environment,
                     ReportVariables& variables)
    : session_(session), workAlias_(std::move(workAlias)), layoutName_(std::move(layoutName)),
      environment_(std::move(environment)), variables_(variables) {
    if (!environment_.evaluator) {
        ownEvaluator_ = std::make_unique<BuiltinExpressionEvaluator>();
        environment_.evaluator = ownEvaluator_.get();
    }
}

ReportJob::~ReportJob() = default;

ReportResult ReportJob::load() {
    if (!loaded_) loaded_ = LayoutFinder(environment_.layoutFolders, environment_.workstation).load(layoutName_, layout_);
    return *loaded_;
}

ReportResult ReportJob::run(ReportDocument& document) {
    document = ReportDocument();
    const ReportResult result = withPass([&](LayoutPass& pass) { return pass.run(document); });
    document.printerSettings = layout_.printerSettings;
    return result;
}

ReportResult ReportJob::stream(PageSink& sink, PageTally* tally) {
    WithPrinterLines lines(sink, layout_.printerSettings);
    return withPass([&](LayoutPass& pass) { return pass.stream(lines, tally); });
}

ReportResult ReportJob::withPass(const std::function<ReportResult(LayoutPass&)>& run) {
    if (ReportResult loaded = load(); !loaded) return loaded;
    const std::string previous = session_.selectedAlias();
    db::Cursor* cursor = workAlias_.isEmpty() ? nullptr : session_.cursor(workAlias_.toStdString());
    if (!workAlias_.isEmpty() && !cursor)
        return ReportResult::failure(ReportCode::NotFound, QStringLiteral("報表資料 %1 未開啟").arg(workAlias_));
    std::unique_ptr<ReportSource> source;
    if (cursor) {
        session_.select(workAlias_.toStdString());
        cursor->goTop();
        source = std::make_unique<CursorReportSource>(*cursor);
    } else {
        source = std::make_unique<MemoryReportSource>(std::vector<MemoryReportSource::Field>{});
    }
    ReportVariables seen = environment_.programValues;
    for (const QString& name : variables_.names()) seen.set(name.toStdString(), *variables_.get(name.toStdString()));
    LayoutPass pass(layout_, *source, *environment_.evaluator, &seen);
    pass.setPictureFolders(environment_.pictureFolders);
    pass.setDateFormat(environment_.dateFormat);
    const ReportResult result = run(pass);
    if (!previous.empty()) session_.select(previous);
    return result;
}

}  // namespace orlex::report
