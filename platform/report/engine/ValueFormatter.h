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
    // value's plain display (numbers in their shortest exact form).
    static std::string format(const ReportValue& value, std::string_view mask);

private:
    static std::string applyNumericPicture(text::Decimal n, std::string_view picture);
};

}  // namespace orlex::report
