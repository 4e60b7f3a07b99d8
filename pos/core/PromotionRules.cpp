/*
 * Decides whether a promotion row applies at a given moment and works out the prices, quantities
 * and tax that follow. windowHolds and dayMatches test the row, while the remaining functions
 * calculate on an order line or plain decimals and keep nothing between calls. reprice and
 * countedQuantity are tied through okind: a repriced line no longer counts towards a quantity.
 */
#include "pos/core/PromotionRules.h"

#include "pos/core/ButtonStyle.h"

namespace orlex::pos {

text::Date dateOf(const db::Value& value) {
    if (value.kind() == db::ValueKind::Date) return value.dateValue();
    std::string digits;
    for (const char c : value.text()) {
        if (c >= '0' && c <= '9') digits += c;
    }
    // Only digits were kept, so "2024-03-05" and "20240305" parse alike; any other digit count,
    // such as an empty field, gives the default date.
    if (digits.size() != 8) return {};
    return text::Date::fromDtos(digits).value_or(text::Date());
}

namespace {

const text::Decimal kPercent = text::Decimal::fromScaled(1, 2);

// Zero padding makes text order equal clock order: 9 and 5 give "09:05", which sorts before
// "10:00", while "9:5" would sort after it.
QString timeText(const db::Record& row, const char* hour, const char* minute) {
    return QStringLiteral("%1:%2")
        .arg(numberOf(row, hour).toLongLong(), 2, 10, QLatin1Char('0'))
        .arg(numberOf(row, minute).toLongLong(), 2, 10, QLatin1Char('0'));
}

bool flag(const db::Record& row, int n) {
    return numberOf(row, "day" + std::to_string(n)).toLongLong() == 1;
}

}  // namespace

bool windowHolds(const db::Record& row, const QDateTime& now) {
    const QDate d = now.date();
    const text::Date today = *text::Date::make(d.year(), d.month(), d.day());
    if (today < dateOf(row.get("begdate")) || today > dateOf(row.get("enddate"))) return false;
    const QString time = now.time().toString(QStringLiteral("HH:mm"));
    return time >= timeText(row, "beghour", "begmin") && time <= timeText(row, "endhour", "endmin");
}

bool hasDayLimit(const db::Record& row, DayRule rule) {
    const int last = rule == DayRule::TimeLimited ? 10 : 8;
    for (int n = 1; n <= last; ++n) {
        if (flag(row, n)) return true;
    }
    return false;
}

bool dayMatches(const db::Record& row, int weekday, bool holiday, DayRule rule) {
    if (!hasDayLimit(row, rule)) return true;
    bool match = weekday >= 1 && weekday <= 7 && flag(row, weekday);
    if (rule == DayRule::TimeLimited && flag(row, 9) && holiday) match = true;
    // Tested last so that it overrides both earlier matches: on a holiday, day8 refuses even when
    // the weekday's flag or day9 has admitted the row.
    if (flag(row, 8) && holiday) match = false;
    return match;
}

void reprice(OrderLine& line, const text::Decimal& promprice, const text::Decimal& promdis, int priceDecimals) {
    if (promprice.isZero() && promdis.isZero()) return;
    if (promprice.isZero()) line.saleprice2 = (line.saleprice2 * promdis * kPercent).rounded(priceDecimals);
    else line.saleprice2 = promprice;
    // saleprice2 stays free of surcharges: 50 at D 80 becomes 40, and with oaddpri 5 and paddpri 0
    // saleprice is 45.
    line.saleprice = line.saleprice2 + line.oaddpri + line.paddpri;
    line.okind = kinds::promoted;
}

text::Decimal countedQuantity(const Order& order, const QString& tsmno, long tsgno, int quantityDecimals) {
    text::Decimal sum;
    for (const OrderLine& line : order.lines) {
        const QString kind = line.okind.trimmed();
        if (line.tsmno.trimmed() != tsmno.trimmed() || line.tsgno != tsgno) continue;
        if (kind == kinds::attached || kind == kinds::cancelled || kind == kinds::discount || kind == kinds::promoted)
            continue;
        if (line.gnote15.trimmed() == QStringLiteral("Y")) continue;
        sum += line.tradeqty.rounded(quantityDecimals);
    }
    return sum;
}

text::Decimal grantLimit(const text::Decimal& counted, const text::Decimal& toReach, const text::Decimal& granted) {
    if (toReach.sign() <= 0 || counted < toReach) return {};
    // Only whole multiples grant: 7 counted, 3 to reach and 2 granted give 2 x 2 = 4. The guard
    // above also keeps a zero divisor out.
    return counted.divTruncated(toReach, 0) * granted;
}

void applyCustomerDiscount(OrderLine& line, const text::Decimal& discrate, int priceDecimals) {
    if (discrate.isZero()) return;
    // Works on saleprice, surcharges included, and leaves saleprice2 as it was.
    line.saleprice = (line.saleprice * discrate * kPercent).rounded(priceDecimals);
}

text::Decimal taxOf(const QString& invoiceKind, const text::Decimal& amount, const text::Decimal& rate,
                    const text::Decimal& taxBox, int amountDecimals) {
    if (invoiceKind.trimmed() != QStringLiteral("三聯")) return taxBox;
    return (amount * rate * kPercent).rounded(amountDecimals);
}

}  // namespace orlex::pos
