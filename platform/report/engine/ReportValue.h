// One value seen by a report: text, number, date or logical, as a row or an expression
// yields it. Numbers are exact decimals, dates the platform's date type.
#pragma once

#include <string>
#include <variant>

#include "platform/text/Date.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/Decimal.h"

namespace orlex::report {

enum class ValueType { Empty, Text, Number, Date, Logical };

class ReportValue {
public:
    ReportValue() = default;
    static ReportValue text(std::string utf8);
    static ReportValue number(text::Decimal n);
    static ReportValue date(text::Date d);
    static ReportValue logical(bool b);

    ValueType type() const { return type_; }
    bool isEmpty() const { return type_ == ValueType::Empty; }

    // Text as stored; numbers and dates converted to their display form.
    std::string asText() const;
    // Numbers as they are, logicals 1/0, text parsed (0 when it is no number).
    text::Decimal asNumber() const;
    text::Date asDate() const;
    // Logical as it is; numbers not zero; text not blank.
    bool asLogical() const;

    friend bool operator==(const ReportValue&, const ReportValue&) = default;

private:
    ValueType type_ = ValueType::Empty;
    std::variant<std::monostate, std::string, text::Decimal, text::Date, bool> data_;
};

// The date in the given display format ("YYYY/MM/DD" unless told), or blanks the width
// of that format when empty.
std::string dateDisplay(text::Date d, text::DateFormat format = text::DateFormat::YearMonthDay);

}  // namespace orlex::report
