// PDF pages drawn one at a time through PagePainter, into a file committed at the end.
#include "platform/report/engine/PdfPageWriter.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "platform/report/engine/PagePainter.h"
#include "platform/report/engine/PdfTextMapRepair.h"

namespace orlex::report {

namespace {
constexpr int kResolution = 600;
}

PdfPageWriter::PdfPageWriter(QString path, PageRange pages) : path_(std::move(path)), range_(pages) {}

// Covers a writer dropped before finish; after finish the members are null and this does nothing.
PdfPageWriter::~PdfPageWriter() { discard(); }

ReportResult PdfPageWriter::cannotWrite() const {
    return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法寫入檔案 %1").arg(path_));
}

ReportResult PdfPageWriter::start(const ReportDocument& frame) {
    frame_ = frame;
    frame_.pages.clear();
    // Opened here so that a file that cannot be written fails before any row is laid out.
    return open();
}

ReportResult PdfPageWriter::open() {
    // QSaveFile writes to a temporary file and replaces the target on commit.
    file_ = std::make_unique<QSaveFile>(path_);
    if (!file_->open(QIODevice::WriteOnly)) {
        file_.reset();
        return cannotWrite();
    }
    // Bytes flow from painter_ through writer_ and textMap_ to file_. Each holds a pointer to the
    // next, so they are torn down in the opposite order to their creation.
    textMap_ = std::make_unique<PdfTextMapRepair>(file_.get());
    writer_ = std::make_unique<QPdfWriter>(textMap_.get());
    writer_->setResolution(kResolution);
    writer_->setTitle(frame_.layoutName);
    writer_->setCreator(QStringLiteral("orlex"));
    writer_->setPageSize(QPageSize(QSizeF(frame_.pageWidth / 100.0, frame_.pageHeight / 100.0), QPageSize::Millimeter));
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) {
        discard();
        return cannotWrite();
    }
    return ReportResult::success();
}

ReportResult PdfPageWriter::write(const ReportPage& page, int index) {
    // Counts pages outside the range too, because finish needs the report's full length to judge
    // the range.
    seen_ = std::max(seen_, index + 1);
    if (!range_.contains(index)) return ReportResult::success();
    if (!painter_) return cannotWrite();
    // QPdfWriter begins with a page already open, so a new one is asked for from the second
    // written page on.
    if (written_ > 0 && !writer_->newPage()) return cannotWrite();
    for (const PageItem& item : page.items)
        if (!item.text.isEmpty()) textMap_->noteDrawn(item.text);
    // An inch is 2540 layout units, so the scale is 600 / 2540, about 0.236 device units per
    // layout unit.
    PagePainter::paint(*painter_, page, kResolution / 2540.0);
    ++written_;
    return ReportResult::success();
}

ReportResult PdfPageWriter::finish(const ReportResult& outcome) {
    ReportResult result = outcome;
    // Nothing was written, so select decides whether that is an error: a range beyond the report
    // fails, an empty report printed whole does not.
    if (result && written_ == 0) {
        std::vector<int> none;
        result = range_.select(seen_, none);
    }
    if (!result || !painter_) {
        discard();
        return result ? cannotWrite() : result;
    }
    // Ending the painter makes QPdfWriter write its closing parts, trailer included, which
    // appendUpdate then looks for. If any step fails, commit is skipped and destroying file_ drops
    // the temporary file.
    const bool ended = painter_->end();
    painter_.reset();
    writer_.reset();
    const bool committed = ended && textMap_->appendUpdate() && file_->commit();
    textMap_.reset();
    file_.reset();
    return committed ? ReportResult::success() : cannotWrite();
}

// Ending an active painter still writes through textMap_ into file_, so those two go last. Null
// checks let this run at any stage of set-up and more than once.
void PdfPageWriter::discard() {
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    writer_.reset();
    textMap_.reset();
    if (file_) file_->cancelWriting();
    file_.reset();
}

}  // namespace orlex::report
