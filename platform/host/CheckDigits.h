// Check digits of Taiwanese company registration numbers and personal identity
// card numbers.
#pragma once

#include <string_view>

namespace orlex::host {

// Kind "C": an eight-digit company registration number (with the seventh-digit rule).
// Kind "P": a personal identity number, one letter and nine digits.
// Any other kind, or a number of the wrong shape, answers false. The number is trimmed.
bool chkid(std::string_view kind, std::string_view number);

}  // namespace orlex::host
