// The asset card opened on a register of 100,000 assets and moved to the last asset,
// against bare SQLite doing the same reads: a fresh connection, the first asset in number
// order with every field read, then the last one. Both sides check that they ended on
// the last asset. Prints "ratio: X" and the card's target.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/BareSqlite.h"
#include "bench/FullAsset.h"
#include "core/common/AppState.h"
#include "data/Containers.h"
#include "platform/db/Container.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/ui/FixedClock.h"
#include "platform/ui/FixedHostIdentity.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/forms/ScriptedDialogService.h"
#include "register/forms/asset.h"

namespace {

using namespace orlex;
// Assets are numbered from 0, so the last one is A0099999. That number is written out in both
// runs' checks, and the count again in the printed line, so a change here has to be carried to all
// three.
constexpr long kAssets = 100000;

// The containers live in a temporary folder that QTemporaryDir removes on destruction, so a
// Register has to outlive the sessions and connections opened on it.
struct Register {
    QTemporaryDir dir;
    std::filesystem::path folder;
    Register() {
        folder = std::filesystem::path(dir.path().toStdString()) / "data";
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(std::filesystem::path(dir.path().toStdString()) / "temp");
        for (const db::ContainerDef& def : {data::asContainer(), data::stContainer(), data::gaContainer(), data::sgContainer()})
            db::buildContainer(folder, def, {}, nullptr);
        db::DataSession session;
        session.attachContainer(folder, "as");
        const auto written = bench::insertFullAssets(
            session, kAssets, {"astno", "astname", "kindno", "getcost", "totcost"}, [](long n, std::vector<db::Value>& row) {
                char number[32];
                // Zero padding makes text order equal number order: 9 gives A0000009, which sorts
                // before A0000010. Unpadded, A9 would sort after A10.
                std::snprintf(number, sizeof number, "A%07ld", n);
                row = {db::Value::character(number), db::Value::character("資產 " + std::to_string(n)),
                       db::Value::character("K" + std::to_string(n % 20)), db::Value::numeric(text::Decimal(1000 + n % 97)),
                       db::Value::numeric(text::Decimal(1000 + n % 97))};
            });
        if (!written.ok() || written.rows != kAssets) {
            std::fprintf(stderr, "asset_card_bench: assets: %s\n", written.result.message.c_str());
            std::exit(1);
        }
    }
    std::unique_ptr<db::DataSession> session() const {
        auto s = std::make_unique<db::DataSession>();
        for (const char* name : {"as", "st", "ga", "sg"}) s->attachContainer(folder, name);
        return s;
    }
};

// Built on the first call and shared by both sides and all their runs, so the fill of 100,000 rows
// happens once per process.
const Register& data() {
    static const Register r;
    return r;
}

// Builds the card's surroundings, then times its construction, start and move to the last asset.
// The shared session is attached before the clock starts; the check of the number and the
// destruction of the card come after it stops.
double openCardAndGoLast() {
    const Register& r = data();
    core::AppState state;
    state.workdir = r.dir.path();
    state.marks.normalise();
    state._xtoday = *text::Date::make(2024, 3, 15);
    ui::ScriptedMessageService messages([](const QString&) {});
    ui::ScriptedDialogService dialogs([](const QString&) {});
    ui::FixedClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    ui::FixedHostIdentity host(QStringLiteral("WS01#bench"));
    ui::DialogServices bundle = dialogs.services();
    auto shared = r.session();
    // Holds pointers to the locals above. They are declared before the card and so are destroyed
    // after it; moving one below the card would break that.
    framework::FormEnvironment environment;
    environment.state = &state;
    environment.ui = {&messages, &messages, &clock, &host, &messages, &bundle};
    environment.session = shared.get();
    environment.openPrivateSession = [&r] { return r.session(); };

    const auto start = std::chrono::steady_clock::now();
    assets::asset card(environment);
    card.start({1, 1});
    card.Fpointer1->last();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (card.Fgetkey1->Text1->text().trimmed() != QStringLiteral("A0099999")) {
        std::fprintf(stderr, "the card is not on the last asset\n");
        std::exit(1);
    }
    return seconds;
}

// Every field of the first and then of the last asset in number order, through the
// asset-number index.
double bareReads() {
    const Register& r = data();
    const auto start = std::chrono::steady_clock::now();
    // Opened inside the timed part, so the cost of a new connection counts for this side.
    bench::BareSqlite db(r.folder / "as.db");
    std::string last;
    // The descending pass comes second and overwrites last, so the check sees the highest number.
    for (const char* order : {"ASC", "DESC"}) {
        sqlite3_stmt* st = db.prepare(std::string("SELECT * FROM asset WHERE _deleted = 0 ORDER BY astno COLLATE BIG5 ") + order +
                                      " LIMIT 1");
        if (sqlite3_step(st) != SQLITE_ROW) std::fprintf(stderr, "no asset\n");
        // Fetching each column makes SQLite hand the value over, and DoNotOptimize keeps the
        // compiler from dropping the unused result. NULL columns are skipped.
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            if (const unsigned char* text = sqlite3_column_text(st, c)) benchmark::DoNotOptimize(text);
        // Assigning to a std::string copies the text, as SQLite's pointer dies with
        // sqlite3_finalize.
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            if (std::string(sqlite3_column_name(st, c)) == "astno") last = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        sqlite3_finalize(st);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (last != "A0099999") {
        std::fprintf(stderr, "bare: not on the last asset\n");
        std::exit(1);
    }
    return seconds;
}

// The call to data() keeps the building of the register out of the first iteration; the reported
// time is what run returns, not the loop's own.
void measure(benchmark::State& state, double (*run)()) {
    data();
    for (auto _ : state) state.SetIterationTime(run());
}

}  // namespace

BENCHMARK_CAPTURE(measure, bare_sqlite_reads, &bareReads)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure, card_open_and_last, &openCardAndGoLast)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Has to precede QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Larger than a real run, so the first round replaces both. The printed ratio comes from these
    // three alternating rounds, not from the registered benchmarks above.
    double card = 1e9, bare = 1e9;
    for (int run = 0; run < 3; ++run) {
        card = std::min(card, openCardAndGoLast());
        bare = std::min(bare, bareReads());
    }
    std::printf("asset card opened on 100000 assets and moved to the last: %.3f s (target < 0.2 s), bare SQLite reads %.4f s\n"
                "ratio: %.2f (a form against two indexed reads: no ratio target, the card's time is the target)\n",
                card, bare, card / bare);
    return 0;
}
