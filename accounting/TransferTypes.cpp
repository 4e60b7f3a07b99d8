// Period texts of the slip's rows.
#include "accounting/TransferTypes.h"

#include "platform/text/StringFunctions.h"

namespace orlex::accounting {

// Turns period numbers into fixed-width text and back; reading trims first, so "  1.0" parses as
// 1.0 and blank text gives nullopt.
std::string periodText(const text::Decimal& secno) { return text::str(secno, 5, 1); }

std::optional<text::Decimal> periodNumber(const std::string& secno) {
    const std::string trimmed = text::alltrim(secno);
    if (trimmed.empty()) return std::nullopt;
    return text::Decimal::parse(trimmed);
}

}  // namespace orlex::accounting
