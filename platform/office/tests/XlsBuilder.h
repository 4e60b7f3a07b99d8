// Builds BIFF8 workbooks in a compound file for the .xls reader's tests: records, Unicode
// strings, a globals part with its sheet directory, and the container with the workbook
// stream in plain sectors or, when small, in the mini stream.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace orlex::office::testing {

// Writes the low byte first and drops bits above 16: 0x1234 gives 34 12.
inline std::string le16(unsigned v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
inline std::string le32(std::uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }
inline std::string f64(double d) {
    std::uint64_t bits;
    // Copying the bytes is the defined way to get at the bits of a double; a pointer cast would
    // break the aliasing rules.
    std::memcpy(&bits, &d, sizeof bits);
    return le32(std::uint32_t(bits)) + le32(std::uint32_t(bits >> 32));
}
// The length field is computed from the body, but it has 16 bits, so a body must stay below 65536
// bytes.
inline std::string record(unsigned type, const std::string& body = {}) { return le16(type) + le16(unsigned(body.size())) + body; }
inline std::string cell(unsigned type, unsigned row, unsigned col, unsigned xf, const std::string& body) {
    return record(type, le16(row) + le16(col) + le16(xf) + body);
}
// A Unicode string of Latin-1 text (one byte per character) or of UTF-16 units.
inline std::string narrow(const std::string& latin1, int countBytes = 2) {
    // The layout is the character count, a flag byte of 0 for one byte per character, then the
    // text. A one-byte count, for countBytes 1, holds at most 255.
    return (countBytes == 2 ? le16(unsigned(latin1.size())) : std::string(1, char(latin1.size()))) + '\0' + latin1;
}
inline std::string wide(const std::u16string& units, int countBytes = 2) {
    // The count is in UTF-16 units, not bytes, and the flag is 1. The character U+66F8 gives 01 00
    // 01 F8 66.
    std::string out = (countBytes == 2 ? le16(unsigned(units.size())) : std::string(1, char(units.size()))) + '\1';
    for (char16_t u : units) out += le16(u);
    return out;
}
// The substream value tells what follows: 0x0005 the globals, 0x0010 a worksheet, 0x0020 a chart.
inline std::string bof(unsigned substream) { return record(0x0809, le16(0x0600) + le16(substream) + le16(0x0DBB) + le16(0x07CC) + le32(0) + le32(6)); }
// A cell style (XF) with the number format `format`.
inline std::string xf(unsigned format) { return record(0x00E0, le16(0) + le16(format) + le16(0x0001) + le16(0x20) + std::string(12, '\0')); }

// The workbook stream: globals (BOF, `globals`, one sheet entry per sheet, EOF) and the sheets.
inline std::string workbook(const std::string& globals, const std::vector<std::string>& sheets) {
    std::string head = bof(0x0005) + globals;
    // The sheet entries hold absolute offsets, so the position of the first sheet must be known
    // before they are written. It is the head, 4 bytes for the closing EOF, and for each sheet 4
    // bytes of record header, 8 fixed bytes and the name. "Sheet1" takes 18. A change to the entry
    // below must be repeated in this sum.
    std::size_t size = head.size() + 4;
    for (std::size_t i = 0; i < sheets.size(); ++i) size += 4 + 8 + ("Sheet" + std::to_string(i + 1)).size();
    std::string out = head, bodies;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::string name = "Sheet" + std::to_string(i + 1);
        const std::string body = bof(0x0010) + sheets[i] + record(0x000A);
        // The offset is taken before this body is appended, so it points at the sheet's own BOF.
        out += record(0x0085, le32(std::uint32_t(size + bodies.size())) + '\0' + '\0' + char(name.size()) + '\0' + name);
        bodies += body;
    }
    return out + record(0x000A) + bodies;
}

