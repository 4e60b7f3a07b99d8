// The quoted comma-separated reader.
#include "platform/office/CsvReader.h"

#include <string>

namespace orlex::office {

namespace {

// Splits comma-separated text into rows in a single pass over the bytes, where a quote flag
// decides whether a comma or line end is data or a separator. The current field and row live
// across line ends, so a quoted value can span several lines. Finished records go to the sink one
// at a time, and the overload returning a vector is the same pass with a collecting sink.
constexpr std::size_t kProgressBytes = 256 * 1024;

}  // namespace

std::vector<SheetRow> CsvReader::parse(std::string_view text, bool titleLine) {
    std::vector<SheetRow> rows;
    parse(text, titleLine, [&rows](SheetRow&& row) {
        rows.push_back(std::move(row));
        return true;
    });
    return rows;
}

bool CsvReader::parse(std::string_view text, bool titleLine, const RowSink& sink, const ReadProgress& progress) {
    bool going = true;
    std::size_t reported = 0;
    SheetRow row;
    std::string field;
    bool quoted = false, any = false, first = true;
    int line = 1;
    row.line = 1;
    const auto endField = [&] {
        row.cells.push_back(Cell{CellKind::Text, std::move(field)});
        // A moved-from string has no guaranteed content, so it is emptied before the next field.
        field.clear();
    };
    const auto endRecord = [&](int nextLine) {
        endField();
        // Only a one-cell record can count as blank: a line of spaces is dropped, but "," makes
        // two empty cells and stays a row.
        const bool empty = row.cells.size() == 1 &&
                           row.cells[0]->text.find_first_not_of(" \t") == std::string::npos;
        if (!(first && titleLine) && !empty && !sink(std::move(row))) going = false;
        first = false;
        row = SheetRow{};
        row.line = nextLine;
        any = false;
    };
    for (std::size_t i = 0; going && i < text.size(); ++i) {
        if (progress && i - reported >= kProgressBytes) {
            reported = i;
            if (!progress(i, text.size())) return false;
        }
        const char ch = text[i];
        if (quoted) {
            if (ch == '\n') ++line;
            if (ch != '"') {
                field += ch;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                // Steps over the second quote of the pair, which would otherwise close the value.
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        any = true;
        if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            endField();
        } else if (ch == '\n') {
            ++line;
            endRecord(line);
        } else if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // the LF ends the record
        } else {
            field += ch;
        }
    }
    if (!going) return false;
    // Picks up a last record without a line end; after a final LF nothing is pending and no extra
    // row appears.
    if (any || !field.empty() || !row.cells.empty()) endRecord(line);
    if (going && progress) going = progress(text.size(), text.size());
    return going;
}

}  // namespace orlex::office
