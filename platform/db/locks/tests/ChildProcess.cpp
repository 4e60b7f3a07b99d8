// fork() with two pipes; the child leaves through _exit so no test teardown runs twice.
#include "platform/db/locks/tests/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace orlex::db::testing {

// Forks a process joined to its parent by two pipes, one per direction, and wraps each side's two
// ends in a LineChannel. The child runs the body and exits inside the constructor, so only the
// parent returns to the caller. kill() and wait() both end by reaping and clearing pid_, after
// which the destructor has nothing left to do.
ChildProcess::ChildProcess(const std::function<void(LineChannel&)>& body)
{
    int toChild[2];
    int toParent[2];
    if (::pipe(toChild) != 0 || ::pipe(toParent) != 0)
        throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        ::close(toChild[1]);
        ::close(toParent[0]);
        int status = 0;
        try {
            LineChannel channel(toChild[0], toParent[1]);
            body(channel);
        } catch (...) {
            status = 1;
        }
        ::_exit(status);
    }
    ::close(toChild[0]);
    ::close(toParent[1]);
    channel_ = std::make_unique<LineChannel>(toParent[0], toChild[1]);
}

ChildProcess::~ChildProcess() { kill(); }

void ChildProcess::kill()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    wait();
}

int ChildProcess::wait()
{
    if (pid_ <= 0)
        return -1;
    int status = 0;
    pid_t reaped;
    do {
        reaped = ::waitpid(pid_, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    // Once reaped, the number may be given to an unrelated process, which a later kill() must not
    // hit.
    pid_ = -1;
    return reaped > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace orlex::db::testing
