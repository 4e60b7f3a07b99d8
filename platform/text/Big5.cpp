// Big5 width and order over the code-page table; only encode/decode touch Qt.
#include "platform/text/Big5.h"

#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cstring>

namespace orlex::text {

namespace {

// Measures, cuts, pads and compares UTF-8 text in Big5 bytes. The text is decoded one code point
// at a time by nextCodePoint(), which moves the index on, and the Big5 table supplies each
// character's width or sort key. Padding builds on the same cut, and the conversions at the end
// hand whole texts to the tables.
std::string_view withoutTrailingBlanks(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Length in bytes of the longest prefix within `width` Big5 bytes.
std::size_t cutLength(std::string_view utf8, int width) {
    const CodePage& page = CodePage::big5();
    int used = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t next = i;
        const char32_t cp = nextCodePoint(utf8, next);
        used += page.width(cp);
        if (used > width) break;
        // i follows only once the character fits, so one that would straddle the limit is left out
        // whole. With width 3 and two Chinese characters, used goes 2, then 4, and the cut ends
        // after the first.
        i = next;
    }
    return i;
}

}  // namespace

int big5Width(std::string_view utf8) {
    const CodePage& page = CodePage::big5();
    int width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) { ++width; ++i; continue; }
        width += page.width(nextCodePoint(utf8, i));
    }
    return width;
}

std::string big5Cut(std::string_view utf8, int width) {
    if (width <= 0) return {};
    return std::string(utf8.substr(0, cutLength(utf8, width)));
}

std::string big5Pad(std::string_view utf8, int width) {
    if (width <= 0) return {};
    std::string out(utf8.substr(0, cutLength(utf8, width)));
    // A cut before a two-byte character can fall one short: in the width 3 case the text takes 2
    // bytes and gets one blank.
    out.append(std::size_t(width - big5Width(out)), ' ');
    return out;
}

int big5Compare(std::string_view a, std::string_view b) {
    a = withoutTrailingBlanks(a);
    b = withoutTrailingBlanks(b);
    // Identical bytes give identical Big5 bytes, so only the first differing
    // character decides.
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < common && a[i] == b[i]) ++i;
    // One text is the start of the other, so the shorter sorts first.
    if (i == common) return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca < 0x80 && cb < 0x80) return ca < cb ? -1 : 1;
    // The differing byte may lie inside a multi-byte character, so go back to its start. The bytes
    // before i are equal in both texts, so the start found in a serves b too.
    std::size_t ia = characterStart(a, i);
    std::size_t ib = ia;
    const char32_t pa = nextCodePoint(a, ia);
    const char32_t pb = nextCodePoint(b, ib);
    const CodePage& page = CodePage::big5();
    // The keys put one-byte and two-byte codes on one scale: "A" gives 0x41000000 and code 0xA440
    // gives 0xA4400000, so "A" comes first.
    const std::uint32_t ua = page.sortUnit(pa);
    const std::uint32_t ub = page.sortUnit(pb);
    if (ua != ub) return ua < ub ? -1 : 1;
    // Two characters sharing one Big5 code: keep them apart by code point.
    if (pa != pb) return pa < pb ? -1 : 1;
    // Same character decoded from different malformed bytes: fall back to the bytes.
    const int raw = std::memcmp(a.data() + i, b.data() + i, std::min(a.size(), b.size()) - i);
    if (raw != 0) return raw < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::string fullWidth(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        char32_t wide = 0;
        if (b == 0x20) wide = 0x3000;
        else if (b >= 0x21 && b <= 0x7E) wide = 0xFF01 + (b - 0x21);
        // Control characters and the bytes of multi-byte characters have no wide form here;
        // copying them one by one keeps those characters whole.
        if (!wide) {
            out += c;
            continue;
        }
        // Writes the three UTF-8 bytes directly: "A" (0x41) becomes U+FF21, which is EF BC A1.
        out += static_cast<char>(0xE0 | (wide >> 12));
        out += static_cast<char>(0x80 | ((wide >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (wide & 0x3F));
    }
    return out;
}

std::string toBig5(std::string_view utf8, bool* lossy) { return CodePage::big5().encode(utf8, lossy); }
std::string fromBig5(std::string_view bytes) { return CodePage::big5().decode(bytes); }
std::string toGbk(std::string_view utf8, bool* lossy) { return CodePage::gbk().encode(utf8, lossy); }
std::string fromGbk(std::string_view bytes) { return CodePage::gbk().decode(bytes); }

}  // namespace orlex::text
