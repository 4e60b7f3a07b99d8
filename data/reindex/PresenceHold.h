// Exclusive presence on the containers a run processes, held from the in-use check to the
// end of the run, so that no workstation comes in while the files are replaced. Sessions
// the run opens on those containers share the hold's lock manager.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/locks/LockManager.h"

namespace orlex::data {

class PresenceHold {
public:
    enum class Outcome { Held, InUse, Error };

    PresenceHold() = default;
    ~PresenceHold() { release(); }
    PresenceHold(const PresenceHold&) = delete;
    PresenceHold& operator=(const PresenceHold&) = delete;

    // Opens each container of `containers` whose file exists in `dataFolder` exclusively,
    // in order. On the first that fails everything is released; *blocking names it and
    // *error holds the lock layer's text for Error.
    Outcome acquire(const std::filesystem::path& dataFolder, const std::vector<std::string>& containers,
                    std::string* blocking, std::string* error);
    void release();

    // The hold's lock manager: build every data session that opens the held containers
    // during the run on it (db::DataSession(hold.locks())), or it counts as another
    // workstation and is refused.
    db::LockManager& locks() { return locks_; }

private:
    db::LockManager locks_;
    std::vector<std::string> held_;
};

}  // namespace orlex::data
