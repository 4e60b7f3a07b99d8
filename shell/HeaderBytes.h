// Byte conversions of the table and memo file headers: little-endian words and
// big-endian numbers of any width.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace orlex::shell {

class HeaderBytes {
public:
    // 0 to 65535 as two bytes, low byte first (other values are cut to 16 bits).
    static QByteArray Dec2Word(std::uint32_t value);
    // One or two bytes, the first the low one; a single byte has a zero high byte.
    static std::uint32_t Word2Dec(const QByteArray& bytes);
    // Any number of bytes as an unsigned number, the first the most significant.
    static std::uint64_t UnMSBLSB(const QByteArray& bytes);
    // The lowest `count` bytes of `value`, most significant first; a count below 1 means 1.
    static QByteArray ToMSBLSB(std::uint64_t value, int count);
    // Four bytes, low byte first, and back.
    static QByteArray littleEndian32(std::uint32_t value);
    static std::uint32_t readLittleEndian32(const QByteArray& bytes, int offset);
};

}  // namespace orlex::shell
