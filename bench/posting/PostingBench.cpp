// A month's posting over 10,000 and 100,000 assets with 120 monthly periods each:
// generating the month's lines against a bare SELECT of the same due rows joined to their
// assets, and saving them in slips of 999 lines against bare SQLite doing the same writes
// set-based (a stage of row ids and one UPDATE per table, a transaction per slip). Both
// saves are checked by reading the rows back before a figure is printed. The batch
// amortisation of 10,000 assets over 120 months against bare inserts of the same rows and
// plans in one transaction. Each side runs on its own copy of one filled folder.
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/FullAsset.h"
#include "bench/Median.h"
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
// 51 gives "A0000051". The zero padding makes text order equal number order up to seven digits, so
// rows sorted by astno come out in the order in which they were numbered.
std::string assetNo(long n) {
    char b[32];
    std::snprintf(b, sizeof b, "A%07ld", n);
    return b;
}

// Creates <dir>/<name>/data, builds the empty tables in it and returns the data folder itself,
// which is what sessionOn and Bare expect.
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

constexpr int kPeriods = 120;     // monthly, January 2020 to December 2029
constexpr int kMarch2024 = 51;    // the period posted
// 10,000 lines make 11 slips, the last with 10 lines; 100,000 make 101, the last with 100.
constexpr long kSlipLines = 999;  // the most lines a slip numbers (line_no N(5,1))

void check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "posting_bench: %s\n", what.c_str());
        std::exit(1);
    }
}

// `assets` assets (every field filled) with their plans and 120 monthly schedule rows each.
void fillPostingData(db::DataSession& s, long assets) {
    // One transaction spans the assets, plans and schedule rows, so the seed folder gets all three
    // or the program ends.
    db::TransactionGuard tx(s);
    const auto assetRows = bench::insertFullAssets(s, assets, {"astno", "astname", "unit", "totcost", "tdepcost"},
                                                   [](long k, std::vector<db::Value>& v) {
                                                       v = {db::Value::character(assetNo(k)), db::Value::character("資產 " + std::to_string(k)),
                                                            db::Value::character("台"), num(12000), num(0)};
                                                   });
    check(assetRows.ok() && assetRows.rows == assets, "assets");
    long a = 0;
    // insertRows calls the lambda until it returns false; `a` is captured by reference and moves
    // on with each row. Values must stand in the order of the column list.
    check(db::insertRows(s, "asprice", {"astno", "deptype", "sectype", "depsec", "nodosec"}, [&](std::vector<db::Value>& row) {
              if (a >= assets) return false;
              row = {db::Value::character(assetNo(a++)), num(1), num(2), num(kPeriods), num(kPeriods)};
              return true;
          }).ok(), "plans");
    long n = 0;
    check(db::insertRows(s, "aspitem", {"astno", "secno", "bdepdate", "edepdate", "depdate", "depcost", "accdep"},
                         [&](std::vector<db::Value>& row) {
                             // A flat index over all schedule rows: n / 120 is the asset and n %
                             // 120 the period from 0. n = 170 gives asset 1 and k = 50, hence
                             // secno 51, 2024-03-01 to 2024-03-31, and an accumulated 100 * 51 =
                             // 5100.
                             if (n >= assets * kPeriods) return false;
                             const int k = int(n % kPeriods);
                             const int y = 2020 + k / 12, m = k % 12 + 1;
                             const text::Date end = *text::Date::make(y, m, text::Date::daysInMonth(y, m));
                             row = {db::Value::character(assetNo(n / kPeriods)), num(k + 1), db::Value::date(*text::Date::make(y, m, 1)),
                                    db::Value::date(end), db::Value::date(end), num(100), num(100 * (k + 1))};
                             ++n;
                             return true;
                         }).ok(), "schedule rows");
    check(tx.commit().ok(), "fill commit");
}

