// Cost of the transfer slip's batch fill over a register of 100,000 assets (every one
// acquired in the range) and of saving a slip of 999 lines, the most a slip holds (its
// line number is N(5,1)), through the slip write-back, against bare SQLite selecting the
// same assets and writing the same header, lines and asset fields with prepared
// statements in one transaction on the same files. Prints "ratio: X" (target <= 3) for
// fill and save together, and each part's own ratio.
#include "bench/FullAsset.h"
#include "core/common/AppState.h"
#include "core/common/DocumentNumbers.h"
#include "core/common/Messages.h"
#include "core/common/TableHelpers.h"
#include "data/Containers.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/text/Big5.h"
#include "platform/ui/ScriptedMessageService.h"
#include "slips/SlipTypes.h"
#include "slips/TransferSlip.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orlex;
using text::Date;

// Both sides must find exactly this many, because the fixture dates each asset inside the filter:
// 2024-01-01 plus 0 to 364 days, so the last is 2024-12-30.
constexpr int kAssets = 100000;
// Both saves take the first kLines of the assets found, so this must not exceed kAssets.
constexpr int kLines = 999;

// The message string is built even when ok is true, so a check inside a timed stretch adds that
// small cost. A failure ends the process before a ratio is printed.
void check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark set-up failed: %s\n", what.c_str());
        std::exit(1);
    }
}

// One call can carry several statements separated by semicolons; SQLite runs them in turn and
// stops at the first that fails.
void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error ? error : "?");
        std::exit(1);
    }
}

sqlite3_stmt* prepared(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK, sql + ": " + sqlite3_errmsg(db));
    return st;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns, so temporaries such as the
// result of storageText() may be passed. An empty string binds as empty text, not as NULL.
void bindText(sqlite3_stmt* st, int i, const std::string& t) { sqlite3_bind_text(st, i, t.c_str(), int(t.size()), SQLITE_TRANSIENT); }

// Members are destroyed in reverse order, so the helpers go before the session and messages they
// were built from. Keep a member below those its construction uses.
struct Fixture {
    std::filesystem::path folder;
    ui::ScriptedMessageService script{[](const QString&) {}};
    ui::UiServices services{&script, &script, nullptr, nullptr, &script};
    core::AppState state;
    std::unique_ptr<core::Messages> messages;
    std::unique_ptr<db::DataSession> session;
    std::unique_ptr<core::TableHelpers> tables;
    std::unique_ptr<core::DocumentNumbers> documents;
    sqlite3* raw = nullptr;
    slips::BatchFilter filter;
    // Shared by both sides, so no slip number comes twice in a process: T100000, then T100001.
    int run = 0;

    Fixture() {
        // mkdtemp writes the unique name over the X's, so the pattern has to be a writable array.
        char pattern[] = "/tmp/orlex-slip-bench-XXXXXX";
        check(mkdtemp(pattern) != nullptr, "temporary folder");
        folder = std::filesystem::path(pattern) / "data";
        std::filesystem::create_directories(folder);
        for (const db::ContainerDef& def : {data::asContainer(), data::stContainer(), data::gaContainer(), data::sgContainer()}) {
            std::string error;
            check(db::buildContainer(folder, def, {}, &error), error);
        }
        state.workdir = QString::fromStdString(folder.parent_path().string());
        state.marks.normalise();
        state.marks.setMark(QString(), 306, QStringLiteral("1"));  // typed numbers: no counter in the timing
        messages = std::make_unique<core::Messages>(state, services);
        session = std::make_unique<db::DataSession>();
        for (const char* name : {"as", "st", "ga", "sg"}) check(session->attachContainer(folder, name).ok(), name);
        tables = std::make_unique<core::TableHelpers>(state, *messages, *session);
        documents = std::make_unique<core::DocumentNumbers>(*tables, *messages, *session);

        std::vector<std::vector<db::Value>> assets;
        for (int i = 0; i < kAssets; ++i) {
            char astno[16];
            std::snprintf(astno, sizeof astno, "A%06d", i);
            // The values must stand in the order of the column names given to insertFullAssets
            // below. Asset 41 becomes A000041 in department D1 (41 % 40) with keeper K41, acquired
            // on 2024-02-11.
            assets.push_back({db::Value::character(astno), db::Value::character("資產" + std::to_string(i)),
                              db::Value::character("D" + std::to_string(i % 40)), db::Value::character("K" + std::to_string(i % 300)),
                              db::Value::character("C1"), db::Value::character("倉庫 " + std::to_string(i % 97)),
                              db::Value::character("T1"), db::Value::date(Date::fromSerial(Date::make(2024, 1, 1)->serial() + i % 365))});
        }
        const auto written = bench::insertFullAssets(
            *session, kAssets, {"astno", "astname", "deptno", "keeperno", "condno", "inplace", "titleno", "getdate"},
            [&](long i, std::vector<db::Value>& row) { row = assets[std::size_t(i)]; });
        check(written.ok() && written.rows == kAssets, "assets");
        filter.from = *Date::make(2024, 1, 1);
        filter.to = *Date::make(2024, 12, 31);
        filter.titleno = "T1";
        // Lies outside the keepers K0 to K299 given above, so the first save really changes the
        // keeper of each asset on the slip.
        filter.newKeeperno = "K900";

        check(sqlite3_open((folder / "bench-main.db").c_str(), &raw) == SQLITE_OK, "raw connection");
        // A collation belongs to one connection and must exist before a statement there uses BIG5.
        // SQLite passes lengths and promises no terminating zero, hence the views with explicit
        // sizes.
        sqlite3_create_collation(raw, "BIG5", SQLITE_UTF8, nullptr, [](void*, int na, const void* a, int nb, const void* b) {
            return text::big5Compare({static_cast<const char*>(a), std::size_t(na)}, {static_cast<const char*>(b), std::size_t(nb)});
        });
        exec(raw, "PRAGMA main.user_version = 1");
        exec(raw, "ATTACH DATABASE '" + (folder / "as.db").string() + "' AS \"as\"");
        // With a rollback journal and full sync the bare COMMIT waits for the disk. Synchronous is
        // a setting of the connection, so it has to be made here, and naming the schema aims both
        // at as.db instead of bench-main.db.
        exec(raw, "PRAGMA \"as\".journal_mode=DELETE; PRAGMA \"as\".synchronous=FULL");
    }

