// The page view of the report preview: shows one page of a page model at a zoom, moves
// between pages, and finds text (the hit's page is shown with the hit marked).
#pragma once

#include <QScrollArea>
#include <QString>

#include <optional>

#include "platform/report/engine/ReportDocument.h"

namespace orlex::report {

class PreviewPageCanvas;

class ReportPreviewWidget : public QScrollArea {
    Q_OBJECT
public:
    explicit ReportPreviewWidget(QWidget* parent = nullptr);

    // Shows the document from its first page; an empty document shows an empty view.
    void setDocument(ReportDocument document);
    const ReportDocument& document() const { return document_; }

    int currentPage() const { return page_; }  // 0-based
    double zoom() const { return zoom_; }      // 1.0 is the paper's real size

    // Searches from just after the last hit (or the current page's start), wrapping once.
    bool findText(const QString& text);
    std::optional<TextLocation> lastHit() const { return hit_; }

public Q_SLOTS:
    void showPage(int index);  // clamped to the document's pages
    void nextPage() { showPage(page_ + 1); }
    void previousPage() { showPage(page_ - 1); }
    void firstPage() { showPage(0); }
    void lastPage() { showPage(document_.totalPages() - 1); }
    void setZoom(double zoom);  // clamped to 0.1 .. 8
    void zoomIn() { setZoom(zoom_ * 1.25); }
    void zoomOut() { setZoom(zoom_ / 1.25); }

Q_SIGNALS:
    void pageChanged(int index, int pageCount);
    void zoomChanged(double zoom);

private:
    void updateCanvas();

    ReportDocument document_;
    PreviewPageCanvas* canvas_;
    int page_ = 0;
    double zoom_ = 1.0;
    std::optional<TextLocation> hit_;
};

}  // namespace orlex::report
