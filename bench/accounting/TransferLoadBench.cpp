// Cost of a transfer load: one month of one category (10,000 rows) out of 1,200,000
// schedule rows of 100,000 assets in ten categories, through the transfer loader (slip
// rows with their derived figures), against the bare parameterised SELECT with the same
// join stepped over the same files. Prints "ratio: X" (target <= 3).
#include "accounting/TransferLoader.h"
#include "bench/FullAsset.h"
#include "data/Builders.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/text/Big5.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace orlex;
using text::Date;
using text::Decimal;

// With ten kinds over 100,000 assets each kind has 10,000, and one month of one kind is 10,000
// rows. Both loads compare their row count with kAssets / kKinds, so kAssets must stay a multiple
// of kKinds.
constexpr int kAssets = 100000;
// Used directly as the calendar month in Date::make, so it can't go above 12.
constexpr int kMonths = 12;
constexpr int kKinds = 10;

// Also judges the measured loads, so a wrong row count ends the program before a ratio is printed.
void check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark set-up failed: %s\n", what.c_str());
        std::exit(1);
    }
}

struct Fixture {
    std::filesystem::path folder;
    std::unique_ptr<db::DataSession> session;
    sqlite3* raw = nullptr;
    accounting::LoadCriteria criteria;

    Fixture() {
        char pattern[] = "/tmp/orlex-load-bench-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so pattern must be a writable array and can
        // be read as a path only after this call.
        check(mkdtemp(pattern) != nullptr, "temporary folder");
        // The data sits one level below the temporary folder, which is why main removes
        // parent_path().
        folder = std::filesystem::path(pattern) / "data";
        std::filesystem::create_directories(folder);
        check(data::indexAs(folder).ok(), "container");
        session = std::make_unique<db::DataSession>();
        check(session->attachContainer(folder, "as").ok(), "attach");
        const auto assets = bench::insertFullAssets(*session, kAssets, {"astno", "kindno", "deptno", "costamo", "fixcost"},
                                                    [](long asset, std::vector<db::Value>& row) {
                                                        // The offset of 1000000 keeps every number at seven
                                                        // digits, so text order is also numeric order. The
                                                        // schedule rows below must build astno the same way
                                                        // or the join finds nothing.
                                                        row = {db::Value::character("A" + std::to_string(1000000 + asset)),
                                                               db::Value::character("K" + std::to_string(asset % kKinds)),
                                                               db::Value::character("D1"), db::Value::numeric(Decimal(120000)),
                                                               db::Value::numeric(Decimal(1000))};
                                                    });
        check(assets.ok() && assets.rows == kAssets, "assets");
        int scheduled = 0;
        check(db::insertRows(*session, "aspitem", {"astno", "secno", "depdate", "accdep", "depcost", "tsecno"},
                             [&](std::vector<db::Value>& row) {
                                 if (scheduled == kAssets * kMonths) return false;
                                 // Twelve consecutive rows belong to one asset. Row 14 gives a = 1
                                 // and month = 3: A1000001, dated 28 March 2024, with accdep 3000.
                                 const int a = scheduled / kMonths, month = scheduled % kMonths + 1;
                                 const std::string astno = "A" + std::to_string(1000000 + a);
                                 // Day 28 exists in every month, so the date can be dereferenced
                                 // without a test.
                                 row = {db::Value::character(astno), db::Value::numeric(Decimal(month)),
                                        db::Value::date(*Date::make(2024, month, 28)),
                                        db::Value::numeric(Decimal(1000 * month)), db::Value::numeric(Decimal(1000)),
                                        db::Value::character("T" + astno)};
                                 ++scheduled;
                                 return true;
                             })
                  .ok(),
              "schedule");
        // Each asset has one row dated in March, and K3 takes the assets whose number ends in 3.
        criteria = {*Date::make(2024, 3, 1), *Date::make(2024, 3, 31), "K3", "", "", ""};

        // Opened after the fill, and read-only, so the bare side can't change what the loader
        // reads.
        check(sqlite3_open_v2((folder / "as.db").c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw");
        // A collation belongs to one connection, so this one needs its own registration before it
        // prepares SQL over BIG5 keys. The lengths are byte counts; SQLite doesn't promise a
        // terminating zero here.
        sqlite3_create_collation(raw, "BIG5", SQLITE_UTF8, nullptr, [](void*, int na, const void* a, int nb, const void* b) {
            return text::big5Compare({static_cast<const char*>(a), std::size_t(na)}, {static_cast<const char*>(b), std::size_t(nb)});
        });
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

double loadByLoader() {
    Fixture& f = fixture();
    // The clock starts after fixture(), so a first call that builds the data doesn't count it.
    const auto start = std::chrono::steady_clock::now();
    db::DbResult result;
    const auto rows = accounting::loadScheduleRows(*f.session, f.criteria, &result);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    check(result.ok() && rows.size() == kAssets / kKinds, "load: " + result.message);
    return seconds;
}

// Preparing, stepping and finalizing all lie inside the timed span, so each run pays for compiling
// its statement again.
double loadBare() {
    Fixture& f = fixture();
    const auto start = std::chrono::steady_clock::now();
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(f.raw,
                             "SELECT p.astno, p.secno, p.depdate, p.accdep, p.depcost, p.tsecno, a.getcost, a.costamo, "
                             "a.fixcost, a.condno FROM aspitem p JOIN asset a ON a.astno = p.astno "
                             "WHERE p.depdate BETWEEN ? AND ? AND a.kindno = ? AND p.accmark = 0 "
                             "AND p._deleted = 0 AND a._deleted = 0 ORDER BY p.astno, p.secno",
                             -1, &st, nullptr) == SQLITE_OK,
          sqlite3_errmsg(f.raw));
    // Dates are compared as yyyymmdd text, where text order is date order. SQLITE_STATIC is enough
    // because the literals outlive the statement.
    sqlite3_bind_text(st, 1, "20240301", -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, "20240331", -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 3, "K3", -1, SQLITE_STATIC);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // The 10 must match the SELECT list, six columns from aspitem and four from asset.
        for (int column = 0; column < 10; ++column) benchmark::DoNotOptimize(sqlite3_column_text(st, column));
        ++rows;
    }
    sqlite3_finalize(st);
    check(rows == kAssets / kKinds, "bare rows " + std::to_string(rows));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Passes the seconds measured by Load to the library, so set-up inside Load stays out of the
// figure. It needs UseManualTime at registration.
template <double (*Load)()>
void load(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(Load());
}

double bestOf(double (*run)(), int runs) {
    double best = 1e9;
    for (int i = 0; i < runs; ++i) best = std::min(best, run());
    return best;
}

}  // namespace

BENCHMARK(load<loadBare>)->Name("bare_select")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(load<loadByLoader>)->Name("transfer_loader")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Builds the data here if a command-line filter let no benchmark run.
    fixture();
    // The ratio comes from five further runs of each side, not from the figures reported above.
    std::printf("loading one month of one category from 1,200,000 schedule rows vs the bare SELECT (target <= 3)\nratio: %.2f\n",
                bestOf(loadByLoader, 5) / bestOf(loadBare, 5));
    std::error_code ignored;
    // The error_code overload reports a failure without throwing, so a leftover folder doesn't
    // fail the benchmark.
    std::filesystem::remove_all(fixture().folder.parent_path(), ignored);
    return 0;
}
