// The asset import of 100,000 rows of six mapped fields in replace mode into an empty
// asset table, from a UTF-8 CSV and from an .xlsx, against a bare import of the same CSV
// (a plain comma split and prepared inserts in one transaction, straight on SQLite); and
// the counter rebuild over those asset numbers against the same rebuild on SQLite alone
// (a SELECT of the numbers, the counters marked deleted and inserted). Every side's rows
// are read back and checked before a figure is printed; a failure ends the benchmark.
#include <xlsxwriter.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "bench/BareSqlite.h"
#include "bench/Median.h"
#include "data/Containers.h"
#include "maintenance/CounterRebuild.h"
#include "maintenance/ImportRules.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"

namespace {

using namespace orlex;
using Clock = std::chrono::steady_clock;
// Row numbers run from 0 to 99999 and so fit the six-digit serial of numberOf.
constexpr long kRows = 100000;

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Entry i names the field held in column i, so csvText and writeBook must write their columns in
// this same order.
const std::vector<std::string> kMap = {"astno", "astname", "kindno", "getdate", "getcost", "deptno"};

// The serial is n itself, so numbers stay unique although the prefix repeats every 50 rows: 12345
// gives "FCL45-012345". The counter rebuild therefore finds 50 keys with 2,000 serials each.
std::string numberOf(long n) {
    char b[32];
    std::snprintf(b, sizeof b, "FCL%02ld-%06ld", n % 50, n);
    return b;
}

// Row 12345 reads "FCL45-012345,資產 12345,K5,2023/01/25,3345.5,D4". No value holds a comma or a
// quote, which is what lets bareImport split at plain commas, and days run from 10 to 27, so the
// date has a fixed width.
std::string csvText() {
    std::ostringstream out;
    out << "astno,astname,kindno,getdate,getcost,deptno\r\n";
    for (long n = 0; n < kRows; ++n)
        out << numberOf(n) << ",資產 " << n << ",K" << n % 20 << ",2023/01/" << (10 + n % 18) << ',' << n % 9000 << ".5,D"
            << n % 7 << "\r\n";
    return out.str();
}

// Holds the same values as csvText, computed from n by the same formulas, but without a heading
// row: the first asset is in row 0.
void writeBook(const std::string& path) {
    lxw_workbook_options options = {};
    // In this mode libxlsxwriter writes out a row once a later one begins, so the rows must be
    // written in ascending order.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* date = workbook_add_format(book);
    // A date cell in .xlsx is a plain number; only its number format marks it as a date.
    format_set_num_format(date, "yyyy/mm/dd");
    for (long n = 0; n < kRows; ++n) {
        const auto r = lxw_row_t(n);
        worksheet_write_string(sheet, r, 0, numberOf(n).c_str(), nullptr);
        worksheet_write_string(sheet, r, 1, ("資產 " + std::to_string(n)).c_str(), nullptr);
        worksheet_write_string(sheet, r, 2, ("K" + std::to_string(n % 20)).c_str(), nullptr);
        lxw_datetime when = {2023, 1, int(10 + n % 18), 0, 0, 0};
        worksheet_write_datetime(sheet, r, 3, &when, date);
        worksheet_write_number(sheet, r, 4, double(n % 9000) + 0.5, nullptr);
        worksheet_write_string(sheet, r, 5, ("D" + std::to_string(n % 7)).c_str(), nullptr);
    }
    // Writes the file and frees the book together with its sheet and format, so none of the
    // pointers may be used after this.
    workbook_close(book);
}

// A fresh table for each side: the rows of the last run removed for good.
void clear(const std::filesystem::path& folder) { bench::BareSqlite(folder / "as.db").exec("DELETE FROM asset"); }

// The file split at commas and its rows inserted by one prepared statement, bare.
double bareImport(const std::filesystem::path& folder, const std::string& csv) {
    // The connection is opened before the clock starts, so the figure covers the split, the
    // inserts and the commit.
    bench::BareSqlite b(folder / "as.db");
    const auto start = Clock::now();
    std::istringstream in(csv);
    std::string line;
    // Drops the heading line, which would otherwise fail at the date conversion.
    std::getline(in, line);
    // One transaction for the whole file; without it SQLite would commit after each insert.
    b.exec("BEGIN IMMEDIATE");
    sqlite3_stmt* insert = b.prepare("INSERT INTO asset(astno, astname, kindno, getdate, getcost, deptno) VALUES(?, ?, ?, ?, ?, ?)");
    while (std::getline(in, line)) {
        // getline removes only the line feed and leaves the carriage return, which would end up in
        // deptno.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string v; std::getline(fields, v, ',');) f.push_back(v);
        // getline gives no field for an empty value at the end of a line; filling up to six keeps
        // f[5] in range.
        f.resize(6);
        // The four text fields; parameters count from 1 and fields from 0. The date and the cost
        // need converting and are bound separately as parameters 4 and 5.
        for (int i : {0, 1, 2, 5}) bench::BareSqlite::bindText(insert, i + 1, f[std::size_t(i)]);
        char date[16];
        // Cuts at fixed positions, so "2023/01/25" becomes "20230125", the form in which
        // checkImported expects the column.
        std::snprintf(date, sizeof date, "%04d%02d%02d", std::stoi(f[3].substr(0, 4)), std::stoi(f[3].substr(5, 2)),
                      std::stoi(f[3].substr(8, 2)));
        bench::BareSqlite::bindText(insert, 4, date);
        sqlite3_bind_double(insert, 5, std::stod(f[4]));
        b.stepReset(insert);
    }
    sqlite3_finalize(insert);
    b.exec("COMMIT");
    return seconds(start);
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "asset_import_bench: %s\n", what.c_str());
    std::exit(1);
}

