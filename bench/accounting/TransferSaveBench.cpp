// A month's depreciation transfer over 100,000 assets with 120 monthly schedule rows each:
// 101 slips of up to 999 rows with a two-line model (slip and voucher numbers taken, per
// row one astaitem, two accitem, one acc, two acitem and a schedule mark) saved through the
// transfer saver, against bare SQLite doing the same writes (prepared inserts, the marks
// by one UPDATE joined to a stage of the slip's rows) in a transaction per slip on the
// same files. Both sides are checked by reading the rows back. Prints "ratio: X".
#include "accounting/SavePlan.h"
#include "accounting/TransferRecords.h"
#include "accounting/TransferSaver.h"
#include "accounting/TransferSource.h"
#include "accounting/VoucherBuilder.h"
#include "bench/FullAsset.h"
#include "core/common/AppState.h"
#include "core/common/DocumentNumbers.h"
#include "core/common/Messages.h"
#include "core/common/TableHelpers.h"
#include "data/Builders.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/text/Big5.h"
#include "platform/ui/ScriptedMessageService.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orlex;
using namespace orlex::accounting;
using text::Date;
using text::Decimal;

// Cut into slips of 999, these make 100 full slips and a last one of 100 rows.
constexpr int kAssets = 100000;
constexpr int kPeriods = 120;    // monthly, January 2020 to December 2029
// Counted from 1 in January 2020: period 51 is k = 50, so 2020 + 50 / 12 = 2024 and 50 % 12 + 1 =
// 3. The dates in the fixture and the SQL in checkTransferred spell out the same month and must
// change with it.
constexpr int kMarch2024 = 51;   // the period transferred
constexpr int kSlipRows = 999;

void check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark set-up failed: %s\n", what.c_str());
        std::exit(1);
    }
}

// The text may hold several statements separated by semicolons. Any failure ends the program, so
// callers don't test for one.
void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error ? error : "?");
        std::exit(1);
    }
}

// A data folder with the assets and their schedules, the month's slips, and a raw
// connection over the same files for the reset between the sides and for the bare side.
struct Fixture {
    // Member order matters. services takes the address of script, and documents is built from
    // tables, messages and session, so reverse destruction takes down the dependent objects first.
    // Those internal pointers also mean that a Fixture must not be copied or moved.
    std::filesystem::path folder;
    TransferSettings settings{"1", "2", " ", "3", "0"};
    ui::ScriptedMessageService script{[](const QString&) {}};
    ui::UiServices services{&script, &script, nullptr, nullptr, &script};
    core::AppState state;
    std::unique_ptr<core::Messages> messages;
    std::unique_ptr<db::DataSession> session;
    std::unique_ptr<core::TableHelpers> tables;
    std::unique_ptr<core::DocumentNumbers> documents;
    sqlite3* raw = nullptr;
    std::vector<TransferSlip> slips;
    // Counts the days handed out by nextDay and is not set back by reset. With 101 slips a side,
    // the bare side gets 1 March to 9 June 2024 and the saver goes on from 10 June.
    int run = 0;

    static std::string assetNo(int i) { return "A" + std::to_string(1000000 + i); }
    // Runs from 1000.00 for i = 0 and 1000.37 for i = 1 up to 1369.63 for i = 999, then repeats.
    // The schedule and the slip rows both take their amount from here, so they agree.
    static Decimal cost(int i) { return Decimal::fromScaled(100000 + 37 * (i % 1000), 2); }

