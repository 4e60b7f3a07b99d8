// Byte order helpers.
#include "shell/HeaderBytes.h"

namespace orlex::shell {

// Turns numbers into header bytes and back by shifting and masking, so the results do not depend
// on the machine's own byte order. The methods hold no state.
QByteArray HeaderBytes::Dec2Word(std::uint32_t value) {
    QByteArray out;
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
    return out;
}

std::uint32_t HeaderBytes::Word2Dec(const QByteArray& bytes) {
    if (bytes.isEmpty()) return 0;
    // The unsigned cast stops sign extension: byte 0xFF must count as 255, not -1.
    const std::uint32_t low = std::uint8_t(bytes[0]);
    const std::uint32_t high = bytes.size() > 1 ? std::uint8_t(bytes[1]) : 0;
    return low | (high << 8);
}

std::uint64_t HeaderBytes::UnMSBLSB(const QByteArray& bytes) {
    std::uint64_t value = 0;
    // Bytes 01 02 give 1 * 256 + 2 = 258; beyond eight bytes the earliest are shifted out.
    for (const char byte : bytes) value = (value << 8) | std::uint8_t(byte);
    return value;
}

QByteArray HeaderBytes::ToMSBLSB(std::uint64_t value, int count) {
    if (count < 1) count = 1;
    QByteArray out(count, '\0');
    // Filled from the end, since the lowest byte comes off first.
    for (int i = count - 1; i >= 0; --i) {
        out[i] = char(value & 0xFF);
        value >>= 8;
    }
    return out;
}

QByteArray HeaderBytes::littleEndian32(std::uint32_t value) {
    QByteArray out;
    for (int i = 0; i < 4; ++i) out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

std::uint32_t HeaderBytes::readLittleEndian32(const QByteArray& bytes, int offset) {
    std::uint32_t value = 0;
    // The caller must make sure that offset to offset + 3 lie inside `bytes`.
    for (int i = 3; i >= 0; --i) value = (value << 8) | std::uint8_t(bytes.at(offset + i));
    return value;
}

}  // namespace orlex::shell
