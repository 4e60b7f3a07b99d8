// The accumulated-depreciation check with re-verify over 100,000 assets and 1,200,000
// schedule rows (twelve periods each, eleven posted), a tenth of the assets to repair,
// against bare SQL doing the same selection, update and re-verify in one transaction on a
// copy of the same data. Prints "ratio: X" (target <= 3).
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "data/Builders.h"
#include "maintenance/AccumulatedCheck.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/text/Big5.h"

namespace {

using namespace orlex;

// Asset n gets number code(n) and twelve schedule rows of its own, so row k of the schedule
// belongs to asset k / 12.
constexpr int kAssets = 100000;
// Periods 1 to 11 are posted and period 12 is not, which makes period 11 the one both sides must
// find.
constexpr int kPeriods = 12;

// A failed condition ends the process, so the code after a call may rely on what was checked.
void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
        std::exit(1);
    }
}

// Zero padding to seven digits makes text order equal to number order: 42 gives "A0000042".
std::string code(int n) {
    char out[16];
    std::snprintf(out, sizeof out, "A%07d", n);
    return out;
}

// The steady clock is used because a change of the system time during the run can't distort the
// difference.
double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// No row callback is passed, so results of a SELECT are stepped through and dropped; only an SQL
// error is noticed.
void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "bare SQL failed: %s\n", error ? error : "?");
        std::exit(1);
    }
}

}  // namespace

int main() {
    char pattern[] = "/tmp/orlex-check-bench-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array and the
    // path is built from it only afterwards.
    check(mkdtemp(pattern) != nullptr, "temporary folder");
    const std::filesystem::path root(pattern);
    const std::filesystem::path folder = root / "data";
    std::filesystem::create_directories(folder);
    check(data::indexAs(folder).ok(), "container");
    {
        db::DataSession session;
        check(session.attachContainer(folder, "as").ok(), "attach");
        // Both row sources below capture this counter by reference; it has to go back to 0 before
        // the second one starts.
        int next = 0;
        // The latest posted row (period 11) holds 11 * 100; every tenth asset is off.
        check(db::insertRows(session, "asset", {"astno", "tdepcost"}, [&](std::vector<db::Value>& row) {
                  if (next >= kAssets) return false;
                  // Assets 0, 10, 20 and so on get 500 instead of 1100, which makes 10,000 to
                  // repair.
                  row = {db::Value::character(code(next)), db::Value::numeric(next % 10 == 0 ? 500 : 1100)};
                  ++next;
                  return true;
              }).rows == kAssets,
              "assets");
        next = 0;
        check(db::insertRows(session, "aspitem", {"astno", "secno", "depdate", "depmark", "accdep"},
                             [&](std::vector<db::Value>& row) {
                                 if (next >= kAssets * kPeriods) return false;
                                 // Row 25 is asset A0000002, period 2, dated 2024-02-28, posted,
                                 // with 200 accumulated. Day 28 exists in every month, so the date
                                 // can be dereferenced directly.
                                 const int period = next % kPeriods + 1;
                                 row = {db::Value::character(code(next / kPeriods)), db::Value::numeric(period),
                                        db::Value::date(*text::Date::make(2024, period, 28)),
                                        db::Value::numeric(period < kPeriods ? 1 : 0), db::Value::numeric(period * 100)};
                                 ++next;
                                 return true;
                             })
                      .rows == kAssets * kPeriods,
              "schedule rows");
    }
    // The copy is taken before the engine repairs anything; otherwise the bare side would find
    // nothing to correct.
    std::filesystem::copy_file(folder / "as.db", root / "bare.db");

    // Starting at -1 means a 0 can only have come from the count after the repair.
    long repaired = 0, left = -1;
    const double engine = seconds([&] {
        db::DataSession session;
        check(session.attachContainer(folder, "as").ok(), "attach");
        // From here to the end of the lambda this object hides the function check, so the attach
        // has to be checked before it.
        maintenance::AccumulatedCheck check(session);
        repaired = check.repair({}).repaired;
        db::DbResult verified;
        left = check.mismatches({}, &verified);
    });
    check(repaired == kAssets / 10 && left == 0, "the check repaired a tenth");

    sqlite3* raw = nullptr;
    check(sqlite3_open((root / "bare.db").string().c_str(), &raw) == SQLITE_OK, "raw");
    // A collation belongs to one connection and must be registered before a statement names BIG5.
    // SQLite passes lengths with the text, which need not end in a null.
    sqlite3_create_collation(raw, "BIG5", SQLITE_UTF8, nullptr, [](void*, int la, const void* a, int lb, const void* b) {
        return text::big5Compare(std::string_view(static_cast<const char*>(a), la), std::string_view(static_cast<const char*>(b), lb));
    });
    const double bare = seconds([&] {
        exec(raw, "BEGIN IMMEDIATE");
        exec(raw, "SELECT count(*) FROM (SELECT astno FROM asset WHERE _deleted = 0 ORDER BY astno COLLATE BIG5)");
        // Row number 1 per asset is its latest posted row, with secno deciding between equal
        // dates. Asset A0000010 has 500 against 1100 and enters fix; A0000011 has 1100 on both
        // sides and doesn't. Rounding to four places keeps floating-point noise from counting as a
        // difference.
        exec(raw,
             "CREATE TEMP TABLE fix AS SELECT a.astno AS astno, l.accdep AS accdep FROM asset a JOIN (SELECT astno, accdep "
             "FROM (SELECT astno, accdep, row_number() OVER (PARTITION BY astno ORDER BY depdate DESC, secno DESC) AS n "
             "FROM aspitem WHERE _deleted = 0 AND depmark = 1) WHERE n = 1) l ON l.astno = a.astno "
             "WHERE a._deleted = 0 AND round(a.tdepcost, 4) <> round(l.accdep, 4)");
        // Without the WHERE, assets absent from fix would have tdepcost set to NULL by the empty
        // subquery.
        exec(raw, "UPDATE asset SET tdepcost = (SELECT accdep FROM fix WHERE fix.astno = asset.astno) "
                  "WHERE astno IN (SELECT astno FROM fix)");
        exec(raw,
             "SELECT count(*) FROM asset a JOIN (SELECT astno, accdep FROM (SELECT astno, accdep, row_number() OVER "
             "(PARTITION BY astno ORDER BY depdate DESC, secno DESC) AS n FROM aspitem WHERE _deleted = 0 AND depmark = 1) "
             "WHERE n = 1) l ON l.astno = a.astno WHERE a._deleted = 0 AND round(a.tdepcost, 4) <> round(l.accdep, 4)");
        exec(raw, "COMMIT");
    });
    sqlite3_close(raw);
    std::printf("accumulated check with re-verify, 100,000 assets and 1,200,000 schedule rows: engine %.3f s, bare %.3f s\n"
                "ratio: %.2f\n",
                engine, bare, engine / bare);
    std::filesystem::remove_all(root);
    return 0;
}