    Fixture() {
        char pattern[] = "/tmp/orlex-transfer-bench-XXXXXX";
        check(mkdtemp(pattern) != nullptr, "temporary folder");
        folder = std::filesystem::path(pattern) / "data";
        std::filesystem::create_directories(folder);
        check(data::indexAs(folder).ok() && data::indexGa(folder).ok() && data::indexSg(folder).ok(), "containers");
        state.workdir = QString::fromStdString(folder.parent_path().string());
        messages = std::make_unique<core::Messages>(state, services);
        session = std::make_unique<db::DataSession>();
        for (const char* name : {"as", "ga", "sg"}) check(session->attachContainer(folder, name).ok(), name);
        tables = std::make_unique<core::TableHelpers>(state, *messages, *session);
        documents = std::make_unique<core::DocumentNumbers>(*tables, *messages, *session);

        {
            db::TransactionGuard tx(*session);
            const auto assets = bench::insertFullAssets(*session, kAssets, {"astno", "astname", "deptno", "titleno"},
                                                        [](long a, std::vector<db::Value>& row) {
                                                            row = {db::Value::character(assetNo(int(a))),
                                                                   db::Value::character("資產" + std::to_string(a)),
                                                                   db::Value::character("D1"), db::Value::character("C1")};
                                                        });
            check(assets.ok() && assets.rows == kAssets, "assets");
            long n = 0;
            check(db::insertRows(*session, "aspitem", {"astno", "secno", "depcost", "depdate"}, [&](std::vector<db::Value>& row) {
                      if (n >= long(kAssets) * kPeriods) return false;
                      // Rows run asset by asset. For n = 170 the asset is 1 and k = 50, which
                      // gives secno 51 dated 31 March 2024.
                      const int k = int(n % kPeriods), y = 2020 + k / 12, m = k % 12 + 1;
                      row = {db::Value::character(assetNo(int(n / kPeriods))), db::Value::numeric(k + 1), db::Value::numeric(cost(int(n / kPeriods))),
                             db::Value::date(*Date::make(y, m, Date::daysInMonth(y, m)))};
                      ++n;
                      return true;
                  }).ok(), "schedule");
            check(tx.commit().ok(), "fill commit");
        }
        // The two lines fix the expected volume: the build check below and checkTransferred both
        // count two voucher lines per slip row. The model must be stored before readModelLines
        // reads it.
        check(db::insertRows(*session, "modeli", {"modelno", "line_no", "itemno", "dbno1", "dbno2"},
                             {{db::Value::character("M01"), db::Value::numeric(1), db::Value::character("6120-001"),
                               db::Value::numeric(1), db::Value::numeric(0)},
                              {db::Value::character("M01"), db::Value::numeric(2), db::Value::character("1591-001"),
                               db::Value::numeric(0), db::Value::numeric(2)}})
                  .ok(),
              "model");

        const std::vector<ModelLine> model = readModelLines(*session, "M01");
        // first takes 0, 999, 1998 and so on to 99900, where the inner loop stops at kAssets after
        // 100 rows.
        for (int first = 0; first < kAssets; first += kSlipRows) {
            std::vector<SlipRow> rows;
            std::vector<std::string> astnos;
            for (int i = first; i < kAssets && i < first + kSlipRows; ++i) {
                SlipRow row;
                row.line_no = i - first + 1;
                row.astno = assetNo(i);
                // Period and date together name the schedule row filled above for the same asset,
                // which the transfer later marks.
                row.secno = periodText(kMarch2024);
                row.depcost = cost(i);
                row.depdate = *Date::make(2024, 3, 31);
                rows.push_back(row);
                astnos.push_back(row.astno);
            }
            VoucherBuildInput in;
            in.header.modelno = "M01";
            in.header.kindno = "K1";
            in.rows = rows;
            in.model = model;
            // One read fetches the assets of the whole slip, and the callback then only looks them
            // up.
            const auto found = readAssets(*session, astnos);
            // Captures found by reference, so the callback is valid only within this pass of the
            // loop, where build uses it. An unknown asset gives nullopt.
            in.asset = [&found](const std::string& astno) -> std::optional<AssetFields> {
                const auto it = found.find(astno);
                return it == found.end() ? std::nullopt : std::optional<AssetFields>(it->second);
            };
            // Only a placeholder day for building; slipOn puts the day of the run on the header
            // and lines before a slip is saved.
            in.today = *Date::make(2024, 3, 20);
            const VoucherBuildResult built = VoucherBuilder(settings).build(in, {});
            check(built.status == TransferStatus::Done && built.lines.size() == 2 * rows.size(), "voucher build");
            // Keeps the rows as the builder returned them, not the ones passed in, so both sides
            // save the same finished slips.
            slips.push_back({in.header, built.rows, built.lines});
        }

        // The main database is a small file of its own, and the two containers are attached beside
        // it under the names that the SQL below uses.
        check(sqlite3_open((folder / "bench-main.db").c_str(), &raw) == SQLITE_OK, "raw connection");
        // Character keys compare in the Big5 order, as the engine registers it.
        sqlite3_create_collation(raw, "BIG5", SQLITE_UTF8, nullptr,
                                 [](void*, int na, const void* a, int nb, const void* b) {
                                     return text::big5Compare({static_cast<const char*>(a), std::size_t(na)},
                                                              {static_cast<const char*>(b), std::size_t(nb)});
                                 });
        exec(raw, "PRAGMA main.user_version = 1");
        // AS is an SQL keyword, so this schema name has to stay in quotes wherever it appears.
        exec(raw, "ATTACH DATABASE '" + (folder / "as.db").string() + "' AS \"as\"");
        exec(raw, "ATTACH DATABASE '" + (folder / "ga.db").string() + "' AS ga");
        // These settings are made per attached database, so they must follow the ATTACH. FULL
        // makes each commit wait for the disk, a cost that the bare side's timing includes.
        for (const char* s : {"\"as\"", "ga"})
            exec(raw, std::string("PRAGMA ") + s + ".journal_mode=DELETE; PRAGMA " + s + ".synchronous=FULL");
    }

