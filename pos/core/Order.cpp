/*
 * Keeps the order's current index valid while lines are added and removed, and computes the sums
 * over the lines. Amounts and quantities are rounded line by line before they are added.
 */
#include "pos/core/Order.h"

#include <algorithm>

namespace orlex::pos {

OrderLine& Order::append(OrderLine line) {
    lines.push_back(std::move(line));
    current = int(lines.size()) - 1;
    // The reference holds until the line vector is changed again.
    return lines.back();
}

void Order::removeAt(int index) {
    if (index < 0 || index >= int(lines.size())) return;
    lines.erase(lines.begin() + index);
    // Clamped to the new last line; removing the sole line leaves -1, which means none.
    current = std::min(current, int(lines.size()) - 1);
}

long Order::highestLineNo() const {
    long h = 0;
    for (const OrderLine& line : lines) h = std::max(h, line.line_no);
    return h;
}

text::Decimal lineAmount(const OrderLine& line, int amountDecimals) {
    return (line.tradeqty * line.saleprice).rounded(amountDecimals);
}

text::Decimal orderAmount(const Order& order, int amountDecimals) {
    text::Decimal sum;
    // With 0 decimals, two lines of 1.4 give 1 + 1 = 2, not the 3 of a sum rounded at the end.
    for (const OrderLine& line : order.lines) sum += lineAmount(line, amountDecimals);
    return sum;
}

text::Decimal discountAmount(const Order& order, int amountDecimals) {
    text::Decimal sum;
    for (const OrderLine& line : order.lines) {
        // Trimmed because okind may carry padding.
        if (line.okind.trimmed() == kinds::discount) sum += lineAmount(line, amountDecimals);
    }
    return sum;
}

text::Decimal goodsQuantity(const Order& order) {
    text::Decimal sum;
    for (const OrderLine& line : order.lines) {
        const QString kind = line.okind.trimmed();
        const QString name = line.goodname2.trimmed();
        if (kind == kinds::discount || kind == kinds::cancelled || name == kinds::serviceCharge ||
            name.startsWith(QLatin1Char('-')))
            continue;
        sum += line.tradeqty.rounded(0);
    }
    return sum.rounded(0);
}

}  // namespace orlex::pos
