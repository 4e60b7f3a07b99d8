// Cost of saving a depreciation transfer of 999 rows with a two-line model (slip and
// voucher numbers taken, 1 astacc, 999 astaitem, 1,998 accitem, 999 acc, 1,998 acitem,
// 999 schedule marks) through the transfer saver, against bare prepared statements doing
// the same writes in one transaction on the same files. Prints "ratio: X" (target <= 3).
#include "accounting/SavePlan.h"
#include "accounting/TransferRecords.h"
#include "accounting/TransferSaver.h"
#include "accounting/TransferSource.h"
#include "accounting/VoucherBuilder.h"
#include "core/common/AppState.h"
#include "core/common/DocumentNumbers.h"
#include "core/common/Messages.h"
#include "core/common/TableHelpers.h"
#include "data/Builders.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/text/Big5.h"
#include "platform/ui/ScriptedMessageService.h"

#include <benchmark/benchmark.h>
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

constexpr int kRows = 999;

void check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark set-up failed: %s\n", what.c_str());
        std::exit(1);
    }
}

void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error ? error : "?");
        std::exit(1);
    }
}

// A data folder with 999 assets of one schedule row each, and a raw connection over the
// same files for the resets between runs and for the bare baseline.
struct Fixture {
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
    TransferSlip slip;
    int run = 0;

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

        std::vector<std::vector<db::Value>> assets, schedule;
        std::vector<SlipRow> rows;
        for (int i = 0; i < kRows; ++i) {
            const std::string astno = "A" + std::to_string(100000 + i);
            const Decimal cost = Decimal::fromScaled(100000 + 37 * i, 2);
            assets.push_back({db::Value::character(astno), db::Value::character("資產" + std::to_string(i)),
                              db::Value::character("D1"), db::Value::character("C1")});
            schedule.push_back({db::Value::character(astno), db::Value::numeric(1), db::Value::numeric(cost),
                                db::Value::date(*Date::make(2024, 3, 31))});
            SlipRow row;
            row.line_no = i + 1;
            row.astno = astno;
            row.secno = periodText(1);
            row.depcost = cost;
            row.depdate = *Date::make(2024, 3, 31);
            rows.push_back(row);
        }
        check(db::insertRows(*session, "asset", {"astno", "astname", "deptno", "titleno"}, assets).ok(), "assets");
        check(db::insertRows(*session, "aspitem", {"astno", "secno", "depcost", "depdate"}, schedule).ok(), "schedule");
        check(db::insertRows(*session, "modeli", {"modelno", "line_no", "itemno", "dbno1", "dbno2"},
                             {{db::Value::character("M01"), db::Value::numeric(1), db::Value::character("6120-001"),
                               db::Value::numeric(1), db::Value::numeric(0)},
                              {db::Value::character("M01"), db::Value::numeric(2), db::Value::character("1591-001"),
                               db::Value::numeric(0), db::Value::numeric(2)}})
                  .ok(),
              "model");

        VoucherBuildInput in;
        in.header.modelno = "M01";
        in.header.kindno = "K1";
        in.rows = rows;
        in.model = readModelLines(*session, "M01");
        const auto found = readAssets(*session, [&] {
            std::vector<std::string> astnos;
            for (const auto& r : rows) astnos.push_back(r.astno);
            return astnos;
        }());
        in.asset = [&found](const std::string& astno) -> std::optional<AssetFields> {
            const auto it = found.find(astno);
            return it == found.end() ? std::nullopt : std::optional<AssetFields>(it->second);
        };
        in.today = *Date::make(2024, 3, 20);
        const VoucherBuildResult built = VoucherBuilder(settings).build(in, {});
        check(built.status == TransferStatus::Done && built.lines.size() == 2 * kRows, "voucher build");
        slip = {in.header, built.rows, built.lines};

        check(sqlite3_open((folder / "bench-main.db").c_str(), &raw) == SQLITE_OK, "raw connection");
        // Character keys compare in the Big5 order, as the engine registers it.
        sqlite3_create_collation(raw, "BIG5", SQLITE_UTF8, nullptr,
                                 [](void*, int na, const void* a, int nb, const void* b) {
                                     return text::big5Compare({static_cast<const char*>(a), std::size_t(na)},
                                                              {static_cast<const char*>(b), std::size_t(nb)});
                                 });
        exec(raw, "PRAGMA main.user_version = 1");
        exec(raw, "ATTACH DATABASE '" + (folder / "as.db").string() + "' AS \"as\"");
        exec(raw, "ATTACH DATABASE '" + (folder / "ga.db").string() + "' AS ga");
        for (const char* s : {"\"as\"", "ga"})
            exec(raw, std::string("PRAGMA ") + s + ".journal_mode=DELETE; PRAGMA " + s + ".synchronous=FULL");
    }

    // Each run transfers on a day of its own, so every run starts a fresh period.
    Date nextDay() { return Date::fromSerial(Date::make(2024, 3, 1)->serial() + run++); }

    void reset() {
        exec(raw, "UPDATE \"as\".aspitem SET accmark = 0; DELETE FROM \"as\".astacc; DELETE FROM \"as\".astaitem; "
                  "DELETE FROM \"as\".accitem; DELETE FROM ga.acc; DELETE FROM ga.acitem");
    }

    TransferSlip slipOn(Date day) const {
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

double saveBySaver() {
    Fixture& f = fixture();
    f.reset();
    const TransferSlip slip = f.slipOn(f.nextDay());
    const auto start = std::chrono::steady_clock::now();
    const SaveResult r = TransferSaver(*f.session, *f.documents, f.settings).save(slip, {});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    check(r.status == TransferStatus::Done, r.messages.empty() ? "save" : r.messages.front());
    return seconds;
}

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
    const bool ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK;
    check(ok, sql + ": " + sqlite3_errmsg(db));
    return st;
}

