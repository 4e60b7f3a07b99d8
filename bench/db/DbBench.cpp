// Engine speed against bare SQLite: cursor load, BIG5 tag order, seek, tableUpdate of a
// batch, and the re-query of a line view. Prints one "ratio: X" line per comparison.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/db/internal/FieldCodec.h"
#include "platform/db/internal/SqlFunctions.h"
#include "platform/db/internal/Statement.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

using namespace orlex::db;
using orlex::text::Decimal;

namespace {

constexpr int kRows = 100000;

std::vector<FieldDef> assetFields() {
    std::vector<FieldDef> f = {FieldDef::C("astno", 20), FieldDef::C("astname", 40), FieldDef::C("kindno", 10),
                               FieldDef::C("deptno", 10), FieldDef::C("keepno", 10), FieldDef::D("buydate"),
                               FieldDef::N("cost", 14, 2), FieldDef::N("accdep", 14, 2), FieldDef::N("qty", 8, 0),
                               FieldDef::I("life")};
    for (int i = 0; f.size() < 20; ++i) f.push_back(FieldDef::C("spec" + std::to_string(i), 20));
    return f;
}

ContainerDef benchContainer() {
    ContainerDef def;
    def.name = "as";
    def.tables.push_back(TableDef{"ASSET", assetFields(), {TagDef{"assetn", {TagPart::F("astno")}}}});
    def.tables.push_back(TableDef{"ASDPITEM",
                                  {FieldDef::C("tradeno", 10), FieldDef::N("line_no", 5, 0), FieldDef::C("astno", 20),
                                   FieldDef::N("amount", 14, 2)},
                                  {TagDef{"asdpitem", {TagPart::F("tradeno"), TagPart::Str("line_no", 5, 0)}}}});
    ViewParamDef p{ViewParamDef::Source::FormProperty, "tradeno", "", "", FieldDef::C("tradeno", 10)};
    ViewDef lines{"ASDPITEM_V", "", "asdpitem", std::nullopt, {}, "asdpitem.tradeno = :tradeno", "asdpitem.line_no", p, true, "asdpitem"};
    for (const FieldDef& f : def.tables[1].fields)
        lines.fields.push_back({f.name, "asdpitem." + f.name, f, f.name == "tradeno" || f.name == "line_no", true,
                                "as.asdpitem." + f.name, false});
    def.views.push_back(lines);
    return def;
}

struct Fixture {
    QTemporaryDir dir;
    std::filesystem::path folder;
    std::vector<std::string> keys;
    Fixture() {
        folder = dir.path().toStdString();
        std::string error;
        if (!buildContainer(folder, benchContainer(), {}, &error)) std::fprintf(stderr, "build: %s\n", error.c_str());
        sqlite3* db = nullptr;
        sqlite3_open((folder / "as.db").c_str(), &db);
        SqlFunctions::registerAll(db);
        execSql(db, "PRAGMA synchronous=OFF; BEGIN");
        std::mt19937 rng(7);
        const char* names[] = {"辦公桌", "電腦主機", "印表機", "冷氣機", "公務車", "會議桌", "投影機", "影印機"};
        std::string cols, marks;
        for (const FieldDef& f : assetFields()) {
            cols += (cols.empty() ? "" : ",") + f.name;
            marks += marks.empty() ? "?" : ",?";
        }
        Statement ins(db, "INSERT INTO asset(" + cols + ") VALUES(" + marks + ")");
        if (!ins.valid()) std::fprintf(stderr, "insert: %s\n", ins.error().c_str());
        for (int i = 0; i < kRows; ++i) {
            ins.reset();
            char no[32];
            std::snprintf(no, sizeof no, "A%08u", static_cast<unsigned>(rng() % 100000000));
            keys.push_back(no);
            ins.bindText(1, no);
            ins.bindText(2, std::string(names[i % 8]) + "第" + std::to_string(i) + "號");
            ins.bindText(3, "K" + std::to_string(i % 50));
            ins.bindText(4, "D" + std::to_string(i % 30));
            ins.bindText(5, "P" + std::to_string(i % 200));
            ins.bindText(6, "20240115");
            ins.bindDouble(7, 12345.67 + i);
            ins.bindDouble(8, 100.5);
            ins.bindInt(9, 1 + i % 5);
            ins.bindInt(10, 60);
            for (int k = 11; k <= 20; ++k) ins.bindText(k, "spec " + std::to_string(k));
            ins.step();
        }
        Statement line(db, "INSERT INTO asdpitem(tradeno, line_no, astno, amount) VALUES(?,?,?,?)");
        for (int i = 0; i < kRows; ++i) {
            line.reset();
            line.bindText(1, "T" + std::to_string(i / 50));
            line.bindInt(2, i % 50 + 1);
            line.bindText(3, keys[static_cast<std::size_t>(i)]);
            line.bindDouble(4, 10.25);
            line.step();
        }
        execSql(db, "CREATE INDEX asset_binary ON asset(astno COLLATE BINARY); COMMIT");
        sqlite3_close(db);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

std::vector<std::vector<Value>> bareRead(sqlite3* db, const std::string& orderBy) {
    const std::vector<FieldDef> fields = assetFields();
    std::string cols;
    for (const FieldDef& f : fields) cols += "," + f.name;
    Statement st(db, "SELECT rowid" + cols + " FROM asset WHERE _deleted = 0 ORDER BY " + orderBy);
    std::vector<std::vector<Value>> rows;
    while (st.step() == SQLITE_ROW) {
        std::vector<Value> row;
        row.reserve(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) row.push_back(FieldCodec::read(st, static_cast<int>(i) + 1, fields[i]));
        rows.push_back(std::move(row));
    }
    return rows;
}

struct Bare {
    sqlite3* db = nullptr;
    Bare() {
        sqlite3_open((fixture().folder / "as.db").c_str(), &db);
        SqlFunctions::registerAll(db);
    }
    ~Bare() { sqlite3_close(db); }
};

struct Engine {
    DataSession session;
    Engine() { session.attachContainer(fixture().folder, "as"); }
};

void BM_CursorLoad(benchmark::State& state) {
    Engine e;
    for (auto _ : state) {
        Cursor* c = e.session.use("asset");
        benchmark::DoNotOptimize(c->count());
        e.session.close("asset");
    }
}
void BM_BareLoad(benchmark::State& state) {
    Bare b;
    for (auto _ : state) benchmark::DoNotOptimize(bareRead(b.db, "rowid").size());
}

void BM_CursorBig5Order(benchmark::State& state) {
    Engine e;
    Cursor* c = e.session.use("asset");
    for (auto _ : state) {
        c->setOrder("assetn");
        benchmark::DoNotOptimize(c->count());
        c->setOrder("");
    }
}
void BM_BareBinaryOrder(benchmark::State& state) {
    Bare b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareRead(b.db, "astno COLLATE BINARY").size());
        benchmark::DoNotOptimize(bareRead(b.db, "rowid").size());
    }
}

void BM_CursorSeek(benchmark::State& state) {
    Engine e;
    Cursor* c = e.session.use("asset");
    c->setOrder("assetn");
    const auto& keys = fixture().keys;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c->seek(Value::character(keys[i])));
        i = (i + 7919) % keys.size();
    }
}
void BM_BareLookup(benchmark::State& state) {
    Bare b;
    Statement st(b.db, "SELECT rowid FROM asset WHERE astno = ? AND _deleted = 0");
    const auto& keys = fixture().keys;
    std::size_t i = 0;
    for (auto _ : state) {
        st.reset();
        st.bindText(1, keys[i]);
        benchmark::DoNotOptimize(st.step());
        i = (i + 7919) % keys.size();
    }
}

