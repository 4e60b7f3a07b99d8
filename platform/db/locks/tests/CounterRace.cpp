// Both children start on one signal from the test and report every number over a pipe.
#include "platform/db/locks/tests/CounterRace.h"

#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/NumberAllocator.h"
#include "platform/db/locks/WaitHook.h"
#include "platform/db/locks/tests/ChildProcess.h"

#include <optional>

namespace orlex::db::testing {
namespace {

// Forks two takers that each open the counter through the caller's function, build their own lock
// manager and allocator, and report ready. The parent sends "go" only when both have reported,
// then reads perProcess lines from each child and reaps it. Failures travel in the same list as
// the numbers, as text that can't equal an expected value.
std::optional<std::string> nextInteger(const std::string& stored, std::string&)
{
    return std::to_string((stored.empty() ? 0 : std::stoi(stored)) + 1);
}

}  // namespace

std::vector<std::string> raceTwoProcesses(int perProcess, const WithCounter& withCounter)
{
    auto taker = [&](LineChannel& channel) {
        // fork() copies the test's no-wait setting; with it cleared, a taker that meets the
        // other's lock retries up to 5000 times instead of failing at once.
        setNoWaitForTests(false);
        setWaitHook([](const WaitInfo& info) { return info.attempt <= 5000; });
        withCounter([&](CounterStore& store, const std::string& lockFile) {
            LockManager locks;
            NumberAllocator allocator(locks, lockFile, "asseqno");
            channel.send("ready");
            channel.receive();
            for (int i = 0; i < perProcess; ++i) {
                const NumberTaken taken = allocator.take(store, nextInteger);
                channel.send(taken.taken() ? taken.value : "failed: " + taken.message);
            }
        });
    };
    ChildProcess first(taker);
    ChildProcess second(taker);
    std::vector<std::string> values;
    if (first.channel().receive() != "ready" || second.channel().receive() != "ready")
        return {"failed: a taker did not start"};
    first.channel().send("go");
    second.channel().send("go");
    for (ChildProcess* child : {&first, &second}) {
        // A taker that dies early still fills its perProcess entries, with failures for the
        // missing numbers.
        for (int i = 0; i < perProcess; ++i)
            values.push_back(child->channel().receive().value_or("failed: the taker died"));
        if (child->wait() != 0)
            values.push_back("failed: the taker did not exit cleanly");
    }
    return values;
}

std::vector<std::string> numbersUpTo(int last)
{
    std::vector<std::string> numbers;
    for (int n = 1; n <= last; ++n)
        numbers.push_back(std::to_string(n));
    return numbers;
}

}  // namespace orlex::db::testing