void insertAll(sqlite3* db, const std::string& table, const std::vector<db::Record>& rows) {
    std::string cols, marks;
    for (const auto& [name, value] : rows.front().items()) {
        cols += (cols.empty() ? "" : ", ") + name;
        marks += marks.empty() ? "?" : ", ?";
    }
    sqlite3_stmt* st = prepared(db, "INSERT INTO " + table + "(" + cols + ") VALUES(" + marks + ")");
    for (const db::Record& row : rows) {
        int i = 0;
        for (const auto& [name, value] : row.items()) bindValue(st, ++i, value);
        check(sqlite3_step(st) == SQLITE_DONE, table + ": " + sqlite3_errmsg(db));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

// The same rows, values worked out beforehand, written by prepared statements.
double saveBare() {
    Fixture& f = fixture();
    f.reset();
    const Date day = f.nextDay();
    const TransferSlip slip = f.slipOn(day);
    std::map<std::string, std::string> numberOf;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d%02d%02d", day.year() % 100, day.month(), day.day());
    for (int i = 0; i < kRows; ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%s%04d", prefix, i + 1);
        numberOf[VoucherBuilder::temporaryCode(i + 1)] = number;
    }
    char slipNumber[32];
    std::snprintf(slipNumber, sizeof slipNumber, "%04d%02d%02d01", day.year(), day.month(), day.day());
    const SavePlan plan = planSave(slip, slipNumber, numberOf);
    const std::vector<db::Record> header{headerRecord(plan.header)}, rows = rowRecords(plan.rows),
        lines = lineRecords(plan.lines), vouchers = voucherRecords(plan.vouchers),
        ledgerLines = ledgerLineRecords(plan.lines);

    sqlite3* db = f.raw;
    const auto start = std::chrono::steady_clock::now();
    exec(db, "BEGIN IMMEDIATE");
    sqlite3_stmt* reg = prepared(db, "INSERT INTO seqno(seqno) VALUES(?)");
    for (const std::string& value : {std::string(slipNumber), numberOf.rbegin()->second}) {
        sqlite3_bind_text(reg, 1, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
        check(sqlite3_step(reg) == SQLITE_DONE, std::string("register: ") + sqlite3_errmsg(db));
        sqlite3_reset(reg);
    }
    sqlite3_finalize(reg);
    insertAll(db, "\"as\".astacc", header);
    insertAll(db, "\"as\".astaitem", rows);
    sqlite3_stmt* mark = prepared(db, "UPDATE \"as\".aspitem SET accmark = 1, depdate = ? WHERE astno = ? AND "
                                      "secno = ? AND accmark = 0 AND _deleted = 0");
    for (const ScheduleMark& m : plan.marks) {
        bindValue(mark, 1, db::Value::date(m.depdate));
        bindValue(mark, 2, db::Value::character(m.astno));
        bindValue(mark, 3, db::Value::numeric(m.period));
        check(sqlite3_step(mark) == SQLITE_DONE && sqlite3_changes(db) == 1, "mark");
        sqlite3_reset(mark);
    }
    sqlite3_finalize(mark);
    insertAll(db, "\"as\".accitem", lines);
    insertAll(db, "ga.acc", vouchers);
    insertAll(db, "ga.acitem", ledgerLines);
    exec(db, "COMMIT");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <double (*Save)()>
void saveTransfer(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(Save());
}

double bestOf(double (*save)(), int runs) {
    double best = 1e9;
    for (int i = 0; i < runs; ++i) best = std::min(best, save());
    return best;
}

}  // namespace

BENCHMARK(saveTransfer<saveBare>)->Name("bare_prepared_statements")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(saveTransfer<saveBySaver>)->Name("transfer_saver")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture();
    // Saver time over bare time, best of five runs each.
    std::printf("saving a 999-row transfer vs bare prepared statements (target <= 3)\nratio: %.2f\n",
                bestOf(saveBySaver, 5) / bestOf(saveBare, 5));
    std::error_code ignored;
    std::filesystem::remove_all(fixture().folder.parent_path(), ignored);
    return 0;
}
