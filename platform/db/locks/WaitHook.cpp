// Process-wide wait policy: the installed hook, the test switch and the retry interval.
#include "platform/db/locks/WaitHook.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace orlex::db {
namespace {

struct WaitPolicy {
    std::mutex mutex;
    WaitHook hook;
    std::optional<bool> noWaitOverride;
};

WaitPolicy& policy()
{
    static WaitPolicy instance;
    return instance;
}

bool noWaitFromEnvironment()
{
    const char* value = std::getenv("ORLEX_LOCK_NOWAIT");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace

void setWaitHook(WaitHook hook)
{
    std::lock_guard guard(policy().mutex);
    policy().hook = std::move(hook);
}

void setNoWaitForTests(bool noWait)
{
    std::lock_guard guard(policy().mutex);
    policy().noWaitOverride = noWait;
}

bool lockWaitsDisabled()
{
    std::lock_guard guard(policy().mutex);
    return policy().noWaitOverride.value_or(noWaitFromEnvironment());
}

bool keepWaiting(const WaitInfo& info)
{
    if (lockWaitsDisabled())
        return false;
    WaitHook hook;
    {
        std::lock_guard guard(policy().mutex);
        hook = policy().hook;
    }
    // Called outside the mutex: the hook may show a window or install another hook.
    if (hook && !hook(info))
        return false;
    // Short first retries keep a brief counter lock cheap; a long hold costs little CPU.
    const int milliseconds = std::clamp(info.attempt, 1, 50);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return true;
}

}  // namespace orlex::db
