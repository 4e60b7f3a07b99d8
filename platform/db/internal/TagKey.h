// A tag's key: its SQL expression (the same text in the index and in ORDER BY, so the
// index serves the order) and the same key computed in C++ from a row, for seek.
#pragma once

#include <string>
#include <vector>

#include "platform/db/Schema.h"
#include "platform/db/Value.h"

namespace orlex::db {

class TagKey {
public:
    enum class Type { Text, Number, Date };

    struct Key {
        std::string text;
        text::Decimal number;
        text::Date date;
    };

    TagKey() = default;
    TagKey(const TagDef& tag, const std::vector<FieldDef>& fields);

    bool valid() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    Type type() const { return type_; }
    // Over the table's columns by name: "(big5pad(\"tradeno\",20)||str(\"pkno\",5,0)) COLLATE BIG5".
    const std::string& sql() const { return sql_; }
    const std::vector<int>& fieldIndexes() const { return columns_; }

    Key keyOf(const std::vector<Value>& row) const;
    Key probe(const Value& value) const;
    int compare(const Key& a, const Key& b) const;

    // CREATE INDEX statement for the tag of table in schema: over (key, _deleted), or over
    // the key of the live rows for a filtered tag or primary key.
    std::string indexDdl(const std::string& schema, const std::string& table, const TagDef& tag) const;
    static std::string indexName(const std::string& table, const std::string& tag);
    // A composite key led by a character field also gets an index on that field over the
    // live rows, so that the line views' "document = :key" finds its rows directly.
    // Empty when the tag has no such lead.
    std::string leadIndexDdl(const std::string& schema, const std::string& table, const TagDef& tag,
                             const std::vector<FieldDef>& fields) const;
    static std::string leadIndexName(const std::string& table, const std::string& tag);

private:
    struct Part {
        int column = -1;
        FieldType type = FieldType::Character;
        int width = 0;
        int strWidth = 0;
        int strDecimals = 0;
    };
    std::vector<Part> parts_;
    std::vector<int> columns_;
    Type type_ = Type::Text;
    std::string sql_;
    std::string error_;
};

}  // namespace orlex::db
