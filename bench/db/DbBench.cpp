// The table engine against bare SQLite on the real `asset` table (every field, 100,000
// rows of Chinese names and codes, built by the container builder): opening and showing
// 40 rows, walking every row, the BIG5 order, seek, tableUpdate, a set-based increment
// and a bulk insert of schedule rows. The bare side is sqlite3_step with sqlite3_column_*
// into std::string / double / int64_t and nothing from the engine, except that a bare
// connection registers the engine's collation and functions where the file's indexes
// use them (it could not read or write the table otherwise). Prints "ratio: X" per pair.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

#include "bench/PeakMemory.h"
#include "data/Builders.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/db/internal/SqlFunctions.h"

using namespace orlex::db;
using orlex::text::Decimal;

namespace {

constexpr int kRows = 100000;
constexpr int kShown = 40;
constexpr int kUpdated = 10000;
constexpr int kScheduleRows = 1000000;

// ---- bare helpers: raw SQLite only

struct BareStatement {
    sqlite3_stmt* st = nullptr;
    BareStatement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "prepare: %s [%s]\n", sqlite3_errmsg(db), sql.c_str());
    }
    ~BareStatement() { sqlite3_finalize(st); }
};

void bareExec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) std::fprintf(stderr, "exec: %s [%s]\n", error, sql);
    sqlite3_free(error);
}

enum class Kind { Text, Real, Integer };

// One row read into plain C++ values, by the columns' declared kinds.
struct BareRow {
    std::vector<std::string> texts;
    std::vector<double> reals;
    std::vector<std::int64_t> integers;
};

void readRow(sqlite3_stmt* st, const std::vector<Kind>& kinds, int first, BareRow* row) {
    row->texts.clear();
    row->reals.clear();
    row->integers.clear();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int c = first + static_cast<int>(i);
        switch (kinds[i]) {
        case Kind::Text:
            row->texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                    static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
            break;
        case Kind::Real: row->reals.push_back(sqlite3_column_double(st, c)); break;
        case Kind::Integer: row->integers.push_back(sqlite3_column_int64(st, c)); break;
        }
    }
}

// ---- the data

const char* const kNames[] = {"辦公桌", "電腦主機", "雷射印表機", "冷氣機", "公務車", "會議桌", "投影機", "影印機",
                              "鐵櫃", "筆記型電腦", "伺服器", "交換器", "監視器", "碎紙機", "沙發", "冰箱"};
const char* const kChars[] = {"王", "陳", "林", "黃", "張", "李", "吳", "劉", "蔡", "楊", "許", "鄭", "謝", "郭", "洪",
                              "台", "北", "高", "雄", "新", "竹", "中", "南", "東", "西", "資", "產", "設", "備", "廠"};

std::string fitted(std::string text, int width) {
    // codes and names built here are ASCII or three-byte characters of width two
    std::string out;
    int used = 0;
    for (std::size_t i = 0; i < text.size();) {
        const bool wide = static_cast<unsigned char>(text[i]) >= 0x80;
        if (used + (wide ? 2 : 1) > width) break;
        out += text.substr(i, wide ? 3 : 1);
        used += wide ? 2 : 1;
        i += wide ? 3 : 1;
    }
    return out;
}

std::string codeOf(int i) {
    char no[16];
    std::snprintf(no, sizeof no, "A%07d", static_cast<int>((static_cast<long long>(i) * 7919) % kRows));
    return no;
}

Value valueFor(const FieldDef& f, int i) {
    const std::string& n = f.name;
    switch (f.type) {
    case FieldType::Character: {
        if (n == "astno") return Value::character(codeOf(i));
        if (n.find("name") != std::string::npos || n == "inplace" || n == "satellite" || n == "mstyle")
            return Value::character(fitted(std::string(kNames[i % 16]) + "第" + std::to_string(i) + "號", f.width));
        return Value::character(fitted(std::string(1, static_cast<char>('B' + n.size() % 20)) + std::to_string(i % 997), f.width));
    }
    case FieldType::Numeric: {
        const int digits = std::min(6, f.width - (f.decimals > 0 ? f.decimals + 1 : 0) - 1);
        long long top = 1;
        for (int k = 0; k < digits; ++k) top *= 10;
        return Value::numeric(Decimal::fromScaled((i % top) * 100 + 25, 2).rounded(f.decimals));
    }
    case FieldType::Date: return Value::date(*orlex::text::Date::make(2020 + i % 5, 1 + i % 12, 1 + i % 28));
    case FieldType::Memo: return Value::memo("備註 " + std::to_string(i));
    case FieldType::Logical: return Value::logical(i % 2 == 0);
    case FieldType::Integer: return Value::integer(i % 2);
    }
    return {};
}

