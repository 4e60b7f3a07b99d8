// The binary saved document, streamed.
#include "platform/report/engine/DocumentArchiveWriter.h"

#include <QSaveFile>

#include "platform/report/engine/DocumentArchive.h"

namespace orlex::report {

// Serialises a report through a QSaveFile, so the target path changes only when finish() commits.
// Calls must run start(), then add() for the pages, then finish(), because start() creates the
// file the others work on and notes where the page count sits. That count is written as 0 at first
// and overwritten after the last page.
DocumentArchiveWriter::DocumentArchiveWriter(QString path) : path_(std::move(path)) {}

DocumentArchiveWriter::~DocumentArchiveWriter() {
    if (file_) file_->cancelWriting();
}

ReportResult DocumentArchiveWriter::cannotWrite() const {
    return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法寫入檔案 %1").arg(path_));
}

ReportResult DocumentArchiveWriter::start(const ReportDocument& frame) {
    file_ = std::make_unique<QSaveFile>(path_);
    if (!file_->open(QIODevice::WriteOnly)) {
        file_.reset();
        return cannotWrite();
    }
    out_.setDevice(file_.get());
    out_.setVersion(DocumentArchive::kStreamVersion);
    DocumentArchive::writeHeader(out_, frame, 0);
    // The count has to be the last thing writeHeader() puts out: its offset is taken as the
    // position after the header less 4 bytes.
    countAt_ = file_->pos() - qint64(sizeof(quint32));
    pages_ = 0;
    return out_.status() == QDataStream::Ok ? ReportResult::success() : cannotWrite();
}

ReportResult DocumentArchiveWriter::add(ReportPage&& page, int) {
    DocumentArchive::writePage(out_, page);
    ++pages_;
    return out_.status() == QDataStream::Ok ? ReportResult::success() : cannotWrite();
}

ReportResult DocumentArchiveWriter::finish(const ReportResult& outcome) {
    bool written = outcome.ok() && file_->seek(countAt_);
    if (written) {
        out_ << pages_;
        written = out_.status() == QDataStream::Ok;
    }
    // The stream holds a bare pointer to the device, so it is detached before the file is
    // destroyed.
    out_.setDevice(nullptr);
    if (!written) {
        file_->cancelWriting();
        file_.reset();
        return outcome ? cannotWrite() : outcome;
    }
    written = file_->commit();
    file_.reset();
    return written ? ReportResult::success() : cannotWrite();
}

}  // namespace orlex::report
