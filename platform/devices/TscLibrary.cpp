#include "platform/devices/TscLibrary.h"

namespace orlex::devices {

namespace {
QByteArray quoted(const QByteArray& text) {
    QByteArray out = text;
    out.replace('"', "\\[\"]");
    return '"' + out + '"';
}
QByteArray latin(const QString& text) { return text.trimmed().toLatin1(); }
}  // namespace

void TscLibrary::line(const QByteArray& text) {
    if (portOpen()) send(text + "\r\n");
}

void TscLibrary::openport(const QString& printer) { openPort(printer); }

void TscLibrary::closeport() {
    if (portOpen()) closePort();
}

void TscLibrary::sendcommand(const QString& command) { line(big5(command)); }

void TscLibrary::setup(const QString& width, const QString& height, const QString& speed, const QString& density,
                       const QString& sensor, const QString& vertical, const QString& offset) {
    line("SIZE " + latin(width) + " mm, " + latin(height) + " mm");
    line((latin(sensor) == "1" ? "BLINE " : "GAP ") + latin(vertical) + " mm, " + latin(offset) + " mm");
    line("SPEED " + latin(speed));
    line("DENSITY " + latin(density));
}

void TscLibrary::downloadpcx(const QString& file, const QString& name) {
    if (!portOpen()) return;
    const QByteArray data = pictureFile(file);
    if (data.isEmpty()) return;
    send("DOWNLOAD " + quoted(big5(name)) + "," + QByteArray::number(int(data.size())) + "," + data + "\r\n");
}

void TscLibrary::barcode(const QString& x, const QString& y, const QString& type, const QString& height,
                         const QString& readable, const QString& rotation, const QString& narrow, const QString& wide,
                         const QString& code) {
    line("BARCODE " + latin(x) + "," + latin(y) + "," + quoted(latin(type)) + "," + latin(height) + "," + latin(readable) +
         "," + latin(rotation) + "," + latin(narrow) + "," + latin(wide) + "," + quoted(big5(code)));
}

void TscLibrary::printerfont(const QString& x, const QString& y, const QString& font, const QString& rotation,
                             const QString& xmul, const QString& ymul, const QString& text) {
    line("TEXT " + latin(x) + "," + latin(y) + "," + quoted(latin(font)) + "," + latin(rotation) + "," + latin(xmul) + "," +
         latin(ymul) + "," + quoted(big5(text)));
}

void TscLibrary::clearbuffer() { line("CLS"); }

void TscLibrary::printlabel(const QString& set, const QString& copies) { line("PRINT " + latin(set) + "," + latin(copies)); }

void TscLibrary::formfeed() { line("FORMFEED"); }

void TscLibrary::nobackfeed() { line("SET TEAR OFF"); }

void TscLibrary::windowsfont(int x, int y, int height, int, int, int, const QString& face, const QString& text) {
    if (!portOpen()) return;
    const TextBitmap bitmap = raster(text, face, height);
    if (bitmap.width == 0) return;
    send("BITMAP " + QByteArray::number(x) + "," + QByteArray::number(y) + "," + QByteArray::number(bitmap.bytesPerRow()) +
         "," + QByteArray::number(bitmap.height) + ",0," + invertedRows(bitmap) + "\r\n");
}

}  // namespace orlex::devices
