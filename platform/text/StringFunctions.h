// The string and number-to-text functions of the scripting runtime and the forms.
// Texts are UTF-8; every width and position is counted in Big5 bytes (see Big5.h).
#pragma once

#include "platform/text/Decimal.h"

#include <string>
#include <string_view>

namespace orlex::text {

// The widest text (in Big5 bytes) that a width-taking function builds: str, padr, padl,
// padc and space cut a wider ask to it, and replicate stops at kMaxWidth * 256 bytes, so
// a width read from a layout, a script or a catalog cannot ask for gigabytes.
inline constexpr int kMaxWidth = 65535;

// Right-aligned in `width` characters with `decimals` decimals, halves rounded
// away from zero; `width` asterisks when the number does not fit.
std::string str(const Decimal& n, int width = 10, int decimals = 0);
// Leading blanks skipped, an optional sign, digits and one point up to the first
// other character; 0 when there are no digits.
Decimal val(std::string_view text);

std::string rtrim(std::string_view s);
std::string ltrim(std::string_view s);
std::string alltrim(std::string_view s);
// The lines of a multi-line text (CR LF, CR or LF) each trimmed of blanks and joined
// into one line without separators.
std::string getmemotrim(std::string_view s);
// Cut or padded with blanks to exactly `width` Big5 bytes: on the right (padr),
// on the left (padl), on both sides, the extra blank on the right (padc).
std::string padr(std::string_view s, int width);
std::string padl(std::string_view s, int width);
std::string padc(std::string_view s, int width);

// Equal after ignoring trailing blanks.
bool exactEquals(std::string_view a, std::string_view b);
// Query equality: after right-trimming, equal as far as the shorter reaches
// ("ABC" equals "AB" and "AB" equals "ABC"; "" equals everything).
bool queryEquals(std::string_view a, std::string_view b);

// ASCII letters only; other characters are left alone.
std::string upper(std::string_view s);
std::string lower(std::string_view s);

// `length` Big5 bytes from the 1-based byte position `start` (to the end when
// length < 0). A Chinese character cut by either end is dropped, never halved.
std::string substrBytes(std::string_view s, int start, int length = -1);
// 1-based Big5 byte position of the `occurrence`-th `needle` in `haystack`; 0 when
// there are fewer.
int at(std::string_view needle, std::string_view haystack, int occurrence = 1);
std::string space(int n);
std::string replicate(std::string_view s, int times);

}  // namespace orlex::text
