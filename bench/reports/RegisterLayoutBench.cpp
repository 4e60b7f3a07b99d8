// The register of 100,000 assets to PDF as the register window prints it: its report
// table (built beforehand) handed to xReport2 with nTotpage -1, the layout rpasset1
// counted and printed into a PDF-file printer, with the growth of memory while the
// report runs. Against the least code doing the same with SQLite and Qt directly: a
// SELECT of the report table stepped once, each row formatted and placed by a loop,
// the title, column headers, numbered footers ("page n of t") and the totals drawn with
// QPainter into a QPdfWriter. Both PDFs are read back (page count, text of the first and
// last page) before a figure is printed. Medians of three runs each side, taken in turns.
// Prints "ratio: X" and its target.
#include <QApplication>
#include <QLocale>
#include <QPrinter>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "bench/BarePdf.h"
#include "bench/BareSqlite.h"
#include "bench/Median.h"
#include "bench/PdfCheck.h"
#include "bench/PeakMemory.h"
#include "bench/reports/BenchRegister.h"
#include "core/common/AppState.h"
#include "core/common/TempFiles.h"
#include "platform/report/output/ReportOutput.h"
#include "platform/report/widgets/QtCurrentPrinter.h"
#include "reports/RegisterReport.h"
#include "reports/ReportTable.h"

