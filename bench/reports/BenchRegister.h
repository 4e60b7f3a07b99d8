// A data folder with a register of 100,000 assets (every field filled), their custodians, departments and
// companies, and one posting month of 100,000 lines (a tenth of the assets posted for two
// periods), shared by the report benchmarks.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/FullAsset.h"
#include "data/Builders.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"

namespace orlex::bench {

// Builds the data set the report benchmarks share: two containers in a new temporary folder,
// master tables, assets and one month of postings, written through the caller's session, which
// stays attached to them. Keys come from row numbers through one formatter, so the codes in assets
// and postings match those of the rows they refer to. Every insert is checked for its row count,
// and a failed check ends the process. The path returned is the data folder inside the temporary
// one, so callers put scratch files in its parent and remove that parent when done.
constexpr int kAssets = 100000;

inline void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
        std::exit(1);
    }
}

// Pads the number with zeros to `width`, so code("P", 7, 4) gives P0007. Equal lengths make text
// order follow number order, which range bounds such as A9999999 in the reports' criteria rely on.
inline std::string code(const char* prefix, int n, int width) {
    char out[32];
    std::snprintf(out, sizeof out, "%s%0*d", prefix, width, n);
    return out;
}

inline db::Value num(long v) { return db::Value::numeric(text::Decimal(v)); }

// Builds the folder (under a new temporary folder) and attaches it to `session`.
inline std::filesystem::path buildRegister(db::DataSession& session) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array, and `pattern`
    // holds the real path afterwards.
    char pattern[] = "/tmp/orlex-report-bench-XXXXXX";
    check(mkdtemp(pattern) != nullptr, "temporary folder");
    const std::filesystem::path folder = std::filesystem::path(pattern) / "data";
    std::filesystem::create_directories(folder);
    check(data::indexAs(folder).ok() && data::indexGa(folder).ok(), "containers");
    check(session.attachContainer(folder, "as").ok() && session.attachContainer(folder, "ga").ok(), "attach");

    // insertRows pulls rows from the callback until it returns false; `make` gets 0 to rows - 1 in
    // turn.
    const auto fill = [&](const char* table, const std::vector<std::string>& fields, int rows, auto make) {
        int next = 0;
        const auto written = db::insertRows(session, table, fields, [&](std::vector<db::Value>& row) {
            if (next >= rows) return false;
            row = make(next++);
            return true;
        });
        check(written.ok() && written.rows == rows, table);
    };
    fill("keeper", {"keeperno", "keepname"}, 500, [](int k) {
        return std::vector<db::Value>{db::Value::character(code("P", k, 4)), db::Value::character("保管人" + std::to_string(k))};
    });
    fill("dept", {"deptno", "deptname"}, 50, [](int k) {
        return std::vector<db::Value>{db::Value::character(code("D", k, 3)), db::Value::character("部門" + std::to_string(k))};
    });
    fill("company", {"titleno", "titlename"}, 5, [](int k) {
        return std::vector<db::Value>{db::Value::character(code("T", k, 2)), db::Value::character("公司" + std::to_string(k))};
    });
    const char* names[] = {"筆記型電腦", "辦公桌椅", "冷氣機", "影印機", "會議桌", "投影機", "伺服器主機", "書櫃"};
    // every field filled, as a company's register is; these are the ones the reports show
    const auto assets = insertFullAssets(
        session, kAssets,
        {"astno", "astname", "astspec", "kindno", "deptno", "keeperno", "titleno", "condno", "itemno", "getdate", "totcost", "tdepcost",
         "restcost", "tabchk"},
        [&](long k, std::vector<db::Value>& v) {
            // Remainders spread the assets over the master rows: n = 1234 gets D034, P0234, T04,
            // item 1510 and 2022-11-01. Year and month both follow n % 12, so there are twelve
            // dates, from 2020-01-01 to 2023-12-01.
            const int n = int(k);
            v = {db::Value::character(code("A", n, 7)), db::Value::character(names[n % 8] + std::to_string(n)),
                 db::Value::character("規格"), db::Value::character(code("K", n % 20, 2)),
                 db::Value::character(code("D", n % 50, 3)), db::Value::character(code("P", n % 500, 4)),
                 db::Value::character(code("T", n % 5, 2)), db::Value::character("1"),
                 db::Value::character(code("15", n % 12, 2)), db::Value::date(*text::Date::make(2020 + n % 4, 1 + n % 12, 1)),
                 num(10000 + n % 1000), num(2000), num(1000), db::Value::integer(0)};
        });
    check(assets.ok() && assets.rows == kAssets, "asset");
    fill("asdep", {"tradeno", "monthno", "datadate"}, 2, [](int k) {
        return std::vector<db::Value>{db::Value::character(code("S", k, 4)), db::Value::character("11301"),
                                      db::Value::date(*text::Date::make(2024, 1, 31))};
    });
    // 90,000 assets posted once, 5,000 twice (two periods) in the month.
    fill("asdpitem", {"tradeno", "astno", "secno", "depcost", "accdep", "totcost", "restcost"}, kAssets, [](int k) {
        // The last 5,000 lines start again at the first assets, under the second header: k = 95003
        // gives S0001, A0000003 and period 13. Assets from 95,000 up have no posting.
        const bool second = k >= 95000;
        const int asset = second ? k - 95000 : k;
        return std::vector<db::Value>{db::Value::character(code("S", second ? 1 : 0, 4)),
                                      db::Value::character(code("A", asset, 7)), num(second ? 13 : 12), num(100),
                                      num(second ? 1300 : 1200), num(10000), num(1000)};
    });
    return folder;
}

}  // namespace orlex::bench
