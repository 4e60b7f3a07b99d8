// Blocking sockets with receive timeouts and a bounded accept keep every test finite.
#include "LocalSmtpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>

namespace {

// Limits both the wait for a client and each single receive; a session that keeps sending may last
// longer.
constexpr int kTimeoutSeconds = 10;

std::string upper(std::string s) {
    // The cast is needed because toupper is undefined for negative values, which a signed char
    // gives for bytes above 127.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string decode64(const std::string& s) {
    const QByteArray b = QByteArray::fromBase64(QByteArray::fromStdString(s));
    return std::string(b.constData(), std::size_t(b.size()));
}

}  // namespace

// Port 0 lets the system choose a free port, and getsockname reads it back for port(). The socket
// already listens before the thread starts, so a client may connect as soon as the constructor
// returns.
LocalSmtpServer::LocalSmtpServer(std::string account, std::string password)
    : account_(std::move(account)), password_(std::move(password)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 1);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

LocalSmtpServer::~LocalSmtpServer() {
    // The thread polls and accepts on the listener, so it must have ended before the descriptor is
    // closed.
    finish();
    if (listener_ >= 0) ::close(listener_);
}

// The session thread fills the public fields without a lock, so they may be read only after this
// join. A second call finds nothing to join and returns.
void LocalSmtpServer::finish() {
    if (thread_.joinable()) thread_.join();
}

// MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE would
// end the test process.
void LocalSmtpServer::send(const std::string& text) {
    (void)::send(client_, text.data(), text.size(), MSG_NOSIGNAL);
}

// One receive may bring half a line or several, so the bytes after the first CRLF wait in buffer_
// for the next call. False means that the client closed, an error occurred or the timeout ran out.
bool LocalSmtpServer::readLine(std::string& line) {
    for (;;) {
        const auto end = buffer_.find("\r\n");
        if (end != std::string::npos) {
            line = buffer_.substr(0, end);
            buffer_.erase(0, end + 2);
            return true;
        }
        char chunk[4096];
        const ssize_t n = ::recv(client_, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer_.append(chunk, std::size_t(n));
    }
}

bool LocalSmtpServer::checkPlain(const std::string& encoded) {
    // "authzid \0 user \0 password"
    const std::string plain = decode64(encoded);
    const auto first = plain.find('\0');
    const auto second = plain.find('\0', first + 1);
    // Without a first zero, first + 1 wraps to 0 and the second search fails as well, so testing
    // both here, before the substrings, is enough.
    if (first == std::string::npos || second == std::string::npos) return false;
    // The user is recorded before the comparison, so a test can see who tried even when the login
    // is refused. For "\0ab\0pw" the zeros are at 0 and 3, giving "ab" and "pw".
    loginUser = plain.substr(first + 1, second - first - 1);
    return loginUser == account_ && plain.substr(second + 1) == password_;
}

void LocalSmtpServer::serve() {
    pollfd waiting{listener_, POLLIN, 0};
    // If nobody connects in time the thread just ends, and finish() returns with the recorded
    // fields untouched.
    if (::poll(&waiting, 1, kTimeoutSeconds * 1000) <= 0) return;
    client_ = ::accept(listener_, nullptr, nullptr);
    if (client_ < 0) return;
    timeval timeout{kTimeoutSeconds, 0};
    ::setsockopt(client_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);

    send("220 localhost test ESMTP\r\n");
    std::string line;
    while (readLine(line)) {
        const std::string command = upper(line.substr(0, line.find(' ')));
        if (command == "EHLO" || command == "HELO") {
            send("250-localhost\r\n250 AUTH PLAIN\r\n");
        } else if (command == "AUTH") {
            // "AUTH PLAIN " is 11 characters. A client may put the credentials after it or send
            // the bare command; then the empty 334 challenge asks for them on a line of their own.
            std::string response = line.size() > 11 ? line.substr(11) : std::string();
            if (response.empty()) {
                send("334 \r\n");
                if (!readLine(response)) break;
            }
            loginAccepted = checkPlain(response);
            send(loginAccepted ? "235 accepted\r\n" : "535 authentication failed\r\n");
        } else if (command == "MAIL") {
            mailFrom = line.substr(10);
            send(loginAccepted ? "250 ok\r\n" : "530 authentication required\r\n");
        } else if (command == "RCPT") {
            recipients.push_back(line.substr(8));
            send("250 ok\r\n");
        } else if (command == "DATA") {
            // Lines are stored up to the one holding a single dot, which is not kept. Each gets
            // its CRLF back, so tests can search for header lines with their ends.
            send("354 go on\r\n");
            while (readLine(line) && line != ".") data += line + "\r\n";
            send("250 queued\r\n");
        } else if (command == "QUIT") {
            send("221 bye\r\n");
            break;
        } else {
            send("250 ok\r\n");
        }
    }
    ::close(client_);
    client_ = -1;
}
