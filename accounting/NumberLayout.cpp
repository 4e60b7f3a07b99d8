// Prefixes and serials of the transfer and voucher numbers.
#include "accounting/NumberLayout.h"

#include <cstdio>

namespace orlex::accounting {

namespace {

// Turns a date and the settings into a number layout, and converts serials to register values and
// back. forSlip and forVoucher get the date's parts from partsOf and pick prefix and serial width
// by mode; serialOf undoes stored for serials from 0 to lastSerial.
std::string twoDigits(int n) {
    char text[4];
    std::snprintf(text, sizeof text, "%02d", n % 100);
    return text;
}

struct DateParts {
    std::string y4, y3, y2, mm, dd;
};

DateParts partsOf(const TransferSettings& settings, text::Date date) {
    DateParts p;
    p.y4 = NumberLayout::year4(settings, date);
    // Relies on year4 giving four digits: 2024 as a ROC year is 113, so y4 is "0113", y3 "113" and
    // y2 "13".
    p.y3 = p.y4.substr(1);
    p.y2 = p.y4.substr(2);
    p.mm = twoDigits(date.month());
    p.dd = twoDigits(date.day());
    return p;
}

}  // namespace

std::string NumberLayout::year4(const TransferSettings& settings, text::Date date) {
    const int year = settings.rocYears() ? date.year() - 1911 : date.year();
    char text[8];
    // Years before the ROC count begins would be negative and become "0000".
    std::snprintf(text, sizeof text, "%04d", year < 0 ? 0 : year % 10000);
    return text;
}

int NumberLayout::lastSerial() const {
    int last = 1;
    for (int i = 0; i < serialDigits; ++i) last *= 10;
    return last - 1;
}

std::string NumberLayout::stored(int serial) const {
    std::string digits = std::to_string(serial);
    // Serial 42 with four digits becomes "0042". A longer serial is not cut, so PeriodRegister
    // compares with lastSerial first.
    if (int(digits.size()) < serialDigits) digits.insert(0, std::size_t(serialDigits) - digits.size(), '0');
    return prefix + digits;
}

std::optional<int> NumberLayout::serialOf(std::string_view value) const {
    // Length and prefix must both match: for prefix "1305" and four digits, "13050042" gives 42,
    // while "130542" is rejected.
    if (value.size() != prefix.size() + std::size_t(serialDigits) || value.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    int serial = 0;
    for (const char c : value.substr(prefix.size())) {
        if (c < '0' || c > '9') return std::nullopt;
        serial = serial * 10 + (c - '0');
    }
    return serial;
}

std::optional<NumberLayout> NumberLayout::forSlip(const TransferSettings& settings, text::Date date) {
    if (date.isEmpty()) return std::nullopt;
    const DateParts p = partsOf(settings, date);
    if (settings.slipMode == "2") return NumberLayout{"", p.y4 + p.mm + p.dd, 2};
    if (settings.slipMode == "3") return NumberLayout{settings.slipLetter, p.y2 + p.mm, 4};
    return std::nullopt;
}

std::optional<NumberLayout> NumberLayout::forVoucher(const TransferSettings& settings, text::Date date) {
    if (date.isEmpty()) return std::nullopt;
    const DateParts p = partsOf(settings, date);
    const std::string& format = settings.voucherFormat;
    // May 2024 in ROC years gives "A13050001" for serial 1; the register holds it without the "A".
    if (format == "0") return NumberLayout{"A", p.y2 + p.mm, 4};
    if (format == "1") return NumberLayout{"", p.y3 + p.mm + p.dd, 3};
    if (format == "2") return NumberLayout{"", p.y4 + p.mm + p.dd, 2};
    if (format == "3") return NumberLayout{"", p.y2 + p.mm + p.dd, 4};
    return std::nullopt;
}

}  // namespace orlex::accounting
