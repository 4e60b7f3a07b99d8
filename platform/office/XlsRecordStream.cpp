// BIFF8 records and their bounds-checked reading.
#include "platform/office/XlsRecordStream.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace orlex::office {

namespace {

// Cuts a workbook stream into records and decodes values from one record's body.
// XlsRecordStream::next joins a record with the CONTINUE records behind it and notes where each
// piece starts, and XlsBodyReader needs those starts to follow a string across pieces. The reader
// keeps a reference to the record, so the record must outlive it and must not be refilled
// meanwhile. A failed read may already have moved the position.
constexpr std::uint16_t kContinue = 0x003C;

// Callers check that two bytes remain. The casts stop a signed char such as 0x80 from filling the
// high bits.
std::uint16_t le16(std::string_view b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

}  // namespace

bool XlsRecordStream::next(XlsRecord* record) {
    if (at_ + 4 > stream_.size()) return false;
    record->type = le16(stream_, at_);
    std::size_t length = le16(stream_, at_ + 2);
    if (at_ + 4 + length > stream_.size()) return false;
    record->body.assign(stream_.substr(at_ + 4, length));
    record->breaks.clear();
    at_ += 4 + length;
    // A CONTINUE that runs past the stream ends the joining, but the record read so far still
    // counts; the following call fails on that header.
    while (at_ + 4 <= stream_.size() && le16(stream_, at_) == kContinue) {
        length = le16(stream_, at_ + 2);
        if (at_ + 4 + length > stream_.size()) break;
        record->breaks.push_back(record->body.size());
        record->body.append(stream_.substr(at_ + 4, length));
        at_ += 4 + length;
    }
    return true;
}

bool XlsBodyReader::u8(std::uint8_t* v) {
    if (at_ + 1 > record_.body.size()) return false;
    *v = std::uint8_t(record_.body[at_++]);
    return true;
}

bool XlsBodyReader::u16(std::uint16_t* v) {
    if (at_ + 2 > record_.body.size()) return false;
    *v = le16(record_.body, at_);
    at_ += 2;
    return true;
}

bool XlsBodyReader::u32(std::uint32_t* v) {
    std::uint16_t low = 0, high = 0;
    if (!u16(&low) || !u16(&high)) return false;
    *v = std::uint32_t(low) | std::uint32_t(high) << 16;
    return true;
}

bool XlsBodyReader::f64(double* v) {
    if (at_ + 8 > record_.body.size()) return false;
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | std::uint8_t(record_.body[at_ + std::size_t(i)]);
    std::memcpy(v, &bits, sizeof bits);
    at_ += 8;
    return true;
}

bool XlsBodyReader::skip(std::size_t bytes) {
    // Comparing with what remains avoids an overflow in at_ + bytes, and min stops the subtraction
    // from wrapping when the reader starts past the end.
    if (bytes > record_.body.size() - std::min(at_, record_.body.size())) return false;
    at_ += bytes;
    return true;
}

bool XlsBodyReader::chars(std::size_t count, bool wide, std::u16string* out) {
    while (count > 0) {
        // The characters run to the next CONTINUE break, where a new option byte says
        // whether the rest are one or two bytes each.
        const auto brk = std::upper_bound(record_.breaks.begin(), record_.breaks.end(), at_);
        const std::size_t end = brk == record_.breaks.end() ? record_.body.size() : *brk;
        // Rounds down: five bytes left before a break hold two wide characters, and the odd byte
        // makes the check below fail.
        const std::size_t fit = std::min(count, (end - at_) / (wide ? 2 : 1));
        for (std::size_t i = 0; i < fit; ++i) {
            out->push_back(wide ? char16_t(le16(record_.body, at_)) : char16_t(std::uint8_t(record_.body[at_])));
            at_ += wide ? 2 : 1;
        }
        count -= fit;
        if (count == 0) break;
        if (at_ != end || end == record_.body.size()) return false;  // cut short or half a character
        std::uint8_t options = 0;
        if (!u8(&options)) return false;
        wide = options & 0x01;
    }
    return true;
}

bool XlsBodyReader::string(int countBytes, std::string* utf8) {
    std::uint16_t count = 0;
    std::uint8_t small = 0, options = 0;
    if (countBytes == 1) {
        if (!u8(&small)) return false;
        count = small;
    } else if (!u16(&count)) {
        return false;
    }
    if (!u8(&options)) return false;
    std::uint16_t runs = 0;
    std::uint32_t extension = 0;
    if ((options & 0x08) && !u16(&runs)) return false;
    if ((options & 0x04) && !u32(&extension)) return false;
    std::u16string text;
    if (!chars(count, options & 0x01, &text)) return false;
    // A formatting run takes four bytes. Skipping both blocks leaves the reader at whatever
    // follows the string.
    if (!skip(std::size_t(runs) * 4) || !skip(extension)) return false;
    *utf8 = QString::fromUtf16(text.data(), qsizetype(text.size())).toStdString();
    return true;
}

}  // namespace orlex::office
