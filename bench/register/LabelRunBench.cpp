// The label run over 10,000 assets with 3 copies each (30,000 labels on the continuous
// stock, into a PDF file): the selection into the working table, the copies set, the
// print table expanded and laid out page by page into the PDF, against the least code
// doing the same with SQLite, zint and Qt directly: one SELECT of the assets stepped
// once, each asset's label drawn three times with QPainter (its Code 128 bars from zint)
// into a QPdfWriter. Both PDFs are read back (page count, text of the first and last
// label) before the figure is printed. Then the barcode working table of 100,000 assets
// with the three names added against a bare INSERT ... SELECT with the same joins (best
// of three rounds each). Prints one "ratio: X" each with its target (<= 3).
#include <QFontMetricsF>
#include <QGuiApplication>
#include <sqlite3.h>
#include <zint.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "bench/BarePdf.h"
#include "bench/BareSqlite.h"
#include "bench/PdfCheck.h"
#include "data/Builders.h"
#include "platform/db/TableWrites.h"
#include "platform/report/engine/BuiltinExpressionEvaluator.h"
#include "platform/report/engine/LayoutPass.h"
#include "platform/report/engine/LayoutReader.h"
#include "platform/report/engine/PdfPageWriter.h"
#include "platform/report/engine/ReportVariables.h"
#include "platform/report/output/CursorReportSource.h"
#include "platform/text/Big5.h"
#include "register/LabelRun.h"

namespace {

using namespace orlex;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
        std::exit(1);
    }
}

// Pads the number to the given width: prefix A, 9999 and width 7 give A0009999. With equal lengths
// the text ranges below select by number.
std::string code(const char* prefix, int n, int width) {
    char out[32];
    std::snprintf(out, sizeof out, "%s%0*d", prefix, width, n);
    return out;
}

double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The selection copied into a free table of the query's structure, as the label run builds it.
db::Cursor* workingTable(db::DataSession& session, const reports::ReportQuery& q, const std::vector<db::FieldDef>& types,
                         const std::filesystem::path& file, const std::string& alias) {
    db::DbResult result;
    db::Cursor* rows = session.query(q.sql, q.params, alias + "_q", &result, types);
    check(rows != nullptr, result.message.c_str());
    db::Cursor* table = session.createFreeTable(file, db::TableDef{"WORK", rows->fields(), {}}, alias, &result);
    check(table && table->appendFrom(*rows).ok(), "working table");
    // Closed once its rows are appended. The returned table stays open in the session under alias
    // until the caller closes it.
    session.close(alias + "_q");
    return table;
}

// Streams the print table through the lplabelt layout into the PDF and counts the pages in the
// tally. One label fills one page, so 10,000 assets with 3 copies have to give 30,000.
void layOut(db::Cursor& rows, const QString& pdf) {
    report::Layout layout;
    check(report::LayoutReader::readFile(QStringLiteral(ORLEX_SOURCE_DIST_RPT "/lplabelt.lbx"), layout).ok(), "layout");
    report::ReportVariables variables;
    // bareLabels draws the same text as a literal, and the two PDFs are compared afterwards, so
    // both have to change together.
    variables.set("_xtitle", report::ReportValue::text("測試公司"));
    rows.goTop();
    const report::CursorReportSource source(rows);
    report::BuiltinExpressionEvaluator evaluator;
    report::PdfPageWriter writer(pdf);
    report::PageTally tally;
    check(report::LayoutPass(layout, source, evaluator, &variables).stream(writer, &tally).ok(), "labels to PDF");
    check(tally.pages == 30000, "30,000 labels");
}

