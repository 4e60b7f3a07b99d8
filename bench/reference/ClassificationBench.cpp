// The classification import of 100,000 lines (mode 3 over the stored rows, mode 1 over
// 100,000 stored rows of the same codes) and a range save of 10,000 rows among 90,000,
// each against SQLite alone doing the same writes in one transaction: the file split at
// its commas, the rows it replaces marked deleted as the engine deletes (all of them, by
// code, or the range), raw prepared inserts. Every side's rows are read back and checked
// before a figure is printed; a failure ends the benchmark.
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <vector>

#include "bench/BareSqlite.h"
#include "bench/Median.h"
#include "data/Containers.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/text/TextDecode.h"
#include "reference/Classifications.h"

namespace {

using namespace orlex;
using Clock = std::chrono::steady_clock;

struct Folder {
    QTemporaryDir dir;
    std::filesystem::path folder;
    Folder() {
        folder = std::filesystem::path(dir.path().toStdString()) / "data";
        std::filesystem::create_directories(folder);
        db::buildContainer(folder, data::asContainer(), {}, nullptr);
    }
    std::unique_ptr<db::DataSession> session() const {
        auto s = std::make_unique<db::DataSession>();
        s->attachContainer(folder, "as");
        return s;
    }
};

std::string csvOf(long rows, const char* prefix) {
    std::ostringstream out;
    out << "asfixno,asfixname,kindno,nusey,unit,confrem\r\n";
    for (long n = 0; n < rows; ++n) out << prefix << n << ",分類 " << n << ",K" << n % 20 << ',' << n % 50 << ",台,鋼筋\r\n";
    return out.str();
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "classification_bench: %s\n", what.c_str());
    std::exit(1);
}

void check(bool ok, const std::string& what) {
    if (!ok) fail(what);
}

// The rows of the last run removed for good, so that every run starts from the same table.
void fill(const Folder& folder, db::DataSession& s, long rows, const char* prefix) {
    bench::BareSqlite(folder.folder / "as.db").exec("DELETE FROM asno");
    const db::DbResult r =
        reference::importClassifications(s, reference::ImportMode::Reload, reference::readImportFile(csvOf(rows, prefix)).rows);
    check(r.ok(), "fill: " + r.message);
}

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// What an import or save must leave: `rows` live rows, the codes with the prefix `prefix`
// `prefixed` of them, and the values of the line numbered `n`.
void checkRows(const std::filesystem::path& folder, long rows, const char* prefix, long prefixed, long n, const char* side) {
    bench::BareSqlite b(folder / "as.db");
    const std::string what = std::string(side) + ": ";
    sqlite3_stmt* count = b.prepare("SELECT count(*), sum(asfixno >= ?1 AND asfixno < ?1 || 'z') FROM asno WHERE _deleted = 0");
    bench::BareSqlite::bindText(count, 1, prefix);
    check(sqlite3_step(count) == SQLITE_ROW && sqlite3_column_int64(count, 0) == rows && sqlite3_column_int64(count, 1) == prefixed,
          what + "rows written");
    sqlite3_finalize(count);
    sqlite3_stmt* one = b.prepare("SELECT asfixname, kindno, nusey, unit, confrem FROM asno WHERE _deleted = 0 AND asfixno = ?");
    bench::BareSqlite::bindText(one, 1, prefix + std::to_string(n));
    check(sqlite3_step(one) == SQLITE_ROW, what + "a row by its code");
    const auto text = [one](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(one, c))); };
    check(text(0) == "分類 " + std::to_string(n) && text(1) == "K" + std::to_string(n % 20) && sqlite3_column_int(one, 2) == n % 50 &&
              text(3) == "台" && text(4) == "鋼筋",
          what + "a row's values");
    check(sqlite3_step(one) == SQLITE_DONE, what + "a code stored once");
    sqlite3_finalize(one);
}

// The rows inserted by one prepared statement on the open transaction.
void bareInsert(bench::BareSqlite& b, const std::vector<reference::Classification>& rows) {
    sqlite3_stmt* insert = b.prepare("INSERT INTO asno(asfixno, asfixname, kindno, nusey, unit, confrem) VALUES(?, ?, ?, ?, ?, ?)");
    for (const auto& c : rows) {
        bench::BareSqlite::bindText(insert, 1, c.asfixno);
        bench::BareSqlite::bindText(insert, 2, c.asfixname);
        bench::BareSqlite::bindText(insert, 3, c.kindno);
        sqlite3_bind_int(insert, 4, c.nusey);
        bench::BareSqlite::bindText(insert, 5, c.unit);
        bench::BareSqlite::bindText(insert, 6, c.confrem);
        b.stepReset(insert);
    }
    sqlite3_finalize(insert);
}

// The file split at commas into rows, bare.
std::vector<reference::Classification> bareSplit(const std::string& csv) {
    std::vector<reference::Classification> rows;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string v; std::getline(fields, v, ',');) f.push_back(v);
        f.resize(6);
        rows.push_back({f[0], f[1], f[2], std::stoi(f[3]), f[4], f[5]});
    }
    return rows;
}

