// A row of values by field name (scatter/gather, query parameters). Names are matched
// without regard to case; the order of insertion is kept.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/Value.h"

namespace orlex::db {

class Record {
public:
    void set(std::string name, Value value);
    // nullptr when the record holds no such name.
    const Value* find(std::string_view name) const;
    // The value, or null when absent.
    Value get(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }

    const std::vector<std::pair<std::string, Value>>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

private:
    std::vector<std::pair<std::string, Value>> items_;
};

// SQL parameters by name, without the colon: {"pkeyvalue", Value::character("A")}.
using Params = Record;

// Case-insensitive ASCII equality of names.
bool sameName(std::string_view a, std::string_view b);
std::string lowerName(std::string_view name);

}  // namespace orlex::db