namespace {

using namespace orlex;
using namespace orlex::report;

// Prints one register of assets to PDF in two ways and compares the times. The register and its
// report table are built once, untimed, and both sides read that same table: the report engine
// through the session, the bare side through its own SQLite connection. The bare side works out
// its page total by arithmetic before drawing, because every footer shows it, then draws in a
// single pass over the rows. Page counts and PDF contents must agree before the medians are
// printed.
double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The dates are the first and last that the generated assets carry. nTotpage starts at -1 and is
// read back after the run as the page total, so each run needs a fresh set.
ReportVariables registerVariables() {
    ReportVariables variables;
    variables.set("_xtitle", ReportValue::text("測試公司"));
    variables.set("cTitkind", ReportValue::text("固定資產明細報表"));
    variables.set("lcType", ReportValue::text("實存"));
    variables.set("lcBastno", ReportValue::text(""));
    variables.set("lcEastno", ReportValue::text("A9999999"));
    variables.set("cMonthno", ReportValue::text("11301"));
    variables.set("cAmodec", ReportValue::text("0"));
    variables.set("ldBgetdate", ReportValue::date(*text::Date::make(2020, 1, 1)));
    variables.set("ldEgetdate", ReportValue::date(*text::Date::make(2023, 12, 1)));
    variables.set("nTotpage", ReportValue::number(-1));
    return variables;
}

// rpasset1 written out: landscape A4 in 1/100 mm, 8 mm margins, the bands' heights.
constexpr int kLeft = 800, kTop = 800, kBottom = 21000 - 800 - 600;  // above the page footer
// Heights in the same unit as the page: on a later page rows start at 800 + 600 = 1400.
constexpr int kTitle = 1900, kHeader = 600, kDetail = 420, kSummary = 600;

// Pages of a register of `rows` rows: the title opens the first page, a band that does
// not fit above the footer moves to the next page.
int pagesFor(long rows) {
    // The first page has room for 38 rows (3300 + 38 * 420 = 19260, and one more passes 19600),
    // later pages for 43. For 100,000 rows that makes 2,326 pages, the last with 30 rows and the
    // totals.
    int pages = 1;
    int y = kTop + kTitle + kHeader;
    const auto place = [&](int height) {
        // The second condition keeps a band that already starts right under the column headers on
        // its page; moving it would only leave an empty page behind. The same test stands in
        // bareRun's `place`, and the two must change together or the printed total will not match
        // the pages drawn.
        if (y + height > kBottom && y > kTop + kHeader) {
            ++pages;
            y = kTop + kHeader;
        }
        y += height;
    };
    for (long row = 0; row < rows; ++row) place(kDetail);
    place(kSummary);
    return pages;
}

// Returns the pages really drawn, not the total computed beforehand, so the caller's comparison
// with the report tests the drawing itself.
int bareRun(const std::filesystem::path& table, const QString& pdf) {
    bench::BareSqlite db(table);
    // Uses the same _deleted filter as the SELECT that feeds the rows; a different one would put
    // the page total off.
    sqlite3_stmt* counted = db.prepare("SELECT count(*) FROM report WHERE _deleted = 0");
    sqlite3_step(counted);
    const int pages = pagesFor(sqlite3_column_int64(counted, 0));
    sqlite3_finalize(counted);

    bench::BarePdf out(pdf, QSizeF(297, 210));
    QPdfWriter& writer = out.writer;
    QPainter& painter = out.painter;
    const QFont small = bench::layoutFont(8);
    // This locale groups digits, so 10234 is drawn as 10,234.
    const QLocale english(QLocale::English);
    // x counts from the left margin, while y is a position on the page.
    const auto text = [&](int x, int y, int w, int h, const QString& s, int align = Qt::AlignLeft) {
        painter.drawText(QRectF(kLeft + x, y, w, h), align | Qt::AlignTop, s);
    };
    const auto amount = [&](int x, int y, int w, int h, long long v) { text(x, y, w, h, english.toString(v), Qt::AlignRight); };
    const auto rule = [&](int y) {
        painter.setPen(QPen(Qt::black, 15));
        // 28100 is the page width of 29700 less both margins of 800.
        painter.drawLine(QPointF(kLeft, y), QPointF(kLeft + 28100, y));
    };
    // Positions and widths repeat those used for the row cells below, so a column moved here has
    // to be moved there too.
    const auto columnHeader = [&](int y) {
        const struct { int x, w; const char16_t* caption; bool right; } columns[] = {
            {0, 2900, u"資產編號", false},    {3000, 4200, u"資產名稱", false}, {7300, 2000, u"規格", false},
            {9400, 1100, u"類別", false},     {10600, 2000, u"部門", false},    {12700, 1500, u"保管人", false},
            {14300, 1700, u"取得日期", false}, {16100, 2300, u"取得成本", true}, {18500, 2300, u"累計折舊", true},
            {20900, 1900, u"殘值", true},      {22900, 2300, u"帳面價值", true}};
        for (const auto& c : columns) text(c.x, y + 50, c.w, 450, QString::fromUtf16(c.caption), c.right ? Qt::AlignRight : Qt::AlignLeft);
        rule(y + 550);
    };
    int page = 1;
    // Reads `page` at the moment of the call, so it has to run before the number goes up.
    const auto footer = [&] {
        text(0, kBottom + 100, 28100, 450, QStringLiteral("第 %1 頁 / 共 %2 頁").arg(page).arg(pages), Qt::AlignHCenter);
    };
    int y = kTop;
    // Makes room for a band and returns its top, leaving y at its bottom. On a page change the old
    // page gets its footer before newPage, since nothing can be drawn on it afterwards; the new
    // page then opens with the column headers.
    const auto place = [&](int height) {
        if (y + height > kBottom && y > kTop + kHeader) {
            footer();
            writer.newPage();
            ++page;
            painter.setFont(small);
            columnHeader(kTop);
            y = kTop + kHeader;
        }
        const int top = y;
        y += height;
        return top;
    };

    painter.setFont(bench::layoutFont(13, true));
    // The three title lines, at 0, 650 and 1350, stay within the 1900 that kTitle reserves and
    // pagesFor counts.
    text(0, y, 28100, 600, QStringLiteral("測試公司"), Qt::AlignHCenter);
    painter.setFont(bench::layoutFont(14, true));
    text(0, y + 650, 28100, 600, QStringLiteral("固定資產明細報表(實存)"), Qt::AlignHCenter);
    painter.setFont(small);
    text(0, y + 1350, 9000, 450, QStringLiteral("取得期間: 2020/01/01 至 2023/12/01"));
    text(9100, y + 1350, 11000, 450, QStringLiteral("資產編號:  至 A9999999"));
    text(20200, y + 1350, 7900, 450, QStringLiteral("提列月份: 11301"));
    y += kTitle;
    columnHeader(y);
    y += kHeader;

    sqlite3_stmt* rows = db.prepare(
        "SELECT astno, astname, astspec, kindno, deptname, keepname, getdate, totcost, tdepcost, restcost "
        "FROM report WHERE _deleted = 0 ORDER BY rowid");
    // SQLite's text pointer lasts only until the next step, so the text is copied into a QString
    // at once; a NULL column becomes an empty string.
    const auto column = [&](int c) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows, c))); };
    // Amounts are rounded to whole units before they are summed, so the totals equal the sum of
    // the figures printed.
    const auto number = [&](int c) { return std::llround(sqlite3_column_double(rows, c)); };
    long long sumCost = 0, sumDep = 0;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        // Called before any cell is drawn, as it may turn the page.
        const int top = place(kDetail);
        const long long cost = number(7), dep = number(8);
        const QString date = column(6);
        text(0, top, 2900, 420, column(0));
        text(3000, top, 4200, 420, column(1));
        text(7300, top, 2000, 420, column(2));
        text(9400, top, 1100, 420, column(3));
        text(10600, top, 2000, 420, column(4));
        text(12700, top, 1500, 420, column(5));
        // The stored date is eight digits: 20221101 becomes 2022/11/01.
        text(14300, top, 1700, 420, date.left(4) + u'/' + date.mid(4, 2) + u'/' + date.mid(6, 2));
        amount(16100, top, 2300, 420, cost);
        amount(18500, top, 2300, 420, dep);
        amount(20900, top, 1900, 420, number(9));
        amount(22900, top, 2300, 420, cost - dep);
        sumCost += cost;
        sumDep += dep;
    }
    sqlite3_finalize(rows);
    // The totals band can move to a new page like any row, which pagesFor allows for by placing
    // kSummary last.
    const int top = place(kSummary);
    rule(top);
    text(12700, top + 100, 3300, 450, QStringLiteral("合計"));
    amount(16100, top + 100, 2300, 450, sumCost);
    amount(18500, top + 100, 2300, 450, sumDep);
    amount(22900, top + 100, 2300, 450, sumCost - sumDep);
    // `place` draws a footer only when it leaves a page, so the last page gets its own here.
    // Ending the painter completes the PDF within the timed span.
    footer();
    painter.end();
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before QApplication is created, which picks its platform plugin then; a value
    // already in the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    db::DataSession session;
    const std::filesystem::path folder = bench::buildRegister(session);
    const std::filesystem::path root = folder.parent_path();
    reports::RegisterCriteria criteria;
    criteria.assetTo = "A9999999";
    criteria.acquiredTo = *text::Date::make(2030, 12, 31);
    criteria.accountTo = "9999";
    const std::filesystem::path table = root / "report";
    db::DbResult built;
    db::Cursor* rows = reports::buildReportTable(session, reports::registerQuery(criteria), reports::registerColumnTypes(), true,
                                                 table, "rpt", "q", &built);
    // A missing cursor or a short table stops the run here, so both sides are known to print all
    // 100,000 rows.
    bench::check(rows && rows->count() == bench::kAssets, "register report table");

    core::AppState state;
    state.workdir = QString::fromStdString(root.string());
    state.switches.dateType = '2';  // dates as yyyy/mm/dd
    core::TempFiles temp(state);
    QtCurrentPrinter printer;
    const QString reportPdf = QString::fromStdString((root / "report.pdf").string());
    const QString barePdf = QString::fromStdString((root / "bare.pdf").string());
    // With a PDF format and a file name the printer writes to that file without a device; each
    // round writes it anew.
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    printer.printer().setOutputFileName(reportPdf);
    ReportEnvironment where;
    where.layoutFolders = {QStringLiteral(ORLEX_SOURCE_DIST_RPT)};

    std::vector<double> reports, bares;
    double growth = 0;
    int pages = 0, barePages = 0;
    for (int round = 0; round < 3; ++round) {
        // The time is stored inside the lambda, so the same run can also be handed to the memory
        // measurement, which returns only the growth.
        const auto run = [&] {
            reports.push_back(secondsOf([&] {
                ReportOutput output(session, where, {&state, nullptr, &temp, &printer, nullptr, nullptr, nullptr, nullptr, {}});
                ReportVariables variables = registerVariables();
                session.select("rpt");
                bench::check(output.xReport2(1, QStringLiteral("rpasset1"), 0, 0, {}, variables).ok(), "register to the PDF printer");
                pages = int(variables.get("nTotpage")->asNumber().toLongLong());
            }));
        };
        // Memory is measured in the first round, before the bare side has run in this process, so
        // its use cannot enter the figure.
        if (round == 0) growth = bench::peakGrowthMb(run);
        else run();
        // The bare side opens the report table's file by its full name, so its time includes
        // connecting and counting the rows.
        bares.push_back(secondsOf([&] { barePages = bareRun(table.string() + ".db", barePdf); }));
    }
    const double report = bench::median(reports), bare = bench::median(bares);
    bench::check(barePages == pages, "the bare side made the report's number of pages");
    bench::checkSamePdf(reportPdf, barePdf, pages);
    std::printf("register of %d assets to PDF (rpasset1 through xReport2): %d pages, %.2f s (target: under 37 s, "
                "an office suite converting a CSV of the same rows, timed where one is installed: none is here), "
                "%.0f MB growth (target < 100 MB), bare SQLite and QPainter %.2f s\nratio: %.2f (target <= 3)\n",
                bench::kAssets, pages, report, growth, bare, report / bare);
    // Closes the report table before its file is deleted with the rest of the temporary folder.
    session.close("rpt");
    std::filesystem::remove_all(root);
    return 0;
}
