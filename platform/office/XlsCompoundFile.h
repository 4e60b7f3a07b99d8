// One named stream of a compound document file (the container of .xls workbooks), read
// from the file's bytes in memory with every sector number, chain and size checked against
// the file: a damaged or hostile file gives a failure, never a read outside the bytes or an
// endless walk along a chain that loops.
#pragma once

#include <string>
#include <string_view>

namespace orlex::office {

class XlsCompoundFile {
public:
    // The stream's bytes (looked up by name, letter case aside, anywhere in the directory);
    // false with *reason set when the file is no sound compound file or lacks the stream.
    static bool readStream(std::string_view file, std::string_view name, std::string* stream, std::string* reason);
};

}  // namespace orlex::office
