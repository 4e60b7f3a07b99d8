// The posting slip over 100,000 assets with 12 monthly periods each: generating one
// month's slip against a bare SELECT of the same due rows joined to their assets, and
// saving it (100,000 lines) against bare SQLite making the same writes with prepared
// statements in one transaction. The batch amortisation of 10,000 assets over 120 months
// against bare inserts of the same rows and plans in one transaction. Each side runs on
// its own copy of the data; the best of three runs counts.
#include <QTemporaryDir>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/Containers.h"
#include "depreciation/posting/BatchAmortisation.h"
#include "depreciation/posting/PostingFetch.h"
#include "depreciation/posting/PostingSave.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/db/internal/SqlFunctions.h"

namespace {

using namespace orlex;
using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

db::Value num(long n) { return db::Value::numeric(text::Decimal(n)); }
std::string assetNo(long n) {
    char b[32];
    std::snprintf(b, sizeof b, "A%07ld", n);
    return b;
}

std::filesystem::path makeFolder(const QTemporaryDir& dir, const char* name) {
    const auto folder = std::filesystem::path(dir.path().toStdString()) / name / "data";
    std::filesystem::create_directories(folder);
    db::buildContainer(folder, data::asContainer(), {}, nullptr);
    return folder;
}

std::unique_ptr<db::DataSession> sessionOn(const std::filesystem::path& folder) {
    auto s = std::make_unique<db::DataSession>();
    s->attachContainer(folder, "as");
    return s;
}

// 100,000 assets, plans and 12 monthly rows of 2024 each.
void fillPostingData(db::DataSession& s, long assets) {
    db::TransactionGuard tx(s);
    long a = 0;
    db::insertRows(s, "asset", {"astno", "astname", "unit", "totcost"}, [&](std::vector<db::Value>& row) {
        if (a >= assets) return false;
        row = {db::Value::character(assetNo(a)), db::Value::character("資產 " + std::to_string(a)), db::Value::character("台"),
               num(1200)};
        ++a;
        return true;
    });
    a = 0;
    db::insertRows(s, "asprice", {"astno", "deptype", "sectype", "depsec", "nodosec"}, [&](std::vector<db::Value>& row) {
        if (a >= assets) return false;
        row = {db::Value::character(assetNo(a++)), num(1), num(2), num(12), num(12)};
        return true;
    });
    long n = 0;
    db::insertRows(s, "aspitem", {"astno", "secno", "bdepdate", "edepdate", "depdate", "depcost", "accdep"},
                   [&](std::vector<db::Value>& row) {
                       if (n >= assets * 12) return false;
                       const int m = int(n % 12) + 1;
                       const text::Date end = *text::Date::make(2024, m, text::Date::daysInMonth(2024, m));
                       row = {db::Value::character(assetNo(n / 12)), num(m), db::Value::date(*text::Date::make(2024, m, 1)),
                              db::Value::date(end), db::Value::date(end), num(100), num(100 * m)};
                       ++n;
                       return true;
                   });
    tx.commit();
}

struct Bare {
    sqlite3* db = nullptr;
    // The engine's collation and functions, which the tags' indexes use.
    explicit Bare(const std::filesystem::path& file) {
        sqlite3_open((file / "as.db").string().c_str(), &db);
        db::SqlFunctions::registerAll(db);
    }
    ~Bare() { sqlite3_close(db); }
    void exec(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) std::fprintf(stderr, "bare: %s\n", sqlite3_errmsg(db));
        return st;
    }
};

void stepReset(sqlite3_stmt* st) {
    sqlite3_step(st);
    sqlite3_reset(st);
}

struct DueRow {
    std::string astno;
    double depcost;
};

