// The character map of a PDF font (a ToUnicode CMap): which text each glyph code stands
// for. Read from the map's body (its bfchar and bfrange sections) and written back as a
// complete map of single-code entries.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace orlex::report {

class ToUnicodeMap {
public:
    // Glyph code -> the text it stands for, in code points.
    std::map<std::uint32_t, std::u32string> entries;

    // The mappings of `body`; sections it does not know are passed over.
    static ToUnicodeMap parse(std::string_view body);
    // A complete CMap stream's content.
    std::string serialize() const;
};

}  // namespace orlex::report
