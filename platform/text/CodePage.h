// A double-byte Windows code page (950 Big5, 936 GB) as a table from every BMP
// code point to its bytes, built once from Qt's converter. Ordering and width
// questions read the table and never call the converter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orlex::text {

class CodePage {
public:
    // Code page 950 with its user-defined area (U+E000... at 0xFA40...).
    static const CodePage& big5();
    // Code page 936.
    static const CodePage& gbk();

    // A key whose unsigned order is the byte order of the character's encoding:
    // byte << 24 for a one-byte code, code << 16 for a two-byte code. A character
    // the code page cannot hold gets 0xFF000000 | cp and sorts after every code.
    std::uint32_t sortUnit(char32_t cp) const {
        if (cp < 0x80) return std::uint32_t(cp) << 24;
        const std::uint16_t code = cp < codes_.size() ? codes_[cp] : kUnmapped;
        if (code == kUnmapped) return 0xFF000000u | std::uint32_t(cp);
        return code < 0x100 ? std::uint32_t(code) << 24 : std::uint32_t(code) << 16;
    }
    // Bytes of the character in this code page; 2 when the code page cannot hold it.
    int width(char32_t cp) const {
        if (cp < 0x80) return 1;
        const std::uint16_t code = cp < codes_.size() ? codes_[cp] : kUnmapped;
        return code < 0x100 ? 1 : 2;
    }
    bool holds(char32_t cp) const { return cp < 0x80 || (cp < codes_.size() && codes_[cp] != kUnmapped); }

    // UTF-8 to the code page; a character it cannot hold becomes "?" and sets *lossy.
    std::string encode(std::string_view utf8, bool* lossy = nullptr) const;
    // The code page to UTF-8; an undecodable sequence becomes U+FFFD.
    std::string decode(std::string_view bytes) const;

private:
    explicit CodePage(const char* encodingName);
    static constexpr std::uint16_t kUnmapped = 0xFFFF;

    std::string name_;
    std::vector<std::uint16_t> codes_;  // BMP code point -> code, kUnmapped when absent
};

}  // namespace orlex::text
