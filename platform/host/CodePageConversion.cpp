// Byte conversions go through UTF-8: the code page's bytes are decoded, mapped with
// OpenCC and encoded into the other code page.
#include "platform/host/CodePageConversion.h"

#include <algorithm>
#include <cctype>

#include "platform/host/ChineseScriptConverter.h"
#include "platform/text/Big5.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"

namespace orlex::host {
namespace {

// `utf8` in `page`, exactly `bytes` bytes long: cut before the first character that
// would pass the length, then padded with blanks (never zero bytes).
std::string fitToLength(const std::string& utf8, const text::CodePage& page, std::size_t bytes) {
    // Encodes the whole text first; only a result that is too long needs the
    // character-by-character walk.
    std::string encoded = page.encode(utf8);
    if (encoded.size() > bytes) {
        std::size_t used = 0;
        std::size_t i = 0;
        std::size_t keep = 0;
        while (i < utf8.size()) {
            // nextCodePoint moves i past the character it reads, so keep, set after the length
            // test, is the UTF-8 offset behind the last character that fits. With bytes = 3 and
            // two characters of width 2, used goes 2, then 4, and keep stays behind the first.
            const char32_t cp = text::nextCodePoint(utf8, i);
            used += std::size_t(page.width(cp));
            if (used > bytes) break;
            keep = i;
        }
        // Re-encodes the shortened UTF-8 instead of cutting the encoded bytes, which could split a
        // double-byte character. In the example above this leaves 2 bytes, and the resize adds one
        // blank.
        encoded = page.encode(std::string_view(utf8).substr(0, keep));
    }
    encoded.resize(bytes, ' ');
    return encoded;
}

}  // namespace

std::string big2gb(std::string_view big5, bool simplified) {
    std::string utf8 = text::fromBig5(big5);
    if (simplified) utf8 = ChineseScriptConverter::shared().toSimplified(utf8);
    return fitToLength(utf8, text::CodePage::gbk(), big5.size());
}

std::string gb2big(std::string_view gb) {
    const std::string utf8 = ChineseScriptConverter::shared().toTraditional(text::fromGbk(gb));
    return fitToLength(utf8, text::CodePage::big5(), gb.size());
}

std::optional<TableCodeConversion> tableCodeConversion(std::string_view codePage) {
    std::string name(codePage);
    // The unsigned char parameter matters: toupper is undefined for negative values other than
    // EOF, which plain char bytes may give.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    if (name == "BIG") return TableCodeConversion::ToTraditional;
    if (name == "GB") return TableCodeConversion::ToSimplified;
    if (name == "GB2") return TableCodeConversion::ToGbSameCharacters;
    return std::nullopt;
}

std::string convertStoredText(std::string_view utf8, TableCodeConversion conversion) {
    switch (conversion) {
        case TableCodeConversion::ToTraditional:
            // The length rule applies to the GBK bytes, not to the stored UTF-8: trailing blanks
            // can appear, or characters drop off the end, when the Big5 form has another width.
            return text::fromBig5(gb2big(text::toGbk(utf8)));
        case TableCodeConversion::ToSimplified:
            return text::fromGbk(big2gb(text::toBig5(utf8), true));
        case TableCodeConversion::ToGbSameCharacters:
            return text::fromGbk(big2gb(text::toBig5(utf8), false));
    }
    return std::string(utf8);
}

bool setdb_code(std::vector<std::string>& values, std::string_view codePage) {
    // The name is resolved once, before the loop, so an unknown one returns before any value is
    // touched.
    const auto conversion = tableCodeConversion(codePage);
    if (!conversion) return false;
    for (std::string& value : values) value = convertStoredText(value, *conversion);
    return true;
}

}  // namespace orlex::host
