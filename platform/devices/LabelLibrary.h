// What the three label-printer libraries share: the port a job goes to, the text raster
// for Windows-font text, the folder picture files may come from, and the message shown
// when the port cannot be opened or a job cannot be delivered.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "platform/devices/LabelPort.h"
#include "platform/devices/TextBitmap.h"

namespace orlex::devices {

struct LabelServices {
    LabelPort::QueueSender queue;                 // empty: lp
    TextRaster raster = rasterText;
    QString pictureFolder;                        // picture files are read only from here
    std::function<void(const QString&)> report;   // "W…" messages; empty: silent
};

class LabelLibrary : public QObject {
    Q_OBJECT
public:
    explicit LabelLibrary(LabelServices services);

protected:
    bool openPort(const QString& name);
    bool closePort();
    bool portOpen() const { return port_.isOpen(); }
    void send(const QByteArray& bytes) { port_.write(bytes); }
    TextBitmap raster(const QString& text, const QString& face, int height) const;
    // A picture file under the picture folder; empty (after a message) otherwise.
    QByteArray pictureFile(const QString& path) const;
    static QByteArray big5(const QString& text);
    // A field's data inside one command line: a line break would end the command early
    // and let the rest be read as commands of its own.
    static QByteArray oneLine(QByteArray data);

private:
    void tell(const QString& text) const;
    LabelServices services_;
    LabelPort port_;
};

}  // namespace orlex::devices
