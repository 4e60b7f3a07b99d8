// Where a label printer's command stream goes: a file or device path ("file:" prefix, or
// any name holding "/"), else a raw print queue of that name. The stream is collected
// and sent whole when the job closes, so a failure leaves nothing half-printed that was
// reported as printed. Names that begin with "-" or hold a control character are refused
// before anything is sent.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace orlex::devices {

class LabelPort {
public:
    // Sends a finished stream to a print queue; the default runs `lp -d queue -o raw`.
    using QueueSender = std::function<bool(const QString& queue, const QByteArray& stream, QString* error)>;

    explicit LabelPort(QueueSender sender = {});

    // False, with the reason in error(), for a name that cannot be a port.
    bool open(const QString& name);
    bool isOpen() const { return open_; }
    void write(const QByteArray& bytes);
    // Sends what was written; false with error() when it could not be delivered.
    bool close();
    const QString& error() const { return error_; }
    const QString& name() const { return name_; }

    static bool acceptableName(const QString& name, QString* reason);

private:
    QueueSender sender_;
    QString name_;
    QByteArray stream_;
    QString error_;
    bool open_ = false;
};

}  // namespace orlex::devices
