// Exclusive presence on the containers a run processes, held from the in-use check to the
// end of the run, so that no workstation comes in while the files are replaced.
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

private:
    db::LockManager locks_;
    std::vector<std::string> held_;
};

}  // namespace orlex::data
