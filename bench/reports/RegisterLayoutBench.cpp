// The register layout rpasset1 over the 100,000 rows of the register query, laid out and
// written to PDF, against a bare QPainter loop drawing the same text runs into the same
// kind of PDF. Each side runs 3 times; the best run counts. Prints "ratio: X" (target <= 3).
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <chrono>
#include <functional>

#include "bench/reports/BenchRegister.h"
#include "platform/report/engine/BuiltinExpressionEvaluator.h"
#include "platform/report/engine/LayoutPass.h"
#include "platform/report/engine/LayoutReader.h"
#include "platform/report/engine/PdfExporter.h"
#include "platform/report/engine/ReportVariables.h"
#include "platform/report/engine/TextMetrics.h"
#include "platform/report/output/CursorReportSource.h"
#include "reports/RegisterReport.h"

namespace {

using namespace orlex;
using namespace orlex::report;

double best(const std::function<void()>& work) {
    double fastest = 1e30;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return fastest;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    db::DataSession session;
    const std::filesystem::path folder = bench::buildRegister(session);
    reports::RegisterCriteria criteria;
    criteria.assetTo = "A9999999";
    criteria.acquiredTo = *text::Date::make(2030, 12, 31);
    criteria.accountTo = "9999";
    const reports::ReportQuery query = reports::registerQuery(criteria);
    db::Cursor* rows = session.query(query.sql, query.params, "rpt", nullptr, reports::registerColumnTypes());
    bench::check(rows && rows->count() == bench::kAssets, "register rows");
    const CursorReportSource source(*rows);

    ReportVariables variables;
    for (const char* name : {"cTitkind", "lcType", "lcBastno", "lcEastno", "cMonthno", "_xtitle", "cAmodec", "cAmopic"})
        variables.set(name, ReportValue::text("固定資產明細報表"));
    variables.set("ldBgetdate", ReportValue::date(*text::Date::make(2020, 1, 1)));
    variables.set("ldEgetdate", ReportValue::date(*text::Date::make(2023, 12, 1)));
    variables.set("_xtoday", ReportValue::date(*text::Date::make(2024, 1, 15)));
    variables.set("nTotpage", ReportValue::number(-1));

    const QString pdf = QString::fromStdString((folder.parent_path() / "r.pdf").string());
    Layout layout;
    bench::check(LayoutReader::readFile(QStringLiteral(ORLEX_SOURCE_DIST_RPT "/rpasset1.rpx"), layout).ok(), "layout");
    ReportDocument model;
    int pages = 0;
    const double engine = best([&] {
        Layout read;
        LayoutReader::readFile(QStringLiteral(ORLEX_SOURCE_DIST_RPT "/rpasset1.rpx"), read);
        BuiltinExpressionEvaluator evaluator;
        ReportDocument document;
        bench::check(LayoutPass(read, source, evaluator, &variables).run(document).ok(), "layout pass");
        std::vector<int> all(size_t(document.totalPages()));
        for (size_t i = 0; i < all.size(); ++i) all[i] = int(i);
        bench::check(PdfExporter::write(document, all, pdf).ok(), "pdf");
        pages = document.totalPages();
        model = std::move(document);
    });

    // The same text runs at the same places, drawn directly.
    const double bare = best([&] {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QSizeF(297, 210), QPageSize::Millimeter));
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
    });
    std::printf("rpasset1 over %d rows: %d pages, report %.3f s, bare %.3f s\nratio: %.2f\n", bench::kAssets, pages, engine,
                bare, engine / bare);
    session.close("rpt");
    std::filesystem::remove_all(folder.parent_path());
    return 0;
}
