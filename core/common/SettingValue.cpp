// Constructors and comparison of stored values.
#include "core/common/SettingValue.h"

namespace orlex::core {

// Builds each value by setting its kind and the payload that belongs to it, leaving the other
// fields at their defaults, so asking for a payload of another kind yields a default and no error.
// Comparison matches the kinds first and then looks at that one payload; for arrays it descends
// into the elements through the same operator.
SettingValue SettingValue::text(QString v) {
    SettingValue s;
    s.text_ = std::move(v);
    return s;
}

SettingValue SettingValue::number(text::Decimal v) {
    SettingValue s;
    s.kind_ = Kind::Number;
    s.number_ = v;
    return s;
}

SettingValue SettingValue::date(text::Date v) {
    SettingValue s;
    s.kind_ = Kind::Date;
    s.date_ = v;
    return s;
}

SettingValue SettingValue::logical(bool v) {
    SettingValue s;
    s.kind_ = Kind::Logical;
    s.logical_ = v;
    return s;
}

SettingValue SettingValue::array(int rows, int columns, std::vector<SettingValue> elements) {
    SettingValue s;
    s.kind_ = Kind::Array;
    s.rows_ = rows;
    s.columns_ = columns;
    // Enforces the rows * columns size: a short list is filled up with empty texts and a long one
    // is cut, so 2 x 3 ends with six elements.
    elements.resize(size_t(rows) * size_t(columns));
    s.elements_ = std::move(elements);
    return s;
}

bool operator==(const SettingValue& a, const SettingValue& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
    case SettingValue::Kind::Text: return a.text_ == b.text_;
    case SettingValue::Kind::Number: return a.number_ == b.number_;
    case SettingValue::Kind::Date: return a.date_ == b.date_;
    case SettingValue::Kind::Logical: return a.logical_ == b.logical_;
    case SettingValue::Kind::Array:
        return a.rows_ == b.rows_ && a.columns_ == b.columns_ && a.elements_ == b.elements_;
    }
    return false;
}

}  // namespace orlex::core