// lplabelt written out: a 101 x 38 mm label a page, in 1/100 mm.
int bareLabels(const std::filesystem::path& container, const QString& pdf) {
    bench::BareSqlite db(container);
    // The range repeats the one main puts into labels, so a change there belongs here too.
    // coalesce lets assets whose tabchk is NULL through; a plain <> would drop them.
    sqlite3_stmt* rows = db.prepare(
        "SELECT astno, astname, astspec, unit, keeperno, deptno, getdate FROM asset WHERE _deleted = 0 AND coalesce(tabchk, 0) <> 1 "
        "AND astno COLLATE BIG5 >= 'A0000000' AND astno COLLATE BIG5 <= 'A0009999' ORDER BY astno COLLATE BIG5");
    bench::BarePdf out(pdf, QSizeF(101, 38));
    QPdfWriter& writer = out.writer;
    QPainter& painter = out.painter;
    const QFont title = bench::layoutFont(9, true), small = bench::layoutFont(8);
    const int textHeight = int(std::ceil(QFontMetricsF(small).lineSpacing()));
    const auto text = [&](int x, int y, int w, int h, const QString& s) { painter.drawText(QRectF(x, y, w, h), Qt::AlignLeft | Qt::AlignTop, s); };
    // Copies the text into a QString, as SQLite's pointer is valid only until the next step. A
    // NULL column gives an empty string.
    const auto column = [&](int c) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows, c))).trimmed(); };
    int labels = 0;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const QString astno = column(0), date = column(6);
        const QByteArray code = astno.toUtf8();
        // One symbol per asset: it is encoded once, drawn on the three copies and deleted after
        // them.
        zint_symbol* symbol = ZBarcode_Create();
        symbol->symbology = BARCODE_CODE128;
        symbol->input_mode = UNICODE_MODE;
        // zint's warnings are numbered below ZINT_ERROR and pass; an error ends the run. The
        // second call turns the bars into rectangles, which symbol->vector then holds.
        check(ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(code.constData()), int(code.size())) < ZINT_ERROR &&
                  ZBarcode_Buffer_Vector(symbol, 0) < ZINT_ERROR,
              "bare barcode");
        // The barcode field is 1700 high from 1950, so it ends at 3650. With a text height of 350
        // the bars take 1350 and end at 3300, leaving 350 for the number printed below.
        const QRectF bars(200, 1950, 6200, 1700 - textHeight);
        // zint sizes its rectangles in its own units; these factors stretch the symbol over the
        // field. A vector 124 wide gets 6200 / 124 = 50 across.
        const double sx = bars.width() / symbol->vector->width, sy = bars.height() / symbol->vector->height;
        for (int copy = 0; copy < 3; ++copy) {
            // QPdfWriter opens with a page already there, so the first label starts none. The
            // counter is compared before it is raised: 0 for the first label, 29,999 for the last.
            if (labels++ > 0) writer.newPage();
            painter.setPen(Qt::black);
            painter.setFont(title);
            text(200, 150, 9600, 450, QStringLiteral("測試公司"));
            painter.setFont(small);
            text(200, 650, 9600, 420, QStringLiteral("名稱:") + column(1));
            text(200, 1070, 5600, 420, QStringLiteral("規格:") + column(2));
            text(5900, 1070, 3900, 420, QStringLiteral("單位:") + column(3));
            text(200, 1490, 4600, 420, QStringLiteral("保管:") + column(4));
            text(4900, 1490, 4900, 420, QStringLiteral("部門:") + column(5));
            // Bars are filled without an outline, as a pen would widen them.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
                painter.drawRect(QRectF(bars.left() + r->x * sx, bars.top() + r->y * sy, r->width * sx, r->height * sy));
            // Text is drawn with the pen, so the pen has to come back before the number and the
            // date.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(200, bars.bottom(), 6200, 1950 + 1700 - bars.bottom()), Qt::AlignHCenter | Qt::AlignTop, astno);
            text(6600, 2300, 3200, 420, QStringLiteral("取得日期"));
            // The date comes as eight digits: 20210201 is cut into 2021, 02 and 01 and printed as
            // 2021/02/01.
            text(6600, 2750, 3200, 420, date.left(4) + u'/' + date.mid(4, 2) + u'/' + date.mid(6, 2));
        }
        ZBarcode_Delete(symbol);
    }
    sqlite3_finalize(rows);
    // Finishes the PDF here, inside the timed call, so that it can be read back afterwards.
    painter.end();
    return labels;
}

}  // namespace

