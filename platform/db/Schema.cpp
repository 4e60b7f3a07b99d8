// Text forms of schema definitions, for the catalog and for messages.
#include "platform/db/Schema.h"

namespace orlex::db {

std::string typeNotation(const FieldDef& f) {
    switch (f.type) {
    case FieldType::Character: return "C(" + std::to_string(f.width) + ")";
    case FieldType::Numeric:
        return f.decimals > 0 ? "N(" + std::to_string(f.width) + "," + std::to_string(f.decimals) + ")"
                              : "N(" + std::to_string(f.width) + ")";
    case FieldType::Date: return "D";
    case FieldType::Memo: return "M";
    case FieldType::Logical: return "L";
    case FieldType::Integer: return "I";
    }
    return "?";
}

std::string tagExpression(const TagDef& tag) {
    std::string out;
    for (const auto& p : tag.parts) {
        if (!out.empty()) out += "+";
        if (p.strWidth > 0)
            out += "str(" + p.field + "," + std::to_string(p.strWidth) + "," + std::to_string(p.strDecimals) + ")";
        else
            out += p.field;
    }
    return out;
}

}  // namespace orlex::db
