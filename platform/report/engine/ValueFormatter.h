// Display text of report values: str() and the numeric masks of field items
// ("999,999,999.99", "@Z" blank when zero, "@!" upper case).
#pragma once

#include <string>
#include <string_view>

#include "platform/report/engine/ReportValue.h"

namespace orlex::report {

class ValueFormatter {
public:
    // Right-aligned in `width`, rounded half away from zero to `decimals`; asterisks
    // when the number does not fit.
    static std::string str(text::Decimal n, int width = 10, int decimals = 0);
    // The value as a field item shows it with its mask; an empty mask gives the
    // value's plain display (numbers in their shortest exact form, dates in `dates`).
    static std::string format(const ReportValue& value, std::string_view mask,
                              text::DateFormat dates = text::DateFormat::YearMonthDay);

    // The mask with its decimal part replaced by `decimals` nines (0..7; 0 drops the
    // point), the "@" functions and the whole part kept.
    static std::string withDecimals(std::string_view mask, int decimals);

private:
    static std::string applyNumericPicture(text::Decimal n, std::string_view picture);
};

}  // namespace orlex::report
