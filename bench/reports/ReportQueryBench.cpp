// The register report's query over 100,000 assets with their custodian, department and
// company names and the figures of a posting month of 100,000 lines, as a report run
// builds its free report table, against bare SQLite doing the same: one CREATE TABLE ...
// AS SELECT with the same joins and grouping into a new file, in one transaction. Both
// tables are read back (rows and the month's depreciation total) before a figure is
// printed. Each side runs 5 times, in turns; the best run counts. Prints "ratio: X" and
// its target.
#include <sqlite3.h>

#include <chrono>
#include <functional>

#include "bench/BareSqlite.h"
#include "bench/reports/BenchRegister.h"
#include "platform/text/Big5.h"
#include "reports/RegisterReport.h"
#include "reports/ReportTable.h"

namespace {

using namespace orlex;
constexpr int kRuns = 5;

double best(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Rows and the month's depreciation total of a report table file.
std::pair<long, double> readBack(const std::filesystem::path& file) {
    bench::BareSqlite db(file);
    sqlite3_stmt* st = db.prepare("SELECT count(*), total(odepcost) FROM report");
    bench::check(sqlite3_step(st) == SQLITE_ROW, "read back");
    const std::pair<long, double> back{long(sqlite3_column_int64(st, 0)), sqlite3_column_double(st, 1)};
    sqlite3_finalize(st);
    return back;
}

}  // namespace

int main() {
    db::DataSession session;
    const std::filesystem::path folder = bench::buildRegister(session);

    reports::RegisterCriteria criteria;
    criteria.assetTo = "A9999999";
    criteria.acquiredTo = *text::Date::make(2030, 12, 31);
    criteria.accountTo = "9999";
    criteria.dataType = 1;
    criteria.month = "11301";
    const reports::ReportQuery query = reports::registerQuery(criteria);
    const std::filesystem::path table = folder.parent_path() / "report";
    const std::filesystem::path bareFile = folder.parent_path() / "bare.db";

    sqlite3* raw = nullptr;
    bench::check(sqlite3_open((folder / "as.db").string().c_str(), &raw) == SQLITE_OK, "raw");
    sqlite3_create_collation(raw, "BIG5", SQLITE_UTF8, nullptr, [](void*, int la, const void* a, int lb, const void* b) {
        return text::big5Compare(std::string_view(static_cast<const char*>(a), la), std::string_view(static_cast<const char*>(b), lb));
    });
    const std::string attach = "ATTACH '" + (folder / "ga.db").string() + "' AS ga";
    bench::check(sqlite3_exec(raw, attach.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, "attach ga");

    std::pair<long, double> engineBack, bareBack;
    double engine = 1e30, bare = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        engine = std::min(engine, best([&] {
            db::DbResult result;
            db::Cursor* copy = reports::buildReportTable(session, query, reports::registerColumnTypes(), true, table, "rpt", "q",
                                                         &result);
            bench::check(copy != nullptr, result.message.c_str());
            session.close("rpt");
        }));
        engineBack = readBack(table.string() + ".db");
        std::filesystem::remove(table.string() + ".db");

        std::filesystem::remove(bareFile);
        bare = std::min(bare, best([&] {
            const std::string sql =
                "ATTACH '" + bareFile.string() + "' AS out; BEGIN; CREATE TABLE out.report AS "
                "SELECT a.*, coalesce(k.keepname, '') AS keepname, coalesce(d.deptname, '') AS deptname, "
                "coalesce(t.titlename, '') AS titlename, coalesce(m.ototcost, 0) AS ototcost, coalesce(m.orestcost, 0) AS orestcost, "
                "coalesce(m.oaccdep, 0) AS oaccdep, coalesce(m.odepcost, 0) AS odepcost "
                "FROM asset a LEFT JOIN keeper k ON k.keeperno = a.keeperno LEFT JOIN dept d ON d.deptno = a.deptno "
                "LEFT JOIN company t ON t.titleno = a.titleno LEFT JOIN (SELECT i.astno, max(i.secno), i.totcost AS ototcost, "
                "i.restcost AS orestcost, i.accdep AS oaccdep, sum(i.depcost) AS odepcost FROM asdpitem i JOIN asdep h "
                "ON h.tradeno = i.tradeno WHERE h.monthno = '11301' GROUP BY i.astno) m ON m.astno = a.astno "
                "WHERE a._deleted = 0 AND a.astno <= 'A9999999' AND a.getdate <= '20301231' AND coalesce(a.tabchk, 0) <> 1 "
                "ORDER BY a.astno COLLATE BIG5; COMMIT; DETACH out";
            char* error = nullptr;
            bench::check(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK, error ? error : "bare");
        }));
        bareBack = readBack(bareFile);
    }
    sqlite3_close(raw);
    bench::check(engineBack.first == bench::kAssets, "every asset listed");
    bench::check(bareBack == engineBack, "the bare table holds the report table's rows and month figures");
    std::printf("register query over %d assets and %d posting lines into its report table: %.3f s, bare CREATE TABLE AS SELECT "
                "%.3f s\nratio: %.2f (target <= 3)\n",
                bench::kAssets, bench::kAssets, engine, bare, engine / bare);
    std::filesystem::remove_all(folder.parent_path());
    return 0;
}
