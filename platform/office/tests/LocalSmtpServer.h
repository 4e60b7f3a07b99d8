// A one-connection SMTP listener on 127.0.0.1 for tests: accepts one login, records
// the envelope and the message, and gives up after a few seconds of silence.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class LocalSmtpServer {
public:
    LocalSmtpServer(std::string account, std::string password);
    ~LocalSmtpServer();

    int port() const { return port_; }
    // Waits for the session to end (bounded by the socket timeouts).
    void finish();

    std::string loginUser;
    bool loginAccepted = false;
    std::string mailFrom;
    std::vector<std::string> recipients;
    std::string data;

private:
    void serve();
    bool readLine(std::string& line);
    void send(const std::string& text);
    bool checkPlain(const std::string& encoded);

    std::string account_, password_;
    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
    std::string buffer_;
    std::thread thread_;
};