    // Each run transfers on a day of its own, so every run starts a fresh period.
    Date nextDay() { return Date::fromSerial(Date::make(2024, 3, 1)->serial() + run++); }

    // Clears the marks and written rows but leaves seqno alone. Numbers registered by earlier
    // slips therefore remain, and the fresh days from nextDay keep the bare side's new ones apart
    // from them.
    void reset() {
        exec(raw, "UPDATE \"as\".aspitem SET accmark = 0 WHERE accmark <> 0; DELETE FROM \"as\".astacc; DELETE FROM \"as\".astaitem; "
                  "DELETE FROM \"as\".accitem; DELETE FROM ga.acc; DELETE FROM ga.acitem");
    }

    // Works on a copy, so the stored slips can be used by both sides. The header and every voucher
    // line get the same day, while the rows keep their schedule date.
    TransferSlip slipOn(const TransferSlip& slip, Date day) const {
        TransferSlip dated = slip;
        dated.header.datadate = day;
        for (VoucherLine& line : dated.lines) line.accdate = day;
        return dated;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Reads the first column of the first row, or -1 when there is none, which no expected count can
// equal.
double number(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK, sql);
    const double v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_double(st, 0) : -1;
    sqlite3_finalize(st);
    return v;
}

// What the month's transfer leaves: every row of the month marked once, each slip row,
// voucher and ledger line written.
void checkTransferred(const char* side) {
    Fixture& f = fixture();
    const std::string what = std::string(side) + ": ";
    check(number(f.raw, "SELECT count(*) FROM \"as\".aspitem WHERE accmark = 1") == kAssets, what + "schedule marks");
    // Together with the count above this shows that no other period was marked: all marks number
    // kAssets, and so do those of period 51.
    check(number(f.raw, "SELECT count(*) FROM \"as\".aspitem WHERE accmark = 1 AND secno = 51") == kAssets, what + "marks of March");
    check(number(f.raw, "SELECT count(*) FROM \"as\".astaitem") == kAssets, what + "slip rows");
    check(number(f.raw, "SELECT count(*) FROM \"as\".accitem") == 2.0 * kAssets, what + "voucher lines");
    check(number(f.raw, "SELECT count(*) FROM ga.acitem") == 2.0 * kAssets, what + "ledger lines");
    check(number(f.raw, "SELECT count(*) FROM \"as\".astacc") == double(f.slips.size()), what + "slips");
}

// Adds up the save calls alone. Resetting, dating the copies and reading the rows back happen
// while no clock runs, but constructing the saver for each slip is counted.
double saveBySaver() {
    Fixture& f = fixture();
    f.reset();
    double seconds = 0;
    for (const TransferSlip& each : f.slips) {
        const TransferSlip slip = f.slipOn(each, f.nextDay());
        const auto start = std::chrono::steady_clock::now();
        const SaveResult r = TransferSaver(*f.session, *f.documents, f.settings).save(slip, {});
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        check(r.status == TransferStatus::Done, r.messages.empty() ? "save" : r.messages.front());
    }
    checkTransferred("saver");
    return seconds;
}

// Numbers without decimals go in as integers and the rest as doubles; dates use their storage
// text, and every other kind its plain text.
void bindValue(sqlite3_stmt* st, int i, const db::Value& v) {
    switch (v.kind()) {
    case db::ValueKind::Numeric: {
        const Decimal n = v.number();
        if (n.usedDecimals() == 0) sqlite3_bind_int64(st, i, n.toLongLong());
        else sqlite3_bind_double(st, i, n.toDouble());
        return;
    }
    case db::ValueKind::Date: {
        const std::string t = v.dateValue().storageText();
        // The string is local and gone on return, so SQLite must take its own copy, hence
        // SQLITE_TRANSIENT.
        sqlite3_bind_text(st, i, t.c_str(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const std::string t = v.text();
        sqlite3_bind_text(st, i, t.c_str(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

sqlite3_stmt* prepared(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    // The prepare has to finish before the message is read. Inside one call the order of the
    // arguments is not fixed, and the text could come from an earlier state.
    const bool ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK;
    check(ok, sql + ": " + sqlite3_errmsg(db));
    return st;
}

// Needs at least one row, because the column list comes from the first. Values are bound by
// position, so every record must hold the same fields in the same order.
void insertAll(sqlite3* db, const std::string& table, const std::vector<db::Record>& rows) {
    std::string cols, marks;
    for (const auto& [name, value] : rows.front().items()) {
        cols += (cols.empty() ? "" : ", ") + name;
        marks += marks.empty() ? "?" : ", ?";
    }
    sqlite3_stmt* st = prepared(db, "INSERT INTO " + table + "(" + cols + ") VALUES(" + marks + ")");
    for (const db::Record& row : rows) {
        int i = 0;
        // SQLite numbers parameters from 1, so i is raised before use.
        for (const auto& [name, value] : row.items()) bindValue(st, ++i, value);
        check(sqlite3_step(st) == SQLITE_DONE, table + ": " + sqlite3_errmsg(db));
        // A statement must be reset before it can be bound and stepped again. The old bindings
        // survive that, but the next row overwrites them all.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

// The same rows, values worked out beforehand, written by prepared statements; the marks
// by one UPDATE joined to a stage of the slip's rows.
double saveBareSlip(const TransferSlip& each, Date day) {
    Fixture& f = fixture();
    const TransferSlip slip = f.slipOn(each, day);
    std::map<std::string, std::string> numberOf;
    char prefix[16];
    // Two digits each for year, month and day: 1 March 2024 gives 240301, and the first voucher
    // becomes 2403010001.
    std::snprintf(prefix, sizeof prefix, "%02d%02d%02d", day.year() % 100, day.month(), day.day());
    for (std::size_t i = 0; i < slip.rows.size(); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%s%04d", prefix, int(i) + 1);
        // Maps the builder's temporary codes to final numbers, one for each slip row, for planSave
        // to work with.
        numberOf[VoucherBuilder::temporaryCode(int(i) + 1)] = number;
    }
    char slipNumber[32];
    // The ending 01 is fixed, which works because nextDay gives every slip a day to itself. The
    // first is 2024030101.
    std::snprintf(slipNumber, sizeof slipNumber, "%04d%02d%02d01", day.year(), day.month(), day.day());
    const SavePlan plan = planSave(slip, slipNumber, numberOf);
    // The single header is wrapped in a vector so that insertAll can write it like the other
    // tables.
    const std::vector<db::Record> header{headerRecord(plan.header)}, rows = rowRecords(plan.rows),
        lines = lineRecords(plan.lines), vouchers = voucherRecords(plan.vouchers),
        ledgerLines = ledgerLineRecords(plan.lines);

    sqlite3* db = f.raw;
    // Planning and building the records lie before this point, so the time covers database work
    // only.
    const auto start = std::chrono::steady_clock::now();
    // IMMEDIATE takes the write lock at the start, not at the first insert. Everything up to
    // COMMIT is one transaction for the slip.
    exec(db, "BEGIN IMMEDIATE");
    sqlite3_stmt* reg = prepared(db, "INSERT INTO seqno(seqno) VALUES(?)");
    // Registers the slip number and the number under the map's last key. That is the highest
    // voucher number as long as the temporary codes sort as text in the order they count.
    for (const std::string& value : {std::string(slipNumber), numberOf.rbegin()->second}) {
        sqlite3_bind_text(reg, 1, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
        check(sqlite3_step(reg) == SQLITE_DONE, std::string("register: ") + sqlite3_errmsg(db));
        sqlite3_reset(reg);
    }
    sqlite3_finalize(reg);
    insertAll(db, "\"as\".astacc", header);
    insertAll(db, "\"as\".astaitem", rows);
    // Lives in the connection's temporary database. It is dropped again below, since the next slip
    // creates it under the same name.
    exec(db, "CREATE TEMP TABLE marks(astno TEXT COLLATE BIG5, secno REAL, depdate TEXT)");
    sqlite3_stmt* stage = prepared(db, "INSERT INTO marks VALUES(?, ?, ?)");
    for (const ScheduleMark& m : plan.marks) {
        bindValue(stage, 1, db::Value::character(m.astno));
        sqlite3_bind_double(stage, 2, m.period.toDouble());
        bindValue(stage, 3, db::Value::date(m.depdate));
        check(sqlite3_step(stage) == SQLITE_DONE, "stage");
        sqlite3_reset(stage);
    }
    sqlite3_finalize(stage);
    // One statement marks the whole slip. The accmark = 0 condition leaves rows that are already
    // marked out of the count.
    exec(db, "UPDATE \"as\".aspitem SET accmark = 1, depdate = marks.depdate FROM marks WHERE aspitem.astno = marks.astno AND "
             "aspitem.secno = marks.secno AND accmark = 0 AND _deleted = 0");
    // A row that is missing, deleted or already marked makes the count too small. It must be read
    // before the next insert replaces it.
    check(sqlite3_changes(db) == int(plan.marks.size()), "marks");
    exec(db, "DROP TABLE marks");
    insertAll(db, "\"as\".accitem", lines);
    insertAll(db, "ga.acc", vouchers);
    insertAll(db, "ga.acitem", ledgerLines);
    // The commit stays inside the clock, as this is where the pages are forced to disk.
    exec(db, "COMMIT");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Adds up the times that saveBareSlip takes itself, so reset and the final check are left out.
double saveBare() {
    Fixture& f = fixture();
    f.reset();
    double seconds = 0;
    for (const TransferSlip& slip : f.slips) seconds += saveBareSlip(slip, f.nextDay());
    checkTransferred("bare");
    return seconds;
}

}  // namespace

int main() {
    // Builds the data before either side starts; each side then clears what the other wrote.
    fixture();
    // Bare first, so that neither side finds the other's pages warmer.
    const double bare = saveBare();
    const double saver = saveBySaver();
    std::printf("transfer of %d rows in %zu slips (%d periods an asset): %.3f s, bare %.3f s (the pages written bound both)\n",
                kAssets, fixture().slips.size(), kPeriods, saver, bare);
    // Each side runs once over all slips, so this compares two totals and not best runs.
    std::printf("ratio: %.2f (target <= 1.5)\n", saver / bare);
    std::error_code ignored;
    // The raw connection is still open here; on POSIX systems its files can be removed all the
    // same.
    std::filesystem::remove_all(fixture().folder.parent_path(), ignored);
    return 0;
}
