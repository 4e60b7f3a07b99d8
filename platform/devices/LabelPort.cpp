/*
 * Holds one job's bytes between open and close, then delivers them in one piece. open checks the
 * name and starts an empty stream, write appends to it while the port is open, and close picks the
 * file or the queue sender by the form of the name. A failure leaves its reason in error_ until
 * the next open.
 */
#include "platform/devices/LabelPort.h"

#include <QFile>
#include <QProcess>

namespace orlex::devices {

namespace {

bool sendToQueue(const QString& queue, const QByteArray& stream, QString* error) {
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), queue, QStringLiteral("-o"), QStringLiteral("raw")});
    if (!lp.waitForStarted(10000)) {
        *error = QStringLiteral("lp: ") + lp.errorString();
        return false;
    }
    lp.write(stream);
    // lp reads the job from standard input until its end; without this it would keep waiting and
    // the wait below would time out.
    lp.closeWriteChannel();
    if (!lp.waitForFinished(60000) || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        *error = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        if (error->isEmpty()) *error = QStringLiteral("lp failed");
        return false;
    }
    return true;
}

bool isFilePort(const QString& name) { return name.startsWith(QStringLiteral("file:")) || name.contains(QLatin1Char('/')); }

}  // namespace

LabelPort::LabelPort(QueueSender sender) : sender_(sender ? std::move(sender) : QueueSender(sendToQueue)) {}

bool LabelPort::acceptableName(const QString& name, QString* reason) {
    if (name.trimmed().isEmpty()) {
        *reason = QStringLiteral("未設定條碼列印機名稱");
        return false;
    }
    if (name.startsWith(QLatin1Char('-'))) {
        *reason = QStringLiteral("列印機名稱不可以「-」開頭");
        return false;
    }
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control) {
            *reason = QStringLiteral("列印機名稱含控制字元");
            return false;
        }
    return true;
}

bool LabelPort::open(const QString& name) {
    stream_.clear();
    error_.clear();
    // Trimmed before the check, so " -oraw" is tested as "-oraw" and refused.
    name_ = name.trimmed();
    open_ = acceptableName(name_, &error_);
    return open_;
}

void LabelPort::write(const QByteArray& bytes) {
    if (open_) stream_ += bytes;
}

bool LabelPort::close() {
    if (!open_) return false;
    // Cleared before delivery, so a failed job is not sent again by a second close, which just
    // returns false.
    open_ = false;
    if (isFilePort(name_)) {
        const QString path = name_.startsWith(QStringLiteral("file:")) ? name_.mid(5) : name_;
        QFile file(path);
        // Append keeps the jobs already in the file; a short write counts as a failure.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(stream_) != stream_.size() || !file.flush()) {
            error_ = file.errorString();
            return false;
        }
        return true;
    }
    return sender_(name_, stream_, &error_);
}

}  // namespace orlex::devices
