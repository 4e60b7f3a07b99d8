/*
 * Splits a comma-separated list into trimmed codes and tests one code against them; the matcher
 * parses the list again on each call and keeps nothing in between.
 */
#include "depreciation/posting/ConditionList.h"

#include <algorithm>

namespace orlex::depreciation {
namespace {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<std::string> conditionListCodes(const std::string& list) {
    std::vector<std::string> codes;
    std::size_t start = 0;
    // The bound is <= so that the piece after the last comma is read too: "01   ,02   ," yields
    // "01", "02" and a last empty piece, which is dropped.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        std::string piece = trimmed(list.substr(start, comma - start));
        if (!piece.empty()) codes.push_back(std::move(piece));
        start = comma + 1;
    }
    return codes;
}

bool conditionListMatches(const std::string& list, const std::string& code) {
    const std::vector<std::string> codes = conditionListCodes(list);
    // A list of nothing but commas and blanks also ends up here and keeps every asset.
    if (codes.empty()) return true;
    const std::string own = trimmed(code);
    return std::find(codes.begin(), codes.end(), own) != codes.end();
}

}  // namespace orlex::depreciation
