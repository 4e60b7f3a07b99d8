// Rules of the code tables that need no window: the duplicate check of a grid's codes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orlex::reference {

// The first code (in the given order) that two or more of the codes hold, compared
// without trailing blanks; a blank code is a value like any other. nullopt when every
// code is held once.
std::optional<std::string> firstDuplicateCode(const std::vector<std::string>& codes);

}  // namespace orlex::reference
