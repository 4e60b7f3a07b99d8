// Reading the scanner file by its layout.
#include "tracking/ScannerFile.h"

#include <fstream>
#include <iterator>

#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::tracking {

namespace {

// Turns a scanner file into asset numbers and quantities in two steps: the settings text becomes a
// layout of byte positions, then each line of the file is cut by that layout. The file is read
// whole, brought to UTF-8 and split at line feeds before the cutting starts. A file that cannot be
// opened or read gives a result with `readable` false and no lines.
constexpr int kLineBytes = 250;

// A setting of three characters: a decimal number written from the left.
std::optional<int> position(const std::string& setting) {
    // The trim lets "5  " read as 5; "000", "1a" and "-5" give nothing. Three digits cannot
    // overflow the int.
    const std::string t = text::alltrim(setting);
    if (t.empty()) return std::nullopt;
    int n = 0;
    for (char ch : t) {
        if (ch < '0' || ch > '9') return std::nullopt;
        n = n * 10 + (ch - '0');
    }
    if (n <= 0) return std::nullopt;
    return n;
}

std::string item(std::string_view record, const std::optional<int>& start, const std::optional<int>& length) {
    if (!start || !length) return {};
    return text::substrBytes(record, *start, *length);
}

}  // namespace

ScannerLayout ScannerLayout::fromMarks(const std::function<std::string(int, int)>& mark) {
    ScannerLayout l;
    l.assetStart = position(mark(324, 3));
    l.assetLength = position(mark(327, 3));
    l.assetUsed = mark(330, 1) == "1";
    l.qtyStart = position(mark(331, 3));
    l.qtyLength = position(mark(334, 3));
    l.qtyUsed = mark(337, 1) == "1";
    l.eachLineCountsOne = mark(339, 1) != "0";
    return l;
}

// An item that is not used may lack its positions, so a layout using neither item is valid too;
// getbarchk tells that case apart.
bool ScannerLayout::settingsValid() const {
    if (assetUsed && (!assetStart || !assetLength)) return false;
    if (qtyUsed && (!qtyStart || !qtyLength)) return false;
    return true;
}

bool getbarchk(const ScannerLayout& layout) { return layout.assetUsed || layout.qtyUsed; }

ScannedLine getbarcoder(const ScannerLayout& layout, std::string_view line) {
    // The padding lets an item past the end of a short line read as blanks, which the trim turns
    // into "".
    const std::string record = text::padr(line, kLineBytes);
    ScannedLine out;
    if (layout.assetUsed) out.astno = text::alltrim(item(record, layout.assetStart, layout.assetLength));
    if (layout.qtyUsed) out.qty = text::val(item(record, layout.qtyStart, layout.qtyLength)).rounded(0);
    return out;
}

ScannerFileResult readScannerFile(const std::string& path, const ScannerLayout& layout) {
    ScannerFileResult result;
    std::ifstream in(path, std::ios::binary);
    if (!in) return result;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return result;
    result.readable = true;
    std::string utf8;
    // The three mark bytes are cut off, or they would become part of the first line's record.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) utf8 = bytes.substr(3);
    else utf8 = text::fromBig5(bytes);
    std::size_t from = 0;
    // A last line without a line feed still counts, and an empty line inside the file gives an
    // entry: "A\n\nB\n" gives three.
    while (from < utf8.size()) {
        std::size_t end = utf8.find('\n', from);
        if (end == std::string::npos) end = utf8.size();
        std::string_view line(utf8.data() + from, end - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        result.lines.push_back(getbarcoder(layout, line));
        from = end + 1;
    }
    return result;
}

}  // namespace orlex::tracking
