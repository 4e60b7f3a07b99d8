// The Godex EZ1100 library (ezweb) by its functions' names and arguments, writing EZPL:
// beginjob opens a label with its setup lines, objects follow "^L", endjob ends it with
// "E". Text in Windows fonts goes as a downloaded picture placed with "Y". Raw commands
// that begin with "^" or "~" belong to the setup, others are objects.
#pragma once

#include "platform/devices/LabelLibrary.h"

namespace orlex::devices {

class GodexLibrary : public LabelLibrary {
    Q_OBJECT
public:
    explicit GodexLibrary(LabelServices services) : LabelLibrary(std::move(services)) {}

    Q_INVOKABLE void openport(const QString& port);
    // The fifth value is where the label stops after printing, in mm (^E).
    Q_INVOKABLE int beginjob(int length, int gap, int darkness, int speed, int stop, int copies);
    Q_INVOKABLE int sendcommand(const QString& command);
    Q_INVOKABLE int intloadimage(const QString& file, const QString& name, const QString& type);
    Q_INVOKABLE int extloadimage(const QString& file, const QString& name, const QString& type);
    Q_INVOKABLE int closeport();
    Q_INVOKABLE int endjob();
    Q_INVOKABLE int ecTextOut(int x, int y, int height, const QString& face, const QString& text);
    Q_INVOKABLE int getjobcount() const { return jobs_; }
    Q_INVOKABLE int ectextoutr(int x, int y, int height, const QString& face, const QString& text, int width, int weight,
                               int rotation);
    Q_INVOKABLE int ectextdownload(int height, const QString& face, const QString& text, int width, int weight,
                                   int rotation, const QString& name);
    Q_INVOKABLE int putimage(int x, int y, const QString& name, int rotation);
    Q_INVOKABLE int downloadimage(const QString& file, int rotation, const QString& name);
    Q_INVOKABLE int ectextoutfine(int x, int y, int height, const QString& face, const QString& text, int width,
                                  int weight, int italic, int underline, int strikeout, int rotation, int inverse);

private:
    static QByteArray command(const QByteArray& id, const QList<QByteArray>& fields);
    static QByteArray pictureName(const QString& name);
    int download(const QString& name, const QByteArray& bmp);
    void object(const QByteArray& line);
    QByteArray job_;
    bool inJob_ = false;
    bool objects_ = false;
    int jobs_ = 0;
    int pictures_ = 0;
};

}  // namespace orlex::devices
