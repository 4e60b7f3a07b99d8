// The register report's query over 100,000 assets with their custodian, department and
// company names and the figures of a posting month of 100,000 lines, as a report run
// builds its free report table, against a bare prepared SELECT with the same joins and
// grouping read to the end.
// Each side runs 5 times; the best run counts. Prints "ratio: X" (target <= 3).
#include <sqlite3.h>

#include <chrono>
#include <functional>

#include "bench/reports/BenchRegister.h"
#include "platform/text/Big5.h"
#include "reports/RegisterReport.h"
#include "reports/ReportTable.h"

namespace {

using namespace orlex;
constexpr int kRuns = 5;

double best(const std::function<void()>& work) {
    double fastest = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return fastest;
}

long bareRows(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    bench::check(sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
    long rows = 0;
    std::size_t bytes = 0;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c)
            if (const unsigned char* t = sqlite3_column_text(st, c)) bytes += std::string(reinterpret_cast<const char*>(t)).size();
    }
    sqlite3_finalize(st);
    return rows + long(bytes % 2);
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
    long listed = 0;
    const double engine = best([&] {
        db::DbResult result;
        db::Cursor* copy = reports::buildReportTable(session, query, reports::registerColumnTypes(), true, table, "rpt", "q",
                                                     &result);
        bench::check(copy != nullptr, result.message.c_str());
        listed = copy->count();
        session.close("rpt");
        std::filesystem::remove(table.string() + ".db");
    });
    bench::check(listed == bench::kAssets, "every asset listed");

    sqlite3* raw = nullptr;
    bench::check(sqlite3_open_v2((folder / "as.db").string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw");
    sqlite3_create_collation(raw, "BIG5", SQLITE_UTF8, nullptr, [](void*, int la, const void* a, int lb, const void* b) {
        return text::big5Compare(std::string_view(static_cast<const char*>(a), la), std::string_view(static_cast<const char*>(b), lb));
    });
    const std::string attach = "ATTACH '" + (folder / "ga.db").string() + "' AS ga";
    bench::check(sqlite3_exec(raw, attach.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, "attach ga");
    const double bare = best([&] {
        bareRows(raw,
                 "SELECT a.*, k.keepname, d.deptname, t.titlename, m.ototcost, m.orestcost, m.oaccdep, m.odepcost "
                 "FROM asset a LEFT JOIN keeper k ON k.keeperno = a.keeperno LEFT JOIN dept d ON d.deptno = a.deptno "
                 "LEFT JOIN company t ON t.titleno = a.titleno LEFT JOIN (SELECT i.astno, max(i.secno), i.totcost AS ototcost, "
                 "i.restcost AS orestcost, i.accdep AS oaccdep, sum(i.depcost) AS odepcost FROM asdpitem i JOIN asdep h "
                 "ON h.tradeno = i.tradeno WHERE h.monthno = '11301' GROUP BY i.astno) m ON m.astno = a.astno "
                 "WHERE a.astno <= 'A9999999' AND a.getdate <= '20301231' AND coalesce(a.tabchk, 0) <> 1 "
                 "ORDER BY a.astno COLLATE BIG5");
    });
    sqlite3_close(raw);
    std::printf("register query over %d assets and %d posting lines: report table %.3f s, bare %.3f s\nratio: %.2f\n",
                bench::kAssets, bench::kAssets, engine, bare, engine / bare);
    std::filesystem::remove_all(folder.parent_path());
    return 0;
}
