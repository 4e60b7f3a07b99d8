// The maps are found by their opening line right after an object's stream keyword, as the
// PDF writer puts them; the update follows the file's last trailer with /Prev pointing at
// the cross-reference the writer made.
#include "platform/report/engine/PdfTextMapRepair.h"

#include "platform/report/engine/ToUnicodeMap.h"
#include "platform/report/engine/UnifiedIdeograph.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace orlex::report {

namespace {

constexpr std::string_view kMapOpening = "/CIDInit /ProcSet findresource begin";
constexpr std::string_view kMapEnd = "endcmap";
constexpr std::size_t kHeaderRoom = 256;          // an object header fits in this before the map
constexpr std::size_t kLongestMap = 8 << 20;      // a map never runs longer: not one of ours
constexpr std::size_t kTailRoom = 4096;           // holds the trailer
// One bit per code point makes 4096 words of 64 bits, or 32 KB.
constexpr char32_t kTrackedCodePoints = 0x40000;  // planes 0 to 3

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number of the object whose stream starts at `at`, as in "15 0 obj\n<< /Length 483 >>\nstream\n";
// 0 when the bytes before it are no such header.
int objectBefore(std::string_view window, std::size_t at) {
    // Reads backwards from the map: line end, stream keyword, then the nearest object header,
    // which must have a /Length after it.
    std::string_view before = window.substr(0, at);
    if (before.size() > kHeaderRoom) before = before.substr(before.size() - kHeaderRoom);
    if (before.ends_with("\r\n")) before.remove_suffix(2);
    else if (before.ends_with('\n')) before.remove_suffix(1);
    else return 0;
    if (!before.ends_with("stream")) return 0;
    const std::size_t obj = before.rfind(" 0 obj");
    if (obj == std::string_view::npos || before.find("/Length", obj) == std::string_view::npos) return 0;
    std::size_t start = obj;
    while (start > 0 && isDigit(before[start - 1])) --start;
    int number = 0;
    // No digits, or a number too large for int, gives 0, which scan takes as no object.
    const auto [end, error] = std::from_chars(before.data() + start, before.data() + obj, number);
    return error == std::errc() && end == before.data() + obj ? number : 0;
}

// A cross-reference entry is exactly 20 bytes, which the space before the newline fills up: offset
// 10300 gives 0000010300 00000 n.
std::string offsetEntry(qint64 offset) {
    char line[32];
    std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(offset));
    return line;
}

}  // namespace

PdfTextMapRepair::PdfTextMapRepair(QIODevice* target) : target_(target), drawn_((kTrackedCodePoints + 63) / 64, 0) {
    open(QIODevice::WriteOnly);
}

void PdfTextMapRepair::noteDrawn(const QString& text) {
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = units[i];
        // A surrogate pair is recorded as the one code point it stands for.
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            c = QChar::surrogateToUcs4(units[i], units[i + 1]);
            ++i;
        }
        // U+5C0F is 23567, so it sets bit 15 of word 368.
        if (c < kTrackedCodePoints) drawn_[c / 64] |= std::uint64_t{1} << (c % 64);
    }
}

bool PdfTextMapRepair::drawn(char32_t c) const {
    return c < kTrackedCodePoints && (drawn_[c / 64] >> (c % 64) & 1) != 0;
}

// Gives back mapped itself when nothing needs changing, which appendUpdate relies on to tell which
// maps to rewrite.
char32_t PdfTextMapRepair::chosen(char32_t mapped) const {
    // Fonts give tab and the other controls the space's glyph, and a control is lower.
    if (mapped > 0 && mapped < 0x20) return drawn(mapped) ? mapped : U' ';
    const char32_t unified = UnifiedIdeograph::of(mapped);
    if (!unified) return mapped;
    // Both drawn: one glyph can name only one, and the unified ideograph is the common text.
    if (drawn(mapped) && !drawn(unified)) return mapped;
    return unified;
}

// The target may take part of the data at a time, and a write of 0 bytes counts as failure so the
// loop cannot spin. written_ doubles as the file offset at which appended objects start, so every
// byte must pass through here.
bool PdfTextMapRepair::forward(const char* data, qint64 length) {
    qint64 done = 0;
    while (done < length) {
        const qint64 n = target_->write(data + done, length - done);
        if (n <= 0) return false;
        done += n;
    }
    written_ += length;
    return true;
}

qint64 PdfTextMapRepair::writeData(const char* data, qint64 length) {
    if (!forward(data, length)) return -1;
    scan(data, length);
    const std::size_t size = static_cast<std::size_t>(length);
    // A piece of 4096 bytes or more replaces the tail outright; smaller pieces are appended and
    // the front trimmed.
    if (size >= kTailRoom) {
        tail_.assign(data + size - kTailRoom, kTailRoom);
    } else {
        tail_.append(data, size);
        if (tail_.size() > kTailRoom) tail_.erase(0, tail_.size() - kTailRoom);
    }
    return length;
}

