// Two processes taking numbers from one counter at the same time, for checking that the
// allocator's lock serialises them.
#pragma once

#include "platform/db/locks/CounterStore.h"

#include <functional>
#include <string>
#include <vector>

namespace orlex::db::testing {

// Runs in each child: opens the counter and calls take(store, lockFile) with it.
using WithCounter = std::function<void(const std::function<void(CounterStore&, const std::string&)>& take)>;

// Every value the two processes were given (perProcess each, in no particular order), or
// a line starting with "failed" for a take that did not succeed. Waits in the children
// really wait, with a bounded attempt count.
std::vector<std::string> raceTwoProcesses(int perProcess, const WithCounter& withCounter);

// "1" to last: what the race must have handed out between them, each once.
std::vector<std::string> numbersUpTo(int last);

}  // namespace orlex::db::testing
