// How a transfer rule ended, and how it asks the user a question while it runs.
#pragma once

#include <functional>
#include <string_view>

namespace orlex::accounting {

enum class TransferStatus {
    Done,       // the rule ran to its end
    Refused,    // a check stopped it or the user answered No; nothing of the slip was
                // written (numbers already taken stay spent)
    Failed,     // a write failed and was rolled back
};

// Receives the question text (kind letter first); returns true for Yes.
using Question = std::function<bool(std::string_view message)>;

}  // namespace orlex::accounting
