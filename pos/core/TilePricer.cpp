/*
 * Decides prices and stops of sale purely from the records and values handed in, with no reads or
 * messages of its own. A touch asks saleStopped first, cuts a composite key with barcodeParts,
 * takes the base price from unitPrice, may replace it by breakPrice, and last weighs a
 * promotionCandidate against the line's price through withPriority. A price, limit or promotion
 * rate of zero counts as not set, and the next source is tried.
 */
#include "pos/core/TilePricer.h"

#include "pos/core/ButtonStyle.h"
#include "pos/core/PromotionRules.h"

namespace orlex::pos {

bool saleStopped(const db::Record& endsales, const text::Date& today) {
    if (endsales.empty() || numberOf(endsales, "gmark").toLongLong() != 0) return false;
    const text::Date from = dateOf(endsales.get("besdate"));
    const text::Date to = dateOf(endsales.get("eesdate"));
    // Both dates must be filled, and both end days count: a period from the 1st to the 3rd still
    // stops the sale on the 3rd.
    return !from.isEmpty() && !to.isEmpty() && today >= from && today <= to;
}

BarcodeParts barcodeParts(const QString& key, int goodsStart, int goodsLength, int priceStart, int priceLength,
                          int remarkStart, int remarkLength) {
    const auto part = [&key](int start, int length) {
        if (length <= 0 || start <= 0) return QString();
        return key.mid(start - 1, length);
    };
    return {part(goodsStart, goodsLength), part(priceStart, priceLength), part(remarkStart, remarkLength)};
}

UnitPrice unitPrice(const PriceInputs& in) {
    UnitPrice out;
    const text::Decimal listprice = in.levelPrices[0];
    const text::Decimal levelPrice = in.levelPrices[std::size_t(std::clamp(in.level, 0, 9))];
    if (in.composite) {
        out.price = in.barcodePrice;
    } else if (listprice.sign() < 0 && in.kindno.startsWith(QStringLiteral("折扣"))) {
        out.price = listprice;
    } else if (in.mode == QStringLiteral("0")) {
        out.price = listprice;
    } else if (in.mode == QStringLiteral("1")) {
        out.price = levelPrice;
        // Level 0 is the list price itself, so it does not count as a preset customer price.
        out.priority = in.level != 0 && !levelPrice.isZero();
    } else if (in.mode == QStringLiteral("2")) {
        out.price = (levelPrice * in.goodsFactor).rounded(in.priceDecimals);
        out.priority = in.goodsFactor != text::Decimal(1);
    } else if (in.mode == QStringLiteral("3")) {
        out.price = (levelPrice * in.customerFactor).rounded(in.priceDecimals);
        out.priority = in.customerFactor != text::Decimal(1);
    } else if (in.mode == QStringLiteral("4")) {
        out.price = in.priceListPrice.value_or(text::Decimal());
        out.priority = in.priceListPrice.has_value();
    } else if (in.mode == QStringLiteral("5")) {
        out.price = in.lastPrice.value_or(text::Decimal());
        out.priority = in.lastPrice.has_value();
    } else {
        out.price = listprice;
    }
    if (out.price.isZero()) out.price = listprice;
    return out;
}

text::Decimal breakPrice(const db::Record& goods, const text::Decimal& q) {
    for (int b = 1; b <= 10; ++b) {
        const text::Decimal max = numberOf(goods, "maxqty" + std::to_string(b));
        if (!max.isZero() && q <= max) return numberOf(goods, "mprice" + std::to_string(b));
    }
    // Reached only when q lies above each filled limit; the highest-numbered one then keeps its
    // price. With limits 5 and 10, q = 7 takes mprice2 above, and q = 12 takes mprice2 here.
    for (int b = 10; b >= 1; --b) {
        const text::Decimal max = numberOf(goods, "maxqty" + std::to_string(b));
        if (!max.isZero() && q > max) return numberOf(goods, "mprice" + std::to_string(b));
    }
    return numberOf(goods, "listprice");
}

std::optional<text::Decimal> promotionCandidate(const db::Record& promotion, const text::Decimal& saleprice2,
                                                int priceDecimals) {
    const text::Decimal promprice = numberOf(promotion, "promprice");
    if (!promprice.isZero()) return promprice;
    const text::Decimal promdis = numberOf(promotion, "promdis");
    if (promdis.isZero()) return std::nullopt;
    return (saleprice2 * promdis * text::Decimal::fromScaled(1, 2)).rounded(priceDecimals);
}

PromotedPrice withPriority(const text::Decimal& candidate, const text::Decimal& p, const text::Decimal& floor,
                           bool priority) {
    // Without a preset price the candidate stands, even below the floor. With one, p = 80 and
    // floor = 70, a candidate of 75 wins as a promotion, 60 becomes 70 unpromoted, and 85 leaves
    // 80.
    if (!priority) return {candidate, true};
    if (candidate < p) {
        if (candidate < floor) return {floor, false};
        return {candidate, true};
    }
    return {p < floor ? floor : p, false};
}

}  // namespace orlex::pos
