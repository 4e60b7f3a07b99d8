// An event loop for tests: exec() runs the script once and returns; quit() is counted.
#pragma once

#include <functional>

#include "shell/windows/RunLoop.h"

namespace orlex::shell::testing {

class ScriptedLoop final : public RunLoop {
public:
    std::function<void()> script;
    int quits = 0;
    void exec() override {
        if (script) script();
    }
    void quit() override { ++quits; }
};

}  // namespace orlex::shell::testing
