// The asset look-up windows over a register of 100,000 assets, each against the bare
// SQLite work behind it:
// - lookassetbrs: the browse copy built as the card builds it and the window shown with
//   its first rows, against a bare count of the rows and a read of the first 40;
// - asetsfmt's query (a name fragment and a category) into the working copy, against a
//   bare prepared SELECT with the same conditions stepped to its end, the first 40 rows'
//   columns read (what the result list shows);
// - seekasset from a start value, shown with its first rows, against a bare count of the
//   rows from that value on and a read of the first 40.
// Each side runs 5 times; the best run counts. The windows' rows and the query's count are
// checked before a figure is printed. Prints "ratio: X" per comparison, and the
// time and memory growth of the two windows against their targets.
#include <QApplication>
#include <QTableView>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "bench/PeakMemory.h"
#include "bench/FullAsset.h"
#include "core/common/AppState.h"
#include "data/Builders.h"
#include "framework/PickListForm.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/text/Big5.h"
#include "platform/ui/ScriptedMessageService.h"
#include "register/AssetCriteria.h"
#include "register/forms/AssetLists.h"

namespace {

using namespace orlex;
constexpr int kAssets = 100000;
constexpr int kRuns = 5;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
        std::exit(1);
    }
}

double best(const std::function<void()>& work) {
    double fastest = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return fastest;
}

// The bare work behind a list of the rows: step the SELECT to its end (the count) and
// read the first 40 rows' columns, as a screen shows them.
long bareList(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& bind = {}) {
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK, sql);
    if (bind) bind(st);
    long rows = 0;
    std::size_t bytes = 0;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (rows++ >= 40) continue;
        for (int c = 0; c < columns; ++c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            if (t) bytes += std::string(reinterpret_cast<const char*>(t)).size();
        }
    }
    sqlite3_finalize(st);
    return rows + static_cast<long>(bytes % 2);
}

void reportTimes(const char* what, double engine, double bare, const char* target = "<= 3") {
    std::printf("%s: engine %.3f s, bare %.3f s\nratio: %.2f (target %s)\n", what, engine, bare, engine / bare, target);
}

// What a window over the rows needs at first: how many there are, and the first 40.
long bareFirstRows(sqlite3* db, const std::string& from) {
    return bareList(db, ("SELECT count(*) FROM " + from).c_str()) + bareList(db, ("SELECT * FROM " + from + " LIMIT 40").c_str());
}

