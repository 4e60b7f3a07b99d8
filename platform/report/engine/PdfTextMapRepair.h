// Makes a PDF's text read back as drawn. CJK fonts draw a unified ideograph and its Kangxi
// radical or compatibility form with one glyph, and the PDF writer's character map names
// the lower code point, often the radical: extracted, searched or copied text then holds
// ⼩ for 小 (and a tab for each blank, a control sharing the space's glyph). This device sits between the PDF writer and the file: it passes every byte
// straight on, keeps the character maps as they go by, and afterwards appends an
// incremental update with mended copies of the maps that need it. Nothing already written
// is read back or changed.
#pragma once

#include <QIODevice>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace orlex::report {

class PdfTextMapRepair final : public QIODevice {
public:
    // `target` is open for writing and outlives this device.
    explicit PdfTextMapRepair(QIODevice* target);

    // Text the document draws: a variant form counts as meant only when drawn itself.
    void noteDrawn(const QString& text);
    // After the writer ended: appends the mended maps and their cross-reference section
    // (nothing when no map needs mending). False when the file could not be written or
    // does not end as a PDF written by this device.
    bool appendUpdate();

    // The code point a map should name for `mapped`, given what was drawn.
    char32_t chosen(char32_t mapped) const;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    struct CapturedMap {
        int object = 0;
        std::string body;
    };

    void scan(const char* data, qint64 length);
    bool drawn(char32_t c) const;
    bool forward(const char* data, qint64 length);

    QIODevice* target_;
    qint64 written_ = 0;         // bytes passed on
    std::string window_;         // unscanned bytes, with enough before them to see an object header
    bool capturing_ = false;
    int captureObject_ = 0;
    std::vector<CapturedMap> maps_;
    std::string tail_;           // the last bytes written: the trailer
    std::vector<std::uint64_t> drawn_;  // a bit per code point
};

}  // namespace orlex::report
