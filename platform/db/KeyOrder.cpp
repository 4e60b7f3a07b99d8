// One comparison of key values for every caller, matching the engine's collation.
#include "platform/db/KeyOrder.h"

#include "platform/text/Big5.h"

namespace orlex::db {
namespace {

template <typename T>
int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool isText(ValueKind k) { return k == ValueKind::Character || k == ValueKind::Memo; }
bool isNumber(ValueKind k) { return k == ValueKind::Numeric || k == ValueKind::Integer; }

}  // namespace

int compareInKeyOrder(const Value& a, const Value& b) {
    const ValueKind ka = a.kind(), kb = b.kind();
    // Compares the "is not null" flags: false is below true, so null comes first, and two nulls
    // give 0.
    if (ka == ValueKind::Null || kb == ValueKind::Null) return threeWay(ka != ValueKind::Null, kb != ValueKind::Null);
    // Text and number pairs are settled before the kinds are compared; otherwise a Character and a
    // Memo with the same text would never be equal.
    if (isText(ka) && isText(kb)) return text::big5Compare(a.text(), b.text());
    if (isNumber(ka) && isNumber(kb)) return threeWay(a.number(), b.number());
    if (ka != kb) return threeWay(static_cast<int>(ka), static_cast<int>(kb));
    if (ka == ValueKind::Date) return threeWay(a.dateValue(), b.dateValue());
    // Reached only by two values of one kind that is not null, text, number or date.
    return threeWay(a.logicalValue(), b.logicalValue());
}

}  // namespace orlex::db
