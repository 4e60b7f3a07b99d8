// The text of a file whose encoding is not declared: UTF-8 when it starts with a
// byte-order mark or is valid UTF-8 throughout, otherwise Big5.
#pragma once

#include <string>
#include <string_view>

namespace orlex::text {

struct DecodedText {
    std::string text;  // UTF-8, the byte-order mark dropped
    bool utf8 = true;  // false: the bytes were read as Big5
    const char* encodingName() const { return utf8 ? "UTF-8" : "Big5"; }
};

bool isValidUtf8(std::string_view bytes);
DecodedText decodeUtf8OrBig5(std::string_view bytes);

}  // namespace orlex::text
