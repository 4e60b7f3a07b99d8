// How field values are stored: C and M as UTF-8 text (C right-trimmed), N with no
// decimals as INTEGER and with decimals as REAL rounded to the field's decimals on read
// (exact for up to 15 significant digits), D as 'YYYYMMDD' or '' for the empty date,
// L as 0/1, I as INTEGER. Also the checks a value passes before it is written.
#pragma once

#include <cstdint>
#include <string>

#include "platform/db/DbResult.h"
#include "platform/db/Schema.h"
#include "platform/db/Value.h"
#include "platform/db/internal/Statement.h"

namespace orlex::db {

// A column's value as SQLite gave it, kept to be decoded when it is first read.
struct StoredCell {
    static constexpr int kDecoded = -1;
    static constexpr int kAbsent = -2;  // not fetched
    int type = SQLITE_NULL;  // SQLITE_INTEGER, _FLOAT, _TEXT, _BLOB, _NULL, kDecoded or kAbsent
    std::int64_t integer = 0;
    double real = 0;
    std::string text;

    void take(const Statement& st, int column);
};

class FieldCodec {
public:
    // SQL column declaration: "TEXT NOT NULL DEFAULT '' COLLATE BIG5" and so on.
    static std::string columnDeclaration(const FieldDef& field);
    // The stored form of a value already fitted to the field.
    static void bind(Statement& st, int index, const FieldDef& field, const Value& value);
    // A bare value of any kind, as a parameter.
    static void bindAny(Statement& st, int index, const Value& value);
    // The column read back as the field's value (null column gives null).
    static Value read(const Statement& st, int column, const FieldDef& field);
    // A column whose type is unknown, by its storage class.
    static Value readAny(const Statement& st, int column);
    // The same from a kept cell.
    static Value read(const StoredCell& cell, const FieldDef& field);
    static Value readAny(const StoredCell& cell);
    // read(), moving a text out of the cell where it is taken as it stands.
    static Value take(StoredCell& cell, const FieldDef& field);
    // Makes a value fit its field for a write: converts between compatible kinds, cuts
    // text to its Big5 width, rounds numbers; refuses overflow, bad dates and mismatched
    // kinds with a message naming table and field.
    static DbResult fit(const Value& value, const FieldDef& field, const std::string& table, Value* out);
    // N: the number as a correctly rounded double at the field's decimals.
    static double toDouble(const text::Decimal& number, int decimals);
    static text::Decimal fromDouble(double v, int decimals);
    // Whether a number fits N(w,d) after rounding.
    static bool fitsNumeric(const text::Decimal& number, int width, int decimals);
};

}  // namespace orlex::db
