// The list reports' queries over 100,000 assets with twelve months of posting lines
// (1,200,000), 100,000 lending lines and 100,000 repair records, each as a report run
// builds its free report table, against bare SQLite storing the rows of a SELECT with the
// same joins and grouping in a table of a new file (CREATE TABLE AS), both counted back:
// - the monthly statistics of one month,
// - the lending list of a year,
// - the warranty list of every asset with its repair history.
// Each side runs 3 times; the best run counts. Prints "ratio: X" per list (target <= 3).
#include <sqlite3.h>

#include <chrono>
#include <functional>

#include "bench/reports/BenchRegister.h"
#include "platform/text/Big5.h"
#include "reports/DepreciationReports.h"
#include "reports/ReportTable.h"
#include "reports/TrackingLists.h"

namespace {

using namespace orlex;

// Measures three list reports against plain SQL over the same data. The session builds the shared
// register and adds postings, lendings and repairs; a second, raw connection then opens the same
// container file for the bare side. For each list the engine builds its report table in a scratch
// file, then the raw connection stores its own SELECT in another, and both row counts must match
// the number the data was made to give before a ratio is printed. Scratch names are reused, so
// each run removes its file at the end.
double best(const std::function<void()>& work) {
    double fastest = 1e30;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return fastest;
}

// A failed statement ends the process with SQLite's own message, so callers go on without testing
// a result.
void bareExec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    bench::check(ok, error ? error : sql.c_str());
}

