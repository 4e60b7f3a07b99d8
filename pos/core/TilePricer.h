// The pricing rules of a sales-entry tile touch, plain and testable: the stop of sale,
// the composite barcode's parts, the unit price of the host's price mode, the quantity
// breaks, the floor price with the time-limited promotion, and the invoice tax with the
// goods' tax flags.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/db/Record.h"
#include "platform/text/Date.h"
#include "platform/text/Decimal.h"

namespace orlex::pos {

// The first endsales row of the goods stops the sale on `today` (gmark 0, inside the period).
bool saleStopped(const db::Record& endsales, const text::Date& today);

struct BarcodeParts {
    QString goods, price, remark;
};
// Cuts the parts by 1-based starts and lengths (a length of 0 gives an empty part).
BarcodeParts barcodeParts(const QString& key, int goodsStart, int goodsLength, int priceStart, int priceLength,
                          int remarkStart, int remarkLength);

struct PriceInputs {
    bool composite = false;        // a composite key with mark5 206 "1"
    text::Decimal barcodePrice;
    QString mode;                  // mark3 133
    int level = 0;                 // dealer level 0 to 9
    std::array<text::Decimal, 10> levelPrices;  // listprice, listprice1 ... listprice9
    QString kindno;
    text::Decimal goodsFactor = 1, customerFactor = 1;
    std::optional<text::Decimal> priceListPrice;  // mode 4: the first valid cgitem row's
    std::optional<text::Decimal> lastPrice;       // mode 5: the latest opitem line's
    int priceDecimals = 0;
};
struct UnitPrice {
    text::Decimal price;
    bool priority = false;  // a preset customer price applies
};
// The first row of the price table that holds; a price of 0 becomes the list price.
UnitPrice unitPrice(const PriceInputs& in);

// Breaks maxqty1..10 / mprice1..10 of the goods row for quantity q; nullopt: none applies
// (the list price).
text::Decimal breakPrice(const db::Record& goods, const text::Decimal& q);

// The time-limited promotion's candidate (promprice, else saleprice2 x promdis %) on a line
// priced `p` with the floor price: the new price and whether the line becomes "促".
struct PromotedPrice {
    text::Decimal price;
    bool promoted = false;
};
std::optional<text::Decimal> promotionCandidate(const db::Record& promotion, const text::Decimal& saleprice2,
                                                int priceDecimals);
PromotedPrice withPriority(const text::Decimal& candidate, const text::Decimal& p, const text::Decimal& floor,
                           bool priority);

}  // namespace orlex::pos
