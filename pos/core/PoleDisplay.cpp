/*
 * Drives the serial port in two short calls, each setting the port number first.
 */
#include "pos/core/PoleDisplay.h"

namespace orlex::pos {

bool portTest(SerialPort& port, int number) {
    port.setCommPort(number);
    if (!port.setPortOpen(true)) return false;
    port.setPortOpen(false);
    return true;
}

void sendToPole(SerialPort& port, int number, const std::vector<QByteArray>& texts) {
    port.setCommPort(number);
    const int kept = port.handshaking();
    port.setHandshaking(0);
    if (port.setPortOpen(true)) {
        port.output(QByteArray(1, char(12)));
        for (const QByteArray& text : texts) port.output(text);
    }
    // Reached after a failed open too, so the host's handshaking value comes back even when
    // nothing was sent.
    port.setHandshaking(kept);
    port.setPortOpen(false);
}

}  // namespace orlex::pos
