// One value of a field or a query column: C, N, D, M, L, I, or null where a left join
// leaves a view field empty. Character text is UTF-8 and kept right-trimmed.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/db/Schema.h"
#include "platform/text/Date.h"
#include "platform/text/Decimal.h"

namespace orlex::db {

enum class ValueKind { Null, Character, Numeric, Date, Memo, Logical, Integer };

ValueKind valueKindOf(FieldType type);

class Value {
public:
    Value() = default;  // null

    static Value character(std::string text);  // trailing blanks removed
    static Value numeric(text::Decimal number);
    static Value date(text::Date date);
    static Value memo(std::string text);
    static Value logical(bool flag);
    static Value integer(std::int32_t number);
    static Value null() { return {}; }
    // The empty value of a field: blank text, 0, the empty date, false, empty memo.
    static Value emptyOf(FieldType type);
    static Value emptyOf(const FieldDef& field) { return emptyOf(field.type); }

    ValueKind kind() const { return kind_; }
    bool isNull() const { return kind_ == ValueKind::Null; }
    // Blank text, zero, the empty date, false; null counts as empty too.
    bool isEmpty() const;

    // C and M: the text; other kinds give their display text.
    std::string text() const;
    // N and I: the number; L gives 1/0; others 0.
    text::Decimal number() const;
    // D: the date; others the empty date.
    text::Date dateValue() const;
    // L: the flag; N and I: not zero.
    bool logicalValue() const;
    // I: the number; N rounded half away from zero; others 0.
    std::int32_t integerValue() const;

    // Text for grids and messages: C/M as is, N in its shortest exact form, D as
    // "YYYY/MM/DD" ("" when empty), L ".T."/".F.", I in digits, null "".
    std::string display() const;

    // Exact comparison: texts ignore trailing blanks; N and I compare as numbers;
    // null equals only null.
    friend bool operator==(const Value& a, const Value& b);

private:
    ValueKind kind_ = ValueKind::Null;
    std::variant<std::monostate, std::string, text::Decimal, text::Date, bool, std::int32_t> data_;
};

}  // namespace orlex::db
