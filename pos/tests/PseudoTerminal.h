// A pseudo-terminal pair for serial-port tests: the port under test opens the slave
// side, the test reads and writes the master side.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

namespace orlex::pos::testing {

// A pseudo-terminal pair: the display's port is the slave, the test reads the master.
class PseudoTerminal {
public:
    PseudoTerminal() {
        char name[256] = {};
        if (openpty(&master_, &slave_, name, nullptr, nullptr) == 0) slaveName_ = QString::fromLocal8Bit(name);
        if (master_ >= 0) fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal() {
        if (slave_ >= 0) ::close(slave_);
        if (master_ >= 0) ::close(master_);
    }
    const QString& slaveName() const { return slaveName_; }
    // Bytes the far end sends (a scale's weight line).
    void write(const QByteArray& bytes) {
        if (master_ >= 0) (void)!::write(master_, bytes.constData(), std::size_t(bytes.size()));
    }
    // What arrived, waiting until `bytes` came or a generous time passed.
    QByteArray read(qsizetype bytes, int tries = 100) {
        QByteArray got;
        for (; tries > 0 && got.size() < bytes; --tries) {
            pollfd p{master_, POLLIN, 0};
            if (poll(&p, 1, 100) > 0) {
                char buffer[512];
                const ssize_t n = ::read(master_, buffer, sizeof buffer);
                if (n > 0) got.append(buffer, n);
            }
        }
        return got;
    }

private:
    int master_ = -1, slave_ = -1;
    QString slaveName_;
};

}  // namespace orlex::pos::testing