int main(int argc, char** argv) {
    // A platform already set in the environment is kept. This comes before the application object,
    // which reads it when constructed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    // mkdtemp writes the final name into this array, so it has to be writable and root is made
    // after the call.
    char pattern[] = "/tmp/orlex-label-bench-XXXXXX";
    check(mkdtemp(pattern) != nullptr, "temporary folder");
    const std::filesystem::path root(pattern);
    const std::filesystem::path folder = root / "data";
    std::filesystem::create_directories(folder);
    check(data::indexAs(folder).ok() && data::indexGa(folder).ok(), "containers");
    db::DataSession session;
    check(session.attachContainer(folder, "as").ok() && session.attachContainer(folder, "ga").ok(), "attach");
    // Inserts the rows from make(0) to make(rows - 1): the inner callback returns false once next
    // reaches rows, which ends the insert. The count is compared as well, so a short table does
    // not go unnoticed.
    const auto fill = [&](const char* table, const std::vector<std::string>& fields, int rows,
                          const std::function<std::vector<db::Value>(int)>& make) {
        int next = 0;
        const auto written = db::insertRows(session, table, fields, [&](std::vector<db::Value>& row) {
            if (next >= rows) return false;
            row = make(next++);
            return true;
        });
        check(written.ok() && written.rows == rows, table);
    };
    const auto chr = [](const std::string& s) { return db::Value::character(s); };
    // The 500 keepers, 50 departments and 5 companies match the remainders the assets take below,
    // so every asset finds its three names.
    fill("keeper", {"keeperno", "keepname"}, 500, [&](int k) { return std::vector<db::Value>{chr(code("P", k, 4)), chr("保管人")}; });
    fill("dept", {"deptno", "deptname"}, 50, [&](int k) { return std::vector<db::Value>{chr(code("D", k, 3)), chr("部門")}; });
    fill("company", {"titleno", "titlename"}, 5, [&](int k) { return std::vector<db::Value>{chr(code("T", k, 2)), chr("公司")}; });
    // Asset 99999 gets kind K19, department D049, keeper P499, company T04 and 2023-04-01. The
    // month runs from 1 to 12 and the day is 1, so Date::make is given a real date and its result
    // can be dereferenced.
    fill("asset", {"astno", "astname", "astspec", "unit", "kindno", "deptno", "keeperno", "titleno", "getdate"}, 100000,
         [&](int k) {
             return std::vector<db::Value>{chr(code("A", k, 7)), chr("筆記型電腦" + std::to_string(k)), chr("規格"), chr("台"),
                                           chr(code("K", k % 20, 2)), chr(code("D", k % 50, 3)), chr(code("P", k % 500, 4)),
                                           chr(code("T", k % 5, 2)), db::Value::date(*text::Date::make(2020 + k % 4, 1 + k % 12, 1))};
         });
    const QString pdf = QString::fromStdString((root / "labels.pdf").string());

    // ---- labels: 10,000 assets, 3 copies
    assets::LabelCriteria labels;
    labels.assetFrom = code("A", 0, 7);
    labels.assetTo = code("A", 9999, 7);
    const double run = seconds([&] {
        db::Cursor* working = workingTable(session, assets::labelQuery(labels), {db::FieldDef::N("nusey", 2, 0)}, root / "w", "w");
        check(working->count() == 10000, "10,000 assets");
        {
            // The 10,000 changes go in as one transaction. The block ends the guard before the
            // print table is created.
            db::TransactionGuard tx(session);
            // nusey holds an asset's number of copies; 3 in each of 10,000 rows leads to the
            // 30,000 pages layOut expects.
            for (working->goTop(); !working->eof(); working->skip()) working->replace("nusey", db::Value::numeric(3));
            check(tx.commit().ok(), "copies");
        }
        db::Cursor* print = session.createFreeTable(root / "p", db::TableDef{"LABELS", working->fields(), {}}, "p");
        check(print && assets::fillPrintTable(session, "w", "p").ok(), "print table");
        layOut(*print, pdf);
        session.close("p");
        session.close("w");
    });
    const QString barePdf = QString::fromStdString((root / "bare-labels.pdf").string());
    int bareCount = 0;
    const double bareRun = seconds([&] { bareCount = bareLabels(folder / "as.db", barePdf); });
    check(bareCount == 30000, "30,000 bare labels");
    bench::checkSamePdf(pdf, barePdf, 30000);
    std::printf("label run, 10,000 assets x 3 copies to PDF: run %.3f s, bare SQLite, zint and QPainter %.3f s\nratio: %.2f (target <= 3)\n",
                run, bareRun, run / bareRun);

    // ---- the barcode working table with the names
    assets::BarcodeCriteria all;
    all.assetFrom = code("A", 0, 7);
    all.assetTo = code("A", 99999, 7);
    sqlite3* raw = nullptr;
    check(sqlite3_open((folder / "as.db").string().c_str(), &raw) == SQLITE_OK, "raw");
    // SQLite creates bare.db on attach; the joined copy goes there, so the containers are not
    // written. Attaching before the rounds also keeps it out of the time.
    const std::string attach = "ATTACH '" + (folder / "ga.db").string() + "' AS ga; ATTACH '" + (root / "bare.db").string() + "' AS out";
    check(sqlite3_exec(raw, attach.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, "attach");
    // The query names COLLATE BIG5, which SQLite does not know until it is registered on this
    // connection. The texts come with their lengths and no promise of a closing zero, hence the
    // string views.
    sqlite3_create_collation(raw, "BIG5", SQLITE_UTF8, nullptr, [](void*, int la, const void* a, int lb, const void* b) {
        return text::big5Compare(std::string_view(static_cast<const char*>(a), la), std::string_view(static_cast<const char*>(b), lb));
    });
    // The best of three rounds of each, taken in turns, so that a busy machine weighs on
    // both sides alike.
    double names = 1e9, bare = 1e9;
    for (int round = 0; round < 3; ++round) {
        names = std::min(names, seconds([&] {
                             db::DbResult built;
                             // Each round builds into a new file, b0 to b2, under the same alias,
                             // which the close at the end frees for the next round.
                             check(assets::buildBarcodeTable(session, all, root / ("b" + std::to_string(round)), "b", &built) !=
                                       nullptr,
                                   built.message.c_str());
                             check(assets::addBarcodeNames(session, "b").ok(), "names");
                             session.close("b");
                         }));
        // Outside the timed part; without it the CREATE TABLE would fail from the second round on.
        check(sqlite3_exec(raw, "DROP TABLE IF EXISTS out.work", nullptr, nullptr, nullptr) == SQLITE_OK, "drop");
        bare = std::min(bare, seconds([&] {
                            // LEFT JOIN keeps assets without a match, and coalesce gives them an
                            // empty name instead of NULL. BEGIN and COMMIT put the table and its
                            // rows into one transaction, so the cost of the commit is in the time.
                            check(sqlite3_exec(raw,
                                               "BEGIN; CREATE TABLE out.work AS SELECT a.*, coalesce(k.keepname, '') AS keepname, "
                                               "coalesce(d.deptname, '') AS deptname, substr(coalesce(t.titlename, ''), 1, 30) AS "
                                               "titlename FROM asset a LEFT JOIN keeper k ON k.keeperno = a.keeperno LEFT JOIN "
                                               "ga.dept d ON d.deptno = a.deptno LEFT JOIN ga.company t ON t.titleno = a.titleno "
                                               "WHERE a._deleted = 0 AND a.astno COLLATE BIG5 >= 'A0000000' AND a.astno COLLATE "
                                               "BIG5 <= 'A0099999' AND coalesce(a.tabchk, 0) <> 1 ORDER BY a.astno COLLATE BIG5; "
                                               "COMMIT",
                                               nullptr, nullptr, nullptr) == SQLITE_OK,
                                  sqlite3_errmsg(raw));
                        }));
    }
    sqlite3_close(raw);
    std::printf("barcode working table of 100,000 assets with names: run %.3f s, bare INSERT ... SELECT %.3f s\nratio: %.2f (target <= 3)\n",
                names, bare, names / bare);
    std::filesystem::remove_all(root);
    return 0;
}
