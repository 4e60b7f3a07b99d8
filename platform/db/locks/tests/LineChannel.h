// Line-based messages over a pair of pipe ends, used to step test processes in lock-step.
#pragma once

#include <optional>
#include <string>

namespace orlex::db::testing {

class LineChannel {
public:
    LineChannel() = default;
    LineChannel(int readFd, int writeFd) : readFd_(readFd), writeFd_(writeFd) {}
    LineChannel(const LineChannel&) = delete;
    LineChannel& operator=(const LineChannel&) = delete;
    ~LineChannel();

    void send(const std::string& line);
    // The next line without its newline; std::nullopt once the other side has gone.
    std::optional<std::string> receive();

private:
    int readFd_ = -1;
    int writeFd_ = -1;
    std::string buffer_;
};

}  // namespace orlex::db::testing