    // Clears headers and lines but leaves the asset updates: the saved assets keep keeper K900.
    // The fill still finds them, since the filter is set only by dates and company.
    void reset() { exec(raw, "DELETE FROM \"as\".astran; DELETE FROM \"as\".astitem"); }
    std::string nextNumber() { return "T" + std::to_string(100000 + run++); }
};

// Built on the first call. Both sides call it before starting their clock, so building the
// register is not counted.
Fixture& fixture() {
    static Fixture f;
    return f;
}

struct Times {
    double fill = 0, save = 0;
};

Times bySlip() {
    Fixture& f = fixture();
    f.reset();
    Times t;
    auto start = std::chrono::steady_clock::now();
    std::vector<db::Record> lines = slips::batchFillLines(*f.session, f.filter);
    t.fill = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    check(lines.size() == std::size_t(kAssets), "the fill found every asset");
    // The fill returned all 100,000 assets; the slip takes the first 999. Cutting the lines and
    // setting the header happen between the two timed stretches.
    lines.resize(kLines);
    slips::SlipRows slip;
    slip.header.set("tradeno", db::Value::character(f.nextNumber()));
    slip.header.set("titleno", db::Value::character("T1"));
    slip.header.set("datadate", db::Value::date(*Date::make(2024, 12, 31)));
    slip.lines = std::move(lines);
    start = std::chrono::steady_clock::now();
    const slips::SlipResult saved =
        slips::TransferSlip(*f.session, *f.documents, slips::SlipNumbering::of(f.state, slips::kTransferSlip)).save(slip, {});
    t.save = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    check(saved.done(), saved.messages.empty() ? "save" : saved.messages.front());
    return t;
}

struct Asset {
    std::string astno, deptno, keeperno, condno, inplace;
};