struct Fixture {
    QTemporaryDir dir;
    std::filesystem::path folder;
    std::vector<FieldDef> assetFields;
    std::vector<Kind> assetKinds;
    std::string assetColumns;
    std::vector<std::string> keys;

    Fixture() {
        folder = dir.path().toStdString();
        if (auto r = orlex::data::indexAs(folder); !r) std::fprintf(stderr, "build: %s\n", r.message.c_str());
        // a table keyed by Chinese names for the collation comparison
        ContainerDef names{"bk", 1, {TableDef{"BIGNAME", {FieldDef::C("astno", 20), FieldDef::C("astname", 40)},
                                              {TagDef{"bign", {TagPart::F("astname")}}}}}, {}};
        std::string error;
        if (!buildContainer(folder, names, {}, &error)) std::fprintf(stderr, "build: %s\n", error.c_str());

        DataSession s;
        s.attachContainer(folder, "as");
        s.attachContainer(folder, "bk");
        assetFields = s.tableDef("asset")->fields;
        std::vector<std::string> names_;
        for (const FieldDef& f : assetFields) {
            names_.push_back(f.name);
            assetColumns += (assetColumns.empty() ? "" : ", ") + f.name;
            const bool text = f.type == FieldType::Character || f.type == FieldType::Memo || f.type == FieldType::Date;
            assetKinds.push_back(text ? Kind::Text : (f.type == FieldType::Numeric && f.decimals > 0 ? Kind::Real : Kind::Integer));
        }
        int i = 0;
        WriteCount w = insertRows(s, "asset", names_, [&](std::vector<Value>& row) {
            if (i == kRows) return false;
            for (const FieldDef& f : assetFields) row.push_back(valueFor(f, i));
            keys.push_back(codeOf(i));
            ++i;
            return true;
        });
        if (!w.ok()) std::fprintf(stderr, "fill: %s\n", w.result.message.c_str());
        std::mt19937 rng(16);
        i = 0;
        w = insertRows(s, "bigname", {"astno", "astname"}, [&](std::vector<Value>& row) {
            if (i == kRows) return false;
            std::string name;
            for (int k = 0; k < 3 + static_cast<int>(rng() % 4); ++k) name += kChars[rng() % 30];
            row = {Value::character(codeOf(i)), Value::character(name)};
            ++i;
            return true;
        });
        if (!w.ok()) std::fprintf(stderr, "fill: %s\n", w.result.message.c_str());
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

struct Bare {
    sqlite3* db = nullptr;
    explicit Bare(const char* container = "as") {
        sqlite3_open((fixture().folder / (std::string(container) + ".db")).c_str(), &db);
        bareExec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL");
        SqlFunctions::registerAll(db);  // the file's indexes use the BIG5 collation and str()
    }
    ~Bare() { sqlite3_close(db); }
};

struct Engine {
    DataSession session;
    Engine() {
        session.attachContainer(fixture().folder, "as");
        session.attachContainer(fixture().folder, "bk");
    }
};

void showRows(Cursor* c, int rows) {
    const int fields = static_cast<int>(c->fields().size());
    for (int r = 0; r < rows && !c->eof(); ++r, c->skip())
        for (int f = 0; f < fields; ++f) benchmark::DoNotOptimize(c->value(f));
}

// bare: what a screen of the first rows needs, the least way: the count of the live rows
// (for the scroll bar) and the first 40 rows in the order
void bareOpen(sqlite3* db, const std::string& table, const std::string& columns, const std::vector<Kind>& kinds,
              const std::string& orderBy) {
    BareStatement count(db, "SELECT count(*) FROM " + table + " WHERE _deleted = 0");
    if (sqlite3_step(count.st) != SQLITE_ROW || sqlite3_column_int64(count.st, 0) == 0) std::abort();
    BareStatement rows(db, "SELECT " + columns + " FROM " + table + " WHERE _deleted = 0 ORDER BY " + orderBy + " LIMIT " +
                               std::to_string(kShown));
    BareRow row;
    int shown = 0;
    while (sqlite3_step(rows.st) == SQLITE_ROW) {
        readRow(rows.st, kinds, 0, &row);
        ++shown;
    }
    if (shown != kShown) std::abort();
}

// ---- open and show 40 rows

// engine: open `asset` in record order and read every field of the first 40 rows
void BM_OpenRecordOrder(benchmark::State& state) {
    Engine e;
    for (auto _ : state) {
        Cursor* c = e.session.use("asset");
        showRows(c, kShown);
        e.session.close("asset");
    }
}
// bare: the count and the first 40 rows in record order
void BM_BareOpenRecordOrder(benchmark::State& state) {
    Bare b;
    for (auto _ : state) bareOpen(b.db, "asset", fixture().assetColumns, fixture().assetKinds, "rowid");
}

// engine: open `asset` in its tag order and read every field of the first 40 rows
void BM_OpenTagOrder(benchmark::State& state) {
    Engine e;
    for (auto _ : state) {
        Cursor* c = e.session.useInOrder("asset", "assetn");
        showRows(c, kShown);
        e.session.close("asset");
    }
}
// bare: the same through the same index
void BM_BareOpenTagOrder(benchmark::State& state) {
    Bare b;
    for (auto _ : state)
        bareOpen(b.db, "asset", fixture().assetColumns, fixture().assetKinds, "astno COLLATE BIG5");
}

// ---- walk every row

// engine: skip through all 100,000 rows reading every field
void BM_Walk(benchmark::State& state) {
    Engine e;
    Cursor* c = e.session.use("asset");
    const int fields = static_cast<int>(c->fields().size());
    for (auto _ : state) {
        for (c->goTop(); !c->eof(); c->skip())
            for (int f = 0; f < fields; ++f) benchmark::DoNotOptimize(c->value(f));
    }
}
// bare: one step loop over the same SELECT reading every column
void BM_BareWalk(benchmark::State& state) {
    Bare b;
    BareStatement st(b.db, "SELECT " + fixture().assetColumns + " FROM asset WHERE _deleted = 0 ORDER BY rowid");
    BareRow row;
    for (auto _ : state) {
        sqlite3_reset(st.st);
        while (sqlite3_step(st.st) == SQLITE_ROW) readRow(st.st, fixture().assetKinds, 0, &row);
    }
}

// ---- walk every row reading five fields by name, from a fresh session each run

const char* const kFiveFields[] = {"astno", "astname", "deptno", "totcost", "getdate"};

// engine: a fresh session opens `asset` and walks it, reading five fields by their names
void BM_WalkFiveByName(benchmark::State& state) {
    for (auto _ : state) {
        Engine e;
        Cursor* c = e.session.use("asset");
        for (c->goTop(); !c->eof(); c->skip())
            for (const char* name : kFiveFields) benchmark::DoNotOptimize(c->value(name));
    }
}
// bare: a fresh connection steps a SELECT of the five columns, read as the engine stores them
void BM_BareWalkFive(benchmark::State& state) {
    const std::vector<Kind> kinds{Kind::Text, Kind::Text, Kind::Text, Kind::Real, Kind::Text};
    for (auto _ : state) {
        Bare b;
        BareStatement st(b.db, "SELECT astno, astname, deptno, totcost, getdate FROM asset WHERE _deleted = 0 ORDER BY rowid");
        BareRow row;
        while (sqlite3_step(st.st) == SQLITE_ROW) readRow(st.st, kinds, 0, &row);
    }
}

// ---- a query snapshot of the whole register

// engine: a query of every field of every asset row, first 40 rows shown (the rows past
// the held ones wait in a temporary table until a window reaches them)
void BM_QuerySnapshot(benchmark::State& state) {
    Engine e;
    const std::string sql = "SELECT " + fixture().assetColumns + " FROM asset";
    for (auto _ : state) {
        Cursor* c = e.session.query(sql, {}, "snap");
        showRows(c, kShown);
        e.session.close("snap");
    }
}
// bare: the same SELECT stepped to its end, every column read
void BM_BareQuerySnapshot(benchmark::State& state) {
    Bare b;
    BareStatement st(b.db, "SELECT " + fixture().assetColumns + " FROM asset WHERE _deleted = 0");
    BareRow row;
    for (auto _ : state) {
        sqlite3_reset(st.st);
        while (sqlite3_step(st.st) == SQLITE_ROW) readRow(st.st, fixture().assetKinds, 0, &row);
    }
}

// ---- BIG5 order over Chinese keys

long big5CallsPerRun = 0;

// engine: rebuild the table's tag on Chinese names (BIG5 collation), open in it, show 40 rows
void BM_Big5BuildAndOpen(benchmark::State& state) {
    Engine e;
    const long before = SqlFunctions::big5Comparisons();
    for (auto _ : state) {
        e.session.openExclusive("bk");
        Cursor* c = e.session.use("bigname");
        c->reindex();
        e.session.close("bigname");
        e.session.releaseExclusive("bk");
        c = e.session.useInOrder("bigname", "bign");
        showRows(c, kShown);
        e.session.close("bigname");
    }
    big5CallsPerRun = (SqlFunctions::big5Comparisons() - before) / static_cast<long>(state.iterations());
}
// bare: the same index with the binary collation, the position index and 40 rows
void BM_BareBinaryBuildAndOpen(benchmark::State& state) {
    Bare b("bk");
    for (auto _ : state) {
        bareExec(b.db, "BEGIN IMMEDIATE; DROP INDEX IF EXISTS bench_binary; "
                       "CREATE INDEX bench_binary ON bigname(astname COLLATE BINARY); COMMIT");
        bareOpen(b.db, "bigname", "astno, astname", {Kind::Text, Kind::Text}, "astname COLLATE BINARY, rowid");
    }
    bareExec(b.db, "DROP INDEX IF EXISTS bench_binary");
}

// ---- seek

std::size_t nextKey(std::size_t i) { return (i + 7919) % fixture().keys.size(); }

// engine: open in the tag order, seek one asset number and read its name
void BM_OpenAndSeek(benchmark::State& state) {
    Engine e;
    std::size_t i = 0;
    for (auto _ : state) {
        Cursor* c = e.session.useInOrder("asset", "assetn");
        c->seek(Value::character(fixture().keys[i]));
        benchmark::DoNotOptimize(c->value("astname"));
        e.session.close("asset");
        i = nextKey(i);
    }
}
// engine: seek one asset number on an open cursor and read its name
void BM_Seek(benchmark::State& state) {
    Engine e;
    Cursor* c = e.session.useInOrder("asset", "assetn");
    std::size_t i = 0;
    for (auto _ : state) {
        c->seek(Value::character(fixture().keys[i]));
        benchmark::DoNotOptimize(c->value("astname"));
        i = nextKey(i);
    }
}
// bare: a prepared lookup of the name by asset number
void BM_BareLookup(benchmark::State& state) {
    Bare b;
    BareStatement st(b.db, "SELECT astname FROM asset WHERE astno = ? AND _deleted = 0");
    std::size_t i = 0;
    std::string name;
    for (auto _ : state) {
        sqlite3_reset(st.st);
        sqlite3_bind_text(st.st, 1, fixture().keys[i].c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st.st) == SQLITE_ROW) name.assign(reinterpret_cast<const char*>(sqlite3_column_text(st.st, 0)));
        benchmark::DoNotOptimize(name.data());
        i = nextKey(i);
    }
}

// ---- tableUpdate

// engine: edit one field of 10,000 rows in a table-buffered cursor and write them
void BM_TableUpdate(benchmark::State& state) {
    Engine e;
    Cursor* c = e.session.use("asset");
    c->setBuffering(Buffering::OptimisticTable);
    int round = 0;
    for (auto _ : state) {
        ++round;
        c->goTop();
        for (int i = 0; i < kUpdated; ++i, c->skip()) c->replace("tradeqty", Value::numeric(Decimal(round * 10 + i % 3)));
        e.session.begin();
        c->tableUpdate(UpdateScope::AllRows, false);
        e.session.commit();
    }
}
// bare: 10,000 prepared UPDATEs of the same rows in one transaction
void BM_BareUpdate(benchmark::State& state) {
    Bare b;
    BareStatement st(b.db, "UPDATE asset SET tradeqty = ? WHERE rowid = ?");
    int round = 100;
    for (auto _ : state) {
        ++round;
        bareExec(b.db, "BEGIN IMMEDIATE");
        for (int i = 1; i <= kUpdated; ++i) {
            sqlite3_reset(st.st);
            sqlite3_bind_int64(st.st, 1, round * 10 + i % 3);
            sqlite3_bind_int64(st.st, 2, i);
            sqlite3_step(st.st);
        }
        bareExec(b.db, "COMMIT");
    }
}

// ---- set-based increment

// engine: raise tdepcost of every live asset by one set-based write
void BM_IncrementSetBased(benchmark::State& state) {
    Engine e;
    for (auto _ : state) {
        WriteCount w = updateWhere(e.session, "asset", {FieldAssignment::add("tdepcost", Value::numeric(*Decimal::parse("1.25")))});
        if (w.rows != kRows) std::fprintf(stderr, "increment: %ld rows %s\n", w.rows, w.result.message.c_str());
    }
}
// bare: one UPDATE statement over the live rows
void BM_BareIncrement(benchmark::State& state) {
    Bare b;
    BareStatement st(b.db, "UPDATE asset SET tdepcost = tdepcost + ? WHERE _deleted = 0");
    for (auto _ : state) {
        sqlite3_reset(st.st);
        sqlite3_bind_double(st.st, 1, 1.25);
        sqlite3_step(st.st);
    }
}

// ---- bulk insert

const std::vector<std::string> kScheduleFields = {"astno", "secno", "bdepdate", "edepdate", "depdate",
                                                  "initdep", "deprate", "depcost", "accdep", "baldep"};

void emptySchedule() {
    Bare b;
    bareExec(b.db, "DELETE FROM aspitem");
}

// engine: 1,000,000 schedule rows (10,000 assets x 100 months) through insertRows
void BM_BulkInsert(benchmark::State& state) {
    Engine e;
    for (auto _ : state) {
        int i = 0;
        WriteCount w = insertRows(e.session, "aspitem", kScheduleFields, [&](std::vector<Value>& row) {
            if (i == kScheduleRows) return false;
            const int month = i % 100;
            const orlex::text::Date d = *orlex::text::Date::make(2020 + month / 12, 1 + month % 12, 28);
            row = {Value::character(codeOf(i / 100)), Value::numeric(Decimal(month + 1)), Value::date(d), Value::date(d),
                   Value::date(d), Value::numeric(Decimal(120000)), Value::numeric(Decimal()),
                   Value::numeric(Decimal(1000)), Value::numeric(Decimal(1000 * (month + 1))),
                   Value::numeric(Decimal(120000 - 1000 * (month + 1)))};
            ++i;
            return true;
        });
        if (w.rows != kScheduleRows) std::fprintf(stderr, "insert: %ld rows %s\n", w.rows, w.result.message.c_str());
        state.PauseTiming();
        emptySchedule();
        state.ResumeTiming();
    }
}
// bare: the same rows through one prepared INSERT in one transaction
void BM_BareBulkInsert(benchmark::State& state) {
    Bare b;
    std::string cols, marks;
    for (const std::string& f : kScheduleFields) {
        cols += (cols.empty() ? "" : ", ") + f;
        marks += marks.empty() ? "?" : ", ?";
    }
    BareStatement st(b.db, "INSERT INTO aspitem(" + cols + ") VALUES(" + marks + ")");
    for (auto _ : state) {
        bareExec(b.db, "BEGIN IMMEDIATE");
        for (int i = 0; i < kScheduleRows; ++i) {
            const int month = i % 100;
            char date[9];
            std::snprintf(date, sizeof date, "%04d%02d28", 2020 + month / 12, 1 + month % 12);
            const std::string code = codeOf(i / 100);
            sqlite3_reset(st.st);
            sqlite3_bind_text(st.st, 1, code.c_str(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(st.st, 2, month + 1);
            for (int k = 3; k <= 5; ++k) sqlite3_bind_text(st.st, k, date, 8, SQLITE_TRANSIENT);
            sqlite3_bind_double(st.st, 6, 120000);
            sqlite3_bind_double(st.st, 7, 0);
            sqlite3_bind_double(st.st, 8, 1000);
            sqlite3_bind_double(st.st, 9, 1000.0 * (month + 1));
            sqlite3_bind_double(st.st, 10, 120000 - 1000.0 * (month + 1));
            sqlite3_step(st.st);
        }
        bareExec(b.db, "COMMIT");
        state.PauseTiming();
        emptySchedule();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_OpenRecordOrder)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_BareOpenRecordOrder)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_OpenTagOrder)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_BareOpenTagOrder)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Walk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareWalk)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WalkFiveByName)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareWalkFive)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QuerySnapshot)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareQuerySnapshot)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Big5BuildAndOpen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareBinaryBuildAndOpen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenAndSeek)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Seek)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableUpdate)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareUpdate)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IncrementSetBased)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareIncrement)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BulkInsert)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareBulkInsert)->Unit(benchmark::kMillisecond)->Iterations(5);

