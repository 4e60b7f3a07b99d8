// Value constructors, accessors, display text and exact comparison.
#include "platform/db/Value.h"

#include <cstdio>

namespace orlex::db {

using text::Date;
using text::Decimal;

namespace {
// Only blanks are cut, not tabs or line breaks. A string of nothing but blanks finds no last
// character to keep and is erased from position 0, so it becomes empty; "AB  " finds index 1 and
// is erased from 2.
std::string trimRight(std::string s) {
    std::size_t end = s.find_last_not_of(' ');
    s.erase(end == std::string::npos ? 0 : end + 1);
    return s;
}
}  // namespace

// The switch has no default, so a compiler with switch warnings on can point out a field type
// added later; a value outside the enumerators falls through to Null.
ValueKind valueKindOf(FieldType type) {
    switch (type) {
    case FieldType::Character: return ValueKind::Character;
    case FieldType::Numeric: return ValueKind::Numeric;
    case FieldType::Date: return ValueKind::Date;
    case FieldType::Memo: return ValueKind::Memo;
    case FieldType::Logical: return ValueKind::Logical;
    case FieldType::Integer: return ValueKind::Integer;
    }
    return ValueKind::Null;
}

Value Value::character(std::string t) {
    Value v;
    v.kind_ = ValueKind::Character;
    // Padding goes here, once, so text() and display() hand the string back without it. Leading
    // blanks stay.
    v.data_ = trimRight(std::move(t));
    return v;
}
Value Value::numeric(Decimal n) {
    Value v;
    v.kind_ = ValueKind::Numeric;
    v.data_ = n;
    return v;
}
Value Value::date(Date d) {
    Value v;
    v.kind_ = ValueKind::Date;
    v.data_ = d;
    return v;
}
Value Value::memo(std::string t) {
    Value v;
    v.kind_ = ValueKind::Memo;
    // Unlike character(), trailing blanks are kept, which is why operator== has to trim both sides
    // itself.
    v.data_ = std::move(t);
    return v;
}
Value Value::logical(bool b) {
    Value v;
    v.kind_ = ValueKind::Logical;
    v.data_ = b;
    return v;
}
Value Value::integer(std::int32_t i) {
    Value v;
    v.kind_ = ValueKind::Integer;
    v.data_ = i;
    return v;
}

// The result carries the field's kind, so it is not the same as a Null value: operator== finds the
// two different although isEmpty() is true for Null as well.
Value Value::emptyOf(FieldType type) {
    switch (type) {
    case FieldType::Character: return character({});
    case FieldType::Numeric: return numeric(Decimal());
    case FieldType::Date: return date(Date());
    case FieldType::Memo: return memo({});
    case FieldType::Logical: return logical(false);
    case FieldType::Integer: return integer(0);
    }
    return {};
}

bool Value::isEmpty() const {
    switch (kind_) {
    case ValueKind::Null: return true;
    case ValueKind::Character:
    // Wider than trimRight: a text of tabs or line breaks counts as empty here, yet does not
    // compare equal to "".
    case ValueKind::Memo: return std::get<std::string>(data_).find_first_not_of(" \t\r\n") == std::string::npos;
    case ValueKind::Numeric: return std::get<Decimal>(data_).isZero();
    case ValueKind::Date: return std::get<Date>(data_).isEmpty();
    // False counts as empty, just as zero does, so an unset flag and one set to false cannot be
    // told apart here.
    case ValueKind::Logical: return !std::get<bool>(data_);
    case ValueKind::Integer: return std::get<std::int32_t>(data_) == 0;
    }
    return true;
}

std::string Value::text() const {
    if (kind_ == ValueKind::Character || kind_ == ValueKind::Memo) return std::get<std::string>(data_);
    return display();
}

Decimal Value::number() const {
    switch (kind_) {
    case ValueKind::Numeric: return std::get<Decimal>(data_);
    case ValueKind::Integer: return Decimal(std::get<std::int32_t>(data_));
    case ValueKind::Logical: return Decimal(std::get<bool>(data_) ? 1 : 0);
    // Texts are not parsed: a Character "12" gives the default Decimal, as do dates and Null.
    default: return Decimal();
    }
}

Date Value::dateValue() const {
    return kind_ == ValueKind::Date ? std::get<Date>(data_) : Date();
}

bool Value::logicalValue() const {
    switch (kind_) {
    case ValueKind::Logical: return std::get<bool>(data_);
    case ValueKind::Numeric: return !std::get<Decimal>(data_).isZero();
    case ValueKind::Integer: return std::get<std::int32_t>(data_) != 0;
    default: return false;
    }
}

std::int32_t Value::integerValue() const {
    switch (kind_) {
    case ValueKind::Integer: return std::get<std::int32_t>(data_);
    case ValueKind::Numeric: return static_cast<std::int32_t>(std::get<Decimal>(data_).toLongLong());
    case ValueKind::Logical: return std::get<bool>(data_) ? 1 : 0;
    // A 0 may also mean that the value was a text, a date or Null; check the kind where that
    // matters.
    default: return 0;
    }
}

std::string Value::display() const {
    switch (kind_) {
    case ValueKind::Null: return {};
    case ValueKind::Character:
    case ValueKind::Memo: return std::get<std::string>(data_);
    case ValueKind::Numeric: return std::get<Decimal>(data_).toString();
    case ValueKind::Date: {
        Date d = std::get<Date>(data_);
        // An empty date shows as no text at all rather than as zeros in the date pattern.
        if (d.isEmpty()) return {};
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", d.year(), d.month(), d.day());
        return buf;
    }
    case ValueKind::Logical: return std::get<bool>(data_) ? ".T." : ".F.";
    case ValueKind::Integer: return std::to_string(std::get<std::int32_t>(data_));
    }
    return {};
}

// Kinds are compared by group first: Integer 5 equals Numeric 5, and a Character "AB" equals a
// Memo "AB  ". Logical belongs to no group, so true does not equal Integer 1 even though number()
// gives 1 for both.
bool operator==(const Value& a, const Value& b) {
    auto numericKind = [](ValueKind k) { return k == ValueKind::Numeric || k == ValueKind::Integer; };
    auto textKind = [](ValueKind k) { return k == ValueKind::Character || k == ValueKind::Memo; };
    if (numericKind(a.kind_) && numericKind(b.kind_)) return a.number() == b.number();
    if (textKind(a.kind_) && textKind(b.kind_))
        return trimRight(std::get<std::string>(a.data_)) == trimRight(std::get<std::string>(b.data_));
    // This has to follow the two group tests; placed earlier, it would make Integer and Numeric,
    // or Character and Memo, always differ.
    if (a.kind_ != b.kind_) return false;
    return a.data_ == b.data_;
}

}  // namespace orlex::db