Times bare() {
    Fixture& f = fixture();
    f.reset();
    sqlite3* db = f.raw;
    Times t;
    auto start = std::chrono::steady_clock::now();
    std::vector<Asset> found;
    // Dates are stored as eight digits of text, so comparing text gives date order: 20240101 <=
    // 20241230 <= 20241231.
    sqlite3_stmt* select = prepared(db, "SELECT astno, deptno, keeperno, condno, inplace FROM \"as\".asset WHERE _deleted = 0 AND "
                                        "getdate >= ? AND getdate <= ? AND titleno = ? ORDER BY astno COLLATE BIG5");
    bindText(select, 1, f.filter.from.storageText());
    bindText(select, 2, f.filter.to.storageText());
    bindText(select, 3, f.filter.titleno);
    // SQLite's text pointer does not outlive the next step, so each value is copied into a string.
    // The fixture fills all five columns, so none is NULL here.
    const auto column = [select](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, c))); };
    while (sqlite3_step(select) == SQLITE_ROW) found.push_back({column(0), column(1), column(2), column(3), column(4)});
    sqlite3_finalize(select);
    t.fill = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    check(found.size() == std::size_t(kAssets), "bare select");

    const std::string number = f.nextNumber();
    start = std::chrono::steady_clock::now();
    // Takes the write lock at once instead of at the first insert, and lets the header, 999 lines
    // and 999 asset updates share one commit.
    exec(db, "BEGIN IMMEDIATE");
    sqlite3_stmt* head = prepared(db, "INSERT INTO \"as\".astran(tradeno, titleno, datadate) VALUES(?, ?, ?)");
    bindText(head, 1, number);
    bindText(head, 2, "T1");
    bindText(head, 3, "20241231");
    check(sqlite3_step(head) == SQLITE_DONE, "header");
    sqlite3_finalize(head);
    sqlite3_stmt* line = prepared(db, "INSERT INTO \"as\".astitem(line_no, tradeno, astno, odeptno, ndeptno, okeeperno, nkeeperno, "
                                      "ninplace, condno) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    sqlite3_stmt* asset = prepared(db, "UPDATE \"as\".asset SET keeperno = ?, inplace = ?, condno = ? WHERE astno = ? AND _deleted = 0");
    for (int i = 0; i < kLines; ++i) {
        const Asset& a = found[std::size_t(i)];
        sqlite3_bind_double(line, 1, double(i + 1));
        bindText(line, 2, number);
        bindText(line, 3, a.astno);
        bindText(line, 4, a.deptno);
        // The filter names only a new keeper, so the new department is empty and the new place
        // below repeats the present one.
        bindText(line, 5, "");
        bindText(line, 6, a.keeperno);
        bindText(line, 7, f.filter.newKeeperno);
        bindText(line, 8, a.inplace);
        bindText(line, 9, a.condno);
        check(sqlite3_step(line) == SQLITE_DONE, "line");
        // A statement that has been stepped refuses new bindings until it is reset.
        sqlite3_reset(line);
        bindText(asset, 1, f.filter.newKeeperno);
        bindText(asset, 2, a.inplace);
        bindText(asset, 3, a.condno);
        bindText(asset, 4, a.astno);
        // One changed row proves that the number matched exactly one undeleted asset. SQLite
        // counts a matched row even when its values stay the same, so repeated runs pass too.
        check(sqlite3_step(asset) == SQLITE_DONE && sqlite3_changes(db) == 1, "asset");
        sqlite3_reset(asset);
    }
    sqlite3_finalize(line);
    sqlite3_finalize(asset);
    exec(db, "COMMIT");
    // Read after COMMIT, so the disk writes count.
    t.save = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return t;
}

template <Times (*Run)()>
void transfer(benchmark::State& state) {
    for (auto _ : state) {
        const Times t = Run();
        // Only the two timed parts are reported; the reset and the header's values stay out of the
        // figure.
        state.SetIterationTime(t.fill + t.save);
    }
}

// The least fill and the least save are taken separately and may come from different runs: 5 + 9
// and 6 + 7 give 5 and 7.
Times bestOf(Times (*run)(), int runs) {
    Times best{1e9, 1e9};
    for (int i = 0; i < runs; ++i) {
        const Times t = run();
        best.fill = std::min(best.fill, t.fill);
        best.save = std::min(best.save, t.save);
    }
    return best;
}

}  // namespace

BENCHMARK(transfer<bare>)->Name("bare_select_and_prepared_statements")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(transfer<bySlip>)->Name("batch_fill_and_transfer_save")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The printed ratios come from these further runs, not from the benchmark library's figures
    // above.
    const Times slip = bestOf(bySlip, 3);
    const Times raw = bestOf(bare, 3);
    std::printf("batch fill over %d assets: %.1f ms vs %.1f ms bare (ratio %.2f)\n", kAssets, slip.fill * 1e3, raw.fill * 1e3,
                slip.fill / raw.fill);
    std::printf("save of a %d-line transfer: %.1f ms vs %.1f ms bare (ratio %.2f)\n", kLines, slip.save * 1e3, raw.save * 1e3,
                slip.save / raw.save);
    // Divides the sums, so the longer part weighs more: 100 + 30 ms against 50 + 10 ms gives 2.17,
    // though the parts alone give 2 and 3.
    std::printf("batch fill and save vs bare SQLite (target <= 3)\nratio: %.2f\n", (slip.fill + slip.save) / (raw.fill + raw.save));
    std::error_code ignored;
    // With an error_code a failed removal does not throw, so the exit code stays 0.
    std::filesystem::remove_all(fixture().folder.parent_path(), ignored);
    return 0;
}
