// The serial-port control over a real port: a port number names a device through the
// host's map (by default the n-th standard serial device, /dev/ttyS<n-1>); opening a
// missing or busy device fails; the port runs at 9600 8N1, handshaking 0 none, 1 XON/XOFF,
// 2 RTS/CTS.
#pragma once

#include <QMap>
#include <QString>
#include <memory>

#include "pos/core/SerialPort.h"

class QSerialPort;

namespace orlex::pos {

class SerialPortControl final : public SerialPort {
public:
    SerialPortControl();
    ~SerialPortControl() override;

    // Port number -> device path; numbers not in the map use /dev/ttyS<n-1>.
    QMap<int, QString> devices;
    QString deviceOf(int port) const;

    void setCommPort(int port) override { port_ = port; }
    int commPort() const override { return port_; }
    bool setPortOpen(bool open) override;
    bool portOpen() const override;
    int handshaking() const override { return handshaking_; }
    void setHandshaking(int mode) override;
    void output(const QByteArray& bytes) override;
    // What arrived within `timeoutMs` (the scale's answer).
    QByteArray input(int timeoutMs);

private:
    std::unique_ptr<QSerialPort> serial_;
    int port_ = 1;
    int handshaking_ = 0;
};

}  // namespace orlex::pos