// Mode 3 bare: every stored row marked deleted, the file's rows inserted.
double bareReload(const std::filesystem::path& folder, const std::string& csv) {
    bench::BareSqlite b(folder / "as.db");
    const auto start = Clock::now();
    const auto rows = bareSplit(csv);
    b.exec("BEGIN IMMEDIATE");
    b.exec("UPDATE asno SET _deleted = 1 WHERE _deleted = 0");
    bareInsert(b, rows);
    b.exec("COMMIT");
    return seconds(start);
}

// Mode 1 bare: the stored row of each file code marked deleted by a prepared UPDATE, the
// file's rows inserted.
double bareReplace(const std::filesystem::path& folder, const std::string& csv) {
    bench::BareSqlite b(folder / "as.db");
    const auto start = Clock::now();
    const auto rows = bareSplit(csv);
    b.exec("BEGIN IMMEDIATE");
    sqlite3_stmt* remove = b.prepare("UPDATE asno SET _deleted = 1 WHERE _deleted = 0 AND asfixno = ?");
    for (const auto& c : rows) {
        bench::BareSqlite::bindText(remove, 1, c.asfixno);
        b.stepReset(remove);
    }
    sqlite3_finalize(remove);
    bareInsert(b, rows);
    b.exec("COMMIT");
    return seconds(start);
}

double import(db::DataSession& s, const std::string& csv, reference::ImportMode mode) {
    const auto start = Clock::now();
    const reference::ImportFile file = reference::readImportFile(text::decodeUtf8OrBig5(csv).text);
    check(file.ok() && file.rows.size() == 100000, "import: the file read");
    const db::DbResult r = reference::importClassifications(s, mode, file.rows);
    check(r.ok(), "import failed: " + r.message);
    return seconds(start);
}

}  // namespace

int main() {
    const Folder folder;
    auto s = folder.session();
    const std::string csv = csvOf(100000, "C");
    std::vector<double> bareRuns, reloadRuns, bareReplacedRuns, replaceRuns;
    // One side's run over 100,000 stored rows of codes with the prefix `stored`.
    const auto timed = [&](const char* stored, std::vector<double>& runs, const std::function<double()>& work, const char* side) {
        fill(folder, *s, 100000, stored);
        runs.push_back(work());
        checkRows(folder.folder, 100000, "C", 100000, 4321, side);
    };
    for (int run = 0; run < 3; ++run) {
        timed("X", bareRuns, [&] { return bareReload(folder.folder, csv); }, "bare mode 3");
        timed("X", reloadRuns, [&] { return import(*s, csv, reference::ImportMode::Reload); }, "mode 3");
        timed("C", bareReplacedRuns, [&] { return bareReplace(folder.folder, csv); }, "bare mode 1");
        timed("C", replaceRuns, [&] { return import(*s, csv, reference::ImportMode::Replace); }, "mode 1");
    }
    const double bare = bench::median(bareRuns);
    const double reload = bench::median(reloadRuns);
    const double bareReplaced = bench::median(bareReplacedRuns);
    const double replace = bench::median(replaceRuns);
    std::printf("import mode 3 over 100000 stored: %.3f s, bare %.3f s\nratio: %.2f (target <= 2)\n", reload, bare, reload / bare);
    std::printf("import mode 1 over 100000 stored: %.3f s, bare %.3f s\nratio: %.2f (target <= 2)\n", replace, bareReplaced,
                replace / bareReplaced);

    // A range save of 10,000 rows among 90,000.
    const reference::ImportFile range = reference::readImportFile(csvOf(10000, "R"));
    check(range.ok() && range.rows.size() == 10000, "range: the file read");
    const auto prepare = [&] {
        fill(folder, *s, 90000, "C");
        check(reference::importClassifications(*s, reference::ImportMode::Ignore, range.rows).ok(), "range: stored");
    };
    std::vector<double> saveRuns, bareSaveRuns;
    for (int run = 0; run < 3; ++run) {
        prepare();
        {
            // bare: the range's rows marked deleted, as the engine deletes, and the rows inserted
            bench::BareSqlite b(folder.folder / "as.db");
            const auto start = Clock::now();
            b.exec("BEGIN IMMEDIATE");
            b.exec("UPDATE asno SET _deleted = 1 WHERE _deleted = 0 AND asfixno >= 'R' AND asfixno <= 'R9999'");
            bareInsert(b, range.rows);
            b.exec("COMMIT");
            bareSaveRuns.push_back(seconds(start));
        }
        checkRows(folder.folder, 100000, "R", 10000, 4321, "bare range save");
        prepare();
        const auto start = Clock::now();
        const reference::RangeSavePlan plan = reference::planRangeSave(range.rows);
        check(!plan.duplicate && plan.rows.size() == 10000, "range save: the plan");
        const db::DbResult r = reference::saveRange(*s, {"R", "R9999"}, plan.rows);
        check(r.ok(), "save failed: " + r.message);
        saveRuns.push_back(seconds(start));
        checkRows(folder.folder, 100000, "R", 10000, 4321, "range save");
    }
    const double save = bench::median(saveRuns);
    const double bareSave = bench::median(bareSaveRuns);
    std::printf("range save of 10000 rows: %.3f s, bare %.3f s\nratio: %.2f (target <= 2)\n", save, bareSave, save / bareSave);
    return 0;
}
