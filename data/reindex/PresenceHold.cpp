// Presence locks on the lock files beside the containers.
#include "data/reindex/PresenceHold.h"

#include "platform/db/Container.h"

#include <system_error>

namespace orlex::data {

// Takes the locks all or none: each lock gained is recorded in held_, and the first refusal gives
// back everything recorded before returning.
PresenceHold::Outcome PresenceHold::acquire(const std::filesystem::path& dataFolder, const std::vector<std::string>& containers,
                                            std::string* blocking, std::string* error) {
    for (const std::string& name : containers) {
        const std::filesystem::path file = db::containerPath(dataFolder, name);
        std::error_code ec;
        // A container without a file takes no lock and does not stop the run; if none exists the
        // outcome is still Held.
        if (!std::filesystem::exists(file, ec)) continue;
        const std::string lockFile = db::LockManager::lockFileFor(file.string());
        const db::LockResult result = locks_.openExclusive(lockFile);
        if (result == db::LockResult::Acquired) {
            held_.push_back(lockFile);
            continue;
        }
        release();
        *blocking = name;
        // *error is left untouched for InUse; only *blocking is set.
        if (result == db::LockResult::HeldByOther) return Outcome::InUse;
        *error = locks_.lastError();
        return Outcome::Error;
    }
    return Outcome::Held;
}

void PresenceHold::release() {
    for (const std::string& lockFile : held_) locks_.closeExclusive(lockFile);
    // Clearing the list makes a second release, such as the destructor's, do nothing.
    held_.clear();
}

}  // namespace orlex::data
