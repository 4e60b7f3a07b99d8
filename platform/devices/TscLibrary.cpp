#include "platform/devices/TscLibrary.h"

namespace orlex::devices {

// TSPL as the printer reads it: the command's name, a blank, then its fields parted by
// commas; CR LF ends the command. Numbers are dots unless a unit follows them; a quoted
// field writes a double quote inside it as \["].
//   SIZE width mm,height mm                     the label
//   GAP gap mm,offset mm  |  BLINE height mm,offset mm   gap between labels, or black mark
//   SPEED n  DENSITY n                          inches a second; darkness 0..15
//   CLS                                         clears the image buffer
//   BARCODE x,y,"type",height,readable,rotation,narrow,wide,"data"
//   TEXT x,y,"font",rotation,xmul,ymul,"data"
//   BITMAP x,y,bytes a row,rows,mode,raw rows   a 0 bit prints a dot
//   DOWNLOAD "name",size,data                   stores a file in the printer
//   PRINT sets,copies                           prints the buffer
QByteArray TscLibrary::command(const QByteArray& name, const QList<QByteArray>& fields) {
    QByteArray line = name;
    for (qsizetype i = 0; i < fields.size(); ++i) line += (i ? "," : " ") + fields.at(i);
    return line;
}

QByteArray TscLibrary::quoted(const QByteArray& text) {
    QByteArray out = oneLine(text);
    out.replace('"', "\\[\"]");
    return '"' + out + '"';
}

// A numeric field: what is not a number is sent as 0, so no text reaches the command.
QByteArray TscLibrary::number(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? QByteArray::number(value, 'g', 10) : QByteArray("0");
}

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
    line(command("SIZE", {number(width) + " mm", number(height) + " mm"}));
    line(command(sensor.trimmed() == QLatin1String("1") ? "BLINE" : "GAP", {number(vertical) + " mm", number(offset) + " mm"}));
    line(command("SPEED", {number(speed)}));
    line(command("DENSITY", {number(density)}));
}

void TscLibrary::downloadpcx(const QString& file, const QString& name) {
    if (!portOpen()) return;
    const QByteArray data = pictureFile(file);
    if (data.isEmpty()) return;
    send(command("DOWNLOAD", {quoted(big5(name.trimmed())), QByteArray::number(int(data.size())), data}) + "\r\n");
}

void TscLibrary::barcode(const QString& x, const QString& y, const QString& type, const QString& height,
                         const QString& readable, const QString& rotation, const QString& narrow, const QString& wide,
                         const QString& code) {
    line(command("BARCODE", {number(x), number(y), quoted(big5(type.trimmed())), number(height), number(readable),
                             number(rotation), number(narrow), number(wide), quoted(big5(code.trimmed()))}));
}

void TscLibrary::printerfont(const QString& x, const QString& y, const QString& font, const QString& rotation,
                             const QString& xmul, const QString& ymul, const QString& text) {
    line(command("TEXT", {number(x), number(y), quoted(big5(font.trimmed())), number(rotation), number(xmul), number(ymul),
                          quoted(big5(text.trimmed()))}));
}

void TscLibrary::clearbuffer() { line("CLS"); }

void TscLibrary::printlabel(const QString& set, const QString& copies) { line(command("PRINT", {number(set), number(copies)})); }

void TscLibrary::formfeed() { line("FORMFEED"); }

void TscLibrary::nobackfeed() { line("SET TEAR OFF"); }

void TscLibrary::windowsfont(int x, int y, int height, int, int, int, const QString& face, const QString& text) {
    if (!portOpen()) return;
    const TextBitmap bitmap = raster(text, face, height);
    if (bitmap.width == 0) return;
    send(command("BITMAP", {QByteArray::number(qMax(0, x)), QByteArray::number(qMax(0, y)),
                            QByteArray::number(bitmap.bytesPerRow()), QByteArray::number(bitmap.height), "0",
                            invertedRows(bitmap)}) +
         "\r\n");
}

}  // namespace orlex::devices
