// The asset import of 100,000 rows of six mapped fields in replace mode into an empty
// asset table, from a UTF-8 CSV and from an .xlsx, against a bare import of the same CSV
// (a plain comma split and prepared inserts in one transaction, straight on SQLite); and
// the counter rebuild over those asset numbers against a bare SELECT of the numbers and
// INSERTs of the counters.
#include <xlsxwriter.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "bench/BareSqlite.h"
#include "data/Containers.h"
#include "maintenance/CounterRebuild.h"
#include "maintenance/ImportRules.h"
#include "platform/db/Container.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"

namespace {

using namespace orlex;
using Clock = std::chrono::steady_clock;
constexpr long kRows = 100000;

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

const std::vector<std::string> kMap = {"astno", "astname", "kindno", "getdate", "getcost", "deptno"};

std::string numberOf(long n) {
    char b[32];
    std::snprintf(b, sizeof b, "FCL%02ld-%06ld", n % 50, n);
    return b;
}

std::string csvText() {
    std::ostringstream out;
    out << "astno,astname,kindno,getdate,getcost,deptno\r\n";
    for (long n = 0; n < kRows; ++n)
        out << numberOf(n) << ",資產 " << n << ",K" << n % 20 << ",2023/01/" << (10 + n % 18) << ',' << n % 9000 << ".5,D"
            << n % 7 << "\r\n";
    return out.str();
}

void writeBook(const std::string& path) {
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* date = workbook_add_format(book);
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
    workbook_close(book);
}

void clear(db::DataSession& s) { db::deleteWhere(s, "asset"); }

// The file split at commas and its rows inserted by one prepared statement, bare.
double bareImport(const std::filesystem::path& folder, const std::string& csv) {
    bench::BareSqlite b(folder / "as.db");
    const auto start = Clock::now();
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    b.exec("BEGIN IMMEDIATE");
    sqlite3_stmt* insert = b.prepare("INSERT INTO asset(astno, astname, kindno, getdate, getcost, deptno) VALUES(?, ?, ?, ?, ?, ?)");
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string v; std::getline(fields, v, ',');) f.push_back(v);
        f.resize(6);
        for (int i : {0, 1, 2, 5}) bench::BareSqlite::bindText(insert, i + 1, f[std::size_t(i)]);
        char date[16];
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

double import(db::DataSession& s, const std::string& path, office::ImportKind kind) {
    const auto start = Clock::now();
    const auto structure = maintenance::structureList(*s.tableDef("asset"));
    const maintenance::ColumnList list = maintenance::buildColumnList(kMap, structure);
    const office::SheetRead read = office::readImportFile(path, kind, maintenance::fixedWidths(list.columns));
    if (!read.ok()) std::fprintf(stderr, "read failed: %s\n", read.failure.c_str());
    const maintenance::ConvertedFile file = maintenance::convertRows(read.rows, list.columns, kind);
    maintenance::ImportCounts counts;
    if (auto r = maintenance::applyImport(s, "asset", list.columns, file.rows, maintenance::ExistingKey::Replace, &counts); !r.ok())
        std::fprintf(stderr, "import failed: %s\n", r.message.c_str());
    if (counts.appended != kRows) std::fprintf(stderr, "appended %ld\n", counts.appended);
    return seconds(start);
}

double bareRebuild(db::DataSession& s) {
    const auto start = Clock::now();
    std::map<std::string, std::string> highest;
    db::Cursor* numbers = s.query("SELECT astno FROM asset", {}, "bare_numbers");
    for (numbers->goTop(); !numbers->eof(); numbers->skip()) {
        const std::string n = numbers->value("astno").text();
        std::string& best = highest[n.substr(1, n.size() - 8)];
        best = std::max(best, n.substr(n.size() - 6));
    }
    s.close("bare_numbers");
    db::TransactionGuard tx(s);
    db::deleteWhere(s, "asfseqno1");
    auto it = highest.begin();
    db::insertRows(s, "asfseqno1", {"asfixno", "seqno"}, [&](std::vector<db::Value>& row) {
        if (it == highest.end()) return false;
        row = {db::Value::character(it->first), db::Value::character(it->second)};
        ++it;
        return true;
    });
    tx.commit();
    return seconds(start);
}

}  // namespace

int main() {
    QTemporaryDir dir;
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
    std::filesystem::create_directories(folder);
    db::buildContainer(folder, data::asContainer(), {}, nullptr);
    db::DataSession s;
    s.attachContainer(folder, "as");

    const std::string csv = csvText();
    const std::string csvPath = dir.filePath(QStringLiteral("assets.csv")).toStdString();
    const std::string bookPath = dir.filePath(QStringLiteral("assets.xlsx")).toStdString();
    {
        QFile f(QString::fromStdString(csvPath));
        f.open(QIODevice::WriteOnly);
        f.write(csv.data(), qint64(csv.size()));
    }
    writeBook(bookPath);

    double bare = 1e9, fromCsv = 1e9, fromBook = 1e9, rebuild = 1e9, bareCounters = 1e9;
    for (int run = 0; run < 3; ++run) {
        clear(s);
        bare = std::min(bare, bareImport(folder, csv));
        clear(s);
        fromCsv = std::min(fromCsv, import(s, csvPath, office::ImportKind::Csv));
        clear(s);
        fromBook = std::min(fromBook, import(s, bookPath, office::ImportKind::Workbook));
        bareCounters = std::min(bareCounters, bareRebuild(s));
        const auto start = Clock::now();
        const maintenance::RebuildResult r = maintenance::rebuildCounters(s, 2, "F");
        rebuild = std::min(rebuild, seconds(start));
        if (r.status != maintenance::RebuildResult::Status::Done) std::fprintf(stderr, "rebuild: %s\n", r.message.c_str());
    }
    std::printf("asset import of %ld rows from CSV: %.3f s (bare %.3f s)\nratio: %.2f\n", kRows, fromCsv, bare, fromCsv / bare);
    std::printf("asset import of %ld rows from .xlsx: %.3f s\nratio: %.2f\n", kRows, fromBook, fromBook / bare);
    std::printf("counter rebuild over %ld asset numbers: %.3f s (bare %.3f s)\nratio: %.2f\n", kRows, rebuild, bareCounters,
                rebuild / bareCounters);
    return 0;
}
