// Writes the saved-document form page by page as a pass lays the pages out, so the
// report is never held whole; the page count in the header is filled in at the end.
// A failed run leaves no file.
#pragma once

#include <QDataStream>
#include <QString>

#include <memory>

#include "platform/report/engine/PageSink.h"

class QSaveFile;

namespace orlex::report {

class DocumentArchiveWriter final : public PageSink {
public:
    explicit DocumentArchiveWriter(QString path);
    ~DocumentArchiveWriter() override;

    ReportResult start(const ReportDocument& frame) override;
    ReportResult add(ReportPage&& page, int index) override;
    ReportResult finish(const ReportResult& outcome) override;

private:
    ReportResult cannotWrite() const;

    QString path_;
    std::unique_ptr<QSaveFile> file_;
    QDataStream out_;
    qint64 countAt_ = 0;
    quint32 pages_ = 0;
};

}  // namespace orlex::report
