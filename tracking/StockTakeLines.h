// The lines of a stock-take slip: the register selection, the merge of scanner lines,
// barcode scans one at a time, line keys from the header's imaxno and positions 1, 2, 3 ...
// Every path that sets a book or counted quantity sets the difference counted - book.
// The operations work on the slip form's buffered cursors (header chkas_v, lines
// chkaitem_v) and write nothing to the tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/Decimal.h"
#include "tracking/ScannerFile.h"

namespace orlex::db { class Cursor; class DataSession; }

namespace orlex::tracking {

struct StockLine {
    std::string astno;
    text::Decimal book, counted, difference;
};

struct RegisterCriteria {
    std::string deptno, kindno, keeperno, titleno;  // blank: all
    bool excludeOffBook = false;
};

// The matching assets by asset number, each counted as booked (difference 0).
std::vector<StockLine> registerSelection(db::DataSession& session, const RegisterCriteria& criteria);

// The register quantity of an asset; nullopt when no asset has that number (blanks
// around it aside, cut to 20 characters).
std::optional<text::Decimal> bookQuantity(db::DataSession& session, const std::string& astno);

// The scanner lines merged into `lines` in file order. Each line of the register starts
// counted 0; a scanned asset's first line counts 1 more per scanned line (eachLineCountsOne)
// or takes the quantity read, the last line of an asset winning; an asset without a line
// gets one at the end with the book quantity `bookOf` gives (0 when it is not in the register).
std::vector<StockLine> mergeScans(std::vector<StockLine> lines, const std::vector<ScannedLine>& scans,
                                  bool eachLineCountsOne,
                                  const std::function<std::optional<text::Decimal>(const std::string&)>& bookOf);

class StockTakeLines {
public:
    // The most lines a slip holds: line_no is N(5,1).
    static constexpr std::size_t kMostLines = 999;

    StockTakeLines(db::Cursor& header, db::Cursor& lines) : header_(header), lines_(lines) {}

    // imaxno + 1; the header then holds it.
    std::int32_t newKey();
    // Every line replaced by `lines`, numbered and keyed 1, 2, 3 ...; imaxno their count.
    // False, and nothing changed, when they are more than a slip holds.
    bool replaceAll(const std::vector<StockLine>& lines);
    // line_no 1, 2, 3 ... in the cursor's order.
    void renumber();
    void dropBlankAssets();
    // Some line has an asset number.
    bool anyAsset() const;
    // The current line's difference from its quantities.
    void settle();

    enum class Scan { Unknown, Counted, Added, Full };
    // One barcode: the asset's first line counts 1 more with the present book quantity,
    // or a new line counts 1; lines without asset are dropped and all renumbered. An
    // unknown code changes nothing but the numbering, nor does a new asset on a slip that
    // holds the most lines (Full). `book` gets the asset's quantity.
    Scan scan(db::DataSession& session, const std::string& code, text::Decimal* book = nullptr);
    // The line of that asset (the first), the pointer on it; false when none.
    bool goToAsset(const std::string& astno);

    // Before the save: lines without asset dropped, keys for lines without one, a line
    // never numbered at its position, the header's number and date in every line.
    void prepareForSave();

    // The assets (trimmed, in line order) whose custodian is not `keeperno`; an asset
    // not in the register has a blank custodian.
    std::vector<std::string> foreignAssets(db::DataSession& session, const std::string& keeperno);

private:
    db::Cursor& header_;
    db::Cursor& lines_;
};

}  // namespace orlex::tracking
