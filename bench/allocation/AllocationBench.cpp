// The allocation report's table over a month of 100,000 posting lines (one line per asset,
// in 125 slips; a second month of as many lines beside it), a tenth of the assets with
// three default shares and a hundredth with month shares as well, over twenty
// departments: building the result table (query, allocation, free table written) against
// a bare prepared SELECT of the same lines joined to their slips, assets and share rows,
// read to the end. Each side runs 3 times; the best run counts. Prints "ratio: X"
// (target <= 3).
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/Containers.h"
#include "depreciation/allocation/AllocationReport.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/db/internal/SqlFunctions.h"

namespace {

using namespace orlex;
using Clock = std::chrono::steady_clock;

constexpr long kAssets = 100000;
// 100,000 assets over 125 slips make 800 lines a slip. Fewer than 101 slips would pass the limit
// of 999.
constexpr long kSlips = 125;  // per month: a slip holds at most 999 lines

// Times the whole callback, so any opening, closing or deleting done inside work counts.
double best(const std::function<void()>& work) {
    double fastest = 1e30;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        work();
        fastest = std::min(fastest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return fastest;
}

db::Value num(long n) { return db::Value::numeric(text::Decimal(n)); }
db::Value chr(const std::string& s) { return db::Value::character(s); }
// The zero padding makes text order equal numeric order: prefix A, 12 and 7 digits give A0000012.
// The asterisk takes its width from digits, which must be an int.
std::string numbered(const char* prefix, long n, int digits) {
    char b[32];
    std::snprintf(b, sizeof b, "%s%0*ld", prefix, digits, n);
    return b;
}

// Overload for bulk writes that adds the engine's own message; the one below takes plain
// conditions.
void check(const db::WriteCount& written, const std::string& what) {
    if (!written.ok()) {
        std::fprintf(stderr, "allocation bench: %s: %s\n", what.c_str(), written.result.message.c_str());
        std::exit(1);
    }
}

void check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "allocation bench: %s\n", what.c_str());
        std::exit(1);
    }
}

// Fills assets, slips, posting lines and shares in one transaction. The tables are joined only
// through keys, so each key must be built with the same prefix and width everywhere.
void fill(db::DataSession& s) {
    db::TransactionGuard tx(s);
    long a = 0;
    check(db::insertRows(s, "asset", {"astno", "astname", "kindno", "deptno", "condno", "getdate", "totcost", "tdepcost"},
                         [&](std::vector<db::Value>& row) {
                             if (a >= kAssets) return false;
                             // Kind and department cycle at different lengths: asset 25 falls in
                             // K01 and D05.
                             row = {chr(numbered("A", a, 7)), chr("資產 " + std::to_string(a)), chr(numbered("K", a % 12, 2)),
                                    chr(numbered("D", a % 20, 2)), chr("01"), db::Value::date(*text::Date::make(2020, 1, 1)),
                                    num(12000), num(3000)};
                             ++a;
                             return true;
                         }),
          "assets");
    std::vector<std::vector<db::Value>> slips;
    // S0000 to S0124 belong to March and S0125 to S0249 to February. The line generator relies on
    // this split when it adds kSlips.
    for (int k = 0; k < 2 * kSlips; ++k)
        slips.push_back({chr(numbered("S", k, 4)), chr(k < kSlips ? "202403" : "202402")});
    check(db::insertRows(s, "asdep", {"tradeno", "monthno"}, slips), "slips");
    long n = 0;
    check(db::insertRows(s, "asdpitem", {"tradeno", "line_no", "astno", "secno", "depcost"},
                         [&](std::vector<db::Value>& row) {
                             if (n >= 2 * kAssets) return false;
                             const long asset = n % kAssets;
                             const long slip = asset % kSlips + (n >= kAssets ? kSlips : 0);
                             row = {chr(numbered("S", slip, 4)), num(asset / kSlips + 1), chr(numbered("A", asset, 7)),
                                    num(n >= kAssets ? 2 : 3), num(100 + asset % 7)};
                             ++n;
                             return true;
                         }),
          "lines");
    long r = 0;
    // 10,000 assets with three shares each fill r = 0 to 29,999, and 1,000 month shares follow,
    // 31,000 rows in all.
    const long shared = kAssets / 10;
    check(db::insertRows(s, "dpditem", {"astno", "line_no", "monthno", "deptno", "drate"},
                         [&](std::vector<db::Value>& row) {
                             // three default shares for every tenth asset, one month share for every hundredth
                             if (r >= shared * 3 + shared / 10) return false;
                             if (r < shared * 3) {
                                 const long asset = (r / 3) * 10;
                                 const int part = int(r % 3);
                                 row = {chr(numbered("A", asset, 7)), num(part + 1), chr(""), chr(numbered("D", (asset + part) % 20, 2)),
                                        num(part == 0 ? 50 : part == 1 ? 30 : 20)};
                             } else {
                                 const long asset = (r - shared * 3) * 100;
                                 row = {chr(numbered("A", asset, 7)), num(4), chr("202403"), chr("D19"), num(100)};
                             }
                             ++r;
                             return true;
                         }),
          "shares");
    check(tx.commit().ok(), "commit");
}

