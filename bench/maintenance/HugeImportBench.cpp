// The asset import of a file of 1,000,000 short lines (about 10 MB), as CSV and as
// fixed-width text, read in one pass with progress and written in one transaction, against
// the same import on SQLite alone (the file split at its commas, raw prepared inserts in
// one transaction); with the peak memory growth of each. Every side's rows are read back
// and checked before a figure is printed; a failure ends the benchmark.
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "bench/BareSqlite.h"
#include "bench/Median.h"
#include "bench/PeakMemory.h"
#include "data/Containers.h"
#include "maintenance/ImportRules.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"

namespace {

using namespace orlex;
using Clock = std::chrono::steady_clock;
constexpr long kLines = 1000000;
const std::vector<std::string> kMap = {"astno", "kindno"};

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void writeFile(const std::string& path, const std::string& bytes) {
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), qint64(bytes.size()));
}

// "A0000001,K3": eleven characters and the line end.
std::string csvText() {
    std::string out = "astno,kindno\r\n";
    char line[32];
    for (long n = 0; n < kLines; ++n) out.append(line, std::size_t(std::snprintf(line, sizeof line, "A%07ld,K%ld\r\n", n, n % 10)));
    return out;
}

// The same in columns of 20 and 10 characters would be 32 bytes a line; the short lines
// stop after the code, so the second column holds its two characters.
std::string fixedText() {
    std::string out;
    char line[48];
    for (long n = 0; n < kLines; ++n) out.append(line, std::size_t(std::snprintf(line, sizeof line, "A%07ld            K%ld\r\n", n, n % 10)));
    return out;
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "huge_import_bench: %s\n", what.c_str());
    std::exit(1);
}

void check(bool ok, const std::string& what) {
    if (!ok) fail(what);
}

// The CSV read whole, split at its commas and its rows inserted by one prepared statement
// in one transaction, on SQLite alone.
double bare(const std::filesystem::path& folder, const std::string& path) {
    bench::BareSqlite b(folder / "as.db");
    const auto start = Clock::now();
    QFile f(QString::fromStdString(path));
    check(f.open(QIODevice::ReadOnly), "bare: open " + path);
    const std::string csv = f.readAll().toStdString();
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    b.exec("BEGIN IMMEDIATE");
    sqlite3_stmt* insert = b.prepare("INSERT INTO asset(astno, kindno) VALUES(?, ?)");
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t comma = line.find(',');
        sqlite3_bind_text(insert, 1, line.data(), int(comma), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, line.data() + comma + 1, int(line.size() - comma - 1), SQLITE_TRANSIENT);
        b.stepReset(insert);
    }
    sqlite3_finalize(insert);
    b.exec("COMMIT");
    return seconds(start);
}

double import(db::DataSession& s, const std::string& path, office::ImportKind kind) {
    const auto start = Clock::now();
    const auto structure = maintenance::structureList(*s.tableDef("asset"));
    const maintenance::ColumnList list = maintenance::buildColumnList(kMap, structure);
    long reports = 0;
    office::SheetRead read;
    const maintenance::ConvertedFile file = maintenance::readConverted(
        path, kind, list.columns, [&](std::size_t, std::size_t) { return ++reports > 0; }, &read);
    check(read.ok() && !read.stopped, "read failed: " + read.failure);
    maintenance::ImportCounts counts;
    const db::DbResult r = maintenance::applyImport(s, "asset", list.columns, file.rows, maintenance::ExistingKey::Replace, &counts,
                                                    [&](long, long) { return ++reports > 0; });
    check(r.ok(), "import failed: " + r.message);
    check(counts.appended == kLines, "appended " + std::to_string(counts.appended));
    return seconds(start);
}

// What an import of the file must leave: every line a row, with its two values.
void checkImported(const std::filesystem::path& folder, const char* side) {
    bench::BareSqlite b(folder / "as.db");
    sqlite3_stmt* st = b.prepare("SELECT count(*), count(DISTINCT astno), sum(substr(kindno, 2) + 0), min(astno), max(astno) "
                                 "FROM asset WHERE _deleted = 0");
    check(sqlite3_step(st) == SQLITE_ROW, std::string(side) + ": read back");
    const auto text = [st](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); };
    check(sqlite3_column_int64(st, 0) == kLines && sqlite3_column_int64(st, 1) == kLines, std::string(side) + ": rows imported");
    check(sqlite3_column_int64(st, 2) == 45 * (kLines / 10), std::string(side) + ": kinds imported");
    check(text(3) == "A0000000" && text(4) == "A0999999", std::string(side) + ": numbers imported");
    sqlite3_finalize(st);
}

// A fresh table for each side: the rows of the last run removed for good.
void clear(const std::filesystem::path& folder) { bench::BareSqlite(folder / "as.db").exec("DELETE FROM asset"); }

}  // namespace

int main() {
    QTemporaryDir dir;
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
    std::filesystem::create_directories(folder);
    db::buildContainer(folder, data::asContainer(), {}, nullptr);
    db::DataSession s;
    s.attachContainer(folder, "as");
    const std::string csvPath = dir.filePath(QStringLiteral("assets.csv")).toStdString();
    const std::string txtPath = dir.filePath(QStringLiteral("assets.txt")).toStdString();
    writeFile(csvPath, csvText());
    writeFile(txtPath, fixedText());

    std::vector<double> bareRuns, csvRuns, txtRuns;
    double bareMb = 0, csvMb = 0, txtMb = 0;
    for (int run = 0; run < 3; ++run) {
        clear(folder);
        bareMb = std::max(bareMb, bench::peakGrowthMb([&] { bareRuns.push_back(bare(folder, csvPath)); }));
        checkImported(folder, "bare");
        clear(folder);
        csvMb = std::max(csvMb, bench::peakGrowthMb([&] { csvRuns.push_back(import(s, csvPath, office::ImportKind::Csv)); }));
        checkImported(folder, "CSV");
        clear(folder);
        txtMb = std::max(txtMb, bench::peakGrowthMb([&] { txtRuns.push_back(import(s, txtPath, office::ImportKind::FixedWidth)); }));
        checkImported(folder, "fixed-width");
    }
    const double bareTime = bench::median(bareRuns), csvTime = bench::median(csvRuns), txtTime = bench::median(txtRuns);
    std::printf("bare import of %ld CSV lines: %.3f s, %.0f MB\n", kLines, bareTime, bareMb);
    std::printf("asset import of %ld CSV lines: %.3f s, %.0f MB\nratio: %.2f (target <= 2)\n", kLines, csvTime, csvMb,
                csvTime / bareTime);
    std::printf("asset import of %ld fixed-width lines: %.3f s, %.0f MB\nratio: %.2f (target <= 2)\n", kLines, txtTime,
                txtMb, txtTime / bareTime);
    return 0;
}
