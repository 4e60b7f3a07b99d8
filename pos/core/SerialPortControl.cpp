/*
 * Runs the host's serial-port control over a QSerialPort. Port number and handshaking are held as
 * plain settings and reach the device when it is opened; reading and writing then block for a
 * limited time, and on a closed port they do nothing.
 */
#include "pos/core/SerialPortControl.h"

#include <QSerialPort>

namespace orlex::pos {
namespace {

QSerialPort::FlowControl flowOf(int mode) {
    if (mode == 1) return QSerialPort::SoftwareControl;
    if (mode == 2) return QSerialPort::HardwareControl;
    return QSerialPort::NoFlowControl;
}

}  // namespace

SerialPortControl::SerialPortControl() : serial_(std::make_unique<QSerialPort>()) {}
SerialPortControl::~SerialPortControl() = default;

QString SerialPortControl::deviceOf(int port) const {
    const auto found = devices.find(port);
    if (found != devices.end()) return *found;
    // Port numbers count from 1 and ttyS devices from 0, so port 1 is /dev/ttyS0 unless `devices`
    // names another.
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
}

bool SerialPortControl::setPortOpen(bool open) {
    if (!open) {
        if (serial_->isOpen()) {
            serial_->flush();
            // Gives pending bytes up to a second to leave, since closing would discard them.
            serial_->waitForBytesWritten(1000);
            serial_->close();
        }
        return true;
    }
    // An open port keeps its settings; a changed port number is read only at the next opening.
    if (serial_->isOpen()) return true;
    serial_->setPortName(deviceOf(port_));
    serial_->setBaudRate(QSerialPort::Baud9600);
    serial_->setDataBits(QSerialPort::Data8);
    serial_->setParity(QSerialPort::NoParity);
    serial_->setStopBits(QSerialPort::OneStop);
    serial_->setFlowControl(flowOf(handshaking_));
    return serial_->open(QIODevice::ReadWrite);
}

bool SerialPortControl::portOpen() const { return serial_->isOpen(); }

void SerialPortControl::setHandshaking(int mode) {
    handshaking_ = mode;
    if (serial_->isOpen()) serial_->setFlowControl(flowOf(mode));
}

void SerialPortControl::output(const QByteArray& bytes) {
    if (!serial_->isOpen()) return;
    serial_->write(bytes);
    serial_->waitForBytesWritten(1000);
}

QByteArray SerialPortControl::input(int timeoutMs) {
    if (!serial_->isOpen()) return {};
    // Waits only when nothing is buffered, then returns what has arrived, which may be part of a
    // message or empty after the timeout.
    if (serial_->bytesAvailable() == 0) serial_->waitForReadyRead(timeoutMs);
    return serial_->readAll();
}

}  // namespace orlex::pos
