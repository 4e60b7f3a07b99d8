// A line of text drawn as a one-bit picture for the label printers' graphic commands,
// the way the makers' libraries print Windows fonts. Rows run top to bottom, each padded
// to whole bytes, the leftmost dot in the highest bit, 1 for a black dot.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace orlex::devices {

struct TextBitmap {
    int width = 0;   // dots
    int height = 0;  // dots
    QByteArray bits;
    int bytesPerRow() const { return (width + 7) / 8; }
    bool dot(int x, int y) const;
};

// Draws `text` in the font `face` at `height` dots; needs a running GUI application.
using TextRaster = std::function<TextBitmap(const QString& text, const QString& face, int height)>;
TextBitmap rasterText(const QString& text, const QString& face, int height);

// Encodings of a bitmap the printers take: a 1-bit BMP file (Argox, Godex) and the raw
// rows with 0 for a black dot (TSC BITMAP).
QByteArray bmpFile(const TextBitmap& bitmap);
QByteArray invertedRows(const TextBitmap& bitmap);

}  // namespace orlex::devices
