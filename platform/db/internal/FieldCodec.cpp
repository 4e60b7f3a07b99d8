// Storage and fitting of field values.
#include "platform/db/internal/FieldCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/text/Big5.h"

namespace orlex::db {

using text::Date;
using text::Decimal;

// Must agree with bind: a Numeric with decimals is bound as a double, one without as an integer.
// The columns are NOT NULL with the field's empty value as default. BIG5 is not one of SQLite's
// built-in collations, so a connection has to register it before using these columns.
std::string FieldCodec::columnDeclaration(const FieldDef& f) {
    switch (f.type) {
    case FieldType::Character: return "TEXT NOT NULL DEFAULT '' COLLATE BIG5";
    case FieldType::Numeric: return f.decimals > 0 ? "REAL NOT NULL DEFAULT 0" : "INTEGER NOT NULL DEFAULT 0";
    case FieldType::Date: return "TEXT NOT NULL DEFAULT ''";
    case FieldType::Memo: return "TEXT NOT NULL DEFAULT ''";
    case FieldType::Logical: return "INTEGER NOT NULL DEFAULT 0";
    case FieldType::Integer: return "INTEGER NOT NULL DEFAULT 0";
    }
    return "TEXT";
}

namespace {
constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr double kExactLimit = 9007199254740992.0;  // 2^53: every integer below is a double
}  // namespace

// With two decimals, 12.34 becomes 1234 units, and 1234 / 100 gives the double nearest to 12.34.
double FieldCodec::toDouble(const Decimal& n, int decimals) {
    // units and power of ten are both exact doubles, so their quotient is the correctly
    // rounded double of the decimal, as strtod of its text would give
    if (decimals >= 0 && decimals <= Decimal::kScale) {
        const text::Int128 units = n.toScaled(decimals);
        // The comparison is made in 128 bits, before the cast to long long could lose digits.
        // Larger units take the slower way through text below.
        if (units < text::Int128(kExactLimit) && units > -text::Int128(kExactLimit))
            return static_cast<double>(static_cast<long long>(units)) / kPow10[decimals];
    }
    return std::strtod(n.toString(decimals).c_str(), nullptr);
}

Decimal FieldCodec::fromDouble(double v, int decimals) {
    // the units nearest to v * 10^d, unless the product lies so close to a half that its
    // own rounding could decide: then the exact decimal expansion does
    if (decimals >= 0 && decimals <= Decimal::kScale) {
        const double x = v * kPow10[decimals];
        // Below 2^51 neighbouring doubles lie at most 0.25 apart, so the distance to a half can
        // still be judged. Larger products, infinities and NaN fail this test and go on to the
        // text conversion.
        if (x < kExactLimit / 4 && x > -kExactLimit / 4) {
            const double r = std::nearbyint(x);
            // For 12.34 and two decimals x is about 1234, far from a half, and r is used directly.
            // For 1.005 x is about 100.5, within the tolerance, so the text decides: the double
            // lies slightly below 1.005 and prints as 1.00.
            if (std::fabs(std::fabs(x - r) - 0.5) > std::fabs(x) * 1e-15 + 1e-300)
                return Decimal::fromScaled(static_cast<long long>(r), decimals);
        }
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    // Text that does not parse as a decimal gives zero.
    return Decimal::parse(buf).value_or(Decimal());
}

bool FieldCodec::fitsNumeric(const Decimal& n, int width, int decimals) {
    // the length of n.toString(decimals), counted without formatting it
    const Decimal r = n.rounded(decimals);
    // Zero before the point still takes one digit, and the point counts only when there are
    // decimals. -12.3 with two decimals is "-12.30": 2 + 3 + 1 = 6. The sign is taken after
    // rounding, so -0.001 counts as 0.00 and needs 4.
    const int length = std::max(1, r.integerDigits()) + (decimals > 0 ? decimals + 1 : 0) + (r.sign() < 0 ? 1 : 0);
    return length <= width;
}

// The field, not the value's kind, decides the storage type. A null value is written as the
// field's empty value through the accessors, which the NOT NULL columns require.
void FieldCodec::bind(Statement& st, int i, const FieldDef& f, const Value& v) {
    switch (f.type) {
    case FieldType::Character:
    case FieldType::Memo: st.bindText(i, v.text()); return;
    case FieldType::Numeric:
        if (f.decimals > 0) st.bindDouble(i, toDouble(v.number(), f.decimals));
        else st.bindInt(i, v.number().toLongLong());
        return;
    case FieldType::Date: st.bindText(i, v.dateValue().storageText()); return;
    case FieldType::Logical: st.bindInt(i, v.logicalValue() ? 1 : 0); return;
    case FieldType::Integer: st.bindInt(i, v.integerValue()); return;
    }
}

// For values without a field, such as query parameters: the value's own kind decides, and null
// stays NULL. A number without used decimals is bound as an integer, so 3 goes in as 3 and 3.25 as
// a double.
void FieldCodec::bindAny(Statement& st, int i, const Value& v) {
    switch (v.kind()) {
    case ValueKind::Null: st.bindNull(i); return;
    case ValueKind::Character:
    case ValueKind::Memo: st.bindText(i, v.text()); return;
    case ValueKind::Numeric: {
        Decimal n = v.number();
        if (n.usedDecimals() == 0) st.bindInt(i, n.toLongLong());
        else st.bindDouble(i, toDouble(n, n.usedDecimals()));
        return;
    }
    case ValueKind::Date: st.bindText(i, v.dateValue().storageText()); return;
    case ValueKind::Logical: st.bindInt(i, v.logicalValue() ? 1 : 0); return;
    case ValueKind::Integer: st.bindInt(i, v.integerValue()); return;
    }
}

namespace {

// A column of a stepped statement, or a kept cell, as the decoder reads it.
struct StatementColumn {
    // Refers to the statement without copying, so it must be used before the next step or reset.
    const Statement& st;
    int c;
    int type() const { return st.columnType(c); }
    std::int64_t integer() const { return st.columnInt(c); }
    double real() const { return st.columnDouble(c); }
    std::string_view text() const { return st.columnText(c); }
};

struct CellColumn {
    const StoredCell& cell;
    int type() const { return cell.type; }
    // Follows SQLite's own conversions: a real loses its fraction, and text gives its leading
    // digits, so "12abc" reads as 12.
    std::int64_t integer() const {
        return cell.type == SQLITE_FLOAT ? static_cast<std::int64_t>(cell.real)
               : cell.type == SQLITE_TEXT ? std::strtoll(cell.text.c_str(), nullptr, 10)
                                          : cell.integer;
    }
    double real() const {
        return cell.type == SQLITE_INTEGER ? static_cast<double>(cell.integer)
               : cell.type == SQLITE_TEXT  ? std::strtod(cell.text.c_str(), nullptr)
                                           : cell.real;
    }
    std::string_view text() const { return cell.text; }
};

template <class Column>
Value decode(const Column& col, const FieldDef& f) {
    // Comes before the field type, so a NULL from a left join stays null instead of turning into
    // blank text or 0.
    if (col.type() == SQLITE_NULL) return Value();
    switch (f.type) {
    case FieldType::Character: {
        std::string_view t = col.text();
        // The byte count is a cheap first test that spares most short texts the width calculation.
        // Ten Chinese characters take 30 bytes in UTF-8 but 20 in Big5, so in a field of width 20
        // they pass the first test, are measured, and stay whole.
        if (f.width > 0 && static_cast<int>(t.size()) > f.width && text::big5Width(t) > f.width)
            return Value::character(text::big5Cut(t, f.width));
        return Value::character(std::string(t));
    }
    case FieldType::Memo: return Value::memo(std::string(col.text()));
    case FieldType::Numeric:
        // The stored type can differ from the declared one, for instance in a computed column.
        // Integers are taken over without passing through a double, and text that is no number
        // gives zero.
        if (col.type() == SQLITE_INTEGER) return Value::numeric(Decimal(static_cast<long long>(col.integer())));
        if (col.type() == SQLITE_TEXT) return Value::numeric(Decimal::parse(col.text()).value_or(Decimal()));
        return Value::numeric(FieldCodec::fromDouble(col.real(), f.decimals > 0 ? f.decimals : 0));
    case FieldType::Date: return Value::date(Date::fromDtos(col.text()).value_or(Date()));
    case FieldType::Logical: return Value::logical(col.integer() != 0);
    case FieldType::Integer: return Value::integer(static_cast<std::int32_t>(col.integer()));
    }
    return Value();
}

// Without a field there is no number of decimals to go by, so reals are rounded to six: a third
// becomes 0.333333.
template <class Column>
Value decodeAny(const Column& col) {
    switch (col.type()) {
    case SQLITE_INTEGER: return Value::numeric(Decimal(static_cast<long long>(col.integer())));
    case SQLITE_FLOAT: return Value::numeric(FieldCodec::fromDouble(col.real(), 6));
    case SQLITE_TEXT: return Value::character(std::string(col.text()));
    case SQLITE_BLOB: return Value::memo(std::string(col.text()));
    default: return Value();
    }
}

}  // namespace

// Copies the column so that it outlasts the next step. Only the member belonging to the type is
// set; the others keep what a reused cell held before, so type has to be looked at first.
void StoredCell::take(const Statement& st, int column) {
    type = st.columnType(column);
    switch (type) {
    case SQLITE_INTEGER: integer = st.columnInt(column); break;
    case SQLITE_FLOAT: real = st.columnDouble(column); break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: text.assign(st.columnText(column)); break;
    default: break;
    }
}

// A live column and a kept cell run through the same decoder, so a value decoded later follows the
// same rules as one read at once.
Value FieldCodec::read(const Statement& st, int c, const FieldDef& f) { return decode(StatementColumn{st, c}, f); }
Value FieldCodec::readAny(const Statement& st, int c) { return decodeAny(StatementColumn{st, c}); }
Value FieldCodec::read(const StoredCell& cell, const FieldDef& f) { return decode(CellColumn{cell}, f); }
Value FieldCodec::readAny(const StoredCell& cell) { return decodeAny(CellColumn{cell}); }

// Moves the text out instead of copying it, so the cell must not be decoded again afterwards. Text
// too wide for its field goes to read, which cuts it.
Value FieldCodec::take(StoredCell& cell, const FieldDef& f) {
    if (cell.type == SQLITE_TEXT && f.type == FieldType::Memo) return Value::memo(std::move(cell.text));
    if (cell.type == SQLITE_TEXT && f.type == FieldType::Character &&
        (f.width <= 0 || static_cast<int>(cell.text.size()) <= f.width || text::big5Width(cell.text) <= f.width))
        return Value::character(std::move(cell.text));
    return read(cell, f);
}

namespace {
DbResult refuse(const std::string& table, const FieldDef& f, const std::string& why) {
    return DbResult::failure(DbCode::InvalidValue, table + "." + f.name + ": " + why);
}
}  // namespace

// Turns a value into one the field can hold, or refuses it with a message naming table and field.
// *out is written only on success. Null becomes the field's empty value.
DbResult FieldCodec::fit(const Value& v, const FieldDef& f, const std::string& table, Value* out) {
    const ValueKind k = v.kind();
    switch (f.type) {
    case FieldType::Character:
    case FieldType::Memo: {
        std::string t;
        // Numbers and logicals are not converted to text but refused; a date is accepted in its
        // storage form.
        if (k == ValueKind::Character || k == ValueKind::Memo || k == ValueKind::Null) t = v.text();
        else if (k == ValueKind::Date) t = v.dateValue().storageText();
        else return refuse(table, f, "a " + typeNotation(f) + " field takes text, not " + v.display());
        if (f.type == FieldType::Memo) {
            *out = Value::memo(std::move(t));
            return DbResult::success();
        }
        // Text that is too wide is shortened without an error, whereas a number that is too wide
        // is refused.
        if (text::big5Width(t) > f.width) t = text::big5Cut(t, f.width);
        *out = Value::character(std::move(t));
        return DbResult::success();
    }
    case FieldType::Numeric:
    case FieldType::Integer: {
        if (k != ValueKind::Numeric && k != ValueKind::Integer && k != ValueKind::Null && k != ValueKind::Logical)
            return refuse(table, f, "a number is required, not \"" + v.display() + "\"");
        Decimal n = v.number();
        if (f.type == FieldType::Integer) {
            Decimal r = n.rounded(0);
            // The range is tested after rounding: 2147483647.4 is accepted as 2147483647, while
            // 2147483647.6 rounds past the limit and is refused.
            if (r > Decimal(std::numeric_limits<std::int32_t>::max()) || r < Decimal(std::numeric_limits<std::int32_t>::min()))
                return refuse(table, f, "numeric overflow: " + n.toString() + " does not fit an integer");
            *out = Value::integer(static_cast<std::int32_t>(r.toLongLong()));
            return DbResult::success();
        }
        Decimal r = n.rounded(f.decimals);
        // Rounding can add a digit, so the rounded number is measured. With width 5 and two
        // decimals 99.994 fits as 99.99, but 99.996 becomes 100.00 and is refused.
        if (!fitsNumeric(r, f.width, f.decimals))
            return refuse(table, f, "numeric overflow: " + n.toString() + " does not fit " + typeNotation(f));
        *out = Value::numeric(r);
        return DbResult::success();
    }
    case FieldType::Date: {
        if (k == ValueKind::Date || k == ValueKind::Null) {
            *out = Value::date(v.dateValue());
            return DbResult::success();
        }
        // Only Character text is parsed as a date; a memo is refused below.
        if (k == ValueKind::Character) {
            auto d = Date::fromDtos(v.text());
            if (!d) return refuse(table, f, "bad date \"" + v.text() + "\"");
            *out = Value::date(*d);
            return DbResult::success();
        }
        return refuse(table, f, "a date is required, not " + v.display());
    }
    case FieldType::Logical:
        // Numbers count as true unless they are zero, and null gives false.
        if (k == ValueKind::Logical || k == ValueKind::Null || k == ValueKind::Numeric || k == ValueKind::Integer) {
            *out = Value::logical(v.logicalValue());
            return DbResult::success();
        }
        return refuse(table, f, "a logical value is required, not \"" + v.display() + "\"");
    }
    return refuse(table, f, "unknown field type");
}

}  // namespace orlex::db
