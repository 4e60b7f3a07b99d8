// Reads an import file of one of the three kinds into rows of cells: fixed-width text
// (the columns' widths), comma-separated text after a title line, or the first worksheet
// of a workbook (.xls or .xlsx, told apart by the file's signature). Text files are
// UTF-8 when they start with a byte-order mark or are valid UTF-8 throughout, else Big5.
// A file that cannot be opened or read, is empty, or is no workbook of either kind gives a
// failure naming the file and the reason, and no rows.
#pragma once

#include <string>
#include <vector>

#include "platform/office/SheetRows.h"

namespace orlex::office {

enum class ImportKind { FixedWidth = 1, Csv = 2, Workbook = 3 };

// The whole file's bytes; false with the reason when it cannot be read or is empty.
bool readFileBytes(const std::string& path, std::string* bytes, std::string* reason);

SheetRead readImportFile(const std::string& path, ImportKind kind, const std::vector<int>& widths = {});
// The same in one pass with the rows handed to `sink` as they are read (the result holds
// none) and `progress` told the bytes read; `stopped` when either said stop.
SheetRead readImportFile(const std::string& path, ImportKind kind, const std::vector<int>& widths, const RowSink& sink,
                         const ReadProgress& progress);
// The same over text already in memory (the text kinds), decoded as above.
SheetRead readImportText(const std::string& bytes, ImportKind kind, const std::vector<int>& widths = {});

}  // namespace orlex::office
