// How a transfer rule ended, with the messages the caller shows in order.
#pragma once

#include <functional>
#include <string_view>

namespace orlex::accounting {

enum class TransferStatus {
    Done,       // the rule ran to its end
    Refused,    // a check stopped it, or the user answered No; nothing was written
    Failed,     // a write failed and was rolled back
};

// Receives the question text (kind letter first); returns true for Yes.
using Question = std::function<bool(std::string_view message)>;

}  // namespace orlex::accounting