constexpr int kUpdated = 10000;

void BM_TableUpdateBatch(benchmark::State& state) {
    Engine e;
    Cursor* c = e.session.use("asset");
    c->setBuffering(Buffering::OptimisticTable);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        c->goTop();
        for (int i = 0; i < kUpdated; ++i, c->skip()) c->replace("qty", Value::numeric(Decimal(round * 10 + i % 3)));
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        e.session.begin();
        auto t1 = std::chrono::steady_clock::now();
        c->tableUpdate(UpdateScope::AllRows, false);
        auto t2 = std::chrono::steady_clock::now();
        e.session.commit();
        auto t3 = std::chrono::steady_clock::now();
        if (std::getenv("DB_BENCH_TRACE"))
            std::fprintf(stderr, "begin %.1f update %.1f commit %.1f ms\n", std::chrono::duration<double, std::milli>(t1 - t0).count(),
                         std::chrono::duration<double, std::milli>(t2 - t1).count(), std::chrono::duration<double, std::milli>(t3 - t2).count());
    }
}
void BM_BareUpdateBatch(benchmark::State& state) {
    Bare b;
    // the values the rows hold now, for the same row test as the cursor's
    std::vector<std::int64_t> current(kUpdated + 1);
    Statement read(b.db, "SELECT rowid, qty FROM asset WHERE rowid <= " + std::to_string(kUpdated));
    while (read.step() == SQLITE_ROW) current[static_cast<std::size_t>(read.columnInt(0))] = read.columnInt(1);
    int round = 100;
    for (auto _ : state) {
        ++round;
        execSql(b.db, "BEGIN IMMEDIATE");
        Statement st(b.db, "UPDATE asset SET qty = ? WHERE _deleted = 0 AND rowid = ? AND qty = ?");
        for (int i = 1; i <= kUpdated; ++i) {
            st.reset();
            const std::int64_t value = round * 10 + i % 3;
            st.bindInt(1, value);
            st.bindInt(2, i);
            st.bindInt(3, current[static_cast<std::size_t>(i)]);
            st.step();
            current[static_cast<std::size_t>(i)] = value;
        }
        execSql(b.db, "COMMIT");
    }
}

