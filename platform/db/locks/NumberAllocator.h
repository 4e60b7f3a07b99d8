// Takes numbers from a stored counter: under the counter table's lock it reads the stored
// value fresh, computes the next one, writes it and commits, then unlocks. A number taken
// is never given back, even when the caller's save fails afterwards.
#pragma once

#include "platform/db/locks/CounterStore.h"
#include "platform/db/locks/LockManager.h"

#include <functional>
#include <optional>
#include <string>

namespace orlex::db {

struct NumberTaken {
    enum class Status { Taken, Refused, Cancelled, Failed };
    Status status = Status::Failed;
    std::string value;    // the new stored value when Taken
    std::string message;  // why, when not Taken

    bool taken() const { return status == Status::Taken; }
};

class NumberAllocator {
public:
    // next: the value to store after stored, or std::nullopt with a refusal message (for
    // a counter that would pass its last number). It is called under the lock.
    using NextValue = std::function<std::optional<std::string>(const std::string& stored, std::string& refusal)>;

    // lockFile and table name the counter table's lock; locks is the caller's data session.
    NumberAllocator(LockManager& locks, std::string lockFile, std::string table);

    // Call outside any transaction of the caller: the take commits on its own. The table
    // lock is waited for through keepWaiting (Cancelled when the wait is given up).
    NumberTaken take(CounterStore& store, const NextValue& next);

private:
    LockManager& locks_;
    std::string lockFile_;
    std::string table_;
};

}  // namespace orlex::db
