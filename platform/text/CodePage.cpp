// Builds the code-page tables from one call of Qt's (ICU) encoder per code page.
#include "platform/text/CodePage.h"

#include "platform/text/Utf8.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <vector>

namespace orlex::text {

// Fills a table from code point to code once per code page and encodes from that table alone.
// big5() and gbk() build theirs on first use and share it afterwards. Decoding still goes through
// Qt's converter, found by the stored name.
CodePage::CodePage(const char* encodingName) : name_(encodingName), codes_(0x10000, kUnmapped) {
    // One encoder call over every BMP character, each followed by a line feed (a
    // byte no double-byte code contains); an unmappable one comes out as the
    // encoder's substitute. A failing table leaves every non-ASCII character unmapped.
    QStringEncoder encoder(encodingName);
    QStringEncoder probe(encodingName);
    if (!encoder.isValid() || !probe.isValid()) return;
    // U+FFFF is a noncharacter, so what it encodes to shows the encoder's substitute for an
    // unmappable character.
    const QChar nonCharacter{char16_t(0xFFFF)};
    const QByteArray substitute = probe.encode(QStringView(&nonCharacter, 1));

    std::vector<char32_t> codePoints;
    QString all;
    for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
        // Surrogates are halves of a pair, not characters, and stay unmapped.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        codePoints.push_back(cp);
        all.append(QChar(char16_t(cp)));
        all.append(QChar(u'\n'));
    }
    const QByteArray encoded = encoder.encode(all);

    std::size_t k = 0;
    qsizetype start = 0;
    while (k < codePoints.size()) {
        const qsizetype end = encoded.indexOf('\n', start);
        if (end < 0) break;
        const QByteArrayView bytes(encoded.constData() + start, end - start);
        start = end + 1;
        // Line k of the output belongs to code point k, so both k and start move on before any
        // entry is skipped; otherwise all later entries would shift.
        const char32_t cp = codePoints[k++];
        if (bytes == QByteArrayView(substitute)) continue;
        if (bytes.size() == 1) {
            codes_[cp] = static_cast<unsigned char>(bytes[0]);
        } else if (bytes.size() == 2) {
            const auto lead = static_cast<unsigned char>(bytes[0]);
            const auto trail = static_cast<unsigned char>(bytes[1]);
            // Bytes A4 40 become 0xA440. With this lead range a two-byte code lies between 0x8100
            // and 0xFEFF, so it is never mistaken for a one-byte code or for kUnmapped.
            if (lead >= 0x81 && lead <= 0xFE) codes_[cp] = std::uint16_t(lead << 8 | trail);
        }
    }
}

const CodePage& CodePage::big5() {
    static const CodePage page("windows-950");
    return page;
}

const CodePage& CodePage::gbk() {
    static const CodePage page("windows-936");
    return page;
}

std::string CodePage::encode(std::string_view utf8, bool* lossy) const {
    std::string out;
    out.reserve(utf8.size());
    bool lost = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, i);
        if (cp < 0x80) { out.push_back(char(cp)); continue; }
        // Code points above U+FFFF lie outside the table, and the bounds test makes them unmapped.
        const std::uint16_t code = cp < codes_.size() ? codes_[cp] : kUnmapped;
        if (code == kUnmapped) { out.push_back('?'); lost = true; }
        else if (code < 0x100) out.push_back(char(code));
        else { out.push_back(char(code >> 8)); out.push_back(char(code & 0xFF)); }
    }
    // Written on success as well, so the caller need not clear it first.
    if (lossy) *lossy = lost;
    return out;
}

std::string CodePage::decode(std::string_view bytes) const {
    QStringDecoder decoder(name_.c_str());
    // When Qt does not offer this code page, the bytes come back unchanged.
    if (!decoder.isValid()) return std::string(bytes);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return text.toStdString();
}

}  // namespace orlex::text
