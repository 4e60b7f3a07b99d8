// The order of the engine's keys, for code that compares values the way a cursor sorts
// them: character and memo text in the BIG5 collation, numbers as numbers, dates as dates.
#pragma once

#include "platform/db/Value.h"

namespace orlex::db {

// <0, 0, >0 in the order an index or ORDER BY over such values gives. Null sorts first;
// N and I compare with each other as numbers; L puts false before true; values of other
// unlike kinds order by kind so the result stays a total order.
int compareInKeyOrder(const Value& a, const Value& b);

}  // namespace orlex::db
