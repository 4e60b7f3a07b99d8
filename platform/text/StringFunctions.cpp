// String functions over UTF-8 with Big5 byte positions and widths.
#include "platform/text/StringFunctions.h"

#include "platform/text/Big5.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace orlex::text {

namespace {

// Provides number-to-text conversion, trimming, padding, comparison and searching for strings
// stored as UTF-8. Where positions or widths matter, they are counted in Big5 columns and not in
// stored bytes: substrBytes and at walk the text with forEachCharacter, which tracks both counts
// side by side, while the padding functions use the big5 helpers. Trimming and comparison work on
// the stored bytes directly. Several results are capped through kMaxWidth, so an oversized request
// gives a shorter string.
bool isTrimmed(char c) { return c == ' '; }

// Calls visit(byteOffsetInString, characterLength, big5Position, big5Width) per character.
template <typename Visit>
void forEachCharacter(std::string_view s, Visit visit) {
    const CodePage& page = CodePage::big5();
    int position = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        const int width = page.width(nextCodePoint(s, i));
        // The call to nextCodePoint has moved i past the character, so i - start is its length in
        // bytes. A visitor ends the walk early by returning false.
        if (!visit(start, i - start, position, width)) return;
        position += width;
    }
}

}  // namespace

std::string str(const Decimal& n, int width, int decimals) {
    if (width <= 0) return {};
    width = std::min(width, kMaxWidth);
    decimals = std::clamp(decimals, 0, Decimal::kScale);
    std::string text = n.rounded(decimals).toString(decimals);
    // A number that is too wide becomes asterisks and is not cut, since a cut number would read as
    // a different amount. 12.345 with width 8 and two decimals gives "   12.35".
    if (text.size() > std::size_t(width)) return std::string(std::size_t(width), '*');
    return std::string(std::size_t(width) - text.size(), ' ') + text;
}

Decimal val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool point = false, digits = false;
    // Takes the longest numeric start and ignores the rest: "12abc" gives 12 and "1.2.3" gives
    // 1.2. Without any digit, as in "-", the result is 0.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') digits = true;
        else if (c == '.' && !point) point = true;
        else break;
    }
    if (!digits) return Decimal();
    return Decimal::parse(text.substr(start, i - start)).value_or(Decimal());
}

std::string rtrim(std::string_view s) {
    while (!s.empty() && isTrimmed(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::string ltrim(std::string_view s) {
    while (!s.empty() && isTrimmed(s.front())) s.remove_prefix(1);
    return std::string(s);
}

std::string alltrim(std::string_view s) { return ltrim(rtrim(s)); }

std::string getmemotrim(std::string_view s) {
    std::string out;
    std::size_t start = 0;
    // The <= lets the text after the last break have its turn; start then passes s.size() and the
    // loop ends. Lines are joined with nothing between them: " ab \r\n cd " becomes "abcd".
    while (start <= s.size()) {
        std::size_t end = s.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = s.size();
        out += alltrim(s.substr(start, end - start));
        if (end < s.size() && s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return out;
}

std::string padr(std::string_view s, int width) { return big5Pad(s, std::min(width, kMaxWidth)); }

std::string padl(std::string_view s, int width) {
    if (width <= 0) return {};
    width = std::min(width, kMaxWidth);
    std::string cut = big5Cut(s, width);
    // The fill is measured on the cut text, because dropping a wide character can leave it
    // narrower than width. The cut must not exceed width, or the difference would turn negative
    // and convert to a huge size.
    return std::string(std::size_t(width - big5Width(cut)), ' ') + cut;
}

std::string padc(std::string_view s, int width) {
    if (width <= 0) return {};
    width = std::min(width, kMaxWidth);
    std::string cut = big5Cut(s, width);
    const int room = width - big5Width(cut);
    // An odd blank goes to the right: "abc" in width 6 has room 3, one blank before and two after.
    return std::string(std::size_t(room / 2), ' ') + cut + std::string(std::size_t(room - room / 2), ' ');
}

bool exactEquals(std::string_view a, std::string_view b) { return rtrim(a) == rtrim(b); }

bool queryEquals(std::string_view a, std::string_view b) {
    while (!a.empty() && isTrimmed(a.back())) a.remove_suffix(1);
    while (!b.empty() && isTrimmed(b.back())) b.remove_suffix(1);
    // After trimming, the shorter text need only be a prefix of the longer, whichever side it is
    // on: "A1" matches "A100", and a blank text matches everything.
    const std::size_t n = std::min(a.size(), b.size());
    return a.substr(0, n) == b.substr(0, n);
}

std::string upper(std::string_view s) {
    std::string out(s);
    // Bytes of multi-byte UTF-8 characters lie above the ASCII range, so they pass through
    // unchanged.
    for (char& c : out) if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::string substrBytes(std::string_view s, int start, int length) {
    if (start < 1 || length == 0) return {};
    const long long from = start - 1;
    // A negative length means up to the end of the text. The sums use long long so that a large
    // start plus length cannot overflow int.
    const long long to = length < 0 ? (1LL << 62) : from + length;
    std::string out;
    forEachCharacter(s, [&](std::size_t offset, std::size_t bytes, int position, int width) {
        if (position >= to) return false;
        // A character that crosses either edge is left out whole. With two characters of width 2,
        // start 2 and length 2 cover columns 1 to 3 and cut through both, so the result is empty.
        if (position >= from && position + width <= to) out.append(s.substr(offset, bytes));
        return true;
    });
    return out;
}

int at(std::string_view needle, std::string_view haystack, int occurrence) {
    if (needle.empty() || occurrence < 1) return 0;
    std::size_t found = std::string_view::npos;
    for (std::size_t from = 0; occurrence > 0; --occurrence) {
        found = haystack.find(needle, from);
        if (found == std::string_view::npos) return 0;
        // Moving on by one byte lets matches overlap: the second "aa" in "aaa" is found at
        // position 2.
        from = found + 1;
    }
    // Only a match that starts on a character boundary counts as a position.
    int result = 0;
    forEachCharacter(haystack, [&](std::size_t offset, std::size_t, int position, int) {
        if (offset == found) { result = position + 1; return false; }
        // Going past found without meeting it means the match began inside a character; the walk
        // stops and the result stays 0.
        return offset < found;
    });
    return result;
}

std::string space(int n) { return n > 0 ? std::string(std::size_t(std::min(n, kMaxWidth)), ' ') : std::string(); }

std::string replicate(std::string_view s, int times) {
    std::string out;
    if (times <= 0 || s.empty()) return out;
    constexpr std::size_t kMaxBytes = std::size_t(kMaxWidth) * 256;
    // Limits the number of copies, not the bytes, so the result ends with a complete copy. A text
    // longer than kMaxBytes gets zero copies. The division relies on the empty text having
    // returned above.
    times = int(std::min<std::size_t>(std::size_t(times), kMaxBytes / s.size()));
    out.reserve(s.size() * std::size_t(times));
    for (int k = 0; k < times; ++k) out.append(s);
    return out;
}

}  // namespace orlex::text
