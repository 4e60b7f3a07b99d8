// The asset import of a file of 1,000,000 short lines (about 10 MB), as CSV and as
// fixed-width text, read in one pass with progress and written in one transaction, against
// a bare import of the same CSV (a plain comma split and prepared inserts in one
// transaction); with the peak memory growth of each. The import's bound is 3x the bare one.
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "bench/PeakMemory.h"
#include "data/Containers.h"
#include "maintenance/ImportRules.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"

namespace {

using namespace orlex;
using Clock = std::chrono::steady_clock;
constexpr long kLines = 1000000;
const std::vector<std::string> kMap = {"astno", "kindno"};

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void writeFile(const std::string& path, const std::string& bytes) {
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), qint64(bytes.size()));
}

// "A0000001,K3": eleven characters and the line end.
std::string csvText() {
    std::string out = "astno,kindno\r\n";
    char line[32];
    for (long n = 0; n < kLines; ++n) out.append(line, std::size_t(std::snprintf(line, sizeof line, "A%07ld,K%ld\r\n", n, n % 10)));
    return out;
}

// The same in columns of 20 and 10 characters would be 32 bytes a line; the short lines
// stop after the code, so the second column holds its two characters.
std::string fixedText() {
    std::string out;
    char line[48];
    for (long n = 0; n < kLines; ++n) out.append(line, std::size_t(std::snprintf(line, sizeof line, "A%07ld            K%ld\r\n", n, n % 10)));
    return out;
}

double bare(db::DataSession& s, const std::string& path) {
    const auto start = Clock::now();
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    const std::string csv = f.readAll().toStdString();
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    db::TransactionGuard tx(s);
    db::insertRows(s, "asset", kMap, [&](std::vector<db::Value>& row) {
        if (!std::getline(in, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t comma = line.find(',');
        row = {db::Value::character(line.substr(0, comma)), db::Value::character(line.substr(comma + 1))};
        return true;
    });
    tx.commit();
    return seconds(start);
}

double import(db::DataSession& s, const std::string& path, office::ImportKind kind) {
    const auto start = Clock::now();
    const auto structure = maintenance::structureList(*s.tableDef("asset"));
    const maintenance::ColumnList list = maintenance::buildColumnList(kMap, structure);
    long reports = 0;
    office::SheetRead read;
    const maintenance::ConvertedFile file = maintenance::readConverted(
        path, kind, list.columns, [&](std::size_t, std::size_t) { return ++reports > 0; }, &read);
    if (!read.ok() || read.stopped) std::fprintf(stderr, "read failed: %s\n", read.failure.c_str());
    maintenance::ImportCounts counts;
    if (auto r = maintenance::applyImport(s, "asset", list.columns, file.rows, maintenance::ExistingKey::Replace, &counts,
                                          [&](long, long) { return ++reports > 0; });
        !r.ok())
        std::fprintf(stderr, "import failed: %s\n", r.message.c_str());
    if (counts.appended != kLines) std::fprintf(stderr, "appended %ld\n", counts.appended);
    return seconds(start);
}

}  // namespace

int main() {
    QTemporaryDir dir;
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
    std::filesystem::create_directories(folder);
    db::buildContainer(folder, data::asContainer(), {}, nullptr);
    db::DataSession s;
    s.attachContainer(folder, "as");
    const std::string csvPath = dir.filePath(QStringLiteral("assets.csv")).toStdString();
    const std::string txtPath = dir.filePath(QStringLiteral("assets.txt")).toStdString();
    writeFile(csvPath, csvText());
    writeFile(txtPath, fixedText());

    double bareTime = 1e9, csvTime = 1e9, txtTime = 1e9, bareMb = 0, csvMb = 0, txtMb = 0;
    for (int run = 0; run < 3; ++run) {
        db::deleteWhere(s, "asset");
        bareMb = bench::peakGrowthMb([&] { bareTime = std::min(bareTime, bare(s, csvPath)); });
        db::deleteWhere(s, "asset");
        csvMb = bench::peakGrowthMb([&] { csvTime = std::min(csvTime, import(s, csvPath, office::ImportKind::Csv)); });
        db::deleteWhere(s, "asset");
        txtMb = bench::peakGrowthMb([&] { txtTime = std::min(txtTime, import(s, txtPath, office::ImportKind::FixedWidth)); });
    }
    std::printf("bare import of %ld CSV lines: %.3f s, %.0f MB\n", kLines, bareTime, bareMb);
    std::printf("asset import of %ld CSV lines: %.3f s, %.0f MB\nratio: %.2f\n", kLines, csvTime, csvMb, csvTime / bareTime);
    std::printf("asset import of %ld fixed-width lines: %.3f s, %.0f MB\nratio: %.2f\n", kLines, txtTime, txtMb, txtTime / bareTime);
    return 0;
}
