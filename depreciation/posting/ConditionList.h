// The condition list of the batch amortisation and the allocation report: condition
// codes separated by "," (as the condition picker writes them, "01   ,02   ,").
#pragma once

#include <string>
#include <vector>

namespace orlex::depreciation {

// The codes of the list: split at ",", each piece trimmed, empty pieces dropped.
std::vector<std::string> conditionListCodes(const std::string& list);

// Whether an asset with condition `code` is kept: an empty list keeps every asset,
// otherwise the trimmed code must equal one of the list's codes (whole codes only, so
// "11," does not keep code 1).
bool conditionListMatches(const std::string& list, const std::string& code);

}  // namespace orlex::depreciation