// A plain SQLite connection to one folder's as.db, used for the bare work and for reading back
// what either side wrote. It closes the connection at the end of its scope; statements must be
// finalized before that, because sqlite3_close refuses to close while any are left.
struct Bare {
    sqlite3* db = nullptr;
    // The engine's collation and functions, which the tags' indexes use.
    explicit Bare(const std::filesystem::path& file) {
        // The argument is the data folder, to which the database name is added here.
        sqlite3_open((file / "as.db").string().c_str(), &db);
        db::SqlFunctions::registerAll(db);
        // With a rollback journal and full synchronisation each commit waits for the disk, so a
        // transaction per slip carries its real cost in the bare figure.
        exec("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL");
    }
    ~Bare() { sqlite3_close(db); }
    // Runs one or more statements separated by semicolons, and ends the program at the first that
    // fails.
    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) check(false, sql + ": " + (error ? error : "?"));
    }
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK, std::string("bare: ") + sqlite3_errmsg(db));
        return st;
    }
    // Gives the first column of the first row, or -1 without a row, which no expected count or sum
    // equals. A sum over no rows is NULL and reads as 0.
    double number(const char* sql) {
        sqlite3_stmt* st = prepare(sql);
        const double v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_double(st, 0) : -1;
        sqlite3_finalize(st);
        return v;
    }
};

// For statements that return no rows. The reset makes the statement ready to run again but keeps
// its bindings, so callers must bind every parameter whose value has changed.
void stepReset(sqlite3_stmt* st) {
    check(sqlite3_step(st) == SQLITE_DONE, "bare step");
    sqlite3_reset(st);
}

// What bareSave needs of a due row. Texts are copied because SQLite's own pointers end with the
// next step; rowId leads back to the aspitem row to be flagged.
struct DueRow {
    sqlite3_int64 rowId;
    std::string astno;
    double secno, depcost, accdep;
    std::string astname, unit;
    double totcost, restcost;
};

// Dates are stored as eight-digit text, whose text order is date order, so both bounds of March
// are inclusive. The depmark test leaves out rows already posted. The sort matters: fetch()
// compares row i here with line i of the engine's result.
const char* kDueSql =
    "SELECT i.rowid, i.astno, i.secno, i.depcost, i.accdep, a.astname, a.unit, a.totcost, a.restcost, a.deptno, a.kindno "
    "FROM aspitem i JOIN asset a ON a.astno = i.astno AND a._deleted = 0 WHERE i._deleted = 0 AND i.depdate >= '20240301' "
    "AND i.depdate <= '20240331' AND i.depmark <> 1 AND a.tabchk <> 1 ORDER BY i.astno, i.secno";

// The due rows of March, bare.
double bareSelect(Bare& b, std::vector<DueRow>& rows) {
    // The clock covers preparing, stepping and copying the rows out. Rows are appended, so the
    // caller passes an empty vector.
    const auto start = Clock::now();
    sqlite3_stmt* st = b.prepare(kDueSql);
    const auto text = [st](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); };
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int64(st, 0), text(1), sqlite3_column_double(st, 2), sqlite3_column_double(st, 3),
                        sqlite3_column_double(st, 4), text(5), text(6), sqlite3_column_double(st, 7), sqlite3_column_double(st, 8)});
    sqlite3_finalize(st);
    return seconds(start);
}

