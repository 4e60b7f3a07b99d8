// Widths, cuts and order of UTF-8 text measured in Big5 (code page 950) bytes, the
// unit of every character field: ASCII takes 1 byte, a Chinese character 2, and a
// character Big5 cannot hold counts 2 and is kept as it is.
#pragma once

#include <string>
#include <string_view>

namespace orlex::text {

// Bytes the text takes in code page 950.
int big5Width(std::string_view utf8);
// Longest prefix of at most `width` Big5 bytes, cut at a character boundary.
std::string big5Cut(std::string_view utf8, int width);
// big5Cut, then blanks up to exactly `width` Big5 bytes.
std::string big5Pad(std::string_view utf8, int width);
// <0, 0, >0 by the bytes of the Big5 encoding (case-sensitive), trailing blanks
// ignored. Characters Big5 cannot hold sort after all others, by code point, so
// different texts never compare equal. The collation of every character key.
int big5Compare(std::string_view a, std::string_view b);

// The full-width form: a blank becomes U+3000, U+0021 to U+007E become U+FF01 to
// U+FF5E; every other character stays.
std::string fullWidth(std::string_view utf8);

// UTF-8 to Big5 bytes and back; a character Big5 cannot hold becomes "?" and sets *lossy.
std::string toBig5(std::string_view utf8, bool* lossy = nullptr);
std::string fromBig5(std::string_view bytes);
// The same for GB (code page 936).
std::string toGbk(std::string_view utf8, bool* lossy = nullptr);
std::string fromGbk(std::string_view bytes);

}  // namespace orlex::text
