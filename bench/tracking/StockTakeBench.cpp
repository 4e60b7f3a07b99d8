// Cost of the stock-take over a register of 100,000 assets: the register fill of a slip
// by one department (991 assets, about the 999 lines a slip holds) and the import of a
// scanner file of 100,000 lines naming those assets, each followed by the save of the
// slip's buffered cursors in one transaction, against bare SQLite reading the same assets
// and file and writing the same lines with prepared statements in one transaction on the
// same files; and the detail list's query over 100,000 stock-take lines of many slips,
// against a bare SELECT of the same lines joined to their assets.
// Prints each part's ratio and "ratio: X" (target <= 3) for each measured path.
#include "data/Containers.h"
#include "platform/db/Container.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/db/internal/SqlFunctions.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "reports/ReportTable.h"
#include "reports/StockTakeList.h"
#include "tracking/ScannerFile.h"
#include "tracking/StockTakeLines.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace orlex;
using Clock = std::chrono::steady_clock;

constexpr int kAssets = 100000;
constexpr int kDepartments = 101;  // department D0 holds every 101st asset
// Division rounded up, the number of multiples of 101 below 100,000: 99,999 / 101 is 990, plus 1
// for asset 0 makes 991. Both sides check or rely on this count, so it follows the two constants
// above.
constexpr int kSlipAssets = (kAssets - 1) / kDepartments + 1;
constexpr int kScanLines = 100000;
constexpr int kListLines = 100000;

// Also guards the measured steps, so a fill or save that fails ends the process and cannot show up
// as a fast time.
void check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark set-up failed: %s\n", what.c_str());
        std::exit(1);
    }
}

// The error text is not freed because the process ends right after printing it.
void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error ? error : "?");
        std::exit(1);
    }
}

// The caller owns the statement and has to finalize it.
sqlite3_stmt* prepared(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK, sql + ": " + sqlite3_errmsg(db));
    return st;
}

// SQLite copies the text during the call, so the string may change or go away before the statement
// is stepped.
void bindText(sqlite3_stmt* st, int i, const std::string& t) { sqlite3_bind_text(st, i, t.c_str(), int(t.size()), SQLITE_TRANSIENT); }

double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Used for the register, the scanner file and the list lines alike, so their numbers match. The
// leading zeros keep text order equal to the order of i: A000009 comes before A000010.
std::string assetNumber(int i) {
    char astno[16];
    std::snprintf(astno, sizeof astno, "A%06d", i);
    return astno;
}

// Holds the two ways into the same as.db: the session for the form's side and the raw connection
// for bare SQLite. The raw one is opened last, after the assets and list lines are stored.
struct Fixture {
    std::filesystem::path folder, scanFile;
    std::unique_ptr<db::DataSession> session;
    sqlite3* raw = nullptr;
    tracking::ScannerLayout layout;
    int run = 0;

