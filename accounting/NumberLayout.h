// Number layouts of transfer slips and ledger vouchers: a letter that is not stored, a
// period prefix made from a date, and a serial that restarts with every prefix. The
// register keeps prefix + serial; the number is letter + prefix + serial.
#pragma once

#include "accounting/TransferSettings.h"
#include "platform/text/Date.h"

#include <optional>
#include <string>
#include <string_view>

namespace orlex::accounting {

struct NumberLayout {
    std::string letter;       // put before the number, never stored
    std::string prefix;       // the period's digits
    int serialDigits = 0;     // 2, 3 or 4

    int lastSerial() const;                      // 99, 999 or 9999
    std::string stored(int serial) const;        // prefix + serial with leading zeros
    std::string number(int serial) const { return letter + stored(serial); }
    // The serial of a register value of exactly this layout (prefix, then serialDigits
    // digits, nothing else); nullopt for a value of another layout or another period.
    std::optional<int> serialOf(std::string_view stored) const;

    // Slip numbers of mark 340 "2" (Y4 MM DD, 2 digits) and "3" (mark 341 letter, Y2 MM,
    // 4 digits); nullopt for other modes and for the empty date.
    static std::optional<NumberLayout> forSlip(const TransferSettings& settings, text::Date date);
    // Voucher numbers of mark 342 "0" ("A", Y2 MM, 4), "1" (Y3 MM DD, 3), "2" (Y4 MM DD, 2)
    // and "3" (Y2 MM DD, 4); nullopt for other values and for the empty date.
    static std::optional<NumberLayout> forVoucher(const TransferSettings& settings, text::Date date);

    // Y4 of a date: the ROC year (Gregorian - 1911) under mark 31 "0", else the
    // Gregorian year, four digits with leading zeros.
    static std::string year4(const TransferSettings& settings, text::Date date);
};

}  // namespace orlex::accounting
