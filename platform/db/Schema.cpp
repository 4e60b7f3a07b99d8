// Text forms of schema definitions, for the catalog and for messages.
#include "platform/db/Schema.h"

namespace orlex::db {

// Renders schema definitions as short text and checks them against SchemaLimits. typeNotation and
// tagExpression only format what they are given and reject nothing, so a definition that breaks
// the limits still prints. schemaLimitProblem walks a container from the outside in, first its
// counts, then each table with its fields and tags, then each view, and returns the first problem
// as text through fieldProblem and countProblem. An empty string means no problem, which is why
// callers test the result with empty().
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

// Parts are joined in expression order. A strWidth above 0 selects the str form, so the parts F(a)
// and Str(n, 4, 0) give a+str(n,4,0).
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

namespace {

std::string fieldProblem(const std::string& owner, const FieldDef& f) {
    const std::string where = owner + ", field " + (f.name.empty() ? std::string("(no name)") : f.name) + ": ";
    if (f.name.empty()) return where + "a field needs a name";
    // Only Character fields get the larger width limit. A Numeric field of width 65 is refused,
    // while a Character field of that width passes.
    const int widest = f.type == FieldType::Character ? SchemaLimits::kMaxCharWidth : SchemaLimits::kMaxNumberWidth;
    if (f.width < 0 || f.width > widest)
        return where + "width " + std::to_string(f.width) + " beyond 0 to " + std::to_string(widest);
    if (f.decimals < 0 || f.decimals > SchemaLimits::kMaxDecimals)
        return where + "decimals " + std::to_string(f.decimals) + " beyond 0 to " + std::to_string(SchemaLimits::kMaxDecimals);
    return {};
}

// The limit itself is allowed: 256 tags pass against 256, and 257 give "257 tags, more than 256".
std::string countProblem(const std::string& owner, const char* what, std::size_t count, int limit) {
    if (count <= std::size_t(limit)) return {};
    return owner + ": " + std::to_string(count) + " " + what + ", more than " + std::to_string(limit);
}

}  // namespace

// The counts of a table are checked before its fields and tags are walked, so an oversized list is
// reported without looking at its entries.
std::string schemaLimitProblem(const ContainerDef& c) {
    if (auto p = countProblem("container " + c.name, "tables", c.tables.size(), SchemaLimits::kMaxTables); !p.empty()) return p;
    if (auto p = countProblem("container " + c.name, "views", c.views.size(), SchemaLimits::kMaxTables); !p.empty()) return p;
    for (const TableDef& t : c.tables) {
        const std::string owner = "table " + t.name;
        if (auto p = countProblem(owner, "fields", t.fields.size(), SchemaLimits::kMaxFields); !p.empty()) return p;
        if (auto p = countProblem(owner, "tags", t.tags.size(), SchemaLimits::kMaxTags); !p.empty()) return p;
        for (const FieldDef& f : t.fields)
            if (auto p = fieldProblem(owner, f); !p.empty()) return p;
        for (const TagDef& tag : t.tags) {
            const std::string tagOwner = owner + ", tag " + tag.name;
            if (auto p = countProblem(tagOwner, "parts", tag.parts.size(), SchemaLimits::kMaxTagParts); !p.empty()) return p;
            for (const TagPart& part : tag.parts) {
                if (part.strWidth < 0 || part.strWidth > SchemaLimits::kMaxNumberWidth)
                    return tagOwner + ", field " + part.field + ": width " + std::to_string(part.strWidth) + " beyond 0 to " +
                           std::to_string(SchemaLimits::kMaxNumberWidth);
                if (part.strDecimals < 0 || part.strDecimals > SchemaLimits::kMaxDecimals)
                    return tagOwner + ", field " + part.field + ": decimals " + std::to_string(part.strDecimals) +
                           " beyond 0 to " + std::to_string(SchemaLimits::kMaxDecimals);
            }
        }
    }
    for (const ViewDef& v : c.views) {
        const std::string owner = "view " + v.name;
        if (auto p = countProblem(owner, "fields", v.fields.size(), SchemaLimits::kMaxFields); !p.empty()) return p;
        for (const ViewFieldDef& f : v.fields) {
            // The check runs on a copy, because the declared type may carry no name of its own.
            // The copy borrows the view column's name, or "?" when that is empty too, so that
            // fieldProblem reports a bad width or decimals and not a missing name.
            FieldDef declared = f.declared;
            if (declared.name.empty()) declared.name = f.name.empty() ? std::string("?") : f.name;
            if (auto p = fieldProblem(owner, declared); !p.empty()) return p;
        }
    }
    return {};
}

}  // namespace orlex::db
