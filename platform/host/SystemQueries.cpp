// Upper-casing is ASCII only: platform names and versions are ASCII.
#include "platform/host/SystemQueries.h"

#include <algorithm>
#include <cctype>

namespace orlex::host {
namespace {

std::string upper(std::string s) {
    // Taking the character as unsigned char matters: std::toupper is undefined for negative values
    // other than EOF, which a plain char above 127 can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// A variable that exists but is empty counts as not set.
bool isSet(const SystemFacts& facts, const char* name) {
    const auto value = facts.environment(name);
    return value && !value->empty();
}

}  // namespace

std::string operatingSystemText(const SystemFacts& facts) {
    const std::string name = facts.platformName();
    if (name.empty()) return "(Unknown)";
    const std::string version = facts.platformVersion();
    // Without a version the name stands alone, with no trailing blank.
    return upper(version.empty() ? name : name + " " + version);
}

bool is64BitSystem(const SystemFacts& facts) {
    // "x86_64" and "arm64" contain "64", "i386" does not. An empty architecture gives false, so
    // getOS then says "(32-bit)".
    return facts.cpuArchitecture().find("64") != std::string::npos;
}

std::string getOS(const SystemFacts& facts) {
    return operatingSystemText(facts) + (is64BitSystem(facts) ? " (64-bit)" : " (32-bit)");
}

bool ISTS(const SystemFacts& facts) {
    // These variables decide before the display is looked at, so an SSH session whose forwarded
    // display reads "localhost:10.0" still counts as remote.
    if (isSet(facts, "XRDP_SESSION") || isSet(facts, "SSH_CONNECTION") || isSet(facts, "SSH_CLIENT")) return true;
    // A display "host:n" lives on another machine; ":n" and "unix:n" are local.
    const auto display = facts.environment("DISPLAY");
    // A value starting with "/" is a local socket path, not a host name.
    if (!display || display->empty() || display->front() == ':' || display->front() == '/') return false;
    // "pc7:0.0" gives "pc7" and so true; "unix:0" gives "unix" and so false. Without a colon the
    // whole value is taken as the host.
    const std::string host = display->substr(0, display->find(':'));
    return host != "unix" && host != "localhost" && host != "127.0.0.1";
}

// The line number comes before the program name in the text, the reverse of the parameter order.
// The given texts are inserted unchanged.
std::string errHandler(long long errorNumber, std::string_view message, std::string_view failingLine,
                       std::string_view program, long long lineNumber) {
    std::string text = "Error number: " + std::to_string(errorNumber);
    text += "\rError message: ";
    text += message;
    text += "\rLine of code with error: ";
    text += failingLine;
    text += "\rLine number of error: " + std::to_string(lineNumber);
    text += "\rProgram with error: ";
    text += program;
    return text;
}

}  // namespace orlex::host