// Sectors are numbered in the order they are appended, and fat gets one entry per sector. Every
// chain() call must therefore be matched by appending the same number of sectors, in the same
// order.
inline std::string compoundFile(std::string stream) {
    constexpr std::uint32_t kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF, kFatSect = 0xFFFFFFFD;
    const std::size_t length = stream.size();
    // The cutoff has to equal the 4096 written in the header, since a reader decides from the
    // stream's size where to look for it.
    const bool mini = length < 4096;
    const std::size_t unit = mini ? 64 : 512;
    const std::size_t units = (stream.size() + unit - 1) / unit;
    stream.resize(units * unit, '\0');
    std::vector<std::uint32_t> fat;
    // Adds a run of consecutive sectors and returns the first number. On an empty table chain(3)
    // adds 1, 2 and the end mark, and returns 0.
    const auto chain = [&fat, kEnd](std::size_t count) {
        const std::size_t first = fat.size();
        for (std::size_t i = 0; i < count; ++i) fat.push_back(i + 1 == count ? kEnd : std::uint32_t(first + i + 1));
        return std::uint32_t(first);
    };
    std::string sectors;
    std::uint32_t streamStart = 0, miniFatStart = kEnd, rootStart = kEnd;
    std::uint64_t rootSize = 0;
    if (mini) {
        // The mini stream is stored in the root entry's sectors. A stream of 1000 bytes fills 16
        // units of 64, which is 1024 bytes, and so takes two sectors.
        const std::size_t data = (stream.size() + 511) / 512;
        rootStart = chain(data);
        rootSize = stream.size();
        std::string padded = stream;
        padded.resize(data * 512, '\0');
        sectors += padded;
        std::string miniFat;
        // The units lie in sequence, so each points to the next. Below 4096 bytes there are at
        // most 64 of them, and one sector has room for 128 entries.
        for (std::size_t i = 0; i < units; ++i) miniFat += le32(i + 1 == units ? kEnd : std::uint32_t(i + 1));
        miniFat.resize(512, char(0xFF));
        miniFatStart = chain(1);
        sectors += miniFat;
    } else {
        streamStart = chain(units);
        sectors += stream;
    }
    // Builds one directory entry of 128 bytes, so the four below fill exactly one sector.
    const auto entry = [](const std::string& name, int kind, std::uint32_t child, std::uint32_t start, std::uint64_t size) {
        std::string e;
        for (char c : name) e += le16(std::uint8_t(c));
        if (!name.empty()) e += le16(0);
        // The name length is in bytes and includes the closing zero, so it is measured before the
        // field is padded to 64. "Workbook" gives 18.
        const std::size_t nameBytes = e.size();
        e.resize(64, '\0');
        e += le16(unsigned(nameBytes)) + char(kind) + char(kind ? 1 : 0);
        e += le32(0xFFFFFFFF) + le32(0xFFFFFFFF) + le32(child) + std::string(16 + 4 + 16, '\0');
        return e + le32(start) + le32(std::uint32_t(size)) + le32(0);
    };
    const std::uint32_t directory = chain(1);
    // The root's child is entry 1, the workbook. Its size is the length before padding, and the
    // two empty entries complete the sector.
    sectors += entry("Root Entry", 5, 1, rootStart, rootSize) + entry("Workbook", 2, 0xFFFFFFFF, streamStart, length) +
               entry("", 0, 0xFFFFFFFF, 0, 0) + entry("", 0, 0xFFFFFFFF, 0, 0);
    // The table is the last sector and lists itself with a mark of its own. The loop test counts
    // on this position when it patches the last 512 bytes.
    const std::uint32_t fatSector = std::uint32_t(fat.size());
    fat.push_back(kFatSect);
    std::string fatBytes;
    for (std::uint32_t f : fat) fatBytes += le32(f);
    // One sector holds 128 entries, and resize would cut off more. With the directory and the
    // table itself, a plain stream may have up to 126 sectors, which is 64512 bytes.
    fatBytes.resize(512, char(0xFF));
    sectors += fatBytes;
    std::string header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // The 9 and 6 are powers of two: sectors of 512 bytes and mini sectors of 64, matching unit
    // above.
    header += std::string(16, '\0') + le16(0x3E) + le16(3) + le16(0xFFFE) + le16(9) + le16(6) + std::string(6, '\0');
    header += le32(0) + le32(1) + le32(directory) + le32(0) + le32(4096) + le32(miniFatStart) + le32(mini ? 1 : 0) + le32(kEnd) + le32(0);
    header += le32(fatSector);
    // The header has 109 slots for table sectors, of which one is used. Filling the rest brings it
    // to exactly 512 bytes, so sector n starts at (n + 1) * 512.
    for (int i = 1; i < 109; ++i) header += le32(kFree);
    return header + sectors;
}

}  // namespace orlex::office::testing