// The same slips saved bare, set-based: per slip one transaction with the header, the
// lines, a stage of row ids, one UPDATE per table joined to it and one query for lines
// that could not be posted.
double bareSave(Bare& b, const std::vector<DueRow>& rows) {
    const auto start = Clock::now();
    sqlite3_stmt* head = b.prepare("INSERT INTO asdep(tradeno, datadate, bdate, edate, monthno) VALUES(?, '20240331', "
                                   "'20240301', '20240331', '202403')");
    sqlite3_stmt* line = b.prepare(
        "INSERT INTO asdpitem(line_no, secno, astno, depmark, tradeno, astname, unit, totcost, restcost, accdep, depcost) "
        "VALUES(?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)");
    // The stage must exist before the insert below is prepared, since SQLite resolves table names
    // at that point. Its astno has the BIG5 collation, which the constructor's registration has to
    // supply first.
    b.exec("CREATE TEMP TABLE stage(n INTEGER PRIMARY KEY, rid INTEGER NOT NULL, astno TEXT NOT NULL COLLATE BIG5, "
           "depcost REAL NOT NULL)");
    sqlite3_stmt* stage = b.prepare("INSERT INTO stage(rid, astno, depcost) VALUES(?, ?, ?)");
    for (std::size_t first = 0; first < rows.size(); first += kSlipLines) {
        // `first` moves in steps of 999, so 0 gives B100000 and 999 gives B100001.
        const std::string tradeno = "B" + std::to_string(100000 + first / kSlipLines);
        // IMMEDIATE takes the write lock at once, so a locked database shows here and not halfway
        // through a slip.
        b.exec("BEGIN IMMEDIATE");
        sqlite3_bind_text(head, 1, tradeno.c_str(), -1, SQLITE_TRANSIENT);
        stepReset(head);
        const std::size_t last = std::min(rows.size(), first + kSlipLines);
        for (std::size_t i = first; i < last; ++i) {
            const DueRow& r = rows[i];
            sqlite3_bind_int64(stage, 1, r.rowId);
            // SQLITE_STATIC makes SQLite keep the pointer without a copy; that holds because
            // `rows` stays unchanged until the statements are finalized.
            sqlite3_bind_text(stage, 2, r.astno.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_double(stage, 3, r.depcost);
            stepReset(stage);
        }
        // Counts staged lines whose schedule row is gone or already flagged, or whose plan or
        // asset is missing. It has to run before the updates: afterwards every staged row has
        // depmark 1 and would count as refused.
        sqlite3_stmt* refused = b.prepare("SELECT count(*) FROM stage s LEFT JOIN aspitem i ON i.rowid = s.rid WHERE i.rowid IS NULL "
                                          "OR i.depmark <> 0 OR NOT EXISTS (SELECT 1 FROM asprice p WHERE p._deleted = 0 AND "
                                          "p.astno = s.astno) OR NOT EXISTS (SELECT 1 FROM asset a WHERE a._deleted = 0 AND "
                                          "a.astno = s.astno)");
        check(sqlite3_step(refused) == SQLITE_ROW && sqlite3_column_int(refused, 0) == 0, "bare: lines refused");
        sqlite3_finalize(refused);
        // The stage is grouped by asset because UPDATE ... FROM changes a target row once, even if
        // several source rows match it. Two lines of 100 for one asset must give donesec + 2 and
        // tdepcost + 200, not one line's share. In this data each asset has one line: donesec goes
        // from 0 to 1, nodosec from 120 to 119, tdepcost from 0 to 100. Rounding to four decimals
        // stops binary fractions from piling up.
        b.exec("UPDATE aspitem SET depmark = 1 FROM stage WHERE aspitem.rowid = stage.rid AND aspitem._deleted = 0 AND depmark = 0;"
               "UPDATE asprice SET donesec = donesec + g.c, nodosec = nodosec - g.c FROM (SELECT astno, count(*) AS c FROM stage "
               "GROUP BY astno) AS g WHERE asprice._deleted = 0 AND asprice.astno = g.astno;"
               "UPDATE asset SET tdepcost = round(tdepcost + g.s, 4) FROM (SELECT astno, sum(depcost) AS s FROM stage GROUP BY "
               "astno) AS g WHERE asset._deleted = 0 AND asset.astno = g.astno");
        for (std::size_t i = first; i < last; ++i) {
            const DueRow& r = rows[i];
            // Numbering starts at 1 again in each slip. Parameters follow the question marks, not
            // the columns: depmark is a literal, so tradeno is column 5 but parameter 4.
            sqlite3_bind_int64(line, 1, static_cast<sqlite3_int64>(i - first + 1));
            sqlite3_bind_double(line, 2, r.secno);
            sqlite3_bind_text(line, 3, r.astno.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(line, 4, tradeno.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 5, r.astname.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(line, 6, r.unit.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_double(line, 7, r.totcost);
            sqlite3_bind_double(line, 8, r.restcost);
            sqlite3_bind_double(line, 9, r.accdep);
            sqlite3_bind_double(line, 10, r.depcost);
            stepReset(line);
        }
        // Without emptying the stage, the next slip would join this slip's rows too and find them
        // flagged, so its check for refused lines would fail.
        b.exec("DELETE FROM stage");
        b.exec("COMMIT");
    }
    for (sqlite3_stmt* st : {head, line, stage}) sqlite3_finalize(st);
    b.exec("DROP TABLE stage");
    return seconds(start);
}

// What a save of the month must leave: every line written, every row flagged, every plan
// and asset raised once.
void checkPosted(Bare& b, long lines, const char* side) {
    // March has one due row per asset, so `lines` is also the number of assets, plans and flagged
    // rows to expect. The counts hold only for a folder posted once from a fresh fill.
    const std::string what = std::string(side) + ": ";
    check(b.number("SELECT count(*) FROM asdpitem WHERE _deleted = 0") == lines, what + "lines written");
    check(b.number("SELECT count(*) FROM aspitem WHERE _deleted = 0 AND depmark = 1") == lines, what + "rows flagged");
    // Period 51 is March 2024: four years of 12 and three months. With the count above, it shows
    // that no other month was flagged.
    check(b.number("SELECT count(*) FROM aspitem WHERE depmark = 1 AND secno = 51") == lines, what + "rows of March flagged");
    check(b.number("SELECT sum(donesec) FROM asprice") == lines, what + "plan counts");
    // Each asset started at 0 and gained 100. Whole numbers of this size are exact in a double, so
    // == is enough.
    check(b.number("SELECT sum(tdepcost) FROM asset") == 100.0 * lines, what + "accumulated depreciation");
}

depreciation::PostingFetchCriteria march() {
    depreciation::PostingFetchCriteria c;
    // The same inclusive bounds that kDueSql has as text; the two must be changed together.
    c.bdate = *text::Date::make(2024, 3, 1);
    c.edate = *text::Date::make(2024, 3, 31);
    c.blankLines = 0;
    return c;
}

// The month's fetch against the bare SELECT, in turns on the filled folder, three times
// each: their medians. Both sides' rows are checked against each other.
void fetch(const std::filesystem::path& folder, long assets) {
    // The bare connection is closed before the session opens, and opening either is outside its
    // clock. Nothing is posted here, so posting() can still copy the folder as an unposted seed.
    std::vector<double> ours, bare;
    for (int run = 0; run < 3; ++run) {
        std::vector<DueRow> due;
        {
            Bare b(folder);
            bare.push_back(bareSelect(b, due));
        }
        check(long(due.size()) == assets, "bare: due rows");
        auto s = sessionOn(folder);
        const auto start = Clock::now();
        const depreciation::PostingFetch fetched = depreciation::fetchPostingLines(*s, march());
        ours.push_back(seconds(start));
        check(fetched.result.ok() && long(fetched.lines.size()) == assets, "fetched lines");
        // Checks a sample spread over the whole result: i = 0, 997, 1994 and so on, 11 lines out
        // of 10,000. Indexing fetched.lines is within range because both sizes were compared with
        // `assets` first.
        for (std::size_t i = 0; i < due.size(); i += 997) {
            const depreciation::PostingLine& line = fetched.lines[i];
            check(line.itemRow == due[i].rowId && line.astno == due[i].astno && line.astname == due[i].astname &&
                      line.depcost.toDouble() == due[i].depcost && line.restcost.toDouble() == due[i].restcost,
                  "fetched line " + std::to_string(i) + " as the bare row");
        }
    }
    std::printf("generate %ld lines (%d periods an asset, full asset rows): %.3f s, bare %.3f s (medians of three)\n"
                "ratio: %.2f (target <= 1.5)\n",
                assets, kPeriods, bench::median(ours), bench::median(bare), bench::median(ours) / bench::median(bare));
}

// The month's fetch and its save in slips of 999 lines over `assets` assets, against the
// same work done bare; each save on its own copy of one filled folder, the medians of
// `rounds`.
void posting(long assets, int rounds) {
    QTemporaryDir dir;
    const auto seed = makeFolder(dir, "seed");
    {
        // The inner scope closes the session before the folder is read bare and copied, so the
        // copies are taken from a finished database.
        auto s = sessionOn(seed);
        fillPostingData(*s, assets);
    }
    fetch(seed, assets);
    std::vector<double> saves, bares;
    for (int run = 0; run < rounds; ++run) {
        const auto base = std::filesystem::path(dir.path().toStdString());
        const auto ours = base / ("ours" + std::to_string(run));
        const auto theirs = base / ("bare" + std::to_string(run));
        // Copies the contents of the seed's data folder, so as.db lies directly in the new folder
        // and Bare and sessionOn can open it there.
        std::filesystem::copy(seed, ours, std::filesystem::copy_options::recursive);
        std::filesystem::copy(seed, theirs, std::filesystem::copy_options::recursive);
        {
            Bare b(theirs);
            std::vector<DueRow> due;
            // The select's time is dropped here; only the save is kept, as on the engine's side,
            // where the fetch also runs before the clock starts.
            bareSelect(b, due);
            check(long(due.size()) == assets, "bare: due rows");
            bares.push_back(bareSave(b, due));
            checkPosted(b, assets, "bare");
        }
        {
            auto s = sessionOn(ours);
            const depreciation::PostingFetch fetched = depreciation::fetchPostingLines(*s, march());
            check(fetched.result.ok() && long(fetched.lines.size()) == assets, "fetched lines");
            const auto start = Clock::now();
            // Cuts the lines at the same places as bareSave. Copying and numbering each slip fall
            // within the measured time.
            for (std::size_t first = 0; first < fetched.lines.size(); first += kSlipLines) {
                depreciation::PostingHeader h;
                h.tradeno = "D" + std::to_string(100000 + first / kSlipLines);
                h.datadate = march().edate;
                h.bdate = march().bdate;
                h.edate = march().edate;
                h.monthno = "202403";
                std::vector<depreciation::PostingLine> slip(
                    fetched.lines.begin() + long(first), fetched.lines.begin() + long(std::min(fetched.lines.size(), first + kSlipLines)));
                for (std::size_t i = 0; i < slip.size(); ++i) slip[i].line_no = text::Decimal(int(i) + 1);
                const depreciation::PostingResult r = depreciation::savePosting(*s, h, slip, true, {});
                check(r.done(), "save of " + h.tradeno + ": " + r.message + r.result.message);
            }
            saves.push_back(seconds(start));
        }
        {
            // Opened after the session's scope has ended, so the check reads what really reached
            // the file.
            Bare b(ours);
            checkPosted(b, assets, "ours");
        }
        // Each round starts from new copies, since a posted folder has no due rows left for March.
        // Removing the old ones keeps the disk use to one pair of copies beside the seed.
        std::filesystem::remove_all(ours);
        std::filesystem::remove_all(theirs);
    }
    // Division rounded up: (10000 + 998) / 999 = 11.
    const long slips = (assets + kSlipLines - 1) / kSlipLines;
    const double save = bench::median(saves), bare = bench::median(bares);
    std::printf("save %ld lines in %ld slips: %.3f s, bare set-based %.3f s (the pages written bound both)\nratio: %.2f (target <= 1.5)\n",
                assets, slips, save, bare, save / bare);
}

// Fills a folder with assets alone and lets the engine derive their plans and schedules, then
// writes the same number of rows bare into a second folder. The fastest of three runs counts on
// each side, unlike the medians used for posting.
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
            const auto written = db::insertRows(*s, "asset", {"astno", "totcost", "nusey", "getdate"}, [&](std::vector<db::Value>& row) {
                if (a >= kAssets) return false;
                // 12000 over 10 years from January 2020 makes 120 months of 100, the figures that
                // the bare inserts below hold as constants.
                row = {db::Value::character(assetNo(a++)), num(12000), num(10), db::Value::date(*text::Date::make(2020, 1, 1))};
                return true;
            });
            check(written.ok() && written.rows == kAssets, "batch assets");
            check(tx.commit().ok(), "batch fill commit");
        }
        depreciation::BatchCriteria c;
        // "Z" sorts after every number beginning with A, and 2030 lies after the common date of
        // 2020, so all assets are chosen; the check on r.planned confirms it.
        c.astnoTo = "Z";
        c.getdateTo = *text::Date::make(2030, 1, 1);
        depreciation::BatchOptions o;
        o.kind = depreciation::PeriodKind::Month;
        depreciation::ScheduleSettings settings;
        settings.amountDecimals = 2;
        auto start = Clock::now();
        const depreciation::BatchResult r = depreciation::runBatchAmortisation(*s, c, o, settings);
        ours = std::min(ours, seconds(start));
        check(r.ok() && r.planned == kAssets, "batch: " + std::to_string(r.planned) + " planned " + r.result.message);

        // This folder has tables but no assets: the bare side reads nothing and only writes.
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
                // k counts from 1, so 1 is taken off before dividing: k = 12 gives December 2020
                // and k = 51 gives March 2024. Using k itself would turn 12 into January 2021.
                const text::Date first = *text::Date::make(2020 + (k - 1) / 12, (k - 1) % 12 + 1, 1);
                const text::Date end = *text::Date::make(first.year(), first.month(), text::Date::daysInMonth(first.year(), first.month()));
                const std::string b1 = first.dtos(), e1 = end.dtos();
                // `astno` lives for one turn of the outer loop and is bound again before the next
                // step, so no copy is needed; the date texts are copied.
                sqlite3_bind_text(row, 1, astno.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_int(row, 2, k);
                sqlite3_bind_text(row, 3, b1.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(row, 4, e1.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(row, 5, e1.c_str(), -1, SQLITE_TRANSIENT);
                // Accumulated and remaining amounts add up to 12000: period 51 has 5100 and 6900,
                // period 120 has 12000 and 0.
                sqlite3_bind_double(row, 6, 100.0 * k);
                sqlite3_bind_double(row, 7, 12000 - 100.0 * k);
                stepReset(row);
            }
        }
        sqlite3_finalize(plan);
        sqlite3_finalize(row);
        b.exec("COMMIT");
        // The clock stops after the commit, so the bare time includes the write to disk but not
        // the counts that follow.
        bare = std::min(bare, seconds(start));
        check(b.number("SELECT count(*) FROM asprice WHERE _deleted = 0") == kAssets, "bare batch: plans");
        check(b.number("SELECT count(*) FROM aspitem WHERE _deleted = 0") == kAssets * kMonths, "bare batch: rows");
        // A second connection to the engine's folder, which sees only what the batch has
        // committed.
        Bare written(folder);
        check(written.number("SELECT count(*) FROM asprice WHERE _deleted = 0") == kAssets, "batch: plans");
        check(written.number("SELECT count(*) FROM aspitem WHERE _deleted = 0") == kAssets * kMonths, "batch: rows");
    }
    std::printf("batch %ld assets x %d months: %.3f s\nratio: %.2f\n", kAssets, kMonths, ours, ours / bare);
}

}  // namespace

// Without an argument both smaller postings and the batch run; a name picks one of them. The
// posting of a million assets must be asked for by name and runs one round, so its medians are
// single figures.
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    if (only.empty() || only == "posting10k") posting(10000, 3);
    if (only.empty() || only == "posting") posting(100000, 3);
    if (only == "posting1m") posting(1000000, 1);  // 120 million schedule rows: on request only
    if (only.empty() || only == "batch") batch();
    return 0;
}