// The writer's pieces can split a map or its header anywhere, so window_ carries the unfinished
// part to the next call. The loop alternates between seeking an opening and, once capturing_,
// seeking the end, until neither can be found in the bytes at hand.
void PdfTextMapRepair::scan(const char* data, qint64 length) {
    window_.append(data, static_cast<std::size_t>(length));
    for (;;) {
        if (capturing_) {
            const std::size_t end = window_.find(kMapEnd);
            if (end != std::string::npos) {
                maps_.push_back({captureObject_, window_.substr(0, end)});
                window_.erase(0, end + kMapEnd.size());
                capturing_ = false;
                continue;
            }
            // An unfinished map waits for more bytes. Past the limit it is given up: the window
            // then starts with the opening itself, objectBefore sees no header and returns 0, and
            // the search moves on beyond it.
            if (window_.size() <= kLongestMap) return;
            capturing_ = false;
        }
        const std::size_t at = window_.find(kMapOpening);
        if (at == std::string::npos) {
            // Keeps enough bytes for an opening cut off between two writes and for the object
            // header before it.
            if (window_.size() > kHeaderRoom + kMapOpening.size())
                window_.erase(0, window_.size() - kHeaderRoom - kMapOpening.size());
            return;
        }
        captureObject_ = objectBefore(window_, at);
        capturing_ = captureObject_ > 0;
        // A captured map is cut to start at its opening; a rejected opening is removed, or the
        // next turn would find it again.
        window_.erase(0, capturing_ ? at : at + kMapOpening.size());
    }
}

bool PdfTextMapRepair::appendUpdate() {
    std::string update;
    std::vector<std::pair<int, qint64>> offsets;
    for (const CapturedMap& captured : maps_) {
        ToUnicodeMap map = ToUnicodeMap::parse(captured.body);
        bool mended = false;
        for (auto& [code, text] : map.entries) {
            // A code that maps to several characters, or to none, is left alone.
            if (text.size() != 1) continue;
            const char32_t better = chosen(text.front());
            if (better == text.front()) continue;
            text.front() = better;
            mended = true;
        }
        if (!mended) continue;
        const std::string content = map.serialize();
        // Offset of this object in the finished file, taken before its text is added: with 10000
        // bytes written and 300 already in update, it is 10300.
        offsets.emplace_back(captured.object, written_ + static_cast<qint64>(update.size()));
        update += std::to_string(captured.object) + " 0 obj\n<< /Length " + std::to_string(content.size()) +
                  " >>\nstream\n" + content + "endstream\nendobj\n";
    }
    // With nothing to mend the file stays exactly as the writer left it.
    if (offsets.empty()) return true;

    const std::size_t startxref = tail_.rfind("startxref");
    const std::size_t trailer = tail_.rfind("trailer", startxref);
    if (startxref == std::string::npos || trailer == std::string::npos) return false;
    // The text between the two keywords, 7 being the length of trailer. A dictionary that already
    // has /Prev is turned down below, as a second one would be added.
    std::string_view dictionary = std::string_view(tail_).substr(trailer + 7, startxref - trailer - 7);
    const std::size_t open = dictionary.find("<<"), close = dictionary.rfind(">>");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open ||
        dictionary.find("/Prev") != std::string_view::npos)
        return false;
    std::string_view previous = std::string_view(tail_).substr(startxref + 9);
    while (!previous.empty() && !isDigit(previous.front())) previous.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < previous.size() && isDigit(previous[digits])) ++digits;
    if (digits == 0) return false;

    // Puts the cross-reference sections in order of object number.
    std::sort(offsets.begin(), offsets.end());
    const qint64 xref = written_ + static_cast<qint64>(update.size());
    update += "xref\n0 1\n0000000000 65535 f \n";
    // Each object gets a section of its own, such as "15 1" and one entry. It reuses its old
    // number, so readers take the newer copy and the trailer's other entries can be kept.
    for (const auto& [object, offset] : offsets) update += std::to_string(object) + " 1\n" + offsetEntry(offset);
    update += "trailer\n";
    // Copies the dictionary without its closing brackets, so that /Prev can be added before it is
    // closed again.
    update += dictionary.substr(open, close - open);
    update += "/Prev " + std::string(previous.substr(0, digits)) + "\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    // Goes straight to the target, so the appended maps are not scanned and captured in turn.
    return forward(update.data(), static_cast<qint64>(update.size()));
}

}  // namespace orlex::report
