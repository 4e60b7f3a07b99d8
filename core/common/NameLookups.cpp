// One search per call over the searched table's current order.
#include "core/common/NameLookups.h"

#include "platform/db/Cursor.h"
#include "platform/text/StringFunctions.h"

namespace orlex::core {
namespace {

// Compares as the session does: texts ignore trailing blanks, numbers by value; a text
// key against a memo or character field compares their texts.
bool keyEquals(const db::Value& stored, const db::Value& wanted) {
    // Direct equality settles values of like kind. The second test brings character and memo to
    // one kind first, so memo "A01" matches the character key "A01". A number gets no such
    // conversion against a text.
    if (stored == wanted) return true;
    const bool storedText = stored.kind() == db::ValueKind::Character || stored.kind() == db::ValueKind::Memo;
    const bool wantedText = wanted.kind() == db::ValueKind::Character || wanted.kind() == db::ValueKind::Memo;
    return storedText && wantedText && db::Value::character(stored.text()) == db::Value::character(wanted.text());
}

// The empty value of a value's own kind: what a missed look-up gives for an expression.
db::Value emptyOfKind(const db::Value& value) {
    // Character, memo and any kind not listed give empty text.
    switch (value.kind()) {
        case db::ValueKind::Numeric: return db::Value::emptyOf(db::FieldType::Numeric);
        case db::ValueKind::Integer: return db::Value::emptyOf(db::FieldType::Integer);
        case db::ValueKind::Date: return db::Value::emptyOf(db::FieldType::Date);
        case db::ValueKind::Logical: return db::Value::emptyOf(db::FieldType::Logical);
        default: return db::Value::character({});
    }
}

// Doubles inner quotes, so the name stays one SQL identifier: a"b becomes "a""b".
std::string quotedName(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

// For fields CODE and QTY, the expression QTY*2 runs as SELECT (QTY*2) FROM (SELECT :f0 AS "CODE",
// :f1 AS "QTY"). Values travel as parameters; the expression goes in as written and must be valid
// SQL over those field names.
db::Value NameLookups::evaluate(const db::Cursor& cursor, const std::string& expression, bool emptyRow) {
    // The row's values stand in a one-row table of the same field names, so the
    // expression reads them as it would read the table's own.
    std::string row;
    db::Params params;
    const std::vector<db::FieldDef>& fields = cursor.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string name = "f" + std::to_string(i);
        row += (i == 0 ? "SELECT :" : ", :") + name + " AS " + quotedName(fields[i].name);
        // For an empty row the cursor's current row is not read, so the call also works when the
        // pointer stands on no row.
        params.set(name, emptyRow ? db::Value::emptyOf(fields[i]) : cursor.value(int(i)));
    }
    // A table without fields leaves no inner row, and the expression is then evaluated without a
    // FROM part.
    const std::string sql = "SELECT (" + expression + ")" + (row.empty() ? std::string() : " FROM (" + row + ")");
    const std::optional<db::Value> value = session_.queryValue(sql, params);
    return value ? *value : db::Value::character({});
}

// Common search behind the single-row look-ups. The result starts as the value for a miss and is
// replaced only on a hit. An alias that is not open gives empty text, even with typedMiss.
db::Value NameLookups::find(const std::string& alias, const std::vector<Key>& keys, const std::string& returnField,
                            bool typedMiss) {
    const std::string previous = session_.selectedAlias();
    db::Cursor* cursor = session_.cursor(alias);
    db::Value result = db::Value::character({});
    if (cursor) {
        const bool returnsField = cursor->fieldIndex(returnField) >= 0;
        // Worked out before the search. An expression has no field definition, so it is evaluated
        // over empty values to learn its kind.
        if (typedMiss) {
            if (const db::FieldDef* f = cursor->field(returnField)) result = db::Value::emptyOf(*f);
            else result = emptyOfKind(evaluate(*cursor, returnField, true));
        }
        session_.select(alias);
        bool allFields = true;
        // One key that is no field name sends all keys through the SQL condition below.
        for (const Key& k : keys) allFields = allFields && cursor->fieldIndex(k.field) >= 0;
        bool hit = false;
        if (allFields) {
            // Every key must match, and the first row in the current order that does so wins.
            hit = cursor->locate([&keys](const db::Cursor& c) {
                for (const Key& k : keys) {
                    if (!keyEquals(c.value(k.field), k.value)) return false;
                }
                return true;
            });
        } else {
            std::string condition;
            db::Params params;
            for (size_t i = 0; i < keys.size(); ++i) {
                const std::string name = "k" + std::to_string(i + 1);
                if (!condition.empty()) condition += " AND ";
                // Keys UPPER(CODE) and QTY give (UPPER(CODE)) = :k1 AND (QTY) = :k2. The brackets
                // keep an expression containing OR together. keyEquals plays no part on this path.
                condition += "(" + keys[i].field + ") = :" + name;
                params.set(name, keys[i].value);
            }
            hit = cursor->locate(condition, params);
        }
        // Read while the pointer stands on the row found; after a miss the prepared value stays.
        if (hit) result = returnsField ? cursor->value(returnField) : evaluate(*cursor, returnField, false);
    }
    if (!previous.empty()) session_.select(previous);
    return result;
}

db::Value NameLookups::getname(const db::Value& value, const std::string& alias, const std::string& keyField,
                               const std::string& returnField) {
    // A Key holds references, not copies. That works because the arguments outlive the call to
    // find(), which keeps none of them.
    return find(alias, {{value, keyField}}, returnField, false);
}

db::Value NameLookups::getname2(const db::Value& value1, const db::Value& value2, const std::string& alias,
                                const std::string& keyField1, const std::string& keyField2,
                                const std::string& returnField) {
    return find(alias, {{value1, keyField1}, {value2, keyField2}}, returnField, false);
}

// Follows a link between two tables: the value found in the first becomes the key for the second.
// If alias 2 is not open, the first result is returned.
db::Value NameLookups::getname2t(const db::Value& value, const std::string& alias1, const std::string& keyField1,
                                 const std::string& returnField1, const std::string& alias2,
                                 const std::string& keyField2, const std::string& returnField2) {
    // A miss here gives empty text, which then serves as the key of the second search.
    const db::Value first = find(alias1, {{value, keyField1}}, returnField1, false);
    const std::string previous = session_.selectedAlias();
    db::Cursor* second = session_.cursor(alias2);
    db::Value result = first;
    // Key 2 must be a field name here; anything else skips the second search and the first result
    // stands.
    if (second && second->fieldIndex(keyField2) >= 0) {
        session_.select(alias2);
        // The second pointer moves even when return field 2 names no field; the first result is
        // then returned.
        if (second->locate([&](const db::Cursor& c) { return keyEquals(c.value(keyField2), first); }) &&
            second->fieldIndex(returnField2) >= 0) {
            result = second->value(returnField2);
        }
    }
    if (!previous.empty()) session_.select(previous);
    return result;
}

// Differs from getname only on a miss: a numeric return field gives an empty number instead of
// empty text.
db::Value NameLookups::getfldname(const db::Value& value, const std::string& alias, const std::string& keyField,
                                  const std::string& returnField) {
    return find(alias, {{value, keyField}}, returnField, true);
}

db::Value NameLookups::get2fldname(const db::Value& value1, const db::Value& value2, const std::string& alias,
                                   const std::string& keyField1, const std::string& keyField2,
                                   const std::string& returnField) {
    return find(alias, {{value1, keyField1}, {value2, keyField2}}, returnField, true);
}

db::Value NameLookups::get3fldname(const db::Value& value1, const db::Value& value2, const db::Value& value3,
                                   const std::string& alias, const std::string& keyField1,
                                   const std::string& keyField2, const std::string& keyField3,
                                   const std::string& returnField) {
    return find(alias, {{value1, keyField1}, {value2, keyField2}, {value3, keyField3}}, returnField, true);
}

// Rows with "A01" and "A02" give "A01,A02". The key may be an expression, but the return field
// must be a field name; otherwise, or when no row matches, the text is empty.
std::string NameLookups::getbfldname(const db::Value& value, const std::string& alias, const std::string& keyField,
                                     const std::string& returnField, text::DateFormat dates) {
    const std::string previous = session_.selectedAlias();
    db::Cursor* cursor = session_.cursor(alias);
    std::string out;
    if (cursor && cursor->fieldIndex(returnField) >= 0) {
        session_.select(alias);
        const bool keyIsField = cursor->fieldIndex(keyField) >= 0;
        db::Params params;
        params.set("k1", value);
        // Both forms start a search that continueLocate() carries on below, so the loop need not
        // know which one is in use.
        bool hit = keyIsField ? cursor->locate([&](const db::Cursor& c) { return keyEquals(c.value(keyField), value); })
                              : cursor->locate("(" + keyField + ") = :k1", params);
        // A flag rather than a test for empty output: a blank first value followed by "B" must
        // give ",B", keeping one position per row.
        bool first = true;
        while (hit) {
            const db::Value found = cursor->value(returnField);
            if (!first) out += ',';
            first = false;
            out += found.kind() == db::ValueKind::Date ? text::dtoc(found.dateValue(), dates)
                                                       : text::rtrim(found.text());
            // Moves on to the next matching row; without it the loop would not end.
            hit = cursor->continueLocate();
        }
    }
    // An empty alias means none was selected before, so there is nothing to go back to.
    if (!previous.empty()) session_.select(previous);
    return out;
}

}  // namespace orlex::core