    Fixture() {
        char pattern[] = "/tmp/orlex-stocktake-bench-XXXXXX";
        check(mkdtemp(pattern) != nullptr, "temporary folder");
        folder = std::filesystem::path(pattern) / "data";
        std::filesystem::create_directories(folder);
        for (const db::ContainerDef& def : {data::asContainer(), data::stContainer(), data::gaContainer(), data::sgContainer()}) {
            std::string error;
            // error is passed on by reference, so check prints what buildContainer wrote into it.
            check(db::buildContainer(folder, def, {}, &error), error);
        }
        session = std::make_unique<db::DataSession>();
        for (const char* name : {"as", "st", "ga", "sg"}) check(session->attachContainer(folder, name).ok(), name);
        // Quantities run from 1 to 5 and departments from D0 to D100. Asset 202 gets quantity 3 (1
        // + 202 % 5) and department D0 (202 % 101).
        std::vector<std::vector<db::Value>> assets;
        for (int i = 0; i < kAssets; ++i)
            assets.push_back({db::Value::character(assetNumber(i)), db::Value::character("資產" + std::to_string(i)),
                              db::Value::numeric(text::Decimal(1 + i % 5)), db::Value::character("D" + std::to_string(i % kDepartments))});
        check(db::insertRows(*session, "asset", {"astno", "astname", "tradeqty", "deptno"}, assets).ok(), "assets");
        // The department's assets scanned in turn, each about a hundred times, the quantity
        // beside the number.
        scanFile = folder.parent_path() / "scan.txt";
        // Binary mode writes the line ends as given. A line is 20 characters of number padded with
        // blanks, 5 of quantity, then CR and LF.
        std::ofstream out(scanFile, std::ios::binary);
        // Multiplying by 101 keeps each scan inside department D0: n = 1 names A000101, n = 990
        // names A099990 and n = 991 starts again at A000000. The first 900 assets come 101 times,
        // the other 91 come 100 times.
        for (int n = 0; n < kScanLines; ++n)
            out << (assetNumber((n % kSlipAssets) * kDepartments) + std::string(20, ' ')).substr(0, 20) << "    3\r\n";
        // Flushes the file now, since the timed readers open it by name while the fixture lives
        // on.
        out.close();
        // The detail list's lines: slips of 990 lines counted in 2023.
        std::vector<std::vector<db::Value>> counted;
        for (int n = 0; n < kListLines; ++n)
            counted.push_back({db::Value::character("L" + std::to_string(n / 990)), db::Value::numeric(text::Decimal(n % 990 + 1)),
                               db::Value::integer(n % 990 + 1), db::Value::character(assetNumber(n)),
                               db::Value::numeric(text::Decimal(1)), db::Value::numeric(text::Decimal(1)),
                               db::Value::date(*text::Date::make(2023, 6, 1 + n % 28))});
        check(db::insertRows(*session, "chkaitem", {"tradeno", "line_no", "pkno", "astno", "tradeqty", "anginqty", "datadate"},
                             counted)
                  .ok(),
              "stock-take lines");
        // Start positions count from 1: the number fills columns 1 to 20 and the quantity 21 to
        // 25. They must fit the lines written above and the substr calls in bareSlip, which count
        // from 0.
        layout.assetStart = 1;
        layout.assetLength = 20;
        layout.assetUsed = true;
        layout.qtyStart = 21;
        layout.qtyLength = 5;
        layout.qtyUsed = true;
        layout.eachLineCountsOne = false;

        check(sqlite3_open((folder / "bench-main.db").c_str(), &raw) == SQLITE_OK, "raw connection");
        db::SqlFunctions::registerAll(raw);  // the tags' indexes use the BIG5 collation and str()
        exec(raw, "PRAGMA main.user_version = 1");
        exec(raw, "ATTACH DATABASE '" + (folder / "as.db").string() + "' AS \"as\"");
        // Both settings name the attached schema, so they apply to as.db, where the bare side's
        // commit then waits for the disk.
        exec(raw, "PRAGMA \"as\".journal_mode=DELETE; PRAGMA \"as\".synchronous=FULL");
    }

    void reset() {
        // Removes only the measured slips, whose numbers start with S as nextNumber makes them.
        // The L slips must stay, because the detail list expects all 100,000 of their lines. A new
        // prefix there needs the same change here.
        exec(raw, "DELETE FROM \"as\".chkas WHERE tradeno LIKE 'S%'; DELETE FROM \"as\".chkaitem WHERE tradeno LIKE 'S%'");
    }
    tracking::RegisterCriteria criteria() const {
        tracking::RegisterCriteria c;
        c.deptno = "D0";
        return c;
    }
    // The counter is never set back, so the form and the bare side do not share a number even
    // without a reset.
    std::string nextNumber() { return "S" + std::to_string(100000 + run++); }
};

// The first call builds everything; the measuring functions fetch the fixture before their clock
// starts.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Seconds. Unlike the name suggests, fill covers the register fill and the save after it, and
// import covers the file, the merge and its save.
struct Times {
    double fill = 0, import = 0;
};

