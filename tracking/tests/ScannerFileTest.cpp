// The scanner file by its settings: items at any position and in either order, blanks
// and short lines, quantities read and rounded, the counting rule, both encodings; and
// the merge of scanned lines into the register lines.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <map>

#include "platform/text/Big5.h"
#include "tracking/ScannerFile.h"
#include "tracking/StockTakeLines.h"

namespace orlex::tracking {
namespace {

using text::Decimal;

// The settings of marks 324 to 339: each position setting three characters written from
// the left, the two flags and the counting rule.
ScannerLayout layoutOf(const char* assetStart, const char* assetLength, const char* assetUsed, const char* qtyStart = "",
                       const char* qtyLength = "", const char* qtyUsed = "0", const char* rule = "1") {
    // Three blanks are appended before the cut, so "10" becomes "10 " and an empty setting becomes
    // three blanks. A value longer than three characters would be cut without notice.
    const auto pad = [](const char* s) { return (std::string(s) + "   ").substr(0, 3); };
    // The widths must add up, because each value is found by its offset: asset start at 324,
    // length at 327, flag at 330, quantity start at 331, length at 334, flag at 337, a blank at
    // 338 and the rule at 339. A flag that is not exactly one character would shift everything
    // after it.
    const std::string marks = pad(assetStart) + pad(assetLength) + assetUsed + pad(qtyStart) + pad(qtyLength) + qtyUsed + " " + rule;
    return ScannerLayout::fromMarks([marks](int position, int length) {
        // A position below 324 turns into a huge unsigned number, fails the size test and gives an
        // empty string; without that test substr would throw for an offset past the end.
        const std::size_t from = std::size_t(position - 324);
        return from < marks.size() ? marks.substr(from, std::size_t(length)) : std::string();
    });
}

TEST(ScannerFileTest, LinesReadByTheLayout) {
    struct Case {
        const char* what;
        ScannerLayout layout;
        std::string line;
        const char* astno;
        int qty;
    };
    // Positions count from 1, so start 11 skips the ten bytes of "A001" and its six blanks. The
    // first two cases keep rule "1" and still expect 12 and 7: the counting rule does not change
    // what is read from a line. In the Chinese case the two characters fill bytes 1 to 4, which
    // puts A1 at 5. In the last case X and Y are bytes 249 and 250, so a length of 5 yields just
    // two characters.
    const Case cases[] = {
        {"asset then quantity", layoutOf("1", "10", "1", "11", "5", "1"), "A001      12   ", "A001", 12},
        {"quantity before asset", layoutOf("6", "10", "1", "1", "5", "1"), "  7  A002", "A002", 7},
        {"blanks around the asset", layoutOf("1", "10", "1"), "  A3  ", "A3", 0},
        {"12.6 rounds up", layoutOf("1", "4", "1", "5", "5", "1", "0"), "A001 12.6", "A001", 13},
        {"letters give 0", layoutOf("1", "4", "1", "5", "5", "1", "0"), "A001abcde", "A001", 0},
        {"a number then letters", layoutOf("1", "4", "1", "5", "5", "1", "0"), "A001  3xyz", "A001", 3},
        {"blank line", layoutOf("1", "10", "1"), "", "", 0},
        {"too short to reach", layoutOf("20", "10", "1"), "A001", "", 0},
        {"quantity not used", layoutOf("1", "4", "1", "5", "5", "0", "0"), "A001    9", "A001", 0},
        {"asset not used", layoutOf("1", "4", "0", "5", "5", "1", "0"), "A001    9", "", 9},
        {"Chinese bytes count two", layoutOf("5", "4", "1"), "資產A1  ", "A1", 0},
        {"only the first 250 bytes", layoutOf("249", "5", "1"), std::string(248, ' ') + "XYZW", "XY", 0},
    };
    for (const Case& c : cases) {
        const ScannedLine l = getbarcoder(c.layout, c.line);
        EXPECT_EQ(l.astno, c.astno) << c.what;
        EXPECT_EQ(l.qty, Decimal(c.qty)) << c.what;
    }
}

TEST(ScannerFileTest, SettingsChecks) {
    // With both flags "0" the check fails even though the positions are filled in; one used item
    // is enough to pass.
    EXPECT_FALSE(getbarchk(layoutOf("1", "10", "0", "1", "5", "0")));
    EXPECT_TRUE(getbarchk(layoutOf("1", "10", "0", "1", "5", "1")));
    EXPECT_TRUE(layoutOf("1", "10", "1").settingsValid());
    EXPECT_FALSE(layoutOf("1", "", "1").settingsValid());
    // Start positions count from 1, so 0 is as invalid as a blank or a letter.
    EXPECT_FALSE(layoutOf("0", "10", "1").settingsValid());
    EXPECT_FALSE(layoutOf("x", "10", "1").settingsValid());
    EXPECT_FALSE(layoutOf("1", "10", "0", "1", "", "1").settingsValid());
    // A blank setting of an item not used is no fault.
    EXPECT_TRUE(layoutOf("1", "10", "1", "", "", "0").settingsValid());
    EXPECT_TRUE(layoutOf("1", "10", "1").eachLineCountsOne);
    EXPECT_FALSE(layoutOf("1", "10", "1", "", "", "0", "0").eachLineCountsOne);
}

TEST(ScannerFileTest, Big5AndUtf8FilesReadAlike) {
    QTemporaryDir dir;
    // Columns are measured in Big5 bytes for both files: the asset takes 2 + 2 + 2 = 6, two blanks
    // follow, and the digit is byte 9. Counted in UTF-8 the digit would be byte 11 and the layout
    // below would miss it.
    const std::string utf8Lines = "資產A1  3\r\n資產A2  4\r\n";
    const std::string big5 = dir.filePath(QStringLiteral("big5.txt")).toStdString();
    const std::string utf8 = dir.filePath(QStringLiteral("utf8.txt")).toStdString();
    // The unnamed stream closes at the end of the statement, so the data is on disk before it is
    // read; binary mode keeps the CR LF pairs as written.
    std::ofstream(big5, std::ios::binary) << text::toBig5(utf8Lines);
    // The leading byte order mark must not count towards the columns of the first line.
    std::ofstream(utf8, std::ios::binary) << "\xEF\xBB\xBF" << utf8Lines;
    const ScannerLayout layout = layoutOf("1", "6", "1", "9", "1", "1", "0");
    for (const std::string& path : {big5, utf8}) {
        const ScannerFileResult r = readScannerFile(path, layout);
        ASSERT_TRUE(r.readable) << path;
        // This has to stop the test, since the lines are indexed next. Two lines also means that
        // the final line break adds no empty third one.
        ASSERT_EQ(r.lines.size(), 2u) << path;
        EXPECT_EQ(r.lines[0].astno, "資產A1");
        EXPECT_EQ(r.lines[1].astno, "資產A2");
        EXPECT_EQ(r.lines[1].qty, Decimal(4));
    }
    EXPECT_FALSE(readScannerFile(dir.filePath(QStringLiteral("none.txt")).toStdString(), layout).readable);
}

TEST(ScannerFileTest, ScansMergeIntoTheRegisterLines) {
    const std::map<std::string, int> registerBook = {{"A1", 2}, {"A2", 5}, {"X9", 4}};
    // An empty result means the asset is not in the register, which differs from a book quantity
    // of 0.
    const auto bookOf = [&](const std::string& a) -> std::optional<Decimal> {
        const auto it = registerBook.find(a);
        if (it == registerBook.end()) return std::nullopt;
        return Decimal(it->second);
    };
    // X9 is in the register but left out here, so the merge has to look up its book quantity.
    const std::vector<StockLine> selected = {{"A1", 2, 2, 0}, {"A2", 5, 5, 0}};
    const auto text = [](const std::vector<StockLine>& lines) {
        std::string out;
        for (const StockLine& l : lines)
            out += l.astno + ":" + l.book.toString(0) + "/" + l.counted.toString(0) + "/" + l.difference.toString(0) + " ";
        return out;
    };
    // X9 and NEW are appended after the selected lines in scan order, NEW with book 0. A1 has 7, 3
    // and 0, so by quantity it ends at 0 and not at the sum of 10.
    const std::vector<ScannedLine> scans = {{"A1", 7}, {"X9", 1}, {"A1", 3}, {"A1", 0}, {"NEW", 2}};
    // One count per line: three lines of A1 count 3; A2, never scanned, counts 0.
    EXPECT_EQ(text(mergeScans(selected, scans, true, bookOf)), "A1:2/3/1 A2:5/0/-5 X9:4/1/-3 NEW:0/1/1 ");
    // The quantities read, the last line of an asset winning.
    EXPECT_EQ(text(mergeScans(selected, scans, false, bookOf)), "A1:2/0/-2 A2:5/0/-5 X9:4/1/-3 NEW:0/2/2 ");
    // Quantity not in the file under rule "0": counted 0.
    EXPECT_EQ(text(mergeScans(selected, {{"A1", 0}}, false, bookOf)), "A1:2/0/-2 A2:5/0/-5 ");
}

}  // namespace
}  // namespace orlex::tracking
