// The compound file reader: header, sector allocation table (with its extension sectors),
// directory, and the mini stream for small streams.
#include "platform/office/XlsCompoundFile.h"

#include <cstdint>
#include <vector>

namespace orlex::office {

namespace {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
constexpr std::size_t kHeaderSize = 512, kEntrySize = 128;

std::uint32_t u32(std::string_view b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t u16(std::string_view b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

class Reader {
public:
    explicit Reader(std::string_view file) : file_(file) {}

    bool open(std::string* reason) {
        if (file_.size() < kHeaderSize || file_.substr(0, 8) != std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
            return fail(reason, "no compound file header");
        const std::uint16_t shift = u16(file_, 30), miniShift = u16(file_, 32);
        if (u16(file_, 28) != 0xFFFE || (shift != 9 && shift != 12) || miniShift != 6)
            return fail(reason, "unknown compound file sector sizes");
        sector_ = std::size_t(1) << shift;
        mini_ = std::size_t(1) << miniShift;
        // Sector n starts at (n + 1) sectors; a last sector cut short reads as zeros.
        if (file_.size() % sector_) {
            padded_.assign(file_);
            padded_.resize(file_.size() + sector_ - file_.size() % sector_, '\0');
            file_ = padded_;
        }
        sectors_ = file_.size() / sector_ - 1;
        cutoff_ = u32(file_, 56);

        // The table's own sectors: 109 in the header, the rest in a chain of extension sectors.
        const std::uint32_t fatSectors = u32(file_, 44);
        if (fatSectors > sectors_) return fail(reason, "more allocation sectors than the file holds");
        std::vector<std::uint32_t> fatIds;
        for (std::size_t i = 0; i < 109 && fatIds.size() < fatSectors; ++i) fatIds.push_back(u32(file_, 76 + 4 * i));
        std::uint32_t next = u32(file_, 68);
        for (std::size_t steps = 0; fatIds.size() < fatSectors; ++steps) {
            if (steps > sectors_ || !valid(next)) return fail(reason, "the allocation table's chain is broken");
            const std::string_view s = sectorBytes(next);
            const std::size_t perSector = sector_ / 4 - 1;
            for (std::size_t i = 0; i < perSector && fatIds.size() < fatSectors; ++i) fatIds.push_back(u32(s, 4 * i));
            next = u32(s, 4 * perSector);
        }
        fat_.reserve(fatIds.size() * (sector_ / 4));
        for (const std::uint32_t id : fatIds) {
            if (!valid(id)) return fail(reason, "an allocation sector lies outside the file");
            const std::string_view s = sectorBytes(id);
            for (std::size_t i = 0; i < sector_ / 4; ++i) fat_.push_back(u32(s, 4 * i));
        }
        if (!chain(u32(file_, 48), &directory_, reason)) return false;
        if (directory_.size() < kEntrySize) return fail(reason, "the directory is empty");
        // The root entry's stream holds the small streams in mini sectors.
        const std::uint64_t rootSize = size(0);
        if (rootSize > 0) {
            if (!chain(u32(directory_, 116), &miniStream_, reason)) return false;
            if (miniStream_.size() < rootSize) return fail(reason, "the mini stream is cut short");
            miniStream_.resize(std::size_t(rootSize));
            std::string miniFat;
            if (u32(file_, 60) != kEndOfChain && !chain(u32(file_, 60), &miniFat, reason)) return false;
            for (std::size_t i = 0; i + 4 <= miniFat.size(); i += 4) miniFat_.push_back(u32(miniFat, i));
        }
        return true;
    }

    bool stream(std::string_view name, std::string* out, std::string* reason) const {
        for (std::size_t at = 0; at + kEntrySize <= directory_.size(); at += kEntrySize) {
            const std::size_t entry = at / kEntrySize;
            if (std::uint8_t(directory_[at + 66]) != 2 || !named(at, name)) continue;  // streams only
            const std::uint64_t length = size(entry);
            const std::uint32_t start = u32(directory_, at + 116);
            if (length < cutoff_) return miniChain(start, length, out, reason);
            if (!chain(start, out, reason)) return false;
            if (out->size() < length) return fail(reason, "the stream is cut short");
            out->resize(std::size_t(length));
            return true;
        }
        return fail(reason, "the file holds no " + std::string(name) + " stream");
    }

private:
    static bool fail(std::string* reason, std::string why) {
        *reason = std::move(why);
        return false;
    }
    bool valid(std::uint32_t id) const { return id < sectors_; }
    // The bytes of a sector that valid() admits.
    std::string_view sectorBytes(std::uint32_t id) const { return file_.substr((std::size_t(id) + 1) * sector_, sector_); }
    std::uint64_t size(std::size_t entry) const {
        const std::size_t at = entry * kEntrySize + 120;
        // Version 3 files keep 32 bits; the high half may hold garbage there.
        return sector_ == 512 ? u32(directory_, at) : std::uint64_t(u32(directory_, at)) | std::uint64_t(u32(directory_, at + 4)) << 32;
    }
    bool named(std::size_t at, std::string_view name) const {
        const std::uint16_t bytes = u16(directory_, at + 64);
        if (bytes < 2 || bytes > 64 || bytes % 2 || std::size_t(bytes / 2 - 1) != name.size()) return false;
        for (std::size_t i = 0; i < name.size(); ++i) {
            const std::uint16_t ch = u16(directory_, at + 2 * i);
            const auto lower = [](unsigned c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
            if (lower(ch) != lower(std::uint8_t(name[i]))) return false;
        }
        return true;
    }
    bool chain(std::uint32_t id, std::string* out, std::string* reason) const {
        out->clear();
        for (std::size_t steps = 0; id != kEndOfChain; ++steps) {
            if (steps >= sectors_ || id >= fat_.size() || !valid(id)) return fail(reason, "a sector chain is broken");
            out->append(sectorBytes(id));
            id = fat_[id];
        }
        return true;
    }
    bool miniChain(std::uint32_t id, std::uint64_t length, std::string* out, std::string* reason) const {
        out->clear();
        const std::size_t count = miniStream_.size() / mini_;
        for (std::size_t steps = 0; out->size() < length; ++steps) {
            if (id == kEndOfChain || steps >= count || id >= miniFat_.size() || std::size_t(id) >= count)
                return fail(reason, "a mini sector chain is broken");
            out->append(miniStream_.substr(std::size_t(id) * mini_, mini_));
            id = miniFat_[id];
        }
        out->resize(std::size_t(length));
        return true;
    }

    std::string_view file_;
    std::size_t sector_ = 512, mini_ = 64, sectors_ = 0;
    std::uint32_t cutoff_ = 4096;
    std::vector<std::uint32_t> fat_, miniFat_;
    std::string directory_, miniStream_, padded_;
};

}  // namespace

bool XlsCompoundFile::readStream(std::string_view file, std::string_view name, std::string* stream, std::string* reason) {
    Reader reader(file);
    return reader.open(reason) && reader.stream(name, stream, reason);
}

}  // namespace orlex::office