// The message is put together before the call even when the condition holds, so keep these calls
// out of loops over the rows.
void check(bool ok, const std::string& what) {
    if (!ok) fail(what);
}

// The time runs from building the column list to the end of the write, through reading and
// converting. The asset table must have been cleared before, as the count at the end accepts only
// appended rows.
double import(db::DataSession& s, const std::string& path, office::ImportKind kind) {
    const auto start = Clock::now();
    const auto structure = maintenance::structureList(*s.tableDef("asset"));
    const maintenance::ColumnList list = maintenance::buildColumnList(kMap, structure);
    const office::SheetRead read = office::readImportFile(path, kind, maintenance::fixedWidths(list.columns));
    check(read.ok(), "read failed: " + read.failure);
    const maintenance::ConvertedFile file = maintenance::convertRows(read.rows, list.columns, kind);
    maintenance::ImportCounts counts;
    // The converted rows are in the order of list.columns, so both have to come from the same
    // list.
    const db::DbResult r = maintenance::applyImport(s, "asset", list.columns, file.rows, maintenance::ExistingKey::Replace, &counts);
    check(r.ok(), "import failed: " + r.message);
    check(counts.appended == kRows, "appended " + std::to_string(counts.appended));
    return seconds(start);
}

// What an import of the file must leave: every row, with the values of its line.
void checkImported(const std::filesystem::path& folder, const char* side) {
    // Reads through a connection of its own, so it sees only what the import has committed.
    bench::BareSqlite b(folder / "as.db");
    sqlite3_stmt* count = b.prepare("SELECT count(*), sum(getcost) FROM asset WHERE _deleted = 0");
    check(sqlite3_step(count) == SQLITE_ROW && sqlite3_column_int64(count, 0) == kRows, std::string(side) + ": rows imported");
    double expected = 0;
    for (long n = 0; n < kRows; ++n) expected += double(n % 9000) + 0.5;
    // Exact equality of doubles holds here: each cost is a multiple of 0.5 and the total,
    // 446,000,000, is far below the limit of exact representation, so the order of adding doesn't
    // matter.
    check(sqlite3_column_double(count, 1) == expected, std::string(side) + ": costs imported");
    sqlite3_finalize(count);
    sqlite3_stmt* one = b.prepare("SELECT astname, kindno, getdate, deptno FROM asset WHERE _deleted = 0 AND astno = ?");
    bench::BareSqlite::bindText(one, 1, numberOf(12345));
    check(sqlite3_step(one) == SQLITE_ROW, std::string(side) + ": a row by its number");
    const auto text = [one](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(one, c))); };
    // From n = 12345: 12345 % 20 is 5, 10 + 12345 % 18 is 25 and 12345 % 7 is 4.
    check(text(0) == "資產 12345" && text(1) == "K5" && text(2) == "20230125" && text(3) == "D4",
          std::string(side) + ": a row's values");
    sqlite3_finalize(one);
}

// The counters of asfseqno1, in key order.
std::vector<std::pair<std::string, std::string>> countersOf(const std::filesystem::path& folder) {
    bench::BareSqlite b(folder / "as.db");
    // The fixed order lets main compare two results as whole vectors.
    sqlite3_stmt* rows = b.prepare("SELECT asfixno, seqno FROM asfseqno1 WHERE _deleted = 0 ORDER BY asfixno");
    std::vector<std::pair<std::string, std::string>> out;
    while (sqlite3_step(rows) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                         reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)));
    sqlite3_finalize(rows);
    return out;
}

