/*
 * Opens a printer's port, gathers a job in it, and turns a failed open or close into a message for
 * the report callback. Delivery happens in closePort, so that is where a job succeeds or fails.
 * The other helpers prepare text, pictures and field data beforehand.
 */
#include "platform/devices/LabelLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

namespace orlex::devices {

// services_ is declared before port_ and so is set first; port_ must take the queue from the
// member, as the parameter has been moved from.
LabelLibrary::LabelLibrary(LabelServices services) : services_(std::move(services)), port_(services_.queue) {}

void LabelLibrary::tell(const QString& text) const {
    if (services_.report) services_.report(text);
}

bool LabelLibrary::openPort(const QString& name) {
    if (port_.open(name)) return true;
    tell(QStringLiteral("W條碼列印機無法開啟:") + name.trimmed() + QStringLiteral("(") + port_.error() + QStringLiteral(")"));
    return false;
}

bool LabelLibrary::closePort() {
    if (!port_.isOpen()) return false;
    if (port_.close()) return true;
    tell(QStringLiteral("W條碼列印機未完成列印:") + port_.name() + QStringLiteral("(") + port_.error() + QStringLiteral(")"));
    return false;
}

TextBitmap LabelLibrary::raster(const QString& text, const QString& face, int height) const {
    return services_.raster ? services_.raster(text, face, height) : TextBitmap{};
}

QByteArray LabelLibrary::pictureFile(const QString& path) const {
    // Canonical paths resolve links and "..", and the added slash keeps sibling folders out: with
    // folder /srv/pic, /srv/pic2/a.pcx is refused.
    const QString folder = services_.pictureFolder.isEmpty() ? QString() : QDir(services_.pictureFolder).canonicalPath();
    const QString file = QFileInfo(QDir(services_.pictureFolder), path).canonicalFilePath();
    if (folder.isEmpty() || file.isEmpty() || !file.startsWith(folder + QLatin1Char('/'))) {
        tell(QStringLiteral("W圖形檔不在圖形目錄內:") + path);
        return {};
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll();
}

QByteArray LabelLibrary::big5(const QString& text) {
    QStringEncoder encoder("Big5");
    return encoder.encode(text);
}

QByteArray LabelLibrary::oneLine(QByteArray data) {
    data.replace('\r', ' ');
    data.replace('\n', ' ');
    return data;
}

}  // namespace orlex::devices
