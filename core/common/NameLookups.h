// Name look-ups: the row of an open table whose key field equals a value, and one field
// of it. Each search starts at the first row in the table's current order and leaves the
// searched table's pointer where it ended (on the row found, or past the end); the
// alias selected before the call is selected again.
//   getname, getname2, getname2t: a miss gives empty text.
//   getfldname, get2fldname, get3fldname: a miss gives the empty value of the field's type.
// Key and return fields are field names of the searched table; a key or return field that
// names no field is taken as an SQL expression over the table's fields (the return
// expression evaluated on the row found; on a miss the empty value of its type).
#pragma once

#include <string>
#include <vector>

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/Value.h"
#include "platform/text/DateFunctions.h"

namespace orlex::core {

class NameLookups {
public:
    explicit NameLookups(db::DataSession& session) : session_(session) {}

    db::Value getname(const db::Value& value, const std::string& alias, const std::string& keyField,
                      const std::string& returnField);
    db::Value getname2(const db::Value& value1, const db::Value& value2, const std::string& alias,
                       const std::string& keyField1, const std::string& keyField2, const std::string& returnField);
    // Field 2 of the alias-2 row whose key 2 equals field 1 of the alias-1 row found by
    // value; when the second search misses, the first result stands.
    db::Value getname2t(const db::Value& value, const std::string& alias1, const std::string& keyField1,
                        const std::string& returnField1, const std::string& alias2, const std::string& keyField2,
                        const std::string& returnField2);

    db::Value getfldname(const db::Value& value, const std::string& alias, const std::string& keyField,
                         const std::string& returnField);
    db::Value get2fldname(const db::Value& value1, const db::Value& value2, const std::string& alias,
                          const std::string& keyField1, const std::string& keyField2, const std::string& returnField);
    db::Value get3fldname(const db::Value& value1, const db::Value& value2, const db::Value& value3,
                          const std::string& alias, const std::string& keyField1, const std::string& keyField2,
                          const std::string& keyField3, const std::string& returnField);

    // The return field of every row whose key field equals value, in the table's current
    // order, as comma-separated text (texts right-trimmed, dates in `dates`). The pointer
    // is left past the last row; the selected alias is selected again.
    std::string getbfldname(const db::Value& value, const std::string& alias, const std::string& keyField,
                            const std::string& returnField, text::DateFormat dates);

private:
    struct Key {
        const db::Value& value;
        const std::string& field;
    };
    // Searches `alias`; on a hit returns the return field's value, else `miss`.
    db::Value find(const std::string& alias, const std::vector<Key>& keys, const std::string& returnField,
                   bool typedMiss);
    // `expression` over the cursor's current row, or over a row of empty values.
    db::Value evaluate(const db::Cursor& cursor, const std::string& expression, bool emptyRow);

    db::DataSession& session_;
};

}  // namespace orlex::core
