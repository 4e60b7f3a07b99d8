// A finished mail message in MIME form: headers, a UTF-8 body (plain or HTML) and
// attachments, all base64 encoded so that no line of the input can break the format.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orlex::office {

struct MimeAttachment {
    std::string fileName;  // shown to the recipient (UTF-8)
    std::string content;   // the file's bytes
};

struct MimeMessage {
    std::string from;
    std::string to;
    std::string subject;
    std::string body;  // sent as HTML when it begins "<HTML>" in any case
    std::vector<MimeAttachment> attachments;

    bool bodyIsHtml() const;
    // The message text with CRLF line ends; nullopt when From or To hold a line break.
    std::optional<std::string> render(const std::string& date, const std::string& messageId) const;
};

// The bare addresses of a list separated by "," or ";" ("Name <a@b>" gives "a@b").
std::vector<std::string> mailAddresses(const std::string& list);

}  // namespace orlex::office
