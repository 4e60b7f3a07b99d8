// A register of 10,000 rows laid out and written to PDF, against a bare QPainter loop
// drawing the same text runs into the same kind of PDF; best of five runs each side.
// Then the register of 100,000 rows once each side, with the growth of memory while the
// report runs. Prints "ratio: X" per comparison.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/PeakMemory.h"
#include "platform/report/engine/BuiltinExpressionEvaluator.h"
#include "platform/report/engine/LayoutPass.h"
#include "platform/report/engine/LayoutReader.h"
#include "platform/report/engine/MemoryReportSource.h"
#include "platform/report/engine/PdfExporter.h"
#include "platform/report/engine/TextMetrics.h"

using namespace orlex::report;

namespace {

const char* kLayout = R"(<layout name="register"><page width="21000" height="29700"/>
  <band kind="pageHeader" height="800"><text x="0" y="0" width="19000" height="600" align="center">固定資產清冊</text></band>
  <band kind="detail" height="650">
    <field x="0" y="0" width="2500" height="400" expression="astno"/>
    <field x="3000" y="0" width="6000" height="400" expression="astname"/>
    <field x="9500" y="0" width="4000" height="400" align="right" expression="cost" mask="999,999,999.99"/>
    <field x="14500" y="0" width="3000" height="400" expression="getdate"/>
  </band>
  <band kind="pageFooter" height="600"><field x="0" y="0" width="19000" height="500" align="center" expression="'第 ' + alltrim(str(_pageno)) + ' 頁'"/></band>
</layout>)";

MemoryReportSource makeSource(int count) {
        MemoryReportSource s({{"astno", ValueType::Text}, {"astname", ValueType::Text}, {"cost", ValueType::Number}, {"getdate", ValueType::Date}});
        for (int i = 0; i < count; ++i)
            s.addRow({ReportValue::text("A" + std::to_string(100000 + i)), ReportValue::text("辦公桌 " + std::to_string(i)),
                      ReportValue::number(orlex::text::Decimal::fromScaled(123456 + i, 2)),
                      ReportValue::date(orlex::text::Date::fromSerial(738000 + i % 900))});
        return s;
}

MemoryReportSource& source() {
    static MemoryReportSource rows = makeSource(10000);
    return rows;
}

double reportSeconds(int* pagesOut, MemoryReportSource& rows = source()) {
    QTemporaryDir dir;
    const auto start = std::chrono::steady_clock::now();
    Layout layout;
    LayoutReader::readXml(kLayout, layout);
    BuiltinExpressionEvaluator evaluator;
    ReportDocument document;
    LayoutPass(layout, rows, evaluator).run(document);
    std::vector<int> pages(size_t(document.totalPages()));
    for (size_t i = 0; i < pages.size(); ++i) pages[i] = int(i);
    PdfExporter::write(document, pages, dir.filePath(QStringLiteral("r.pdf")));
    *pagesOut = document.totalPages();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same text runs at the same places, drawn directly.
double bareSeconds(const ReportDocument& model) {
    QTemporaryDir dir;
    const auto start = std::chrono::steady_clock::now();
    QPdfWriter writer(dir.filePath(QStringLiteral("b.pdf")));
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QSizeF(210, 297), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    painter.scale(600 / 2540.0, 600 / 2540.0);
    painter.setFont(TextMetrics::font(FontSpec()));
    for (size_t p = 0; p < model.pages.size(); ++p) {
        if (p) writer.newPage();
        for (const PageItem& item : model.pages[p].items)
            painter.drawText(QRectF(item.x, item.y, item.width, item.height), Qt::AlignLeft | Qt::AlignTop, item.text);
    }
    painter.end();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RegisterToPdf(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state) {
        const double seconds = reportSeconds(&pages);
        state.SetIterationTime(seconds);
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);

    Layout layout;
    LayoutReader::readXml(kLayout, layout);
    BuiltinExpressionEvaluator evaluator;
    ReportDocument model;
    LayoutPass(layout, source(), evaluator).run(model);
    int ignored = 0;
    double report = 1e9, bare = 1e9;
    for (int run = 0; run < 5; ++run) {
        report = std::min(report, reportSeconds(&ignored));
        bare = std::min(bare, bareSeconds(model));
    }
    std::printf("pages: %d, report pages per second: %.1f\nratio: %.2f\n", pages, pages / report, report / bare);
}
BENCHMARK(RegisterToPdf)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void largeRegister() {
    MemoryReportSource rows = makeSource(100000);
    int pages = 0;
    double report = 0;
    const double growth = orlex::bench::peakGrowthMb([&] { report = reportSeconds(&pages, rows); });
    Layout layout;
    LayoutReader::readXml(kLayout, layout);
    BuiltinExpressionEvaluator evaluator;
    ReportDocument model;
    LayoutPass(layout, rows, evaluator).run(model);
    const double bare = bareSeconds(model);
    std::printf("register of 100000 rows to PDF: %d pages, %.2f s, %.0f MB growth (target < 100 MB), bare %.2f s\nratio: %.2f\n",
                pages, report, growth, bare, report / bare);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    largeRegister();
    return 0;
}
