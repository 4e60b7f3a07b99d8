// Whole text files in UTF-8, Big5 (code page 950) or GB (code page 936), read into
// and written from UTF-8 strings.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orlex::text {

enum class TextEncoding { Utf8, Big5, Gbk };

struct TextFileResult {
    bool ok = false;
    std::string text;     // the file's text in UTF-8 (reads only)
    bool lossy = false;   // a write replaced characters the code page cannot hold
    std::string message;  // why it failed, naming the file
};

class TextFile {
public:
    static TextFileResult read(const std::filesystem::path& path, TextEncoding encoding);
    // Writes through a scratch file beside the target and renames it into place,
    // so a failed write leaves the old file whole.
    static TextFileResult write(const std::filesystem::path& path, std::string_view utf8,
                                TextEncoding encoding);
};

}  // namespace orlex::text
