// A touch on a sales-entry picture tile (thobj): one unit of the tile's goods into the
// host's open sale, priced by the host's price mode, raised on an existing line or added
// with its component lines, with quantity breaks, floor price and the time-limited and
// quantity promotions, then totals, invoice tax, the host's boxes, the second screen and
// the pole display. The touch works on a copy of the sale and commits it at the end; a
// refusal by a time-limited promotion undoes only this touch (keys stay given out).
#pragma once

#include <QString>

#include "pos/core/GoodsAdder.h"
#include "pos/core/TileDisplay.h"

namespace orlex::pos {

// Where the tile variants differ from the picture tile: the settings they read, the
// steps they run and the price rows they know.
struct Mark {
    QString k;  // "" the main string
    int position = 0;
};
struct TileRules {
    bool padCustomer = true;              // C1: the customer number filled to 10
    bool stopByGoods = false;             // P2: the goods' stopmark instead of endsales
    bool customerTerms = true;            // C4
    bool barcodeLookup = true;            // C5 b looks the key up as a barcode too
    Mark costMark{QString(), 328};        // the line cost is scost when this mark is scostValue
    QString scostValue = QStringLiteral("0");
    QString fixedPriceMode;               // not empty: the price mode, no mark read
    Mark priceMode{QStringLiteral("3"), 133};
    int levels = 9;                       // listprice1 .. listprice<levels>
    bool priority = true;                 // C7's priority flag
    bool priceModes5 = true;              // modes "5" (last price) and the discount kind row
    bool composite = true;                // C5 a
    bool raiseLines = true;               // C9 a under mark9 393
    Mark breaks{QStringLiteral("9"), 392};
    bool breaksTable = false;             // C10 from the goods2 table, kept when it has no row
    bool hostHandled = true;              // C11
    bool components = true;               // C12
    bool componentsNeedMark = true;       // C12 under mark7 84, only on a new line
    bool componentsMarked = true;         // prodno and gnote15 on component lines
    bool promotions = true;               // C13 - C16
    bool lineAmounts = false;             // gamount on every line; the amount is their sum
    bool points = false;                  // points per unit on the line; stextbox9 the points total
    bool headerTaxRate = false;           // "三聯" at the header's taxrate, taxamount untouched
    Mark taxFlags{QStringLiteral("5"), 394};
    QString taxReadFailure;               // C18's message when a read fails; empty: the common one
    bool secondScreen = true;             // C19
    Mark pole{QStringLiteral("3"), 91};
    bool poleFromOne = true;              // on when the mark sorts at or after "1", else when "1"
    TilePoleMarks poleMarks;
    Mark keypad{QStringLiteral("7"), 255};
};
// thobj (the picture tile), thobjs (server data only) and thobjmp (points).
TileRules pictureTileRules();
TileRules serverTileRules();
TileRules pointsTileRules();

class TileTouch {
public:
    TileTouch(OrderingContext context, TileRules rules = pictureTileRules()) : c_(context), r_(std::move(rules)) {}
    // False when the touch stops early (empty key, stopped goods) or is refused.
    bool touch(const QString& pgoodno);

private:
    struct Goods;
    std::optional<db::Record> goodsRow(const std::string& field, const QString& value);
    // C17 - C21; false when a read of the tax flags failed.
    bool totalsAndDisplay(Order& order, long touchedKey);
    // A position of 0 is a setting the variant does not have.
    QString mark(const Mark& m, int length = 1) const {
        return m.position > 0 ? c_.env.getNmark(m.k, m.position, length) : QString();
    }
    OrderingContext c_;
    TileRules r_;
};

}  // namespace orlex::pos