// Collects the time per iteration of every run, to print the ratios afterwards.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            std::string name = r.benchmark_name();
            name = name.substr(0, name.find('/'));
            seconds[name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    fixture();
    double openGrowth = 0, queryGrowth = 0;
    {
        Engine e;
        openGrowth = orlex::bench::peakGrowthMb([&] {
            Cursor* c = e.session.useInOrder("asset", "assetn");
            showRows(c, kShown);
        });
    }
    {
        Engine e;
        queryGrowth = orlex::bench::peakGrowthMb([&] {
            Cursor* c = e.session.query("SELECT " + fixture().assetColumns + " FROM asset", {}, "snap");
            showRows(c, kShown);
        });
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* what, const char* target, const std::string& a, const std::string& b) {
        if (reporter.seconds.count(a) && reporter.seconds.count(b))
            std::printf("%s (target %s)\nratio: %.2f\n", what, target, reporter.seconds[a] / reporter.seconds[b]);
    };
    auto seconds = [&](const std::string& a) { return reporter.seconds.count(a) ? reporter.seconds[a] : 0.0; };
    std::printf("open asset in record order + 40 rows: %.1f ms; in tag order: %.1f ms (target < 200 ms)\n",
                seconds("BM_OpenRecordOrder") * 1e3, seconds("BM_OpenTagOrder") * 1e3);
    std::printf("peak memory growth opening in tag order + 40 rows: %.1f MB (target < 64 MB)\n", openGrowth);
    ratio("open in record order + 40 rows vs a bare count and 40 rows", "-", "BM_OpenRecordOrder", "BM_BareOpenRecordOrder");
    ratio("open in tag order + 40 rows vs a bare count and 40 rows", "-", "BM_OpenTagOrder", "BM_BareOpenTagOrder");
    ratio("walk 100000 rows with skip and value of every field by index vs bare step loop", "-", "BM_Walk", "BM_BareWalk");
    ratio("fresh session: walk 100000 rows reading 5 fields by name vs a bare step loop over the 5 columns", "<= 3",
          "BM_WalkFiveByName", "BM_BareWalkFive");
    std::printf("peak memory growth of a query of every asset row and field + 40 rows: %.1f MB\n", queryGrowth);
    ratio("query snapshot of every asset row and field + 40 rows vs the bare SELECT stepped to its end", "-",
          "BM_QuerySnapshot", "BM_BareQuerySnapshot");
    std::printf("BIG5 collation calls per build and open: %ld\n", big5CallsPerRun);
    ratio("build the BIG5 tag on Chinese names and open in it vs the same with BINARY", "-", "BM_Big5BuildAndOpen",
          "BM_BareBinaryBuildAndOpen");
    ratio("open and seek vs bare prepared lookup", "-", "BM_OpenAndSeek", "BM_BareLookup");
    ratio("seek on an open cursor vs bare prepared lookup", "-", "BM_Seek", "BM_BareLookup");
    ratio("tableUpdate of 10000 edited rows, edits included, vs bare prepared UPDATEs", "-", "BM_TableUpdate", "BM_BareUpdate");
    ratio("set-based increment over 100000 rows vs one bare UPDATE", "<= 1.5", "BM_IncrementSetBased", "BM_BareIncrement");
    ratio("bulk insert of 1000000 schedule rows vs bare prepared inserts in one transaction", "<= 1.5", "BM_BulkInsert",
          "BM_BareBulkInsert");
    benchmark::Shutdown();
    return 0;
}
