// Conversions between the kinds of report values.
#include "platform/report/engine/ReportValue.h"

namespace orlex::report {

// Each factory sets type_ and data_ together. The conversions below pick the std::get alternative
// by type_, and it throws if the two disagree.
ReportValue ReportValue::text(std::string utf8) {
    ReportValue v;
    v.type_ = ValueType::Text;
    v.data_ = std::move(utf8);
    return v;
}

ReportValue ReportValue::number(text::Decimal n) {
    ReportValue v;
    v.type_ = ValueType::Number;
    v.data_ = n;
    return v;
}

ReportValue ReportValue::date(text::Date d) {
    ReportValue v;
    v.type_ = ValueType::Date;
    v.data_ = d;
    return v;
}

ReportValue ReportValue::logical(bool b) {
    ReportValue v;
    v.type_ = ValueType::Logical;
    v.data_ = b;
    return v;
}

std::string dateDisplay(text::Date d, text::DateFormat format) {
    // Formatted even for an empty date, because the length of the result gives the number of
    // blanks: 10 for YYYY/MM/DD.
    const std::string shown = text::dtoc(d, format);
    return d.isEmpty() ? std::string(shown.size(), ' ') : shown;
}

std::string ReportValue::asText() const {
    switch (type_) {
    case ValueType::Empty: return {};
    case ValueType::Text: return std::get<std::string>(data_);
    case ValueType::Number: return std::get<text::Decimal>(data_).toString();
    // An empty date therefore yields blanks, not an empty string, unlike a value of type Empty.
    case ValueType::Date: return dateDisplay(std::get<text::Date>(data_));
    case ValueType::Logical: return std::get<bool>(data_) ? ".T." : ".F.";
    }
    return {};
}

text::Decimal ReportValue::asNumber() const {
    switch (type_) {
    case ValueType::Number: return std::get<text::Decimal>(data_);
    case ValueType::Logical: return std::get<bool>(data_) ? 1 : 0;
    case ValueType::Text: return text::Decimal::parse(std::get<std::string>(data_)).value_or(0);
    // Dates and empty values count as 0, so they leave a sum unchanged.
    default: return 0;
    }
}

text::Date ReportValue::asDate() const {
    if (type_ == ValueType::Date) return std::get<text::Date>(data_);
    // Text that fromDtos cannot read becomes an empty date, the same result as for numbers,
    // logicals and empty values, so a caller cannot tell these apart.
    if (type_ == ValueType::Text) return text::Date::fromDtos(std::get<std::string>(data_)).value_or(text::Date());
    return {};
}

bool ReportValue::asLogical() const {
    switch (type_) {
    case ValueType::Logical: return std::get<bool>(data_);
    case ValueType::Number: return !std::get<text::Decimal>(data_).isZero();
    // Only the space character counts as blank, so the texts "0" and ".F." are both true.
    case ValueType::Text: return std::get<std::string>(data_).find_first_not_of(' ') != std::string::npos;
    case ValueType::Date: return !std::get<text::Date>(data_).isEmpty();
    default: return false;
    }
}

}  // namespace orlex::report
