// What the import readers yield: rows of cells in file order, each cell missing or a
// text with the kind of value it came from, or a failure naming the file and the reason.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orlex::office {

enum class CellKind {
    Text,     // as written in the file
    Number,   // a spreadsheet number, as plain decimal text ("12", "-3.25"; no ".0")
    Date,     // a spreadsheet date cell, as "YYYYMMDD"
    Boolean,  // a spreadsheet boolean, "1" or "0"
};

struct Cell {
    CellKind kind = CellKind::Text;
    std::string text;  // UTF-8
};

struct SheetRow {
    int line = 0;                          // 1-based line (text) or row (worksheet) of the record
    std::vector<std::optional<Cell>> cells;  // nullopt: the record does not reach the column
    bool cut = false;                      // a character straddled a column end (fixed width)
};

// Takes the rows of a file one at a time, in file order; false stops the reading.
using RowSink = std::function<bool(SheetRow&& row)>;
// Told how far a reading has come, now and then; false stops it (the user cancelled).
using ReadProgress = std::function<bool(std::size_t doneBytes, std::size_t totalBytes)>;

struct SheetRead {
    std::vector<SheetRow> rows;  // empty when the rows went to a sink
    std::string encoding;  // "UTF-8" or "Big5" for text files, empty for worksheets
    std::string file;      // the path read
    std::string failure;   // why it could not be read; empty when it was
    bool stopped = false;  // a sink or the progress stopped the reading part-way
    bool ok() const { return failure.empty(); }
};

}  // namespace orlex::office