// The due rows of March, bare.
double bareSelect(const std::filesystem::path& folder, std::vector<DueRow>* rows) {
    Bare b(folder);
    const auto start = Clock::now();
    sqlite3_stmt* st = b.prepare(
        "SELECT i.astno, i.secno, i.depcost, i.accdep, a.astname, a.unit, a.totcost, a.restcost, a.deptno, a.kindno "
        "FROM aspitem i JOIN asset a ON a.astno = i.astno AND a._deleted = 0 WHERE i._deleted = 0 AND i.depdate >= '20240301' "
        "AND i.depdate <= '20240331' AND i.depmark <> 1 AND a.tabchk <> 1 ORDER BY i.astno, i.secno");
    while (sqlite3_step(st) == SQLITE_ROW) {
        DueRow r{reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_double(st, 2)};
        for (int c = 3; c < 10; ++c) (void)sqlite3_column_text(st, c);
        if (rows) rows->push_back(std::move(r));
    }
    sqlite3_finalize(st);
    return seconds(start);
}

double bareSave(const std::filesystem::path& folder, const std::vector<DueRow>& rows) {
    Bare b(folder);
    const auto start = Clock::now();
    b.exec("BEGIN IMMEDIATE");
    sqlite3_stmt* head = b.prepare("INSERT INTO asdep(tradeno, datadate, bdate, edate, monthno) VALUES('B00001', '20240331', "
                                   "'20240301', '20240331', '202403')");
    stepReset(head);
    sqlite3_finalize(head);
    sqlite3_stmt* line = b.prepare(
        "INSERT INTO asdpitem(line_no, secno, astno, depmark, tradeno, astname, unit, totcost, restcost, accdep, depcost) "
        "VALUES(?, 3, ?, 1, 'B00001', 'x', '台', 1200, 0, 300, ?)");
    sqlite3_stmt* row = b.prepare("UPDATE aspitem SET depmark = 1 WHERE _deleted = 0 AND astno = ? AND secno = 3 AND depmark = 0");
    sqlite3_stmt* plan =
        b.prepare("UPDATE asprice SET donesec = donesec + 1, nodosec = nodosec - 1 WHERE _deleted = 0 AND astno = ?");
    sqlite3_stmt* asset = b.prepare("UPDATE asset SET tdepcost = round(tdepcost + ?, 4) WHERE _deleted = 0 AND astno = ?");
    long n = 0;
    for (const DueRow& r : rows) {
        sqlite3_bind_int64(line, 1, ++n);
        sqlite3_bind_text(line, 2, r.astno.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_double(line, 3, r.depcost);
        stepReset(line);
        sqlite3_bind_text(row, 1, r.astno.c_str(), -1, SQLITE_STATIC);
        stepReset(row);
        sqlite3_bind_text(plan, 1, r.astno.c_str(), -1, SQLITE_STATIC);
        stepReset(plan);
        sqlite3_bind_double(asset, 1, r.depcost);
        sqlite3_bind_text(asset, 2, r.astno.c_str(), -1, SQLITE_STATIC);
        stepReset(asset);
    }
    for (sqlite3_stmt* st : {line, row, plan, asset}) sqlite3_finalize(st);
    b.exec("COMMIT");
    return seconds(start);
}

void posting() {
    constexpr long kAssets = 100000;
    QTemporaryDir dir;
    double generate = 1e9, bareGenerate = 1e9, save = 1e9, bare = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto ours = makeFolder(dir, ("ours" + std::to_string(run)).c_str());
        const auto theirs = makeFolder(dir, ("bare" + std::to_string(run)).c_str());
        {
            auto s = sessionOn(ours);
            fillPostingData(*s, kAssets);
        }
        {
            auto s = sessionOn(theirs);
            fillPostingData(*s, kAssets);
        }
        std::vector<DueRow> due;
        bareGenerate = std::min(bareGenerate, bareSelect(theirs, &due));
        bare = std::min(bare, bareSave(theirs, due));

        auto s = sessionOn(ours);
        depreciation::PostingFetchCriteria march;
        march.bdate = *text::Date::make(2024, 3, 1);
        march.edate = *text::Date::make(2024, 3, 31);
        auto start = Clock::now();
        const depreciation::PostingFetch fetched = depreciation::fetchPostingLines(*s, march);
        generate = std::min(generate, seconds(start));
        depreciation::PostingHeader h;
        h.tradeno = "D00001";
        h.datadate = march.edate;
        h.bdate = march.bdate;
        h.edate = march.edate;
        h.monthno = "202403";
        start = Clock::now();
        const depreciation::PostingResult r = depreciation::savePosting(*s, h, fetched.lines, true, {});
        save = std::min(save, seconds(start));
        if (!r.done()) std::fprintf(stderr, "save failed: %s %s\n", r.message.c_str(), r.result.message.c_str());
        if (fetched.lines.size() != due.size() + 20) std::fprintf(stderr, "fetched %zu lines\n", fetched.lines.size());
    }
    std::printf("generate %ld lines: %.3f s\nratio: %.2f\n", kAssets, generate, generate / bareGenerate);
    std::printf("save %ld lines: %.3f s\nratio: %.2f\n", kAssets, save, save / bare);
}

