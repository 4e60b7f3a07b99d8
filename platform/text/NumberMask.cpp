// Mask building and mask formatting for numeric and text entry fields.
#include "platform/text/NumberMask.h"

#include <algorithm>

namespace orlex::text {

namespace {

// Builds masks for entry fields, writes numbers into masks and checks typed text against them. In
// numeric masks the text before the first point limits the whole digits and the digit places after
// it set the decimals; formatMask and parseMask share these counts and both charge a minus sign
// one whole place. A number that does not fit is shown as asterisks by the formatting functions,
// while the reading functions return nullopt. getcomma works without a mask and derives its field
// from a width.
bool isDigitPlace(char c) { return c == '9' || c == '#'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

int digitPlaces(std::string_view part) {
    return int(std::count_if(part.begin(), part.end(), isDigitPlace));
}

}  // namespace

std::string getimk(int length, std::string_view decimals) {
    length = std::max(length, 0);
    const char d = decimals.empty() ? '0' : decimals.front();
    if (d < '1' || d > '9') return std::string(std::size_t(length), '9');
    const int places = d - '0';
    // getimk(8, "2") gives "99999.99". The point and decimals are kept even when length is too
    // small for them, so getimk(2, "2") returns ".99", three characters long.
    return std::string(std::size_t(std::max(length - places - 1, 0)), '9') + "." +
           std::string(std::size_t(places), '9');
}

std::string getpiccomma(int width, int decimals) {
    std::string mask = "9,999,999,999,999,999,999";
    if (decimals > 0) mask += "." + std::string(std::size_t(std::min(decimals, 7)), '9');
    // Cutting from the left keeps the decimals: width 10 with two decimals leaves "999,999.99".
    // Width 11 would start with a comma, so the next step makes it "9,999,999.99". A negative
    // width keeps the full mask.
    if (width >= 0 && std::size_t(width) < mask.size()) mask = mask.substr(mask.size() - std::size_t(width));
    if (!mask.empty() && mask.front() == ',') mask.insert(mask.begin(), '9');
    return mask;
}

int maskDecimals(std::string_view mask) {
    const auto point = mask.find('.');
    return point == std::string_view::npos ? 0 : digitPlaces(mask.substr(point + 1));
}

std::string formatMask(const Decimal& n, std::string_view mask) {
    const auto point = mask.find('.');
    const std::string_view wholeMask = mask.substr(0, point);
    const int decimals = std::min(maskDecimals(mask), int(Decimal::kScale));
    // Rounding comes before the digits are counted and the sign is read: 999.995 at two decimals
    // needs four whole places, and -0.001 becomes a plain zero.
    const Decimal value = n.rounded(decimals);

    const std::string digits = value.abs().toString(decimals);  // "1234.50"
    const auto digitsPoint = digits.find('.');
    std::string whole = digits.substr(0, digitsPoint);
    const std::string fraction = digitsPoint == std::string::npos ? "" : digits.substr(digitsPoint + 1);
    const int wholePlaces = digitPlaces(wholeMask);
    // A mask such as ".99" has no place for the leading zero; without this, 0.5 would turn into
    // asterisks instead of ".50".
    if (whole == "0" && wholePlaces == 0) whole.clear();
    const bool negative = value.sign() < 0;
    if (int(whole.size()) + (negative ? 1 : 0) > wholePlaces) return std::string(mask.size(), '*');

    // The whole part fills the digit places from the right; the sign goes to the
    // place just left of the first digit.
    std::string out(mask);
    std::size_t remaining = whole.size();
    bool signPending = negative;
    // Runs from right to left. In "999,999.99", -1234.5 gives " -1,234.50"; for -123 the digits
    // run out before the comma, so the sign takes the comma's position and the result is "
    // -123.00".
    for (std::size_t i = wholeMask.size(); i-- > 0;) {
        const char m = wholeMask[i];
        if (isDigitPlace(m)) {
            if (remaining > 0) out[i] = whole[--remaining];
            else if (signPending) { out[i] = '-'; signPending = false; }
            else out[i] = ' ';
        } else if (m == ',') {
            if (remaining > 0) out[i] = ',';
            else if (signPending) { out[i] = '-'; signPending = false; }
            else out[i] = ' ';
        }
    }
    if (point != std::string_view::npos) {
        std::size_t next = 0;
        for (std::size_t i = point + 1; i < mask.size(); ++i)
            if (isDigitPlace(mask[i])) out[i] = next < fraction.size() ? fraction[next++] : '0';
    }
    return out;
}

std::optional<Decimal> parseMask(std::string_view text, std::string_view mask) {
    std::string compact;
    // Blanks and commas are dropped wherever they stand, so the output of formatMask can be read
    // back, including its padding.
    for (char c : text) if (c != ' ' && c != ',') compact.push_back(c);
    if (compact.empty()) return Decimal();
    const auto value = Decimal::parse(compact);
    if (!value) return std::nullopt;
    const auto point = mask.find('.');
    // Excess decimals are refused, not rounded: "1.255" fails against "999.99". Trailing zeros do
    // not count, so "1.500" passes "9.9".
    if (value->usedDecimals() > maskDecimals(mask)) return std::nullopt;
    const int wholePlaces = digitPlaces(mask.substr(0, point));
    const int wholeDigits = value->integerDigits() + (value->sign() < 0 ? 1 : 0);
    if (wholeDigits > wholePlaces) return std::nullopt;
    return value;
}

std::optional<std::string> fitTextMask(std::string_view text, std::string_view mask) {
    if (text.size() > mask.size()) {
        // Only trailing blanks may run past the mask.
        if (text.substr(mask.size()).find_first_not_of(' ') != std::string_view::npos) return std::nullopt;
        text = text.substr(0, mask.size());
    }
    std::string out(text);
    // A short text is checked as if blanks had been typed to the end. Digit and letter places
    // accept these, but a fixed character must be present: "12345" fails against "99999-99999" at
    // the "-".
    out.resize(mask.size(), ' ');
    for (std::size_t i = 0; i < mask.size(); ++i) {
        char& c = out[i];
        const bool blank = c == ' ';
        switch (mask[i]) {
        case '9': if (!blank && !isDigit(c)) return std::nullopt; break;
        case '#': if (!blank && !isDigit(c) && c != '+' && c != '-') return std::nullopt; break;
        case 'A': if (!blank && !isLetter(c)) return std::nullopt; break;
        case 'N': if (!blank && !isLetter(c) && !isDigit(c)) return std::nullopt; break;
        case 'X': break;
        case '!': if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A'); break;
        default:
            if (c != mask[i]) return std::nullopt;
        }
    }
    return out;
}

std::string getcomma(const Decimal& n, int width, int decimals) {
    decimals = std::clamp(decimals, 0, int(Decimal::kScale));
    // Width 12 with two decimals leaves room for (12 - 2 - 2) / 3 = 2 separators, so the field is
    // 14 wide and 1234567.891 appears as "  1,234,567.89".
    const int field = std::max(0, width + std::max(0, (width - decimals - 2) / 3));
    const Decimal value = n.rounded(decimals);
    const std::string digits = value.abs().toString(decimals);
    const auto point = digits.find('.');
    const std::string whole = digits.substr(0, point);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in when a multiple of three digits is still to come: in "1234567" that is
        // before the 2 and before the 5.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    std::string out = (value.sign() < 0 ? "-" : "") + grouped + (point == std::string::npos ? "" : digits.substr(point));
    if (int(out.size()) > field) return std::string(std::size_t(field), '*');
    return std::string(std::size_t(field) - out.size(), ' ') + out;
}

}  // namespace orlex::text
