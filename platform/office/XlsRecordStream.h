// The records of a BIFF8 workbook stream, each with its CONTINUE records joined on, and a
// bounds-checked reader over one record's body that knows where each CONTINUE began (a
// string's characters carry a fresh option byte there). Every read past the body fails.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orlex::office {

struct XlsRecord {
    std::uint16_t type = 0;
    std::string body;                 // the record's bytes, CONTINUE bodies appended
    std::vector<std::size_t> breaks;  // where each appended CONTINUE body starts in `body`
};

class XlsRecordStream {
public:
    explicit XlsRecordStream(std::string_view stream, std::size_t from = 0) : stream_(stream), at_(from) {}
    // The next record; false at the end of the stream or when a header runs past it.
    bool next(XlsRecord* record);

private:
    std::string_view stream_;
    std::size_t at_;
};

class XlsBodyReader {
public:
    explicit XlsBodyReader(const XlsRecord& record, std::size_t from = 0) : record_(record), at_(from) {}

    bool u8(std::uint8_t* v);
    bool u16(std::uint16_t* v);
    bool u32(std::uint32_t* v);
    bool f64(double* v);
    bool skip(std::size_t bytes);
    // A Unicode string: a character count of `countBytes` (1 or 2), an option byte, the
    // rich-text and extension sizes it announces, the characters (across CONTINUE breaks),
    // then the runs and extension skipped. As UTF-8.
    bool string(int countBytes, std::string* utf8);
    bool atEnd() const { return at_ >= record_.body.size(); }

private:
    bool chars(std::size_t count, bool wide, std::u16string* out);
    const XlsRecord& record_;
    std::size_t at_;
};

}  // namespace orlex::office