void batch() {
    constexpr long kAssets = 10000;
    constexpr int kMonths = 120;
    QTemporaryDir dir;
    double ours = 1e9, bare = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto folder = makeFolder(dir, ("batch" + std::to_string(run)).c_str());
        const auto theirs = makeFolder(dir, ("batchbare" + std::to_string(run)).c_str());
        auto s = sessionOn(folder);
        {
            db::TransactionGuard tx(*s);
            long a = 0;
            db::insertRows(*s, "asset", {"astno", "totcost", "nusey", "getdate"}, [&](std::vector<db::Value>& row) {
                if (a >= kAssets) return false;
                row = {db::Value::character(assetNo(a++)), num(12000), num(10), db::Value::date(*text::Date::make(2020, 1, 1))};
                return true;
            });
            tx.commit();
        }
        depreciation::BatchCriteria c;
        c.astnoTo = "Z";
        c.getdateTo = *text::Date::make(2030, 1, 1);
        depreciation::BatchOptions o;
        o.kind = depreciation::PeriodKind::Month;
        depreciation::ScheduleSettings settings;
        settings.amountDecimals = 2;
        auto start = Clock::now();
        const depreciation::BatchResult r = depreciation::runBatchAmortisation(*s, c, o, settings);
        ours = std::min(ours, seconds(start));
        if (!r.ok() || r.planned != kAssets) std::fprintf(stderr, "batch: %ld planned %s\n", r.planned, r.result.message.c_str());

        Bare b(theirs);
        start = Clock::now();
        b.exec("BEGIN IMMEDIATE");
        sqlite3_stmt* plan = b.prepare("INSERT INTO asprice(astno, deptype, sectype, depsec, donesec, nodosec) VALUES(?, 1, 2, 120, 0, 120)");
        sqlite3_stmt* row = b.prepare(
            "INSERT INTO aspitem(astno, secno, bdepdate, edepdate, depdate, initdep, deprate, depcost, accdep, baldep, depmark, tsecno, "
            "accmark) VALUES(?, ?, ?, ?, ?, 12000, 0, 100, ?, ?, 0, '', 0)");
        for (long a = 0; a < kAssets; ++a) {
            const std::string astno = assetNo(a);
            sqlite3_bind_text(plan, 1, astno.c_str(), -1, SQLITE_STATIC);
            stepReset(plan);
            for (int k = 1; k <= kMonths; ++k) {
                const text::Date first = *text::Date::make(2020 + (k - 1) / 12, (k - 1) % 12 + 1, 1);
                const text::Date end = *text::Date::make(first.year(), first.month(), text::Date::daysInMonth(first.year(), first.month()));
                const std::string b1 = first.dtos(), e1 = end.dtos();
                sqlite3_bind_text(row, 1, astno.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_int(row, 2, k);
                sqlite3_bind_text(row, 3, b1.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(row, 4, e1.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(row, 5, e1.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(row, 6, 100.0 * k);
                sqlite3_bind_double(row, 7, 12000 - 100.0 * k);
                stepReset(row);
            }
        }
        sqlite3_finalize(plan);
        sqlite3_finalize(row);
        b.exec("COMMIT");
        bare = std::min(bare, seconds(start));
    }
    std::printf("batch %ld assets x %d months: %.3f s\nratio: %.2f\n", kAssets, kMonths, ours, ours / bare);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    if (only.empty() || only == "posting") posting();
    if (only.empty() || only == "batch") batch();
    return 0;
}