// A new slip in the form's cursors, its lines filled by `fill`, then saved as the form's
// save stores them: both cursors in one transaction, forced.
double fillAndSave(Fixture& f, const std::function<void(tracking::StockTakeLines&)>& fill) {
    // Starts before the views are opened, so opening and buffering them is part of the form's
    // time.
    const auto start = Clock::now();
    db::Cursor* header = f.session->openView("chkas_v");
    // The header is a single row and is buffered by row; the lines are many and are buffered as a
    // table. Both wait for the tableUpdate calls below.
    check(header && header->setBuffering(db::Buffering::OptimisticRow).ok(), "header view");
    header->appendBlank();
    header->replace("tradeno", db::Value::character(f.nextNumber()));
    header->replace("datadate", db::Value::date(*text::Date::make(2024, 12, 31)));
    db::Cursor* lines = f.session->openView("chkaitem_v");
    check(lines && lines->setBuffering(db::Buffering::OptimisticTable).ok(), "line view");
    tracking::StockTakeLines slip(*header, *lines);
    fill(slip);
    // Has to follow the fill and come before the updates, since it works on the lines that are
    // about to be stored.
    slip.prepareForSave();
    // Holds for both fills: the 100,000 scans must also end as 991 lines, one for each asset and
    // not one for each scan.
    check(lines->count() == kSlipAssets, "every asset of the department a line");
    {
        // The block ends the guard before the views are closed. Header and lines share the one
        // commit, so the disk is waited for once, as on the bare side.
        db::TransactionGuard tx(*f.session);
        check(header->tableUpdate(db::UpdateScope::AllRows, true).ok(), "header saved");
        check(lines->tableUpdate(db::UpdateScope::AllRows, true).ok(), "lines saved");
        check(tx.commit().ok(), "commit");
    }
    // Taken before the views are closed, so closing them is not counted.
    const double t = since(start);
    f.session->close("chkaitem_v");
    f.session->close("chkas_v");
    return t;
}

Times byForm() {
    Fixture& f = fixture();
    f.reset();
    Times t;
    db::DataSession& s = *f.session;
    t.fill = fillAndSave(f, [&](tracking::StockTakeLines& slip) { check(slip.replaceAll(tracking::registerSelection(s, f.criteria())), "fill"); });
    // Takes away the slip just saved, so the import starts from the same tables as the fill did.
    f.reset();
    t.import = fillAndSave(f, [&](tracking::StockTakeLines& slip) {
        // Reading the file lies inside the timed callback, as the bare side also reads it within
        // its time.
        const tracking::ScannerFileResult file = tracking::readScannerFile(f.scanFile.string(), f.layout);
        check(file.lines.size() == std::size_t(kScanLines), "file read");
        check(slip.replaceAll(tracking::mergeScans(tracking::registerSelection(s, f.criteria()), file.lines, false,
                                                   [&s](const std::string& a) { return tracking::bookQuantity(s, a); })),
              "import");
    });
    return t;
}