// The rows a list window shows: as many as expected, the first one with its key.
void checkShown(const framework::PickListForm& window, int rows, const char* firstKey) {
    const QAbstractItemModel* shown = window.Showgrid1->Grid1->model();
    check(shown && shown->rowCount() == rows, "rows shown");
    check(shown->index(0, 0).data().toString().trimmed() == QLatin1String(firstKey), "first row shown");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    char pattern[] = "/tmp/orlex-lookup-bench-XXXXXX";
    check(mkdtemp(pattern) != nullptr, "temporary folder");
    const std::filesystem::path folder = std::filesystem::path(pattern) / "data";
    std::filesystem::create_directories(folder);
    check(data::indexAs(folder).ok(), "as container");

    db::DataSession session;
    check(session.attachContainer(folder, "as").ok(), "attach");
    const char* names[] = {"筆記型電腦", "辦公桌椅", "冷氣機", "影印機", "會議桌", "投影機", "伺服器主機", "書櫃"};
    const auto written = bench::insertFullAssets(
        session, kAssets, {"astno", "astname", "astspec", "kindno", "deptno", "condno", "datadate"},
        [&](long next, std::vector<db::Value>& row) {
            char number[32];
            std::snprintf(number, sizeof number, "A%07ld", next);
            row = {db::Value::character(number), db::Value::character(std::string(names[next % 8]) + std::to_string(next)),
                   db::Value::character("規格"), db::Value::character(next % 2 ? "K1" : "K2"), db::Value::character("D1"),
                   db::Value::character("1"), db::Value::date(*text::Date::make(2024, 1 + int(next % 12), 1))};
        });
    check(written.ok() && written.rows == kAssets, "assets");

    ui::ScriptedMessageService quiet([](const QString&) {});
    core::AppState state;
    state.workdir = QString::fromStdString(folder.parent_path().string());
    state.marks.normalise();
    framework::FormEnvironment environment;
    environment.state = &state;
    environment.ui = {&quiet, &quiet, nullptr, nullptr, &quiet, nullptr};
    environment.session = &session;

    sqlite3* raw = nullptr;
    check(sqlite3_open_v2((folder / "as.db").string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "raw");
    // The bare side orders in the same Big5 collation the columns declare.
    sqlite3_create_collation(raw, "BIG5", SQLITE_UTF8, nullptr, [](void*, int la, const void* a, int lb, const void* b) {
        return text::big5Compare(std::string_view(static_cast<const char*>(a), la), std::string_view(static_cast<const char*>(b), lb));
    });

    const auto openBrowse = [&] {
        session.query("SELECT * FROM asset ORDER BY astno COLLATE BIG5", {}, "brs");
        framework::PickListForm window(environment, assets::lookassetbrs(session, state));
        window.start({QStringLiteral("brs"), 5, 20});
        window.form1()->show();
        window.Showgrid1->Grid1->viewport()->repaint();
        checkShown(window, kAssets, "A0000000");
        session.close("brs");
    };
    const double browseGrowth = bench::peakGrowthMb(openBrowse);
    const double browse = best(openBrowse);
    const double browseBare = best([&] { bareFirstRows(raw, "asset ORDER BY astno COLLATE BIG5"); });
    std::printf("lookassetbrs to its first rows: %.3f s, %.0f MB growth (target < 0.2 s, < 64 MB)\n", browse, browseGrowth);
    reportTimes("lookassetbrs over 100,000 assets vs a bare count and first 40 rows", browse, browseBare, "-");

    assets::AssetCriteria criteria;
    criteria.createdFrom = *text::Date::make(2024, 1, 1);
    criteria.createdTo = *text::Date::make(2024, 12, 31);
    criteria.name = QStringLiteral("桌");
    criteria.kind = QStringLiteral("K1");
    const assets::AssetQuery query = assets::assetQuery(criteria);
    const double asetsfmt = best([&] {
        db::Cursor* copy = session.query(query.sql, query.params, "copy");
        check(copy && copy->count() == kAssets / 8 && !copy->value("astno").text().empty(), "query");
        session.close("copy");
    });
    const double asetsfmtBare = best([&] {
        bareList(raw,
                  "SELECT * FROM asset WHERE datadate >= '20240101' AND datadate <= '20241231' AND instr(astname, ?) > 0 "
                  "AND kindno = 'K1' ORDER BY astno",
                  [](sqlite3_stmt* st) { sqlite3_bind_text(st, 1, "桌", -1, SQLITE_STATIC); });
    });
    reportTimes("asetsfmt name and category over 100,000 assets", asetsfmt, asetsfmtBare);

    const auto openPick = [&] {
        framework::PickListForm window(environment, assets::seekasset(session));
        window.start({QStringLiteral("A0050000"), 5, 20});
        window.form1()->show();
        window.Showgrid1->Grid1->viewport()->repaint();
        checkShown(window, kAssets / 2, "A0050000");
    };
    const double pickGrowth = bench::peakGrowthMb(openPick);
    const double pick = best(openPick);
    const double pickBare = best([&] { bareFirstRows(raw, "asset WHERE astno >= 'A0050000' ORDER BY astno"); });
    std::printf("seekasset to its first rows: %.3f s, %.0f MB growth (target < 0.2 s, < 64 MB)\n", pick, pickGrowth);
    reportTimes("seekasset from a start value over 100,000 assets vs a bare count and first 40 rows", pick, pickBare, "-");
    sqlite3_close(raw);
    std::filesystem::remove_all(folder.parent_path());
    return 0;
}
