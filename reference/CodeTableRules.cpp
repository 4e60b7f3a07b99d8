// The duplicate check of the code tables.
#include "reference/CodeTableRules.h"

#include <unordered_set>

namespace orlex::reference {

namespace {

std::string withoutTrailingBlanks(const std::string& code) {
    const auto end = code.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : code.substr(0, end + 1);
}

}  // namespace

std::optional<std::string> firstDuplicateCode(const std::vector<std::string>& codes) {
    std::unordered_set<std::string> seen;
    seen.reserve(codes.size());
    for (const std::string& code : codes) {
        std::string key = withoutTrailingBlanks(code);
        // insert reports false when the key is already in the set, so codes "A1", "B", "A1  " give
        // back the trimmed "A1". All blank codes become the same empty key, so two of them count
        // as a repeat.
        if (!seen.insert(key).second) return key;
    }
    return std::nullopt;
}

}  // namespace orlex::reference
