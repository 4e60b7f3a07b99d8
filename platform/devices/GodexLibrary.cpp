#include "platform/devices/GodexLibrary.h"

namespace orlex::devices {

namespace {
QByteArray num(int n) { return QByteArray::number(n); }
QByteArray num(int n, int low, int high) { return QByteArray::number(qBound(low, n, high)); }
}  // namespace

// EZPL as the printer reads it: one command a line, CR LF ends it, commas part its fields.
// Set-up commands, before the label format:
//   ^Qlength,gap         label length and gap between labels, mm
//   ^Hn                  darkness 0..19
//   ^Sn                  speed, inches a second
//   ^En                  stop position after printing, mm 0..40
//   ^Pn                  labels to print 1..32767
// Pictures are stored before the job that places them:
//   ~MDELG,name          deletes a stored picture: a name already stored is refused by ~EB
//   ~EB,name,size        then size bytes of a monochrome BMP; name up to 20 characters
// The label format, ^L begins it and E ends and prints it; objects between:
//   Aa,x,y,hmul,vmul,gap,rotation,data              text in printer font a
//   Bs,x,y,narrow,wide,height,rotation,readable,data barcode of symbology s (Q Code 128)
//   Yx,y,name                                      a stored picture, top left at x,y (dots)
QByteArray GodexLibrary::command(const QByteArray& id, const QList<QByteArray>& fields) {
    // Control commands part their first field from the identifier by a comma too.
    QByteArray line = id;
    for (qsizetype i = 0; i < fields.size(); ++i) line += (i || id.startsWith('~') ? "," : "") + oneLine(fields.at(i));
    return line + "\r\n";
}

// A picture name is one field: no commas, at most 20 bytes.
QByteArray GodexLibrary::pictureName(const QString& name) {
    QByteArray id = oneLine(big5(name.trimmed()));
    id.replace(',', '_');
    return id.left(20);
}

void GodexLibrary::openport(const QString& port) {
    job_.clear();
    inJob_ = objects_ = false;
    jobs_ = pictures_ = 0;
    openPort(port);
}

int GodexLibrary::beginjob(int length, int gap, int darkness, int speed, int stop, int copies) {
    if (!portOpen()) return 0;
    job_ = command("^Q", {num(qMax(1, length)), num(qMax(0, gap))}) + command("^H", {num(darkness, 0, 19)}) +
           command("^S", {num(qMax(1, speed))}) + command("^E", {num(stop, 0, 40)}) + command("^P", {num(copies, 1, 32767)});
    inJob_ = true;
    objects_ = false;
    return 1;
}

// Adds one object line, ended by CR LF, to the format.
void GodexLibrary::object(const QByteArray& line) {
    if (!objects_) {
        job_ += "^L\r\n";
        objects_ = true;
    }
    job_ += line;
}

int GodexLibrary::sendcommand(const QString& command) {
    if (!portOpen()) return 0;
    const QByteArray line = big5(command);
    if (!inJob_) send(line + "\r\n");
    else if (line.trimmed() == "^L") {
        // The script begins the format itself: it is begun once.
        if (!objects_) job_ += "^L\r\n";
        objects_ = true;
    } else if (line.startsWith('^') || line.startsWith('~')) job_ += line + "\r\n";
    else object(line + "\r\n");
    return 1;
}

int GodexLibrary::download(const QString& name, const QByteArray& bmp) {
    const QByteArray id = pictureName(name);
    if (!portOpen() || bmp.isEmpty() || id.isEmpty()) return 0;
    // Pictures go before the label they are placed on.
    send(command("~MDELG", {id}) + command("~EB", {id, num(int(bmp.size()))}) + bmp);
    return 1;
}

int GodexLibrary::intloadimage(const QString& file, const QString& name, const QString&) {
    return download(name, pictureFile(file));
}

int GodexLibrary::extloadimage(const QString& file, const QString& name, const QString& type) {
    return intloadimage(file, name, type);
}

int GodexLibrary::downloadimage(const QString& file, int, const QString& name) { return download(name, pictureFile(file)); }

int GodexLibrary::putimage(int x, int y, const QString& name, int) {
    if (!portOpen() || !inJob_) return 0;
    object(command("Y", {num(qMax(0, x)), num(qMax(0, y)), pictureName(name)}));
    return 1;
}

int GodexLibrary::ectextdownload(int height, const QString& face, const QString& text, int, int, int, const QString& name) {
    return download(name, bmpFile(raster(text, face, height)));
}

int GodexLibrary::ectextoutfine(int x, int y, int height, const QString& face, const QString& text, int, int, int, int, int,
                                int, int) {
    const QString name = QStringLiteral("T%1").arg(++pictures_);
    if (!download(name, bmpFile(raster(text, face, height)))) return 0;
    return putimage(x, y, name, 0);
}

int GodexLibrary::ecTextOut(int x, int y, int height, const QString& face, const QString& text) {
    return ectextoutfine(x, y, height, face, text, 0, 400, 0, 0, 0, 0, 0);
}

int GodexLibrary::ectextoutr(int x, int y, int height, const QString& face, const QString& text, int, int, int) {
    return ecTextOut(x, y, height, face, text);
}

int GodexLibrary::endjob() {
    if (!portOpen() || !inJob_) return 0;
    if (!objects_) job_ += "^L\r\n";
    send(job_ + "E\r\n");
    job_.clear();
    inJob_ = objects_ = false;
    ++jobs_;
    return 1;
}

int GodexLibrary::closeport() {
    if (!portOpen()) return 0;
    return closePort() ? 1 : 0;
}

}  // namespace orlex::devices
