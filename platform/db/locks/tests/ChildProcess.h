// A forked test process that runs a function and talks to the test over a LineChannel.
// Destroying it kills the child (SIGKILL), so a failing test leaves no process behind.
#pragma once

#include "platform/db/locks/tests/LineChannel.h"

#include <functional>
#include <memory>

#include <sys/types.h>

namespace orlex::db::testing {

class ChildProcess {
public:
    // body runs in the child, which then exits with 0 (1 if body threw).
    explicit ChildProcess(const std::function<void(LineChannel&)>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    LineChannel& channel() { return *channel_; }
    void kill();  // SIGKILL and reap
    int wait();   // reap; the exit status, or -1 when it did not exit normally

private:
    pid_t pid_ = -1;
    std::unique_ptr<LineChannel> channel_;
};

}  // namespace orlex::db::testing
