// Reading and writing whole text files in a code page.
#include "platform/text/TextFile.h"

#include "platform/text/Big5.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace orlex::text {

TextFileResult TextFile::read(const std::filesystem::path& path, TextEncoding encoding) {
    TextFileResult result;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.message = "無法開啟檔案: " + path.string();
        return result;
    }
    // Binary mode keeps CR LF as stored. The extra parentheses stop the line from being parsed as
    // a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end sets only the eof and fail bits, so bad() singles out a real read error.
    if (in.bad()) {
        result.message = "無法讀取檔案: " + path.string();
        return result;
    }
    switch (encoding) {
    case TextEncoding::Utf8: result.text = bytes; break;
    case TextEncoding::Big5: result.text = fromBig5(bytes); break;
    case TextEncoding::Gbk: result.text = fromGbk(bytes); break;
    }
    result.ok = true;
    return result;
}

TextFileResult TextFile::write(const std::filesystem::path& path, std::string_view utf8,
                               TextEncoding encoding) {
    TextFileResult result;
    std::string bytes;
    switch (encoding) {
    case TextEncoding::Utf8: bytes = std::string(utf8); break;
    // Only the two code-page branches can set `lossy`; UTF-8 output leaves it false.
    case TextEncoding::Big5: bytes = toBig5(utf8, &result.lossy); break;
    case TextEncoding::Gbk: bytes = toGbk(utf8, &result.lossy); break;
    }
    std::filesystem::path scratch = path;
    // The suffix follows the whole name ("a.txt" becomes "a.txt.part"), which keeps the scratch
    // file in the target's folder, where a rename need not copy data.
    scratch += ".part";
    {
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Closing first flushes the buffer, so a full disk shows in the stream state tested next.
        // A scratch file that could not be opened ends in the same branch.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(scratch, ignored);
            result.message = "無法寫入檔案: " + path.string();
            return result;
        }
    }
    std::error_code error;
    std::filesystem::rename(scratch, path, error);
    if (error) {
        // Reusing `error` is harmless, as the message does not draw on it.
        std::filesystem::remove(scratch, error);
        result.message = "無法寫入檔案: " + path.string();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace orlex::text
