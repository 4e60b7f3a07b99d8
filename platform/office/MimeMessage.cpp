// RFC 5322 headers with RFC 2047 encoded words, a multipart/mixed body when there
// are attachments.
#include "platform/office/MimeMessage.h"

#include <QByteArray>
#include <QUuid>
#include <algorithm>
#include <cctype>

namespace orlex::office {
namespace {

std::string base64(const std::string& bytes) {
    const QByteArray b = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())).toBase64();
    return std::string(b.constData(), std::size_t(b.size()));
}

// Base64 in lines of 76 characters.
std::string base64Lines(const std::string& bytes) {
    const std::string all = base64(bytes);
    std::string out;
    for (std::size_t i = 0; i < all.size(); i += 76) out += all.substr(i, 76) + "\r\n";
    return out;
}

std::string encodedWord(const std::string& text) { return "=?UTF-8?B?" + base64(text) + "?="; }

bool hasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool MimeMessage::bodyIsHtml() const {
    std::string start = body.substr(0, 6);
    std::transform(start.begin(), start.end(), start.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return start == "<HTML>";
}

std::optional<std::string> MimeMessage::render(const std::string& date, const std::string& messageId) const {
    if (hasLineBreak(from) || hasLineBreak(to)) return std::nullopt;
    const std::string bodyType = std::string(bodyIsHtml() ? "text/html" : "text/plain") + "; charset=UTF-8";
    std::string out;
    out += "Date: " + date + "\r\n";
    out += "From: " + from + "\r\n";
    out += "To: " + to + "\r\n";
    out += "Subject: " + encodedWord(subject) + "\r\n";
    out += "Message-ID: <" + messageId + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    const std::string bodyPart = "Content-Type: " + bodyType + "\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                                 base64Lines(body);
    if (attachments.empty()) return out + bodyPart;

    const std::string boundary = "=_orlex_" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n" + bodyPart;
    for (const MimeAttachment& a : attachments) {
        const std::string name = encodedWord(a.fileName);
        out += "--" + boundary + "\r\n";
        out += "Content-Type: application/octet-stream; name=\"" + name + "\"\r\n";
        out += "Content-Disposition: attachment; filename=\"" + name + "\"\r\n";
        out += "Content-Transfer-Encoding: base64\r\n\r\n";
        out += base64Lines(a.content);
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

std::vector<std::string> mailAddresses(const std::string& list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find_first_of(",;", start);
        if (end == std::string::npos) end = list.size();
        std::string item = trimmed(list.substr(start, end - start));
        const auto open = item.find('<');
        const auto close = item.find('>', open == std::string::npos ? 0 : open);
        if (open != std::string::npos && close != std::string::npos) item = trimmed(item.substr(open + 1, close - open - 1));
        if (!item.empty()) out.push_back(item);
        start = end + 1;
    }
    return out;
}

}  // namespace orlex::office