void BM_LineViewRequery(benchmark::State& state) {
    Engine e;
    int t = 0;
    Cursor* v = e.session.openView("asdpitem_v", {}, false, [&](const std::string&) -> std::optional<Value> {
        return Value::character("T" + std::to_string(t));
    });
    for (auto _ : state) {
        t = (t + 97) % (kRows / 50);
        v->requery();
        benchmark::DoNotOptimize(v->count());
    }
}

BENCHMARK(BM_CursorLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CursorBig5Order)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBinaryOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CursorSeek);
BENCHMARK(BM_BareLookup);
BENCHMARK(BM_TableUpdateBatch)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BareUpdateBatch)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LineViewRequery)->Unit(benchmark::kMicrosecond);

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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* what, const std::string& a, const std::string& b) {
        if (reporter.seconds.count(a) && reporter.seconds.count(b))
            std::printf("%s (target <= %s)\nratio: %.2f\n", what, a == "BM_CursorBig5Order" ? "3" : "2",
                        reporter.seconds[a] / reporter.seconds[b]);
    };
    ratio("cursor load vs bare step loop", "BM_CursorLoad", "BM_BareLoad");
    ratio("BIG5 tag order vs binary order", "BM_CursorBig5Order", "BM_BareBinaryOrder");
    ratio("seek vs bare prepared lookup", "BM_CursorSeek", "BM_BareLookup");
    ratio("tableUpdate of 10000 rows vs bare UPDATEs", "BM_TableUpdateBatch", "BM_BareUpdateBatch");
    if (reporter.seconds.count("BM_LineViewRequery"))
        std::printf("line view requery, 50 of 100000 rows: %.1f us\n", reporter.seconds["BM_LineViewRequery"] * 1e6);
    benchmark::Shutdown();
    return 0;
}
