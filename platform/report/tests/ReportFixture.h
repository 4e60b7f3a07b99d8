// Shared test data: the register rows (12 in department A, 5 in department B, which the
// register layout lays out on three pages numbered 1, 2, 1) and the fixture folder.
#pragma once

#include <QDir>
#include <QString>

#include <memory>

#include "platform/report/engine/BuiltinExpressionEvaluator.h"
#include "platform/report/engine/LayoutFinder.h"
#include "platform/report/engine/LayoutPass.h"
#include "platform/report/engine/MemoryReportSource.h"

namespace orlex::report::testing {

// Builds the register test data and runs layouts over it without a database. The rows become an
// in-memory source, a layout loaded from the fixture folder is run over that source with fixed
// variables, and the resulting document goes back to the test. Errors are reported as test
// failures on the way.
inline QString fixtureDir() { return QStringLiteral(ORLEX_TEST_DATA_DIR "/tests/fixtures"); }

// The cost is kept as text and parsed into a Decimal later, so no binary rounding gets into the
// totals.
struct RegisterRow {
    std::string astno, astname, deptno, cost;
    text::Date getdate;
};

// Row 1 is A001 with cost 1234.01 on 2024-01-01, and row 17 is A017 with 17234.17 in department B.
// Rows of one department stand together, as grouping by department needs.
inline std::vector<RegisterRow> registerRows() {
    std::vector<RegisterRow> rows;
    for (int i = 1; i <= 17; ++i) {
        char astno[8], cost[24];
        std::snprintf(astno, sizeof astno, "A%03d", i);
        std::snprintf(cost, sizeof cost, "%d.%02d", 1000 * i + 234, i % 100);
        rows.push_back({astno, "辦公桌" + std::to_string(i), i <= 12 ? "A" : "B", cost, *text::Date::make(2024, 1, i)});
    }
    return rows;
}

// Values are matched to the fields by position, so the order in addRow has to follow the field
// list.
inline std::unique_ptr<MemoryReportSource> registerSource(const std::vector<RegisterRow>& rows = registerRows()) {
    auto source = std::make_unique<MemoryReportSource>(std::vector<MemoryReportSource::Field>{
        {"astno", ValueType::Text}, {"astname", ValueType::Text}, {"deptno", ValueType::Text},
        {"cost", ValueType::Number}, {"getdate", ValueType::Date}});
    for (const RegisterRow& r : rows)
        source->addRow({ReportValue::text(r.astno), ReportValue::text(r.astname), ReportValue::text(r.deptno),
                        ReportValue::number(*text::Decimal::parse(r.cost)), ReportValue::date(r.getdate)});
    return source;
}

inline ReportVariables registerVariables() {
    ReportVariables variables;
    variables.set("_xtitle", ReportValue::text("寇克公司  "));
    variables.set("_xtoday", ReportValue::date(*text::Date::make(2024, 6, 30)));
    variables.set("nTotpage", ReportValue::number(-1));
    return variables;
}

// Runs a fixture layout over a source; fails the test on any error.
inline ReportDocument runFixture(const QString& layoutName, const ReportSource& source) {
    Layout layout;
    const ReportResult loaded = LayoutFinder({fixtureDir()}).load(layoutName, layout);
    // Functions that return a value cannot use the fatal assertions, so a failed load is recorded
    // and the run goes on.
    EXPECT_TRUE(loaded.ok()) << loaded.message.toStdString();
    BuiltinExpressionEvaluator evaluator;
    const ReportVariables variables = registerVariables();
    LayoutPass pass(layout, source, evaluator, &variables);
    pass.setPictureFolders({fixtureDir()});
    ReportDocument document;
    const ReportResult run = pass.run(document);
    EXPECT_TRUE(run.ok()) << run.message.toStdString();
    return document;
}

// The temporary source lives until the end of this full expression, long enough for the run that
// reads it.
inline ReportDocument registerDocument() { return runFixture(QStringLiteral("RpReg"), *registerSource()); }

// Texts of a page's textual items, in item order.
inline QStringList pageTexts(const ReportPage& page) {
    QStringList texts;
    // Items without text are skipped, so a position in the result is not a position in the page's
    // items.
    for (const PageItem& item : page.items)
        if (item.isTextual()) texts << item.text;
    return texts;
}

}  // namespace orlex::report::testing
