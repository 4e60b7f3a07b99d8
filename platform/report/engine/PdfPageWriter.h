// Writes report pages into a PDF file with QPdfWriter as they come, one PDF page per
// report page at the layout's paper size; the fonts used, Chinese ones included, are
// embedded, and the text reads back as drawn (PdfTextMapRepair). Each page is drawn and
// let go. The file appears when the run completes: a failed run leaves no file and an
// earlier file of that name as it was.
#pragma once

#include <QString>

#include <memory>

#include "platform/report/engine/PageRange.h"
#include "platform/report/engine/PageSink.h"

class QPainter;
class QPdfWriter;
class QSaveFile;

namespace orlex::report {

class PdfTextMapRepair;

class PdfPageWriter final : public PageSink {
public:
    // Pages outside `pages` are passed over; a range that chooses none of the report's
    // pages fails at the end, as PageRange::select does.
    explicit PdfPageWriter(QString path, PageRange pages = PageRange::all());
    ~PdfPageWriter() override;

    ReportResult start(const ReportDocument& frame) override;
    ReportResult add(ReportPage&& page, int index) override { return write(page, index); }
    ReportResult write(const ReportPage& page, int index);
    ReportResult finish(const ReportResult& outcome) override;

private:
    ReportResult open();
    void discard();
    ReportResult cannotWrite() const;

    QString path_;
    PageRange range_;
    ReportDocument frame_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<PdfTextMapRepair> textMap_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    int seen_ = 0;      // pages the pass made
    int written_ = 0;   // pages in the file
};

}  // namespace orlex::report
