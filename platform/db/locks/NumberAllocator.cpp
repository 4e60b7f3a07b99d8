// One take: table lock, fresh read, next value, write, commit, unlock; any failure rolls
// the store back and leaves the counter as it was.
#include "platform/db/locks/NumberAllocator.h"

#include <utility>

namespace orlex::db {

NumberAllocator::NumberAllocator(LockManager& locks, std::string lockFile, std::string table)
    : locks_(locks), lockFile_(std::move(lockFile)), table_(std::move(table))
{
}

NumberTaken NumberAllocator::take(CounterStore& store, const NextValue& next)
{
    using Status = NumberTaken::Status;
    // A caller that already holds the table lock keeps it after the take.
    const bool lockedBefore = locks_.holdsTable(lockFile_, table_);
    switch (locks_.lockTable(lockFile_, table_)) {
    case LockResult::Acquired:
        break;
    case LockResult::Cancelled:
        return {Status::Cancelled, {}, table_ + ": waiting for the counter was cancelled"};
    case LockResult::HeldByOther:
        return {Status::Failed, {}, table_ + ": the counter is locked by another workstation"};
    case LockResult::Error:
        return {Status::Failed, {}, locks_.lastError()};
    }

    NumberTaken result;
    std::string error;
    if (!store.begin(error)) {
        result = {Status::Failed, {}, error};
    } else if (const std::optional<std::string> stored = store.read(error); !stored) {
        store.rollback();
        result = {Status::Failed, {}, error};
    } else if (const std::optional<std::string> value = next(*stored, error); !value) {
        store.rollback();
        result = {Status::Refused, {}, error};
    } else if (!store.write(*value, error) || !store.commit(error)) {
        store.rollback();
        result = {Status::Failed, {}, error};
    } else {
        result = {Status::Taken, *value, {}};
    }
    // Held only for the read, increment and write, released after the commit.
    if (!lockedBefore)
        locks_.unlockTable(lockFile_, table_);
    return result;
}

}  // namespace orlex::db
