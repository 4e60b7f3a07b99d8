// UTF-8 or Big5, by the bytes.
#include "platform/text/TextDecode.h"

#include "platform/text/Big5.h"
#include "platform/text/Utf8.h"

namespace orlex::text {

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();)
        if (nextCodePoint(bytes, i) & kMalformedByte) return false;
    return true;
}

DecodedText decodeUtf8OrBig5(std::string_view bytes) {
    std::string_view body = bytes;
    const bool marked = body.starts_with("\xEF\xBB\xBF");
    if (marked) body.remove_prefix(3);
    // A marked text counts as UTF-8 even if malformed further on.
    if (marked || isValidUtf8(body)) return {std::string(body), true};
    return {fromBig5(bytes), false};
}

}  // namespace orlex::text
