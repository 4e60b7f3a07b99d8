// A touch on a sales-entry picture tile (thobj): one unit of the tile's goods into the
// host's open sale, priced by the host's price mode, raised on an existing line or added
// with its component lines, with quantity breaks, floor price and the time-limited and
// quantity promotions, then totals, invoice tax, the host's boxes, the second screen and
// the pole display. The touch works on a copy of the sale and commits it at the end; a
// refusal by a time-limited promotion undoes only this touch (keys stay given out).
#pragma once

#include <QString>

#include "pos/core/GoodsAdder.h"

namespace orlex::pos {

class TileTouch {
public:
    explicit TileTouch(OrderingContext context) : c_(context) {}
    // False when the touch stops early (empty key, stopped goods) or is refused.
    bool touch(const QString& pgoodno);

private:
    struct Goods;
    std::optional<db::Record> goodsRow(const std::string& field, const QString& value);
    void totalsAndDisplay(Order& order, long touchedKey);
    OrderingContext c_;
};

}  // namespace orlex::pos
