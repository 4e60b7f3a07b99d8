// Minimal UTF-8 stepping for the byte-width and ordering code, which must not
// allocate. Malformed bytes decode one at a time to a private value above Unicode.
#pragma once

#include <cstddef>
#include <string_view>

namespace orlex::text {

// Marks a malformed byte: kMalformedByte | byte. Never a valid code point.
inline constexpr char32_t kMalformedByte = 0x200000;

// Decodes the character starting at s[i] and advances i past it.
inline char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) { ++i; return b0; }
    int length = 0;
    char32_t cp = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) { length = 2; cp = b0 & 0x1F; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { length = 3; cp = b0 & 0x0F; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { length = 4; cp = b0 & 0x07; }
    if (length == 0 || i + std::size_t(length) > s.size()) { ++i; return kMalformedByte | b0; }
    for (int k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + std::size_t(k)]);
        if ((b & 0xC0) != 0x80) { ++i; return kMalformedByte | b0; }
        cp = (cp << 6) | (b & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return kMalformedByte | b0; }
    i += std::size_t(length);
    return cp;
}

// Index of the first byte of the character that contains s[i].
inline std::size_t characterStart(std::string_view s, std::size_t i) {
    std::size_t start = i;
    while (start > 0 && i - start < 3 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    return start;
}

}  // namespace orlex::text
