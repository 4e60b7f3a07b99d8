// The stock-take scanner file: text lines written by a barcode scanner or a stock-take
// terminal, each read as a fixed-width record of its first 250 Big5 bytes (blank-padded)
// that holds an asset number and, optionally, a counted quantity at the positions of the
// scanner settings. A file that starts with a UTF-8 byte-order mark is UTF-8, any other Big5.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Decimal.h"

namespace orlex::tracking {

struct ScannerLayout {
    // 1-based Big5 byte position and length of each item; nullopt when the setting is
    // blank, 0 or not a number.
    std::optional<int> assetStart, assetLength, qtyStart, qtyLength;
    bool assetUsed = false, qtyUsed = false;
    // Every line counts 1 (the quantity rule other than "0"); else the quantity read.
    bool eachLineCountsOne = true;

    // From the settings text: `mark(position, length)` gives the characters of one mark.
    static ScannerLayout fromMarks(const std::function<std::string(int, int)>& mark);
    // Every used item has a start and a length.
    bool settingsValid() const;
};

// False only when neither item is used.
bool getbarchk(const ScannerLayout& layout);

struct ScannedLine {
    std::string astno;  // blanks at both ends removed; "" when not used or not reached
    text::Decimal qty;  // whole number; 0 when not used
};

// One file line (UTF-8) read by the layout.
ScannedLine getbarcoder(const ScannerLayout& layout, std::string_view line);

struct ScannerFileResult {
    bool readable = false;
    std::vector<ScannedLine> lines;  // in file order, one per line
};
ScannerFileResult readScannerFile(const std::string& path, const ScannerLayout& layout);

}  // namespace orlex::tracking
