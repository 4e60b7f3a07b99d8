// Tag expressions as SQL and as keys computed from rows.
#include "platform/db/internal/TagKey.h"

#include "platform/db/Record.h"
#include "platform/db/internal/Statement.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::db {

// Turns a tag into one SQL expression and computes the same key in C++, so that sought values and
// rows compare in the index's order. The constructor resolves each part to a column and fixes the
// key type; it leaves either an expression or an error text that makes valid() false. keyOf and
// probe build keys from a row and from a sought value, and compare orders them. Widths chosen for
// the SQL text must match those keyOf uses, or seeks and index order disagree.
TagKey::TagKey(const TagDef& tag, const std::vector<FieldDef>& fields) {
    if (tag.parts.empty()) {
        error_ = "tag " + tag.name + " has no expression";
        return;
    }
    for (const TagPart& tp : tag.parts) {
        Part p;
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (sameName(fields[i].name, tp.field)) p.column = static_cast<int>(i);
        if (p.column < 0) {
            error_ = "tag " + tag.name + " names an unknown field " + tp.field;
            return;
        }
        const FieldDef& f = fields[static_cast<std::size_t>(p.column)];
        p.type = f.type;
        p.width = f.type == FieldType::Date ? 8 : f.width;
        p.strWidth = tp.strWidth;
        p.strDecimals = tp.strDecimals;
        // In a composite key a number without its own str() gets one here, since joined parts
        // compare as text. A numeric of width 8 with 2 decimals becomes str(col,8,2).
        if (tp.strWidth == 0 && tag.parts.size() > 1 &&
            (f.type == FieldType::Numeric || f.type == FieldType::Integer)) {
            p.strWidth = f.type == FieldType::Integer ? 11 : f.width;
            p.strDecimals = f.decimals;
        }
        parts_.push_back(p);
        columns_.push_back(p.column);
    }
    // A lone plain column keeps its own type, so numbers and dates compare as such; a lone str()
    // part goes on to the text expression below.
    if (parts_.size() == 1 && parts_[0].strWidth == 0) {
        const Part& p = parts_[0];
        std::string col = quoteIdent(lowerName(fields[static_cast<std::size_t>(p.column)].name));
        if (p.type == FieldType::Character || p.type == FieldType::Memo) {
            type_ = Type::Text;
            sql_ = col + " COLLATE BIG5";
        } else if (p.type == FieldType::Date) {
            type_ = Type::Date;
            sql_ = col;
        } else {
            type_ = Type::Number;
            sql_ = col;
        }
        return;
    }
    type_ = Type::Text;
    std::string expr;
    for (const Part& p : parts_) {
        std::string col = quoteIdent(lowerName(fields[static_cast<std::size_t>(p.column)].name));
        if (!expr.empty()) expr += "||";
        // Plain parts are padded so that the next one starts at a fixed place: unpadded, "A" with
        // "BC" and "AB" with "C" would both join to "ABC".
        if (p.strWidth > 0)
            expr += "str(" + col + "," + std::to_string(p.strWidth) + "," + std::to_string(p.strDecimals) + ")";
        else if (parts_.size() > 1)
            expr += "big5pad(" + col + "," + std::to_string(p.width) + ")";
        else
            expr += col;
    }
    sql_ = "(" + expr + ") COLLATE BIG5";
}

TagKey::Key TagKey::keyOf(const std::vector<Value>& row) const {
    Key k;
    // Number and Date are set only for a one-part tag, so parts_[0] is the whole key. The row must
    // follow the order of the constructor's fields; the position is not checked.
    if (type_ == Type::Number) {
        k.number = row[static_cast<std::size_t>(parts_[0].column)].number();
        return k;
    }
    if (type_ == Type::Date) {
        k.date = row[static_cast<std::size_t>(parts_[0].column)].dateValue();
        return k;
    }
    for (const Part& p : parts_) {
        const Value& v = row[static_cast<std::size_t>(p.column)];
        if (p.strWidth > 0)
            k.text += text::str(v.number(), p.strWidth, p.strDecimals);
        else if (parts_.size() > 1)
            k.text += text::big5Pad(p.type == FieldType::Date ? v.dateValue().storageText() : v.text(), p.width);
        else
            k.text += v.text();
    }
    return k;
}

TagKey::Key TagKey::probe(const Value& v) const {
    Key k;
    switch (type_) {
    case Type::Number: k.number = v.number(); break;
    case Type::Date:
        // Text that fromDtos cannot read becomes a default Date, not an error.
        k.date = v.kind() == ValueKind::Character ? text::Date::fromDtos(v.text()).value_or(text::Date()) : v.dateValue();
        break;
    case Type::Text: k.text = v.kind() == ValueKind::Date ? v.dateValue().dtos() : v.text(); break;
    }
    return k;
}

int TagKey::compare(const Key& a, const Key& b) const {
    switch (type_) {
    case Type::Number: return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    case Type::Date: return a.date < b.date ? -1 : (b.date < a.date ? 1 : 0);
    case Type::Text: return text::big5Compare(a.text, b.text);
    }
    return 0;
}

std::string TagKey::indexName(const std::string& table, const std::string& tag) {
    return "ix_" + lowerName(table) + "_" + lowerName(tag);
}

std::string TagKey::indexDdl(const std::string& schema, const std::string& table, const TagDef& tag) const {
    // Uniqueness holds among live rows only, because a primary tag also gets the WHERE clause
    // below; a deleted row may share its key with a live one.
    std::string ddl = tag.primary ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
    ddl += quoteIdent(schema) + "." + quoteIdent(indexName(table, tag.name)) + " ON " + quoteIdent(lowerName(table)) +
           "(" + sql_;
    // a tag over every row also carries the deleted flag, so that reading the live rows in
    // its order never looks into the table
    if (tag.liveRowsOnly || tag.primary) ddl += ") WHERE _deleted = 0";
    else ddl += ", _deleted)";
    return ddl;
}

std::string TagKey::leadIndexName(const std::string& table, const std::string& tag) {
    return indexName(table, tag) + "_lead";
}

// The fields must be in the order given to the constructor, because column is a position in that
// list.
std::string TagKey::leadIndexDdl(const std::string& schema, const std::string& table, const TagDef& tag,
                                 const std::vector<FieldDef>& fields) const {
    if (parts_.size() < 2 || parts_[0].strWidth > 0 || parts_[0].type != FieldType::Character) return {};
    return "CREATE INDEX " + quoteIdent(schema) + "." + quoteIdent(leadIndexName(table, tag.name)) + " ON " +
           quoteIdent(lowerName(table)) + "(" + quoteIdent(lowerName(fields[static_cast<std::size_t>(parts_[0].column)].name)) +
           " COLLATE BIG5) WHERE _deleted = 0";
}

}  // namespace orlex::db
