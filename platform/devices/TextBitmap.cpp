/*
 * Draws text into one-bit rows and converts such rows into the forms the printers take. rasterText
 * packs the dots, dot reads them back for bmpFile, and invertedRows works on whole bytes. All of
 * them rely on the same row layout, so a change to it must be made in each.
 */
#include "platform/devices/TextBitmap.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace orlex::devices {

bool TextBitmap::dot(int x, int y) const {
    // With width 10 a row takes 2 bytes, so dot (9, 1) is byte 3, mask 0x40. x must stay below the
    // width, or it reads padding or the next row.
    const int index = y * bytesPerRow() + x / 8;
    return index < bits.size() && (static_cast<unsigned char>(bits.at(index)) & (0x80 >> (x % 8)));
}

TextBitmap rasterText(const QString& text, const QString& face, int height) {
    TextBitmap out;
    if (text.isEmpty() || height <= 0) return out;
    QFont font(face);
    font.setPixelSize(height);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    out.width = qMax(1, metrics.horizontalAdvance(text));
    out.height = qMax(1, metrics.height());
    QImage image(out.width, out.height, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // drawText takes the baseline, so the ascent puts the top of the line at row 0.
        painter.drawText(0, metrics.ascent(), text);
    }
    out.bits.fill('\0', out.bytesPerRow() * out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            if (qGray(image.pixel(x, y)) < 128) out.bits[y * out.bytesPerRow() + x / 8] |= char(0x80 >> (x % 8));
    return out;
}

namespace {
void put16(QByteArray& b, int v) {
    b += char(v & 0xff);
    b += char((v >> 8) & 0xff);
}
void put32(QByteArray& b, int v) {
    put16(b, v & 0xffff);
    put16(b, (v >> 16) & 0xffff);
}
}  // namespace

QByteArray bmpFile(const TextBitmap& bitmap) {
    // BMP rows are padded to 4 bytes: a 10 x 2 picture has stride 4 and 8 data bytes, giving a
    // 70-byte file after the 62 bytes of headers and palette.
    const int stride = ((bitmap.width + 31) / 32) * 4;
    const int dataSize = stride * bitmap.height;
    QByteArray b;
    b += "BM";
    put32(b, 62 + dataSize);
    put32(b, 0);
    put32(b, 62);
    put32(b, 40);
    put32(b, bitmap.width);
    put32(b, bitmap.height);
    put16(b, 1);
    put16(b, 1);
    put32(b, 0);
    put32(b, dataSize);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 2);
    put32(b, 2);
    put32(b, 0x00000000);  // palette 0: black
    put32(b, 0x00ffffff);  // palette 1: white
    for (int y = bitmap.height - 1; y >= 0; --y) {  // bottom-up
        QByteArray row(stride, char(0xff));
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.dot(x, y)) row[x / 8] = char(static_cast<unsigned char>(row[x / 8]) & ~(0x80 >> (x % 8)));
        b += row;
    }
    return b;
}

QByteArray invertedRows(const TextBitmap& bitmap) {
    QByteArray b = bitmap.bits;
    for (char& c : b) c = char(~static_cast<unsigned char>(c));
    // dots past the width stay white
    const int spare = bitmap.bytesPerRow() * 8 - bitmap.width;
    // Width 10 leaves 6 spare bits, mask 0x3f: row AA C0 becomes 55 3F. The mask also whitens
    // padding bits that a raster had set.
    if (spare > 0)
        for (int y = 0; y < bitmap.height; ++y) b[(y + 1) * bitmap.bytesPerRow() - 1] |= char((1 << spare) - 1);
    return b;
}

}  // namespace orlex::devices
