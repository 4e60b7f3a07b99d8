// Writing the customer pole display over the host's serial control: the port test
// (open and close; a failure skips the display silently) and the sending sequence
// (port, handshaking kept and set to none, open, form feed, each text one output,
// handshaking restored, close).
#pragma once

#include <QByteArray>
#include <vector>

#include "pos/core/SerialPort.h"

namespace orlex::pos {

bool portTest(SerialPort& port, int number);
void sendToPole(SerialPort& port, int number, const std::vector<QByteArray>& texts);

}  // namespace orlex::pos
