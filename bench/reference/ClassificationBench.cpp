// The classification import of 100,000 lines (mode 3 into an empty table, mode 1 over
// 100,000 stored rows) against a bare import of the same file (a plain comma split and
// prepared inserts in one transaction), and a range save of 10,000 rows against a bare
// delete of the range and inserts of the rows in one transaction.
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "data/Containers.h"
#include "platform/db/Container.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/text/TextDecode.h"
#include "reference/Classifications.h"

namespace {

using namespace orlex;
using Clock = std::chrono::steady_clock;

struct Folder {
    QTemporaryDir dir;
    std::filesystem::path folder;
    Folder() {
        folder = std::filesystem::path(dir.path().toStdString()) / "data";
        std::filesystem::create_directories(folder);
        db::buildContainer(folder, data::asContainer(), {}, nullptr);
    }
    std::unique_ptr<db::DataSession> session() const {
        auto s = std::make_unique<db::DataSession>();
        s->attachContainer(folder, "as");
        return s;
    }
};

std::string csvOf(long rows, const char* prefix) {
    std::ostringstream out;
    out << "asfixno,asfixname,kindno,nusey,unit,confrem\r\n";
    for (long n = 0; n < rows; ++n) out << prefix << n << ",分類 " << n << ",K" << n % 20 << ',' << n % 50 << ",台,鋼筋\r\n";
    return out.str();
}

void clear(db::DataSession& s) {
    db::Cursor* all = s.use("asno", "bench_clear");
    all->deleteWhere();
    s.close("bench_clear");
}

void fill(db::DataSession& s, long rows, const char* prefix) {
    clear(s);
    reference::importClassifications(s, reference::ImportMode::Reload, reference::readImportFile(csvOf(rows, prefix)).rows);
}

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double bareImport(db::DataSession& s, const std::string& csv) {
    const auto start = Clock::now();
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    db::TransactionGuard tx(s);
    db::insertRows(s, "asno", {"asfixno", "asfixname", "kindno", "nusey", "unit", "confrem"}, [&](std::vector<db::Value>& row) {
        if (!std::getline(in, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string v; std::getline(fields, v, ',');) f.push_back(v);
        f.resize(6);
        row = {db::Value::character(f[0]), db::Value::character(f[1]), db::Value::character(f[2]),
               db::Value::numeric(text::Decimal(std::stoi(f[3]))), db::Value::character(f[4]), db::Value::character(f[5])};
        return true;
    });
    tx.commit();
    return seconds(start);
}

double import(db::DataSession& s, const std::string& csv, reference::ImportMode mode) {
    const auto start = Clock::now();
    const reference::ImportFile file = reference::readImportFile(text::decodeUtf8OrBig5(csv).text);
    if (auto r = reference::importClassifications(s, mode, file.rows); !r.ok())
        std::fprintf(stderr, "import failed: %s\n", r.message.c_str());
    return seconds(start);
}

}  // namespace

int main() {
    const Folder folder;
    auto s = folder.session();
    const std::string csv = csvOf(100000, "C");
    double bare = 1e9, reload = 1e9, replace = 1e9;
    for (int run = 0; run < 3; ++run) {
        clear(*s);
        bare = std::min(bare, bareImport(*s, csv));
        clear(*s);
        reload = std::min(reload, import(*s, csv, reference::ImportMode::Reload));
        fill(*s, 100000, "C");
        replace = std::min(replace, import(*s, csv, reference::ImportMode::Replace));
    }
    std::printf("import mode 3: %.3f s\nratio: %.2f\n", reload, reload / bare);
    std::printf("import mode 1 over 100000 stored: %.3f s\nratio: %.2f\n", replace, replace / bare);

    // A range save of 10,000 rows among 100,000.
    const reference::ImportFile range = reference::readImportFile(csvOf(10000, "R"));
    double save = 1e9, bareSave = 1e9;
    for (int run = 0; run < 3; ++run) {
        fill(*s, 90000, "C");
        reference::importClassifications(*s, reference::ImportMode::Ignore, range.rows);
        auto start = Clock::now();
        {
            db::TransactionGuard tx(*s);
            db::Params p;
            p.set("first", db::Value::character("R"));
            p.set("last", db::Value::character("R9999"));
            db::Cursor* t = s->use("asno", "bench_range");
            t->deleteWhere("asfixno >= :first AND asfixno <= :last", p);
            s->close("bench_range");
            std::size_t n = 0;
            db::insertRows(*s, "asno", {"asfixno", "asfixname", "kindno", "nusey", "unit", "confrem"},
                           [&](std::vector<db::Value>& row) {
                               if (n >= range.rows.size()) return false;
                               const auto& c = range.rows[n++];
                               row = {db::Value::character(c.asfixno), db::Value::character(c.asfixname),
                                      db::Value::character(c.kindno), db::Value::numeric(text::Decimal(c.nusey)),
                                      db::Value::character(c.unit), db::Value::character(c.confrem)};
                               return true;
                           });
            tx.commit();
        }
        bareSave = std::min(bareSave, seconds(start));
        start = Clock::now();
        const reference::RangeSavePlan plan = reference::planRangeSave(range.rows);
        if (auto r = reference::saveRange(*s, {"R", "R9999"}, plan.rows); !r.ok())
            std::fprintf(stderr, "save failed: %s\n", r.message.c_str());
        save = std::min(save, seconds(start));
    }
    std::printf("range save of 10000 rows: %.3f s\nratio: %.2f\n", save, save / bareSave);
    return 0;
}
