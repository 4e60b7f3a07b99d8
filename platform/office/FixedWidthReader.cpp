// The fixed-width reader.
#include "platform/office/FixedWidthReader.h"

#include <string>

#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"

namespace orlex::office {

namespace {

// Cuts UTF-8 lines into columns measured in Big5 bytes. The parse loop isolates a line, numbers it
// and skips it if blank; splitLine then walks its characters, adding up their widths until each
// column is full. The row gets its line number afterwards and goes to the sink, which in the
// overload returning a vector just collects it.
SheetRow splitLine(std::string_view line, const std::vector<int>& widths) {
    const text::CodePage& big5 = text::CodePage::big5();
    SheetRow row;
    std::size_t at = 0;
    bool straddled = false;  // the character that ended the last column belongs to none
    for (const int width : widths) {
        // A pending straddle still needs its column after the text has run out: with widths 3 and
        // 1, "ab中" gives "ab " and then " ".
        if (at >= line.size() && !straddled) break;  // not reached: missing
        std::string value;
        int used = 0;
        if (straddled && width > 0) {
            used = 1;  // its second byte stood in this column
            value += ' ';
            straddled = false;
        }
        while (used < width && at < line.size()) {
            std::size_t next = at;
            const char32_t cp = text::nextCodePoint(line, next);
            // A malformed byte has no character to measure and takes one place.
            const int w = (cp & text::kMalformedByte) ? 1 : big5.width(cp);
            if (used + w > width) {
                value += ' ';
                straddled = true;
                row.cut = true;
                // The straddling character is consumed here although no column receives it; the
                // next column opens with a blank for its second byte.
                at = next;
                used = width;
                break;
            }
            value.append(line.substr(at, next - at));
            used += w;
            at = next;
        }
        row.cells.push_back(Cell{CellKind::Text, std::move(value)});
    }
    return row;
}

}  // namespace

std::vector<SheetRow> FixedWidthReader::parse(std::string_view text, const std::vector<int>& widths) {
    std::vector<SheetRow> rows;
    parse(text, widths, [&rows](SheetRow&& row) {
        rows.push_back(std::move(row));
        return true;
    });
    return rows;
}

bool FixedWidthReader::parse(std::string_view text, const std::vector<int>& widths, const RowSink& sink,
                             const ReadProgress& progress) {
    constexpr std::size_t kProgressBytes = 256 * 1024;
    int number = 0;
    std::size_t reported = 0;
    for (std::size_t start = 0; start < text.size();) {
        if (progress && start - reported >= kProgressBytes) {
            reported = start;
            if (!progress(start, text.size())) return false;
        }
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Counted before the blank-line test, so row numbers match the lines of the file.
        ++number;
        // For a last line without LF this lands one past the end, which stops the loop.
        start = end + 1;
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        SheetRow row = splitLine(line, widths);
        row.line = number;
        if (!sink(std::move(row))) return false;
    }
    // The closing call reports the full size, and its answer can still turn the result to false.
    return !progress || progress(text.size(), text.size());
}

}  // namespace orlex::office
