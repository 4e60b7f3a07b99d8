// A small tokenizer over the CMap syntax: hex strings, brackets and words.
#include "platform/report/engine/ToUnicodeMap.h"

#include <vector>

namespace orlex::report {

namespace {

// Reads a PDF font's character map into a sorted table of code to text, and writes such a table
// back as a complete CMap. Reading pulls tokens one at a time from the body; a section state,
// switched by the begin and end words, decides whether a hex string opens a pair, a range or
// nothing of interest. Hex targets are decoded from UTF-16 to code points on the way in and
// encoded again on the way out. Ranges are expanded while reading, so writing deals with single
// codes only.
struct Token {
    enum Kind { Hex, Open, Close, Word, End } kind = End;
    std::string_view text;  // Hex: the digits; Word: the word
};

class Tokens {
public:
    // Only a view is kept, and token texts are views into it too, so the body has to outlive both.
    explicit Tokens(std::string_view body) : s_(body) {}
    Token next() {
        while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
        if (pos_ >= s_.size()) return {};
        const char c = s_[pos_];
        if (c == '<') {
            // The search stops at the first closing bracket, so a dictionary opened with << comes
            // out as one Hex token followed by a Word; parse() passes over both outside the
            // mapping sections.
            const std::size_t end = s_.find('>', pos_ + 1);
            // An unclosed hex string ends the input, because no later token could be told from its
            // digits.
            if (end == std::string_view::npos) {
                pos_ = s_.size();
                return {};
            }
            Token t{Token::Hex, s_.substr(pos_ + 1, end - pos_ - 1)};
            pos_ = end + 1;
            return t;
        }
        if (c == '[' || c == ']') {
            ++pos_;
            return {c == '[' ? Token::Open : Token::Close, {}};
        }
        const std::size_t start = pos_;
        while (pos_ < s_.size() && !isBlank(s_[pos_]) && s_[pos_] != '<' && s_[pos_] != '[' && s_[pos_] != ']') ++pos_;
        return {Token::Word, s_.substr(start, pos_ - start)};
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f'; }
    std::string_view s_;
    std::size_t pos_ = 0;
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Characters that are not hex digits are skipped, so blanks inside the brackets do no harm here;
// "00 41" gives 65.
std::uint32_t number(std::string_view hex) {
    std::uint32_t n = 0;
    for (char c : hex)
        if (const int d = hexDigit(c); d >= 0) n = n * 16 + static_cast<std::uint32_t>(d);
    return n;
}

// UTF-16BE hex digits as code points.
std::u32string text(std::string_view hex) {
    std::vector<char16_t> units;
    // Four digits make one unit; a shorter group at the end is dropped.
    for (std::size_t i = 0; i + 4 <= hex.size(); i += 4) units.push_back(static_cast<char16_t>(number(hex.substr(i, 4))));
    std::u32string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        // A high surrogate joins only with a low one right after it: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. An unpaired surrogate is kept as it stands.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            out.push_back(0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            out.push_back(u);
        }
    }
    return out;
}

// Works from the highest digit down, which keeps leading zeros: 0x41 with four digits gives 0041.
void appendHex(std::string& out, std::uint32_t value, int digits) {
    static const char kDigits[] = "0123456789ABCDEF";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out.push_back(kDigits[(value >> shift) & 0xF]);
}

void appendUtf16(std::string& out, const std::u32string& text) {
    for (char32_t c : text) {
        if (c >= 0x10000) {
            const char32_t v = c - 0x10000;
            appendHex(out, 0xD800 + (v >> 10), 4);
            appendHex(out, 0xDC00 + (v & 0x3FF), 4);
        } else {
            appendHex(out, c, 4);
        }
    }
}

}  // namespace

ToUnicodeMap ToUnicodeMap::parse(std::string_view body) {
    ToUnicodeMap map;
    Tokens tokens(body);
    enum class Section { None, Char, Range } section = Section::None;
    for (Token t = tokens.next(); t.kind != Token::End; t = tokens.next()) {
        if (t.kind == Token::Word) {
            if (t.text == "beginbfchar") section = Section::Char;
            else if (t.text == "beginbfrange") section = Section::Range;
            else if (t.text == "endbfchar" || t.text == "endbfrange") section = Section::None;
            continue;
        }
        // Hex strings outside the two mapping sections, such as codespace ranges, must not be
        // taken for codes.
        if (t.kind != Token::Hex || section == Section::None) continue;
        if (section == Section::Char) {
            // The target is consumed even when it is not hex, so the loop goes on behind it.
            const Token target = tokens.next();
            if (target.kind == Token::Hex) map.entries[number(t.text)] = text(target.text);
            continue;
        }
        const Token high = tokens.next();
        const Token target = tokens.next();
        if (high.kind != Token::Hex) continue;
        const std::uint32_t low = number(t.text), last = number(high.text);
        if (target.kind == Token::Hex) {
            // Consecutive codes stand for consecutive texts: the last code unit counts up.
            std::u32string value = text(target.text);
            // <0010> <0012> <0041> maps 0x10 to A, 0x11 to B and 0x12 to C. An empty target adds
            // nothing, since there is no last element to count up.
            for (std::uint32_t code = low; code <= last && !value.empty(); ++code, ++value.back()) map.entries[code] = value;
        } else if (target.kind == Token::Open) {
            // In the bracketed form each item has its own text; the codes count up from the low
            // end until the first token that is not hex, normally the closing bracket.
            std::uint32_t code = low;
            for (Token item = tokens.next(); item.kind == Token::Hex; item = tokens.next()) map.entries[code++] = text(item.text);
        }
    }
    return map;
}

std::string ToUnicodeMap::serialize() const {
    std::string out =
        "/CIDInit /ProcSet findresource begin\n"
        "12 dict begin\n"
        "begincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n"
        "/CMapType 2 def\n"
        "1 begincodespacerange\n"
        "<0000> <FFFF>\n"
        "endcodespacerange\n";
    // A section holds at most 100 entries.
    auto entry = entries.begin();
    // The entry count stands before its section, so the lines are gathered first. 250 entries give
    // sections of 100, 100 and 50; an empty table gives none.
    while (entry != entries.end()) {
        std::string section;
        int count = 0;
        for (; entry != entries.end() && count < 100; ++entry, ++count) {
            section += '<';
            appendHex(section, entry->first, 4);
            section += "> <";
            appendUtf16(section, entry->second);
            section += ">\n";
        }
        out += std::to_string(count) + " beginbfchar\n" + section + "endbfchar\n";
    }
    out +=
        "endcmap\n"
        "CMapName currentdict /CMap defineresource pop\n"
        "end\n"
        "end\n";
    return out;
}

}  // namespace orlex::report
