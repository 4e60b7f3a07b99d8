// Number pictures: 9 and # hold digits, a comma separates thousands once digits stand
// left of it, the point starts the decimals.
#include "platform/report/engine/ValueFormatter.h"

#include "platform/text/StringFunctions.h"

#include <algorithm>
#include <cctype>

namespace orlex::report {

// Turns report values into display text, either as a right-aligned number of fixed width or
// through a field mask. A mask may open with "@" functions, which are split off first; the rest is
// a picture that is filled for numbers only. Text follows just the upper-case function, and dates
// follow the date format passed in. A number too large for its width or picture comes out as
// asterisks, not cut short.
std::string ValueFormatter::str(text::Decimal n, int width, int decimals) {
    if (width <= 0) return {};
    width = std::min(width, text::kMaxWidth);
    std::string digits = n.toString(std::clamp(decimals, 0, width));
    if (int(digits.size()) > width) return std::string(size_t(width), '*');
    return std::string(size_t(width) - digits.size(), ' ') + digits;
}

// The picture's decimal places fix the rounding first; then the whole part is filled from the
// right and the decimals from the left.
std::string ValueFormatter::applyNumericPicture(text::Decimal n, std::string_view picture) {
    const size_t point = picture.find('.');
    int decimals = 0;
    if (point != std::string_view::npos)
        for (size_t i = point + 1; i < picture.size(); ++i)
            if (picture[i] == '9' || picture[i] == '#') ++decimals;
    // The sign is left out here because it takes a cell of its own, found only after the digits
    // are placed.
    const std::string plain = n.abs().toString(decimals);
    const size_t plainPoint = plain.find('.');
    std::string whole = plain.substr(0, plainPoint);
    const std::string fraction = plainPoint == std::string::npos ? std::string() : plain.substr(plainPoint + 1);

    const std::string_view intPicture = picture.substr(0, point);
    std::string out(intPicture.size(), ' ');
    int next = int(whole.size()) - 1;
    int lastFilled = int(intPicture.size());
    // 1234.5 in "999,999.99" has the whole part 1234: 4, 3 and 2 fill the last places, the comma
    // is set because 1 is still waiting, and two blanks remain. The result is "  1,234.50".
    for (int i = int(intPicture.size()) - 1; i >= 0; --i) {
        const char p = intPicture[size_t(i)];
        if (p == '9' || p == '#') {
            if (next >= 0) { out[size_t(i)] = whole[size_t(next--)]; lastFilled = i; }
        } else if (p == ',') {
            // With no digit left to place, the comma's cell stays blank.
            if (next >= 0) { out[size_t(i)] = ','; }
        } else {
            out[size_t(i)] = p;
        }
    }
    // Digits left over mean the whole part does not fit.
    if (next >= 0) return std::string(picture.size(), '*');
    if (n.sign() < 0) {
        // The minus goes directly before the leftmost digit; if that digit is in the first cell
        // there is no room for it.
        if (lastFilled == 0) return std::string(picture.size(), '*');
        out[size_t(lastFilled - 1)] = '-';
    }
    if (point != std::string_view::npos) {
        out += '.';
        size_t used = 0;
        for (size_t i = point + 1; i < picture.size(); ++i) {
            const char p = picture[i];
            // Relies on the fraction having one digit for each 9 or # counted above.
            out += (p == '9' || p == '#') ? fraction[used++] : p;
        }
    }
    return out;
}

// "999,999.99" becomes "999,999.999" for 3 and "999,999" for 0.
std::string ValueFormatter::withDecimals(std::string_view mask, int decimals) {
    decimals = std::clamp(decimals, 0, 7);
    std::string out(mask.substr(0, mask.find('.')));
    if (decimals > 0) out += '.' + std::string(size_t(decimals), '9');
    return out;
}

std::string ValueFormatter::format(const ReportValue& value, std::string_view mask, text::DateFormat dates) {
    bool blankWhenZero = false;
    bool upper = false;
    std::string_view picture = mask;
    if (!picture.empty() && picture.front() == '@') {
        const size_t blank = picture.find(' ');
        // "@Z 999.99" splits into the function Z and the picture 999.99; without a blank
        // everything is functions and the picture is empty.
        const std::string_view functions = picture.substr(1, blank == std::string_view::npos ? picture.npos : blank - 1);
        for (char f : functions) {
            const char u = char(std::toupper(static_cast<unsigned char>(f)));
            if (u == 'Z') blankWhenZero = true;
            if (u == '!') upper = true;
        }
        picture = blank == std::string_view::npos ? std::string_view() : picture.substr(blank + 1);
    }
    switch (value.type()) {
    case ValueType::Number: {
        const text::Decimal n = value.asNumber();
        // The blanks keep the picture's width, so a suppressed zero takes the same room as a
        // number.
        if (blankWhenZero && n.isZero()) return std::string(picture.size(), ' ');
        if (picture.empty()) return n.toString();
        return applyNumericPicture(n, picture);
    }
    case ValueType::Text: {
        std::string text = value.asText();
        if (upper)
            for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }
    case ValueType::Date: return dateDisplay(value.asDate(), dates);
    default:
        return value.asText();
    }
}

}  // namespace orlex::report
