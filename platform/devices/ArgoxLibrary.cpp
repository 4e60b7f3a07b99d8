#include "platform/devices/ArgoxLibrary.h"

namespace orlex::devices {

namespace {
const char kStx = '\x02';

// A one-character code given as a letter or as its number.
char codeOf(const QVariant& v, char fallback) {
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        return s.isEmpty() ? fallback : char(s.at(0).toLatin1());
    }
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok && n > 32 && n < 127 ? char(n) : fallback;
}

QByteArray digits(int value, int width) { return QByteArray::number(qMax(0, value)).rightJustified(width, '0').right(width); }
}  // namespace

// One record of a PPLA label format, a line of fixed fields then the data:
//   a     1  rotation: 1 none, 2 90, 3 180, 4 270 degrees
//   b     1  type: 0..9 a font, a letter a barcode symbology (E Code 128 ...), Y a stored picture
//   c     1  text and pictures: horizontal multiplier; barcodes: wide bar width in dots
//   d     1  text and pictures: vertical multiplier; barcodes: narrow bar width in dots
//   eee   3  text: font size (font 9 only, else 000); barcodes: height in dots; pictures: 000
//   rrrr  4  row (y) in dots from the label's bottom edge
//   cccc  4  column (x) in dots
//   data     the text, the barcode's data or the stored picture's name; CR LF ends the record
QByteArray ArgoxLibrary::formatRecord(int rotation, char type, int c, int d, int eee, int y, int x, const QByteArray& data) {
    return digits(rotation, 1) + QByteArray(1, type) + digits(c, 1) + digits(d, 1) + digits(eee, 3) + digits(y, 4) +
           digits(x, 4) + oneLine(data) + "\r\n";
}

int ArgoxLibrary::A_CreatePrn(int, const QString& filename) {
    downloads_.clear();
    format_.clear();
    pictures_ = 0;
    return openPort(filename) ? 0 : -1;
}

int ArgoxLibrary::placePicture(int x, int y, const QString& name, const QByteArray& bmp) {
    if (!portOpen() || bmp.isEmpty()) return -1;
    const QByteArray id = name.trimmed().isEmpty() ? QByteArray("P") + QByteArray::number(++pictures_) : big5(name.trimmed());
    downloads_ += kStx + QByteArray("IAB") + id + "\r\n" + bmp;
    format_ += formatRecord(1, 'Y', 1, 1, 0, y, x, id);
    return 0;
}

int ArgoxLibrary::A_Prn_Text_TrueType(int x, int y, int fsize, const QString& ftype, int, int, int, int, int,
                                      const QString& idName, const QString& data, int) {
    return placePicture(x, y, idName, bmpFile(raster(data, ftype, fsize)));
}

int ArgoxLibrary::A_Prn_Text_TrueType_W(int x, int y, int fheight, int, const QString& ftype, int, int, int, int, int,
                                        const QString& idName, const QString& data, int) {
    return placePicture(x, y, idName, bmpFile(raster(data, ftype, fheight)));
}

int ArgoxLibrary::A_Prn_Text(int x, int y, int ori, int font, int, int horFactor, int verFactor, const QVariant&, int,
                             const QString& data) {
    if (!portOpen()) return -1;
    format_ += formatRecord(ori, digits(font, 1).at(0), horFactor, verFactor, 0, y, x, big5(data));
    return 0;
}

int ArgoxLibrary::A_Prn_Barcode(int x, int y, int ori, const QVariant& type, int narrow, int width, int height,
                                const QVariant&, int, const QString& data) {
    if (!portOpen()) return -1;
    format_ += formatRecord(ori, codeOf(type, 'E'), width, narrow, height, y, x, big5(data));
    return 0;
}

int ArgoxLibrary::A_Get_Graphic(int x, int y, int, const QVariant&, const QString& filename) {
    return placePicture(x, y, QString(), pictureFile(filename));
}

int ArgoxLibrary::A_Set_Darkness(int heat) {
    darkness_ = qBound(0, heat, 20);
    return 0;
}

int ArgoxLibrary::A_Print_Out(int width, int height, int copies, int amount) {
    if (!portOpen()) return -1;
    QByteArray label = downloads_ + kStx + "L\r\n" + "D" + digits(width, 1) + digits(height, 1) + "\r\n";
    if (darkness_ >= 0) label += "H" + digits(darkness_, 2) + "\r\n";
    label += format_ + "Q" + digits(qMax(1, copies) * qMax(1, amount), 4) + "\r\nE\r\n";
    send(label);
    downloads_.clear();
    format_.clear();
    return 0;
}

void ArgoxLibrary::A_ClosePrn() { closePort(); }

}  // namespace orlex::devices
