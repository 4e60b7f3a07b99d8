// The classification import of 100,000 lines (mode 3 into an empty table, mode 1 over
// 100,000 stored rows) against a bare import of the same file (a plain comma split and
// prepared inserts in one transaction, straight on SQLite), and a range save of 10,000
// rows against a bare delete of the range and inserts of the rows in one transaction.
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "bench/BareSqlite.h"
#include "data/Containers.h"
#include "platform/db/Container.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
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

void clear(db::DataSession& s) {
    db::Cursor* all = s.use("asno", "bench_clear");
    all->deleteWhere();
    s.close("bench_clear");
}

void fill(db::DataSession& s, long rows, const char* prefix) {
    clear(s);
    reference::importClassifications(s, reference::ImportMode::Reload, reference::readImportFile(csvOf(rows, prefix)).rows);
}

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The file split at commas and its rows inserted by one prepared statement, bare.
double bareImport(const std::filesystem::path& folder, const std::string& csv) {
    bench::BareSqlite b(folder / "as.db");
    const auto start = Clock::now();
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    b.exec("BEGIN IMMEDIATE");
    sqlite3_stmt* insert = b.prepare("INSERT INTO asno(asfixno, asfixname, kindno, nusey, unit, confrem) VALUES(?, ?, ?, ?, ?, ?)");
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string v; std::getline(fields, v, ',');) f.push_back(v);
        f.resize(6);
        for (int i : {0, 1, 2, 4, 5}) bench::BareSqlite::bindText(insert, i + 1, f[std::size_t(i)]);
        sqlite3_bind_int(insert, 4, std::stoi(f[3]));
        b.stepReset(insert);
    }
    sqlite3_finalize(insert);
    b.exec("COMMIT");
    return seconds(start);
}

double import(db::DataSession& s, const std::string& csv, reference::ImportMode mode) {
    const auto start = Clock::now();
    const reference::ImportFile file = reference::readImportFile(text::decodeUtf8OrBig5(csv).text);
    if (auto r = reference::importClassifications(s, mode, file.rows); !r.ok())
        std::fprintf(stderr, "import failed: %s\n", r.message.c_str());
    return seconds(start);
}

}  // namespace

int main() {
    const Folder folder;
    auto s = folder.session();
    const std::string csv = csvOf(100000, "C");
    double bare = 1e9, reload = 1e9, replace = 1e9;
    for (int run = 0; run < 3; ++run) {
        clear(*s);
        bare = std::min(bare, bareImport(folder.folder, csv));
        clear(*s);
        reload = std::min(reload, import(*s, csv, reference::ImportMode::Reload));
        fill(*s, 100000, "C");
        replace = std::min(replace, import(*s, csv, reference::ImportMode::Replace));
    }
    std::printf("import mode 3: %.3f s\nratio: %.2f\n", reload, reload / bare);
    std::printf("import mode 1 over 100000 stored: %.3f s\nratio: %.2f\n", replace, replace / bare);

    // A range save of 10,000 rows among 100,000.
    const reference::ImportFile range = reference::readImportFile(csvOf(10000, "R"));
    double save = 1e9, bareSave = 1e9;
    for (int run = 0; run < 3; ++run) {
        fill(*s, 90000, "C");
        reference::importClassifications(*s, reference::ImportMode::Ignore, range.rows);
        auto start = Clock::now();
        {
            // bare: the range's rows marked deleted, as the engine deletes, and the rows inserted
            bench::BareSqlite b(folder.folder / "as.db");
            start = Clock::now();
            b.exec("BEGIN IMMEDIATE");
            b.exec("UPDATE asno SET _deleted = 1 WHERE _deleted = 0 AND asfixno >= 'R' AND asfixno <= 'R9999'");
            sqlite3_stmt* insert =
                b.prepare("INSERT INTO asno(asfixno, asfixname, kindno, nusey, unit, confrem) VALUES(?, ?, ?, ?, ?, ?)");
            for (const auto& c : range.rows) {
                bench::BareSqlite::bindText(insert, 1, c.asfixno);
                bench::BareSqlite::bindText(insert, 2, c.asfixname);
                bench::BareSqlite::bindText(insert, 3, c.kindno);
                sqlite3_bind_int(insert, 4, c.nusey);
                bench::BareSqlite::bindText(insert, 5, c.unit);
                bench::BareSqlite::bindText(insert, 6, c.confrem);
                b.stepReset(insert);
            }
            sqlite3_finalize(insert);
            b.exec("COMMIT");
        }
        bareSave = std::min(bareSave, seconds(start));
        start = Clock::now();
        const reference::RangeSavePlan plan = reference::planRangeSave(range.rows);
        if (auto r = reference::saveRange(*s, {"R", "R9999"}, plan.rows); !r.ok())
            std::fprintf(stderr, "save failed: %s\n", r.message.c_str());
        save = std::min(save, seconds(start));
    }
    std::printf("range save of 10000 rows: %.3f s\nratio: %.2f\n", save, save / bareSave);
    return 0;
}