// The bare work of a report run: the query's rows stored in a table of a new file, as the
// free report table holds them, and counted back.
long bareTable(sqlite3* db, const std::filesystem::path& file, const char* sql) {
    // A file left from an earlier run would already hold table q, and CREATE TABLE would fail;
    // removing a file that is not there is no error.
    std::filesystem::remove(file);
    bareExec(db, "ATTACH '" + file.string() + "' AS bare_rpt");
    bareExec(db, std::string("CREATE TABLE bare_rpt.q AS ") + sql);
    sqlite3_stmt* st = nullptr;
    bench::check(sqlite3_prepare_v2(db, "SELECT count(*) FROM bare_rpt.q", -1, &st, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
    // The -1 for a failed step can never equal an expected count, so the caller's check catches
    // it.
    const long rows = sqlite3_step(st) == SQLITE_ROW ? long(sqlite3_column_int64(st, 0)) : -1;
    // The statement has to be finalized first: SQLite refuses to detach a database that a
    // statement is still reading.
    sqlite3_finalize(st);
    bareExec(db, "DETACH bare_rpt");
    std::filesystem::remove(file);
    return rows;
}

// The kit's run: the free report table built from the query; the rows listed.
long reportRun(db::DataSession& session, const reports::ReportQuery& q, const std::vector<db::FieldDef>& types,
               const std::filesystem::path& table, const std::function<void(db::Cursor&)>& finish = {}) {
    // `result` is filled by the call and read only for its message when no cursor comes back.
    db::DbResult result;
    db::Cursor* copy = reports::buildReportTable(session, q, types, true, table, "rpt", "q", &result);
    bench::check(copy != nullptr, result.message.c_str());
    if (finish) finish(*copy);
    // The count is taken while the alias is open; the file is deleted only after the close. The
    // table's path carries no extension, hence the ".db" added for the removal.
    const long listed = copy->count();
    session.close("rpt");
    std::filesystem::remove(table.string() + ".db");
    return listed;
}

void fill(db::DataSession& session, const char* table, const std::vector<std::string>& fields, int rows,
          const std::function<std::vector<db::Value>(int)>& make) {
    // `next` lives outside the callback, so it carries on from row to row; returning false ends
    // the insert, and a short count ends the process.
    int next = 0;
    const auto written = db::insertRows(session, table, fields, [&](std::vector<db::Value>& row) {
        if (next >= rows) return false;
        row = make(next++);
        return true;
    });
    bench::check(written.ok() && written.rows == rows, table);
}

void report(const char* what, double engine, double bare) {
    std::printf("%s: engine %.3f s, bare %.3f s\nratio: %.2f (target <= 3)\n", what, engine, bare, engine / bare);
}

}  // namespace

int main() {
    db::DataSession session;
    const std::filesystem::path folder = bench::buildRegister(session);
    // The result of make is dereferenced unchecked, so the parts must form a real date; the
    // generated days below therefore stay within 1 to 28, which every month has.
    const auto date = [](int y, int m, int d) { return db::Value::date(*text::Date::make(y, m, d)); };
    const auto chr = [](const std::string& s) { return db::Value::character(s); };
    // Eleven more months of postings on top of the shared register's 11301.
    fill(session, "asdep", {"tradeno", "monthno", "datadate"}, 11, [&](int k) {
        // k = 0 gives 11302 and k = 10 gives 11312; the extra "0" keeps the month at two digits.
        return std::vector<db::Value>{chr(bench::code("M", k, 4)), chr("113" + std::string(k + 2 < 10 ? "0" : "") + std::to_string(k + 2)),
                                      date(2024, 2 + k, 28)};
    });
    fill(session, "asdpitem", {"tradeno", "astno", "secno", "depcost", "totcost"}, 11 * bench::kAssets, [&](int k) {
        // The quotient picks the header and the remainder the asset: k = 250003 gives M0002,
        // A0050003 and period 4. Every asset thus gets one line in each of the eleven months.
        return std::vector<db::Value>{chr(bench::code("M", k / bench::kAssets, 4)), chr(bench::code("A", k % bench::kAssets, 7)),
                                      bench::num(2 + k / bench::kAssets), bench::num(100), bench::num(10000)};
    });
    fill(session, "as_brout", {"broutno", "tradedate", "bkindate", "brchkno1", "brchkno3", "brnote"}, 10000, [&](int k) {
        // Trade dates all fall in 2024, so the year asked for below takes in every header. The
        // blanks around the note give the trim in the bare query something to remove.
        return std::vector<db::Value>{chr(bench::code("B", k, 6)), date(2024, 1 + k % 12, 1 + k % 28),
                                      date(2024, 1 + k % 12, 28), db::Value::integer(1), db::Value::integer(k % 2),
                                      db::Value::memo(" 客戶展示 ")};
    });
    fill(session, "as_broitem", {"broutno", "astno", "tradeqty", "shipqty", "lendname"}, bench::kAssets, [&](int k) {
        // Ten lines share each header: k = 12345 belongs to B002345 with asset A0012345. The
        // shipped quantity runs through 0, 1 and 2 against 2 lent.
        return std::vector<db::Value>{chr(bench::code("B", k % 10000, 6)), chr(bench::code("A", k, 7)), bench::num(2),
                                      bench::num(k % 3), chr("借用人" + std::to_string(k % 300))};
    });
    fill(session, "as_asfix", {"tradeno", "astno", "datadate", "badnote"}, bench::kAssets, [&](int k) {
        // 7 has no common factor with 100,000, so the products reach every asset exactly once: k =
        // 20000 gives A0040000. Each asset therefore has one repair in its history.
        return std::vector<db::Value>{chr(bench::code("F", k, 7)), chr(bench::code("A", (k * 7) % bench::kAssets, 7)),
                                      date(2024, 1 + k % 12, 1 + k % 28), db::Value::memo("故障說明" + std::to_string(k))};
    });

    sqlite3* raw = nullptr;
    // Attached files take the connection's open flags, so read-write and create are what let
    // bareTable's ATTACH make its new file.
    bench::check(sqlite3_open_v2((folder / "as.db").string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK, "raw");
    // A collation belongs to one connection, so this one needs its own BIG5 for the ORDER BY
    // clauses below. SQLite passes byte lengths and does not promise a terminating zero, hence the
    // string_views built with a length.
    sqlite3_create_collation(raw, "BIG5", SQLITE_UTF8, nullptr, [](void*, int la, const void* a, int lb, const void* b) {
        return text::big5Compare(std::string_view(static_cast<const char*>(a), la), std::string_view(static_cast<const char*>(b), lb));
    });
    const std::filesystem::path table = folder.parent_path() / "report";
    const std::filesystem::path bareFile = folder.parent_path() / "bare_report.db";
    long bareListed = 0;

    // The upper bounds lie beyond all generated values (A0099999, 2023-12-01, item 1511), so only
    // the month narrows the postings: 11301 leaves the 100,000 lines of the shared register.
    reports::MonthlyStatisticsCriteria monthly;
    monthly.assetTo = "A9999999";
    monthly.acquiredTo = *text::Date::make(2030, 12, 31);
    monthly.accountTo = "9999";
    monthly.month = "11301";
    long listed = 0;
    const double statistics = best([&] {
        listed = reportRun(session, reports::monthlyStatisticsQuery(monthly), reports::monthlyStatisticsColumnTypes(), table);
    });
    // Item numbers come from n % 12, and the 95,000 posted assets cover all twelve.
    bench::check(listed == 12, "twelve accounts");
    // The inner query first brings each asset down to one row, so its asset amounts are added once
    // even when it was posted twice. Asset A0000003 has periods 12 and 13: its two depreciations
    // of 100 make 200, while totcost, a column outside any aggregate, is taken by SQLite from the
    // row with the highest secno.
    const double statisticsBare = best([&] {
        bareListed = bareTable(raw, bareFile,
                 "SELECT a.itemno, sum(m.totcost), sum(m.depcost), sum(a.tdepcost), sum(a.restcost), "
                 "sum(m.totcost) - sum(a.tdepcost) FROM (SELECT i.astno, max(i.secno), i.totcost, sum(i.depcost) AS depcost "
                 "FROM asdpitem i JOIN asdep h ON h.tradeno = i.tradeno WHERE h.monthno = '11301' GROUP BY i.astno) m "
                 "LEFT JOIN asset a ON a.astno = m.astno WHERE m.astno <= 'A9999999' AND a.getdate <= '20301231' "
                 "AND a.itemno <= '9999' AND coalesce(a.tabchk, 0) <> 1 GROUP BY a.itemno ORDER BY a.itemno COLLATE BIG5");
    });
    bench::check(bareListed == 12, "bare: twelve accounts");
    report("monthly statistics of one month of 1,200,000 posting lines", statistics, statisticsBare);

    reports::LendingCriteria lending;
    lending.from = *text::Date::make(2024, 1, 1);
    lending.to = *text::Date::make(2024, 12, 31);
    lending.assetTo = "A9999999";
    lending.all = true;
    lending.status = 3;
    const double lendingList = best([&] {
        listed = reportRun(session, reports::lendingQuery(lending), reports::lendingColumnTypes(), table);
    });
    // Each line has an existing header and asset, so the joins neither drop nor repeat a line.
    bench::check(listed == bench::kAssets, "every lending line");
    // The remark joins a word for each set check to the trimmed note: header B000001 gives
    // 檢驗展列客戶展示, and B000000 leaves out 展列. Ordering by rowid keeps the lines as they were
    // inserted.
    const double lendingBare = best([&] {
        bareListed = bareTable(raw, bareFile,
                 "SELECT i.astno, i.broutno, h.keeperno, CASE WHEN h.brchkno1 = 1 THEN '檢驗' ELSE '' END || "
                 "CASE WHEN h.brchkno3 = 1 THEN '展列' ELSE '' END || trim(h.brnote) AS rem, h.brchkno1, h.brchkno2, "
                 "h.brchkno3, h.brchkno4, h.brnote, h.tradedate, a.astname, a.unit, a.kindno, a.keeperno, i.tradeqty, "
                 "i.lendname, i.shipqty, 'a' FROM as_broitem i JOIN as_brout h ON h.broutno = i.broutno "
                 "LEFT JOIN asset a ON a.astno = i.astno WHERE i.astno <= 'A9999999' AND h.tradedate >= '20240101' "
                 "AND h.tradedate <= '20241231' ORDER BY i.rowid");
    });
    bench::check(bareListed == bench::kAssets, "bare: every lending line");
    report("lending list of 100,000 lines", lendingList, lendingBare);

    // The repair period covers all of 2024, so every generated repair enters a history.
    reports::WarrantyCriteria warranty;
    warranty.assetTo = "A9999999";
    warranty.to = *text::Date::make(2030, 12, 31);
    warranty.withRepairs = true;
    warranty.repairsFrom = *text::Date::make(2024, 1, 1);
    warranty.repairsTo = *text::Date::make(2024, 12, 31);
    const double warrantyList = best([&] {
        listed = reportRun(session, reports::warrantyQuery(warranty), reports::warrantyColumnTypes(), table);
    });
    bench::check(listed == bench::kAssets, "every asset");
    // Attached once, outside the timing, for all three runs. SQLite also looks up table names
    // without a prefix in attached databases, so the query can name tables in ga.db directly.
    const std::string attach = "ATTACH '" + (folder / "ga.db").string() + "' AS ga";
    bench::check(sqlite3_exec(raw, attach.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, "attach ga");
    // Repairs are sorted by asset and date before group_concat joins them with a carriage return,
    // then grouped to one row per asset so the join cannot multiply assets. The coalesce on pedate
    // keeps assets that have no such date, which a comparison with NULL would drop.
    const double warrantyBare = best([&] {
        bareListed = bareTable(raw, bareFile,
                 "SELECT a.*, k.keepname, d.deptname, t.titlename, h.history FROM asset a "
                 "LEFT JOIN keeper k ON k.keeperno = a.keeperno LEFT JOIN dept d ON d.deptno = a.deptno "
                 "LEFT JOIN company t ON t.titleno = a.titleno LEFT JOIN (SELECT astno, group_concat(block, char(13)) AS history "
                 "FROM (SELECT f.astno, '維修單號:' || f.tradeno || ' 維修日期:' || f.datadate || char(13) || '故障內容:' || "
                 "trim(f.badnote) AS block FROM as_asfix f WHERE f.datadate >= '20240101' AND f.datadate <= '20241231' "
                 "ORDER BY f.astno, f.datadate) GROUP BY astno) h ON h.astno = a.astno "
                 "WHERE coalesce(a.pedate, '') <= '20301231' AND a.astno <= 'A9999999' AND coalesce(a.tabchk, 0) <> 1 "
                 "ORDER BY a.astno COLLATE BIG5");
    });
    bench::check(bareListed == bench::kAssets, "bare: every asset");
    report("warranty list of 100,000 assets with the history of 100,000 repairs", warrantyList, warrantyBare);
    sqlite3_close(raw);
    // The parent is the temporary folder itself, so the data and any scratch files go together.
    std::filesystem::remove_all(folder.parent_path());
    return 0;
}