// Bare SQLite: the assets read, the file's lines parsed and matched in a hash map, the
// header and the lines inserted with prepared statements in one transaction.
double bareSlip(Fixture& f, bool withFile) {
    // With withFile false the lines take the book quantity as counted; with it true the counts
    // come from the scanner file. The rest is the same for both.
    sqlite3* db = f.raw;
    const auto start = Clock::now();
    struct Row {
        std::string astno;
        long long book, counted;
    };
    std::vector<Row> rows;
    sqlite3_stmt* select =
        prepared(db, "SELECT astno, tradeqty FROM \"as\".asset WHERE _deleted = 0 AND deptno = 'D0' ORDER BY astno COLLATE BIG5");
    while (sqlite3_step(select) == SQLITE_ROW) {
        const long long book = sqlite3_column_int64(select, 1);
        // Counting from a file starts at 0, so an asset that no line names would be stored as 0
        // counted. Without a file counted equals book and the difference is 0.
        rows.push_back({reinterpret_cast<const char*>(sqlite3_column_text(select, 0)), book, withFile ? 0 : book});
    }
    sqlite3_finalize(select);
    if (withFile) {
        // Maps a number to its place in rows, so each file line costs one lookup instead of a
        // search through 991 rows.
        std::unordered_map<std::string, std::size_t> at;
        for (std::size_t n = 0; n < rows.size(); ++n) at.emplace(rows[n].astno, n);
        std::ifstream in(f.scanFile, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            // The number is padded to 20 characters in the file, so it is trimmed to match the
            // key. getline leaves the CR at the end, past the 25 characters used here.
            const auto it = at.find(text::alltrim(line.substr(0, 20)));
            // Sets the quantity instead of adding to it, so the last scan of an asset counts: 101
            // lines of 3 give 3. Numbers outside the department are passed over.
            if (it != at.end()) rows[it->second].counted = std::atoll(line.substr(20, 5).c_str());
        }
    }
    const std::string number = f.nextNumber();
    exec(db, "BEGIN IMMEDIATE");
    // imaxno gets the number of rows, which is also the highest line number: 991.
    sqlite3_stmt* head = prepared(db, "INSERT INTO \"as\".chkas(tradeno, datadate, imaxno) VALUES(?, ?, ?)");
    bindText(head, 1, number);
    bindText(head, 2, "20241231");
    sqlite3_bind_int(head, 3, int(rows.size()));
    check(sqlite3_step(head) == SQLITE_DONE, "header");
    sqlite3_finalize(head);
    sqlite3_stmt* insert = prepared(db, "INSERT INTO \"as\".chkaitem(tradeno, line_no, astno, tradeqty, anginqty, addqty, datadate, "
                                        "pkno) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    for (std::size_t n = 0; n < rows.size(); ++n) {
        bindText(insert, 1, number);
        sqlite3_bind_double(insert, 2, double(n + 1));
        bindText(insert, 3, rows[n].astno);
        sqlite3_bind_int64(insert, 4, rows[n].book);
        sqlite3_bind_int64(insert, 5, rows[n].counted);
        // Counted less book: A000000 has book quantity 1 and is scanned as 3, so it stores 2.
        sqlite3_bind_int64(insert, 6, rows[n].counted - rows[n].book);
        bindText(insert, 7, "20241231");
        sqlite3_bind_int(insert, 8, int(n + 1));
        check(sqlite3_step(insert) == SQLITE_DONE, "line");
        // Needed before the next turn can bind new values to the stepped statement.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    exec(db, "COMMIT");
    return since(start);
}

// Runs the same two steps in the same order as byForm, each after a reset, so the times compare
// part by part.
Times bare() {
    Fixture& f = fixture();
    f.reset();
    Times t;
    t.fill = bareSlip(f, false);
    f.reset();
    t.import = bareSlip(f, true);
    return t;
}

// The detail list over 100,000 lines: its query into the report table, as the report
// window builds it, against a bare SELECT of the lines joined to their assets read to the end.
double listByQuery() {
    Fixture& f = fixture();
    reports::StockTakeCriteria c;
    c.from = *text::Date::make(2023, 1, 1);
    c.to = *text::Date::make(2023, 12, 31);
    // Sorts after the asset numbers, which start with A, so this upper limit shuts out none of
    // them.
    c.assetTo = text::big5Pad("Z", 20);
    const reports::ReportQuery q = reports::stockTakeQuery(c);
    // Starts after the query is put together, so only building the table, counting its rows and
    // closing it are timed.
    const auto start = Clock::now();
    const std::filesystem::path table = f.folder.parent_path() / "rptlist";
    db::DbResult result;
    db::Cursor* rows =
        reports::buildReportTable(*f.session, q, reports::stockTakeColumnTypes(), true, table, "_list", "_scratch", &result);
    check(rows != nullptr, result.message);
    // Read before the close, because the cursor is closed under its alias on the next line.
    const long n = rows->count();
    f.session->close("_list");
    const double t = since(start);
    // The table is made under a path without an ending and stored with .db added. Removing it lets
    // the next run build it anew.
    std::filesystem::remove(table.string() + ".db");
    check(n == kListLines, "list rows");
    return t;
}

double listBare() {
    sqlite3* db = fixture().raw;
    const auto start = Clock::now();
    // The asset's _deleted test stands in the join condition, so a line whose asset is missing or
    // deleted is still listed with empty asset columns. In the WHERE part it would drop such
    // lines.
    sqlite3_stmt* select = prepared(
        db, "SELECT i.*, a.astname, a.inplace, a.unit, a.getdate, a.kindno, a.keeperno, a.titleno, a.deptno FROM \"as\".chkaitem i "
            "LEFT JOIN \"as\".asset a ON a.astno = i.astno AND a._deleted = 0 WHERE i._deleted = 0 AND i.datadate BETWEEN ? AND ? "
            "ORDER BY i.datadate, i.astno COLLATE BIG5");
    bindText(select, 1, "20230101");
    bindText(select, 2, "20231231");
    long n = 0;
    std::string keep;
    while (sqlite3_step(select) == SQLITE_ROW) {
        ++n;
        // Copies a text value from each row, so the loop fetches data besides stepping.
        keep = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
    }
    sqlite3_finalize(select);
    check(n == kListLines, "bare list");
    return since(start);
}

template <Times (*Run)()>
void slip(benchmark::State& state) {
    for (auto _ : state) {
        const Times t = Run();
        state.SetIterationTime(t.fill + t.import);
    }
}

// Takes the least of each part by itself, so the two figures may come from different runs.
Times bestOf(Times (*run)(), int runs) {
    Times best{1e9, 1e9};
    for (int i = 0; i < runs; ++i) {
        const Times t = run();
        best.fill = std::min(best.fill, t.fill);
        best.import = std::min(best.import, t.import);
    }
    return best;
}

// The overload is chosen by what the function passed returns: the list functions give one double,
// the slip functions a Times.
double bestOf(double (*run)(), int runs) {
    double best = 1e9;
    for (int i = 0; i < runs; ++i) best = std::min(best, run());
    return best;
}

}  // namespace