// Opens and closes its own connection on every call, so each timed run includes that and the
// preparing of the statement.
long bareSelect(const std::filesystem::path& folder) {
    sqlite3* db = nullptr;
    sqlite3_open((folder / "as.db").string().c_str(), &db);
    // Must come before the prepare, because the ORDER BY names the BIG5 collation and SQLite knows
    // it only once it is registered on this connection.
    db::SqlFunctions::registerAll(db);
    sqlite3_stmt* st = nullptr;
    const char* sql =
        "SELECT i.astno, i.depcost, a.deptno, a.condno, a.astname, a.eastname, a.tradeqty, a.unit, a.getdate, a.totcost, "
        "a.restcost, a.nusey, a.tdepcost, a.kindno, a.getcost, s.monthno, s.deptno, s.drate "
        "FROM asdpitem i JOIN asdep d ON d.tradeno = i.tradeno AND d._deleted = 0 "
        "JOIN asset a ON a.astno = i.astno AND a._deleted = 0 "
        "LEFT JOIN dpditem s ON s.astno = i.astno AND s._deleted = 0 AND (s.monthno = d.monthno OR s.monthno = '') "
        "WHERE i._deleted = 0 AND d.monthno = '202403' AND a.tabchk <> 1 "
        "ORDER BY a.kindno COLLATE BIG5, i.astno COLLATE BIG5, s.line_no";
    check(sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
    long rows = 0;
    std::size_t bytes = 0;
    const int columns = sqlite3_column_count(st);
    // The LEFT JOIN keeps lines without shares and repeats a line for each matching share, so
    // there can be more rows here than posting lines.
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c)
            if (const unsigned char* t = sqlite3_column_text(st, c)) bytes += std::string(reinterpret_cast<const char*>(t)).size();
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Adding the parity of the byte total makes the result depend on the copied text. The number
    // can therefore be one above the rows read.
    return rows + long(bytes % 2);
}

}  // namespace

int main() {
    // Declared first, so it is destroyed last and removes the folder after the sessions in it are
    // gone.
    QTemporaryDir dir;
    const auto folder = std::filesystem::path(dir.path().toStdString()) / "data";
    std::filesystem::create_directories(folder);
    db::buildContainer(folder, data::asContainer(), {}, nullptr);
    {
        // The inner block ends the filling session before the bare side opens the file.
        db::DataSession s;
        check(s.attachContainer(folder, "as").ok(), "attach");
        fill(s);
    }
    long bareRows = 0;
    const double bare = best([&] { bareRows = bareSelect(folder); });

    // Attached once outside the clock and shared by all three runs.
    db::DataSession s;
    check(s.attachContainer(folder, "as").ok(), "attach");
    depreciation::AllocationReportCriteria c;
    c.monthno = "202403";
    // Every asset number starts with A and every asset was acquired on 1 January 2020, so these
    // ranges take in all of them and only the month narrows the lines.
    c.assetTo = "Z";
    c.acquiredFrom = *text::Date::make(2000, 1, 1);
    c.acquiredTo = *text::Date::make(2030, 1, 1);
    const auto table = std::filesystem::path(dir.path().toStdString()) / "result";
    long rows = 0;
    const double ours = best([&] {
        const depreciation::AllocationReportTable built = depreciation::buildAllocationReport(s, c, table, "result");
        check(built.ok(), built.result.message);
        rows = built.rows;
        // Closing and then deleting the result file lets the next run create the table under the
        // same name again. Both steps are part of the timed work.
        s.close("result");
        std::filesystem::remove(table.string() + ".db");
    });
    // The report must give one row per posting line of the month, however many shares the asset
    // has.
    check(rows == kAssets, "result rows " + std::to_string(rows));
    // The bare row count is printed for information only; just the report's own count is checked.
    std::printf("allocation table of %ld lines (%ld bare rows): %.3f s against %.3f s\nratio: %.2f\n", kAssets, bareRows, ours,
                bare, ours / bare);
    return 0;
}
