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
    bool stopOfSale = true;               // C2 by the endsales table
    bool stopByGoods = false;             // P2: the goods' stopmark instead of endsales
    bool customerTerms = true;            // C4
    bool levelMark274 = true;             // C4: mark 274 "0" ignores dealer levels
    bool englishTexts = false;            // mark0 97: "Attach", "Plus_tax", English messages
    bool barcodeLookup = true;            // C5 b looks the key up as a barcode too
    Mark costMark{QString(), 328};        // the line cost is scost when this mark is scostValue
    QString scostValue = QStringLiteral("0");
    QString fixedPriceMode;               // not empty: the price mode, no mark read
    Mark priceMode{QStringLiteral("3"), 133};
    int levels = 9;                       // listprice1 .. listprice<levels>
    bool priority = true;                 // C7's priority flag
    bool priceModes5 = true;              // modes "5" (last price) and the discount kind row
    bool priceListMode = true;            // mode "4" (the customer's price list)
    bool composite = true;                // C5 a
    bool raiseLines = true;               // C9 a under the raise mark
    Mark raise{QStringLiteral("9"), 393};
    bool stockWarning = true;             // C9 under mark9 397
    bool bundles = false;                 // a new line takes a bundle number
    bool processGoods = false;            // prmark not 0: the process dialog and its bundle
    Mark processDialog;                   // "0": prbom1, else prbom1k
    bool weighing = false;                // weighed goods take their quantity from the scale
    bool people = false;                  // the people count of peoplemk goods (server data)
    Mark breaks{QStringLiteral("9"), 392};
    bool breaksTable = false;             // C10 from the goods2 table, kept when it has no row
    bool hostHandled = true;              // C11
    bool components = true;               // C12
    bool componentsNeedMark = true;       // C12 under mark7 84, only on a new line
    bool componentsMarked = true;         // prodno and gnote15 on component lines
    bool promotions = true;               // C13 - C16
    bool lineAmounts = false;             // gamount on every line; the amount is their sum
    bool points = false;                  // points per unit on the line; stextbox9 the points total
    bool attachedOutOfQuantity = false;   // stextbox9 leaves out the "附" lines
    bool headerTaxRate = false;           // "三聯" at the header's taxrate
    bool keepTaxAmounts = false;          // taxamount and taxamount0 untouched
    Mark taxFlags{QStringLiteral("5"), 394};
    QString taxFlagsValue = QStringLiteral("!");
    QString taxReadFailure;               // C18's message when a read fails; empty: the common one
    bool secondScreen = true;             // C19
    Mark pole{QStringLiteral("3"), 91};
    bool poleFromOne = true;              // on when the mark sorts at or after "1", else when "1"
    TilePoleMarks poleMarks;
    // The scale tile's display kind: "0" Chinese, "1" English, "2" the single-value
    // display (mark0 171 "0" the price, else the total); other values send nothing.
    Mark displayKind;
    Mark keypad{QStringLiteral("7"), 255};
    bool picture = true;                  // C8: the touched goods' picture in gphoto
};
// thobj (the picture tile), thobjs (server data only), thobjmp (points), thobjpr
// (process goods) and thobjp (scale and people count).
TileRules pictureTileRules();
TileRules serverTileRules();
TileRules pointsTileRules();
TileRules processTileRules();
TileRules scaleTileRules();

// The scale: readweight up to the attempts of mark0 177-178 (0 counts as 1) with the
// setting of mark0 174-175; the first weight that is not 0, else 0.
text::Decimal readScale(OrderingContext& context);

// The single-value display's two outputs: ESC Q A, the value, CR; then ESC s 1 (a price)
// or ESC s 2 (a total).
std::vector<QByteArray> valueDisplayBytes(const QString& value, bool total);

class TileTouch {
public:
    TileTouch(OrderingContext context, TileRules rules = pictureTileRules()) : c_(context), r_(std::move(rules)) {}
    // False when the touch stops early (empty key, stopped goods) or is refused.
    bool touch(const QString& pgoodno);

private:
    struct Goods;
    std::optional<db::Record> goodsRow(const std::string& field, const QString& value);
    // C17 - C21; false when a read of the tax flags failed.
    bool totalsAndDisplay(Order& order, long touchedKey, bool processTouched);
    // W1 - W3: the weight less gw; 0 when no attempt read a weight above gw.
    text::Decimal weigh(const text::Decimal& gw);
    bool englishOn() const { return r_.englishTexts && c_.env.english(); }
    // A position of 0 is a setting the variant does not have.
    QString mark(const Mark& m, int length = 1) const {
        return m.position > 0 ? c_.env.getNmark(m.k, m.position, length) : QString();
    }
    OrderingContext c_;
    TileRules r_;
};

}  // namespace orlex::pos
