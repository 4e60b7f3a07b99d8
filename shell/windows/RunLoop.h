// The one event loop of the run, behind an interface so that tests drive it.
#pragma once

#include <QEventLoop>

namespace orlex::shell {

class RunLoop {
public:
    virtual ~RunLoop() = default;
    // Returns after quit().
    virtual void exec() = 0;
    virtual void quit() = 0;
};

class QtRunLoop final : public RunLoop {
public:
    void exec() override { loop_.exec(); }
    void quit() override { loop_.quit(); }

private:
    QEventLoop loop_;
};

}  // namespace orlex::shell
