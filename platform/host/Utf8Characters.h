// Splitting UTF-8 text into its characters, for helpers that count characters
// rather than bytes. Internal to the host layer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Utf8.h"

namespace orlex::host {

// One element per character; a malformed byte stands alone as its own element.
inline std::vector<std::string> utf8Characters(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        text::nextCodePoint(text, i);
        out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

}  // namespace orlex::host
