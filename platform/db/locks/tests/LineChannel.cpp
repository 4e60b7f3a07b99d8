// Blocking pipe I/O; a closed peer ends receive() instead of blocking.
#include "platform/db/locks/tests/LineChannel.h"

#include <cerrno>

#include <unistd.h>

namespace orlex::db::testing {

// Sends text as newline-terminated lines over two descriptors that the channel owns and closes.
// send() repeats partial writes, and receive() gathers reads in buffer_ until a line is complete,
// so messages don't depend on how the pipe splits the bytes. A line must not contain a newline
// itself, or the receiver sees two messages.
LineChannel::~LineChannel()
{
    if (readFd_ >= 0)
        ::close(readFd_);
    if (writeFd_ >= 0)
        ::close(writeFd_);
}

void LineChannel::send(const std::string& line)
{
    const std::string data = line + "\n";
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(writeFd_, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += static_cast<std::size_t>(n);
    }
}

std::optional<std::string> LineChannel::receive()
{
    for (;;) {
        const std::size_t newline = buffer_.find('\n');
        if (newline != std::string::npos) {
            std::string line = buffer_.substr(0, newline);
            // What follows the newline stays for the next call: "a\nb" returns "a" and keeps "b".
            buffer_.erase(0, newline + 1);
            return line;
        }
        char chunk[256];
        const ssize_t n = ::read(readFd_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

}  // namespace orlex::db::testing
