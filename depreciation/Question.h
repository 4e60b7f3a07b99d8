// The caller's way of asking the user a yes/no question while a rule runs.
#pragma once

#include <functional>
#include <string_view>

namespace orlex::depreciation {

// Receives the message text (kind letter first); returns true for Yes.
using Question = std::function<bool(std::string_view message)>;

}  // namespace orlex::depreciation
