// Records of values by field name, matched without regard to case.
#include "platform/db/Record.h"

#include "platform/text/StringFunctions.h"

#include <cctype>

namespace orlex::db {

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string lowerName(std::string_view name) { return text::lower(name); }

void Record::set(std::string name, Value value) {
    for (auto& item : items_)
        if (sameName(item.first, name)) {
            // Only the value changes; the first spelling and place stay. Setting "Code" and then
            // "CODE" leaves one item, "Code".
            item.second = std::move(value);
            return;
        }
    items_.emplace_back(std::move(name), std::move(value));
}

const Value* Record::find(std::string_view name) const {
    for (const auto& item : items_)
        if (sameName(item.first, name)) return &item.second;
    return nullptr;
}

Value Record::get(std::string_view name) const {
    const Value* v = find(name);
    // An absent name and a stored null look alike here; contains() tells them apart.
    return v ? *v : Value();
}

}  // namespace orlex::db
