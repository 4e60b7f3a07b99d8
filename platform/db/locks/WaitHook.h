// Waiting for locks held by other workstations: every retry loop of the table engine
// asks keepWaiting() between attempts, so the window can show that it waits and let the
// user cancel, and tests can turn any wait into an immediate failure.
#pragma once

#include <functional>
#include <string>

namespace orlex::db {

struct WaitInfo {
    std::string what;    // "record", "table", "database" or "open"
    std::string object;  // record: "<table>#<recno>"; table: the table; database/open: the file
    int attempt = 0;     // 1 for the first retry after a failed attempt
};

// Returns true to try again, false to give up (the operation then fails as cancelled).
// Called on the thread that waits; it may process events but must not reenter the engine.
using WaitHook = std::function<bool(const WaitInfo&)>;

// Installs the process-wide hook; an empty hook restores the default (wait for ever).
void setWaitHook(WaitHook hook);

// Called between retries. Returns false at once when waits are disabled for tests;
// otherwise asks the hook (if any), and when it agrees sleeps a short interval that
// grows with the attempt number (at most 50 ms) and returns true.
bool keepWaiting(const WaitInfo& info);

// Waits are disabled when the environment holds ORLEX_LOCK_NOWAIT=1, unless a call of
// setNoWaitForTests overrides that: true disables, false enables waiting (a test that
// must really wait installs a hook with a bounded attempt count).
void setNoWaitForTests(bool noWait);
bool lockWaitsDisabled();

}  // namespace orlex::db