// With manual time the figure is what slip passes to SetIterationTime, so the resets between the
// parts are left out.
BENCHMARK(slip<bare>)->Name("bare_select_and_prepared_inserts")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(slip<byForm>)->Name("register_fill_and_scanner_import_with_saves")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Times form = bestOf(byForm, 3);
    const Times raw = bestOf(bare, 3);
    std::printf("register fill of %d of %d assets and save: %.1f ms vs %.1f ms bare (ratio %.2f)\n", kSlipAssets, kAssets,
                form.fill * 1e3, raw.fill * 1e3, form.fill / raw.fill);
    std::printf("scanner file of %d lines imported and saved: %.1f ms vs %.1f ms bare (ratio %.2f)\n", kScanLines,
                form.import * 1e3, raw.import * 1e3, form.import / raw.import);
    std::printf("stock-take fill and import with saves vs bare SQLite (target <= 3)\nratio: %.2f\n",
                (form.fill + form.import) / (raw.fill + raw.import));
    // The list is measured only here, not by a registered benchmark. It needs the L slips, which
    // the resets of the runs above leave in place.
    const double list = bestOf(listByQuery, 3);
    const double listRaw = bestOf(listBare, 3);
    std::printf("detail list over %d stock-take lines: %.1f ms vs %.1f ms bare\n", kListLines, list * 1e3, listRaw * 1e3);
    std::printf("detail list vs bare SELECT (target <= 3)\nratio: %.2f\n", list / listRaw);
    std::error_code ignored;
    // The parent is the folder made by mkdtemp and holds the data folder and scan.txt. A failed
    // removal is ignored.
    std::filesystem::remove_all(fixture().folder.parent_path(), ignored);
    return 0;
}
