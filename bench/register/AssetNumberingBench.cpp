// Asset numbers taken per second by two processes contending for one category's counter,
// against a bare two-process read-increment-write of one row in BEGIN IMMEDIATE
// transactions on a file with the same journal settings. Both sides' counters and numbers
// are read back (every number taken once, the counter at the last); a failure ends the
// benchmark.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "bench/BareSqlite.h"
#include "data/Containers.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "register/AssetNumbering.h"

namespace {

namespace fs = std::filesystem;
using namespace orlex;

// Two processes take 300 numbers together. The bare side's check spells this out as 00300, so the
// two have to change together.
constexpr int kPerProcess = 150;

// The process id keeps benchmarks running at the same time apart; the removal clears what an
// earlier run under the same id left.
fs::path freshFolder(const char* name) {
    const fs::path folder = fs::temp_directory_path() / (std::string("orlex_bench_") + name + "_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "asset_numbering_bench: %s\n", what.c_str());
        std::exit(1);
    }
}

// Seconds for two processes each running `work` once (given the process's number, 0 or
// 1); a process that fails ends the benchmark.
double twoProcesses(const std::function<void(int)>& work) {
    const auto start = std::chrono::steady_clock::now();
    pid_t children[2];
    for (int n = 0; n < 2; ++n) {
        children[n] = ::fork();
        if (children[n] == 0) {
            // The child ends in _exit, so it neither returns into the caller's code nor flushes
            // output the parent had buffered before the fork, which would print it twice.
            work(n);
            ::_exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child killed by a signal fails WIFEXITED; one that gave up fails on its status, 2 for
        // a failed attach and 3 for a failed take or write.
        check(WIFEXITED(status) && WEXITSTATUS(status) == 0, "a process failed");
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The first value the query gives, read on SQLite alone.
std::string counterOf(const fs::path& file, const std::string& sql) {
    bench::BareSqlite db(file);
    sqlite3_stmt* st = db.prepare(sql);
    std::string value;
    if (sqlite3_step(st) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return value;
}

double numbering() {
    const fs::path folder = freshFolder("numbering");
    std::string error;
    // check takes its message by reference, so it prints what buildContainer wrote into error
    // while the arguments were being evaluated.
    check(db::buildContainer(folder, data::asContainer(), {}, &error), error);
    const double seconds = twoProcesses([&](int process) {
        // Opened after the fork, since a SQLite connection must not be carried into a child
        // process.
        db::DataSession session;
        if (!session.attachContainer(folder, "as").ok()) ::_exit(2);
        assets::NumberingMarks marks;
        marks.mode = 4;
        assets::AssetNumberer numberer(session, nullptr, assets::AssetNumbering(marks));
        std::FILE* taken = std::fopen((folder / ("taken" + std::to_string(process))).c_str(), "w");
        for (int i = 0; i < kPerProcess; ++i) {
            // Both processes ask for category K1, which puts them on the same counter row.
            const assets::AssetNumber number = numberer.take({QStringLiteral("K1"), QString(), QString()});
            if (!number.ok()) ::_exit(3);
            std::fprintf(taken, "%s\n", number.number.toStdString().c_str());
        }
        // Needed before the child's _exit, which does not flush stdio: the buffered numbers would
        // be lost.
        std::fclose(taken);
    });
    // Every number taken once, and the counter at the last of them.
    std::set<std::string> numbers;
    for (int process = 0; process < 2; ++process) {
        std::ifstream in(folder / ("taken" + std::to_string(process)));
        for (std::string line; std::getline(in, line);) numbers.insert(line);
    }
    // The set keeps a repeated number once, so a single clash leaves 299 of the 300.
    check(numbers.size() == 2 * kPerProcess, "numbers taken twice");
    // The counter is stored as five digits: 300 has three, so two zeros go in front and 00300 is
    // expected.
    check(counterOf(folder / "as.db", "SELECT seqno FROM asfseqno2 WHERE _deleted = 0 AND kindno = 'K1'") ==
              std::to_string(2 * kPerProcess).insert(0, 5 - std::to_string(2 * kPerProcess).size(), '0'),
          "the counter after the takes");
    fs::remove_all(folder);
    return seconds;
}

double bare() {
    const fs::path folder = freshFolder("bare");
    const std::string file = (folder / "counter.db").string();
    {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE; CREATE TABLE c(k TEXT, seqno TEXT); INSERT INTO c VALUES('K1','00000');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const double seconds = twoProcesses([&](int) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_busy_timeout(db, 60000);
        // synchronous is a setting of the connection, not of the file, so each child sets it for
        // itself.
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        sqlite3_stmt* read = nullptr;
        sqlite3_stmt* write = nullptr;
        sqlite3_prepare_v2(db, "SELECT seqno FROM c WHERE k = 'K1'", -1, &read, nullptr);
        sqlite3_prepare_v2(db, "UPDATE c SET seqno = ? WHERE k = 'K1'", -1, &write, nullptr);
        for (int i = 0; i < kPerProcess; ++i) {
            // BEGIN IMMEDIATE takes the write lock before the read, so the other process cannot
            // read the same number in between. It is tried again when even the 60-second busy
            // timeout runs out.
            while (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            }
            sqlite3_reset(read);
            sqlite3_step(read);
            // The number is converted before the reset, which invalidates the text. Resetting the
            // SELECT before COMMIT also lets the read lock go with the transaction.
            const int last = std::atoi(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
            char next[16];
            // Keeps the five-digit form: 00041 becomes 00042.
            std::snprintf(next, sizeof next, "%05d", last + 1);
            sqlite3_reset(read);
            sqlite3_reset(write);
            sqlite3_bind_text(write, 1, next, -1, SQLITE_TRANSIENT);
            if (sqlite3_step(write) != SQLITE_DONE || sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) ::_exit(3);
        }
        sqlite3_finalize(read);
        sqlite3_finalize(write);
        sqlite3_close(db);
    });
    check(counterOf(file, "SELECT seqno FROM c WHERE k = 'K1'") == "00300", "bare: the counter after the takes");
    fs::remove_all(folder);
    return seconds;
}

void takes(benchmark::State& state, double (*run)()) {
    for (auto _ : state) state.SetIterationTime(run());
    // The counter multiplies 300 by the iterations and divides by the manual time: runs of 1.5 s
    // show 200 numbers per second.
    state.counters["numbers_per_s"] =
        benchmark::Counter(2.0 * kPerProcess, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK_CAPTURE(takes, bare_read_increment_write, &bare)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(takes, asset_numbers, &numbering)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The ratio uses the best of three rounds taken in turns, apart from the registered
    // benchmarks.
    double ours = 1e9, base = 1e9;
    for (int run = 0; run < 3; ++run) {
        ours = std::min(ours, numbering());
        base = std::min(base, bare());
    }
    std::printf("ratio: %.2f\n", ours / base);
    return 0;
}
