#include "platform/devices/GodexLibrary.h"

namespace orlex::devices {

namespace {
QByteArray num(int n) { return QByteArray::number(n); }
}  // namespace

void GodexLibrary::openport(const QString& port) {
    job_.clear();
    inJob_ = objects_ = false;
    jobs_ = pictures_ = 0;
    openPort(port);
}

int GodexLibrary::beginjob(int length, int gap, int darkness, int speed, int mode, int copies) {
    if (!portOpen()) return 0;
    job_ = "^Q" + num(length) + "," + num(gap) + "\r\n^H" + num(darkness) + "\r\n^S" + num(speed) + "\r\n^E" + num(mode) +
           "\r\n^P" + num(qMax(1, copies)) + "\r\n";
    inJob_ = true;
    objects_ = false;
    return 1;
}

void GodexLibrary::object(const QByteArray& line) {
    if (!objects_) {
        job_ += "^L\r\n";
        objects_ = true;
    }
    job_ += line + "\r\n";
}

int GodexLibrary::sendcommand(const QString& command) {
    if (!portOpen()) return 0;
    const QByteArray line = big5(command);
    if (!inJob_) send(line + "\r\n");
    else if (line.startsWith('^') || line.startsWith('~')) job_ += line + "\r\n";
    else object(line);
    return 1;
}

int GodexLibrary::download(const QString& name, const QByteArray& bmp) {
    if (!portOpen() || bmp.isEmpty()) return 0;
    // Pictures go before the label they are placed on.
    send("~EB," + big5(name) + "," + num(int(bmp.size())) + "\r\n" + bmp);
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
    object("Y" + num(x) + "," + num(y) + "," + big5(name));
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