// The rebuild in mode 2 with the letter F on SQLite alone: the live numbers stepped once,
// the highest serial per key kept ("FCL07-000123": key CL07), both counter tables' rows
// marked deleted as the engine deletes, the counters inserted by one prepared statement,
// one transaction.
double bareRebuild(const std::filesystem::path& folder) {
    bench::BareSqlite b(folder / "as.db");
    const auto start = Clock::now();
    std::map<std::string, std::string> highest;
    sqlite3_stmt* numbers = b.prepare("SELECT astno FROM asset WHERE _deleted = 0");
    while (sqlite3_step(numbers) == SQLITE_ROW) {
        const std::string n(reinterpret_cast<const char*>(sqlite3_column_text(numbers, 0)));
        // Takes the last six characters as the serial and the rest as the key, so a number needs
        // at least six characters; those of numberOf have twelve.
        std::string key = n.substr(0, n.size() - 6);
        if (key.ends_with('-')) key.pop_back();
        if (key.starts_with('F')) key.erase(0, 1);
        // A new key starts with an empty string, which sorts below every serial, so the first
        // serial always replaces it.
        std::string& best = highest[key];
        // Comparing as text gives the highest number only because the serials are all zero-padded
        // to six digits.
        best = std::max(best, n.substr(n.size() - 6));
    }
    sqlite3_finalize(numbers);
    b.exec("BEGIN IMMEDIATE");
    // The old rows stay in the tables, which is why countersOf has to filter on _deleted.
    b.exec("UPDATE asfseqno1 SET _deleted = 1 WHERE _deleted = 0; UPDATE asfseqno2 SET _deleted = 1 WHERE _deleted = 0");
    sqlite3_stmt* insert = b.prepare("INSERT INTO asfseqno1(asfixno, seqno) VALUES(?, ?)");
    for (const auto& [key, serial] : highest) {
        bench::BareSqlite::bindText(insert, 1, key);
        bench::BareSqlite::bindText(insert, 2, serial);
        b.stepReset(insert);
    }
    sqlite3_finalize(insert);
    b.exec("COMMIT");
    return seconds(start);
}

}  // namespace

int main() {
    QTemporaryDir dir;
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
    std::filesystem::create_directories(folder);
    db::buildContainer(folder, data::asContainer(), {}, nullptr);
    db::DataSession s;
    // This session stays open for the whole benchmark while the bare side works on the same file
    // through its own connections, so each side must have ended its transaction before the other
    // writes.
    s.attachContainer(folder, "as");

    const std::string csv = csvText();
    const std::string csvPath = dir.filePath(QStringLiteral("assets.csv")).toStdString();
    const std::string bookPath = dir.filePath(QStringLiteral("assets.xlsx")).toStdString();
    {
        // The enclosing block closes the file, and so flushes it, before an import reads it.
        QFile f(QString::fromStdString(csvPath));
        f.open(QIODevice::WriteOnly);
        f.write(csv.data(), qint64(csv.size()));
    }
    writeBook(bookPath);

    std::vector<double> bareRuns, fromCsvRuns, fromBookRuns, rebuildRuns, bareCountersRuns;
    for (int run = 0; run < 3; ++run) {
        // Each import needs an empty table; rows left from the one before would clash with the
        // same asset numbers.
        clear(folder);
        bareRuns.push_back(bareImport(folder, csv));
        checkImported(folder, "bare");
        clear(folder);
        fromCsvRuns.push_back(import(s, csvPath, office::ImportKind::Csv));
        checkImported(folder, "CSV");
        clear(folder);
        fromBookRuns.push_back(import(s, bookPath, office::ImportKind::Workbook));
        checkImported(folder, ".xlsx");
        // Works on the rows the .xlsx import has just left, so it has to come before the next
        // clear.
        bareCountersRuns.push_back(bareRebuild(folder));
        // Read now, because the engine's rebuild below replaces these counters.
        const auto bareCounted = countersOf(folder);
        // The prefixes 00 to 49 give 50 keys. CL00 belongs to the multiples of 50, the highest of
        // which below 100,000 is 99950.
        check(bareCounted.size() == 50 && bareCounted.front() == std::pair<std::string, std::string>("CL00", "099950"),
              "bare: counters");
        const auto start = Clock::now();
        const maintenance::RebuildResult r = maintenance::rebuildCounters(s, 2, "F");
        rebuildRuns.push_back(seconds(start));
        check(r.status == maintenance::RebuildResult::Status::Done, "rebuild: " + r.message);
        check(countersOf(folder) == bareCounted, "rebuild: counters");
    }
    // The median of three runs keeps a single slow run out of the figures.
    const double bare = bench::median(bareRuns);
    const double fromCsv = bench::median(fromCsvRuns);
    const double fromBook = bench::median(fromBookRuns);
    const double rebuild = bench::median(rebuildRuns);
    const double bareCounters = bench::median(bareCountersRuns);
    std::printf("asset import of %ld rows from CSV: %.3f s (bare %.3f s)\nratio: %.2f (target <= 2)\n", kRows, fromCsv, bare,
                fromCsv / bare);
    // There is no bare .xlsx import; this ratio too is taken against the bare CSV import.
    std::printf("asset import of %ld rows from .xlsx: %.3f s\nratio: %.2f (target <= 3)\n", kRows, fromBook, fromBook / bare);
    std::printf("counter rebuild over %ld asset numbers: %.3f s (bare %.3f s)\nratio: %.2f (target <= 2)\n", kRows, rebuild,
                bareCounters, rebuild / bareCounters);
    return 0;
}
