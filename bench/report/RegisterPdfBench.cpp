// A register of 10,000 rows, then one of 100,000 rows, laid out and written to PDF page
// by page as the program prints a report, against the least code that does the same
// with Qt directly: the same rows formatted and placed by a loop, page breaks, headers
// and numbered footers drawn with QPainter into a QPdfWriter. Both PDFs are read back
// (page count, text of the first and last page) before a figure is printed. Best of
// five runs each side at 10,000 rows; at 100,000 one run each, with the growth of
// memory while the report runs. Prints "ratio: X" and its target per comparison.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/BarePdf.h"
#include "bench/PdfCheck.h"
#include "bench/PeakMemory.h"
#include "platform/report/engine/BuiltinExpressionEvaluator.h"
#include "platform/report/engine/LayoutPass.h"
#include "platform/report/engine/LayoutReader.h"
#include "platform/report/engine/MemoryReportSource.h"
#include "platform/report/engine/PdfPageWriter.h"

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

constexpr int kSerialBase = 738000;  // the first row's acquisition date, as a day serial

// One row as the bare side holds it.
struct Row {
    std::string astno;
    std::string astname;
    long long costCents = 0;
    int daySerial = 0;
};

std::vector<Row> makeRows(int count) {
    std::vector<Row> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        rows.push_back({"A" + std::to_string(100000 + i), "辦公桌 " + std::to_string(i), 123456 + i, kSerialBase + i % 900});
    return rows;
}

MemoryReportSource makeSource(const std::vector<Row>& rows) {
    MemoryReportSource s({{"astno", ValueType::Text}, {"astname", ValueType::Text}, {"cost", ValueType::Number}, {"getdate", ValueType::Date}});
    for (const Row& r : rows)
        s.addRow({ReportValue::text(r.astno), ReportValue::text(r.astname),
                  ReportValue::number(orlex::text::Decimal::fromScaled(r.costCents, 2)),
                  ReportValue::date(orlex::text::Date::fromSerial(r.daySerial))});
    return s;
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark check failed: %s\n", what);
        std::exit(1);
    }
}

// The program's way: the layout read, laid out over the rows, each page written to the
// PDF as it is complete.
int reportRun(const MemoryReportSource& rows, const QString& pdf) {
    Layout layout;
    check(LayoutReader::readXml(kLayout, layout).ok(), "layout");
    BuiltinExpressionEvaluator evaluator;
    PdfPageWriter writer(pdf);
    PageTally tally;
    check(LayoutPass(layout, rows, evaluator).stream(writer, &tally).ok(), "report to PDF");
    return tally.pages;
}

// The same pages with Qt alone: the layout's places and sizes written out as numbers.
int bareRun(const std::vector<Row>& rows, const QString& pdf) {
    constexpr int kLeft = 1000, kTop = 1000, kBottom = 29700 - 1000, kHeader = 800, kDetail = 650, kFooter = 600;
    orlex::bench::BarePdf out(pdf, QSizeF(210, 297));
    QPdfWriter& writer = out.writer;
    QPainter& painter = out.painter;
    painter.setFont(orlex::bench::layoutFont(10));
    const QLocale english(QLocale::English);
    const QDate epoch = QDate(1, 1, 1);
    int page = 0;
    int y = kBottom;
    const auto footer = [&] {
        painter.drawText(QRectF(kLeft, kBottom - kFooter, 19000, 500), Qt::AlignHCenter | Qt::AlignTop,
                         QStringLiteral("第 %1 頁").arg(page));
    };
    for (const Row& row : rows) {
        if (y + kDetail > kBottom - kFooter) {
            if (page > 0) {
                footer();
                writer.newPage();
            }
            ++page;
            painter.drawText(QRectF(kLeft, kTop, 19000, 600), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("固定資產清冊"));
            y = kTop + kHeader;
        }
        painter.drawText(QRectF(kLeft, y, 2500, 400), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(row.astno));
        painter.drawText(QRectF(kLeft + 3000, y, 6000, 400), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(row.astname));
        painter.drawText(QRectF(kLeft + 9500, y, 4000, 400), Qt::AlignRight | Qt::AlignTop,
                         english.toString(double(row.costCents) / 100.0, 'f', 2));
        painter.drawText(QRectF(kLeft + 14500, y, 3000, 400), Qt::AlignLeft | Qt::AlignTop,
                         epoch.addDays(row.daySerial - 1).toString(QStringLiteral("yyyy/MM/dd")));
        y += kDetail;
    }
    footer();
    painter.end();
    return page;
}

struct Sides {
    double report = 1e30, bare = 1e30;
    int pages = 0;
};

// `runs` rounds of both sides in turns, so that a busy machine weighs on both alike.
Sides compare(const std::vector<Row>& rows, const MemoryReportSource& source, int runs, double* growthMb = nullptr) {
    QTemporaryDir dir;
    const QString reportPdf = dir.filePath(QStringLiteral("report.pdf"));
    const QString barePdf = dir.filePath(QStringLiteral("bare.pdf"));
    Sides sides;
    int barePages = 0;
    for (int run = 0; run < runs; ++run) {
        const auto report = [&] { sides.report = std::min(sides.report, secondsOf([&] { sides.pages = reportRun(source, reportPdf); })); };
        if (growthMb && run == 0) *growthMb = orlex::bench::peakGrowthMb(report);
        else report();
        sides.bare = std::min(sides.bare, secondsOf([&] { barePages = bareRun(rows, barePdf); }));
    }
    check(barePages == sides.pages, "the bare side made the report's number of pages");
    orlex::bench::checkSamePdf(reportPdf, barePdf, sides.pages);
    return sides;
}

void RegisterToPdf(benchmark::State& state) {
    const std::vector<Row> rows = makeRows(10000);
    const MemoryReportSource source = makeSource(rows);
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) state.SetIterationTime(secondsOf([&] { pages = reportRun(source, dir.filePath(QStringLiteral("r.pdf"))); }));
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(RegisterToPdf)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    {
        const std::vector<Row> rows = makeRows(10000);
        const Sides small = compare(rows, makeSource(rows), 5);
        std::printf("register of 10000 rows to PDF: %d pages, %.2f s (%.0f pages/s), bare %.2f s\nratio: %.2f (target <= 3)\n",
                    small.pages, small.report, small.pages / small.report, small.bare, small.report / small.bare);
    }
    const std::vector<Row> rows = makeRows(100000);
    const MemoryReportSource source = makeSource(rows);
    double growth = 0;
    const Sides large = compare(rows, source, 1, &growth);
    std::printf("register of 100000 rows to PDF: %d pages, %.2f s, %.0f MB growth (target < 100 MB), bare %.2f s\n"
                "ratio: %.2f (target <= 3)\n",
                large.pages, large.report, growth, large.bare, large.report / large.bare);
    return 0;
}
