// The host's serial-port control (kvmscom, kvmscom2, kvmscomqty): a port number, an open
// state whose opening fails for a missing or busy device, a handshaking setting and an
// output that sends bytes. SerialPortControl runs it over a real port.
#pragma once

#include <QByteArray>

namespace orlex::pos {

class SerialPort {
public:
    virtual ~SerialPort() = default;
    virtual void setCommPort(int port) = 0;
    virtual int commPort() const = 0;
    // Opening may fail (false); closing always succeeds.
    virtual bool setPortOpen(bool open) = 0;
    virtual bool portOpen() const = 0;
    virtual int handshaking() const = 0;
    virtual void setHandshaking(int mode) = 0;
    virtual void output(const QByteArray& bytes) = 0;
};

}  // namespace orlex::pos
