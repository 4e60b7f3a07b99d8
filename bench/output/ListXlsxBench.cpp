// A 100,000-row x 20-column list written to .xlsx: the spreadsheet list's workbook
// (each cell written and given its column's format, as the list writes a row) against
// libxlsxwriter used directly in constant-memory mode with the same formats created
// once. Both take their cell values ready-made. Prints the peak memory growth of each
// and "ratio: X".
#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/PeakMemory.h"
#include "core/output/XlsxWorkbook.h"
#include "platform/host/ScriptedProgramLauncher.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 20;  // 10 text, 10 numbers
// Texts repeat every 1,000 rows, so 10,000 prepared strings serve the million text cells.
constexpr int kDistinct = 1000;

// Both vectors hold the same texts at the same index, row * 10 + column, in the string type each
// writer takes. That way no conversion falls into the measured time. Row 3, column 2 is "會議桌第32號"
// at index 32.
struct Data {
    std::vector<std::string> texts;  // kDistinct x 10
    std::vector<QString> qtexts;
    Data() {
        const char* names[] = {"辦公桌", "電腦主機", "雷射印表機", "冷氣機", "公務車", "會議桌", "投影機", "影印機"};
        for (int r = 0; r < kDistinct; ++r)
            for (int c = 0; c < 10; ++c) {
                texts.push_back(std::string(names[(r + c) % 8]) + "第" + std::to_string(r * 10 + c) + "號");
                qtexts.push_back(QString::fromStdString(texts.back()));
            }
    }
};

// Built on the first call; main makes that call before measuring, so neither writer is charged for
// it.
const Data& data() {
    static Data d;
    return d;
}

// Must match the formats set up in writeDirectly, or the two sides would no longer write the same
// list.
orlex::script::SpreadsheetCellFormat columnFormat(bool number) {
    orlex::script::SpreadsheetCellFormat f;
    f.fontName = QStringLiteral("新細明體");
    f.fontSize = 11;
    f.borders = orlex::script::SpreadsheetCellFormat::Left | orlex::script::SpreadsheetCellFormat::Right;
    if (number) f.align = orlex::script::SpreadsheetCellFormat::Align::Right;
    return f;
}

void writeWithWorkbook(const QString& path) {
    orlex::host::ScriptedProgramLauncher launcher;
    orlex::core::XlsxWorkbook book(path, orlex::core::DesktopOpener(launcher), orlex::text::DateFormat::YearMonthDay, true);
    const auto text = columnFormat(false), number = columnFormat(true);
    for (int c = 1; c <= kColumns; ++c) book.setColumnWidth(c, 14);
    for (int r = 1; r <= kRows; ++r) {
        // Row 1234 uses the texts from 2340 on, so its column 3 is entry 2342; row 1000 starts
        // again at 0.
        const std::size_t base = static_cast<std::size_t>(r % kDistinct) * 10;
        for (int c = 1; c <= 10; ++c) {
            book.writeText(r, c, data().qtexts[base + static_cast<std::size_t>(c - 1)]);
            // The format is given anew for every cell, although only two exist; this cost per cell
            // is part of what is measured against the direct writer.
            book.setCellFormat(r, c, text);
        }
        for (int c = 11; c <= kColumns; ++c) {
            book.writeNumber(r, c, r * 1.25 + c);
            book.setCellFormat(r, c, number);
        }
    }
    // finish returns a text that is empty on success.
    if (!book.finish(false).isEmpty()) std::fprintf(stderr, "workbook failed\n");
}

void writeDirectly(const std::string& path) {
    lxw_workbook_options options{};
    // Finished rows are not kept in memory, so the loop below has to go through the rows in
    // ascending order.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    worksheet_gridlines(sheet, LXW_HIDE_ALL_GRIDLINES);
    lxw_format* formats[2];
    // Index 0 is for text columns and 1 for numbers; they differ only in the right alignment added
    // after the loop.
    for (int k = 0; k < 2; ++k) {
        formats[k] = workbook_add_format(book);
        format_set_font_name(formats[k], "新細明體");
        format_set_font_size(formats[k], 11);
        format_set_left(formats[k], LXW_BORDER_THIN);
        format_set_right(formats[k], LXW_BORDER_THIN);
    }
    format_set_align(formats[1], LXW_ALIGN_RIGHT);
    worksheet_set_column(sheet, 0, kColumns - 1, 14, nullptr);
    // Counts from 1 like the list workbook so that both compute the same texts and numbers; the
    // subtraction turns rows and columns into libxlsxwriter's zero-based positions.
    for (int r = 1; r <= kRows; ++r) {
        const std::size_t base = static_cast<std::size_t>(r % kDistinct) * 10;
        for (int c = 1; c <= 10; ++c)
            worksheet_write_string(sheet, lxw_row_t(r - 1), lxw_col_t(c - 1), data().texts[base + static_cast<std::size_t>(c - 1)].c_str(),
                                   formats[0]);
        for (int c = 11; c <= kColumns; ++c) worksheet_write_number(sheet, lxw_row_t(r - 1), lxw_col_t(c - 1), r * 1.25 + c, formats[1]);
    }
    if (workbook_close(book) != LXW_NO_ERROR) std::fprintf(stderr, "direct write failed\n");
}

// A static object, so the folder lasts through all runs and is removed with its files when the
// program ends.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// the spreadsheet list's workbook, streaming
void BM_ListWorkbook(benchmark::State& state) {
    // Each iteration writes the same path again, so the folder doesn't grow with the number of
    // runs.
    for (auto _ : state) writeWithWorkbook(folder().filePath(QStringLiteral("list.xlsx")));
}
// libxlsxwriter directly, constant-memory mode
void BM_DirectXlsx(benchmark::State& state) {
    const std::string path = folder().filePath(QStringLiteral("direct.xlsx")).toStdString();
    for (auto _ : state) writeDirectly(path);
}

// The fixed count makes both sides run equally often instead of letting the library choose, and it
// adds "/iterations:5" to the reported name.
BENCHMARK(BM_ListWorkbook)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DirectXlsx)->Unit(benchmark::kMillisecond)->Iterations(5);

// Prints to the console as usual and also keeps the time of each benchmark, from which main works
// out the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            std::string name = r.benchmark_name();
            // Cutting at the slash brings back the plain function name that main looks up. The
            // adjusted time is per iteration in the benchmark's own unit; dividing by the unit's
            // multiplier gives seconds, so 2500 ms becomes 2.5.
            seconds[name.substr(0, name.find('/'))] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    data();
    // Memory is measured in separate single runs ahead of the timed ones, with files of their own.
    const double listMb = orlex::bench::peakGrowthMb([] { writeWithWorkbook(folder().filePath(QStringLiteral("m1.xlsx"))); });
    const double directMb =
        orlex::bench::peakGrowthMb([] { writeDirectly(folder().filePath(QStringLiteral("m2.xlsx")).toStdString()); });
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("peak memory growth: list workbook %.1f MB, libxlsxwriter directly %.1f MB\n", listMb, directMb);
    // A filter on the command line can leave a benchmark out. Without this test the map's
    // operator[] would insert a zero for it and the ratio would mean nothing.
    if (reporter.seconds.count("BM_ListWorkbook") && reporter.seconds.count("BM_DirectXlsx"))
        std::printf("100000 x 20 list to .xlsx vs libxlsxwriter directly, constant memory (target <= 1.5)\nratio: %.2f\n",
                    reporter.seconds["BM_ListWorkbook"] / reporter.seconds["BM_DirectXlsx"]);
    benchmark::Shutdown();
    return 0;
}
