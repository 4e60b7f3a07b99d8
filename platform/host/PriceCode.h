// Costs and prices written in a site's code letters, so that a price tag shows
// the amount to the staff and not to the customer.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/Decimal.h"

namespace orlex::host {

// Formats `price` rounded to `decimals` (one digit, "0" to "9"; anything else counts 0)
// and replaces, in this order, each digit 0..9, then ".", "+" and "-" by characters
// 1..13 of `alphabet` (padded with blanks or cut to 13 characters). Each replacement
// works on the result of the one before, so a code character that is itself a digit
// or sign is replaced again by a later step. Text is UTF-8; characters count, not bytes.
std::string ntop(const text::Decimal& price, std::string_view alphabet, std::string_view decimals);

}  // namespace orlex::host
