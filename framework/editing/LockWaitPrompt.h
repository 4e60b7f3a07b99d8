// While a save waits for another workstation's lock, the status window says so and the
// user may give up; giving up makes the waiting write fail like a refused commit. The
// engine's wait hook is installed for the life of the object.
#pragma once

#include "core/common/Messages.h"
#include "platform/db/locks/WaitHook.h"

namespace orlex::framework {

class LockWaitPrompt {
public:
    // How many retries pass between two questions.
    static constexpr int kAskEvery = 200;

    LockWaitPrompt(core::Messages& messages, bool english);
    ~LockWaitPrompt();
    LockWaitPrompt(const LockWaitPrompt&) = delete;
    LockWaitPrompt& operator=(const LockWaitPrompt&) = delete;

    bool cancelled() const { return cancelled_; }

private:
    bool keepWaiting(const db::WaitInfo& info);
    core::Messages& messages_;
    bool english_;
    bool cancelled_ = false;
};

}  // namespace orlex::framework
