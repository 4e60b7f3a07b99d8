// Navigation, zoom and search of the preview.
#include "platform/report/widgets/ReportPreviewWidget.h"

#include <QScreen>

#include <algorithm>

#include "platform/report/widgets/PreviewPageCanvas.h"

namespace orlex::report {

// Shows one page of a report at a time inside a scroll area and keeps page, zoom and search hit in
// step. The widget owns the document, and the canvas holds a pointer into its pages. Changes of
// page, zoom, hit or document therefore end in updateCanvas(), which hands over a fresh pointer,
// scale and highlight. Signals tell the surroundings about the new page or zoom.
ReportPreviewWidget::ReportPreviewWidget(QWidget* parent) : QScrollArea(parent), canvas_(new PreviewPageCanvas) {
    setWidget(canvas_);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    updateCanvas();
}

void ReportPreviewWidget::setDocument(ReportDocument document) {
    document_ = std::move(document);
    page_ = 0;
    // The hit is a page and item index into the old document and means nothing in the new one.
    hit_.reset();
    updateCanvas();
    Q_EMIT pageChanged(page_, document_.totalPages());
}

void ReportPreviewWidget::showPage(int index) {
    // The inner max keeps the upper bound at 0 for an empty document, as clamp needs bounds in
    // order. With 10 pages, index 12 becomes 9.
    const int clamped = std::clamp(index, 0, std::max(0, document_.totalPages() - 1));
    if (clamped == page_) return;
    page_ = clamped;
    updateCanvas();
    Q_EMIT pageChanged(page_, document_.totalPages());
}

void ReportPreviewWidget::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    updateCanvas();
    Q_EMIT zoomChanged(zoom_);
}

bool ReportPreviewWidget::findText(const QString& text) {
    TextLocation from{page_, 0};
    // Starting one item further on makes repeated searches advance: after a hit on item 4 the next
    // begins at item 5. If the user has moved to another page, the search starts at that page's
    // first item.
    if (hit_ && hit_->page == page_) from.item = hit_->item + 1;
    hit_ = document_.findText(text, from);
    if (!hit_) {
        updateCanvas();
        return false;
    }
    if (hit_->page != page_) {
        page_ = hit_->page;
        Q_EMIT pageChanged(page_, document_.totalPages());
    }
    updateCanvas();
    const PageItem& item = document_.pages[size_t(page_)].items[size_t(hit_->item)];
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    const double scale = zoom_ * dpi / 2540.0;
    // This is the scale the canvas draws with. At zoom 1 and 96 dpi an item at x 2540 lies at
    // pixel 96, and 50 pixels around it are kept in view where possible.
    ensureVisible(int(item.x * scale), int(item.y * scale), 50, 50);
    return true;
}

void ReportPreviewWidget::updateCanvas() {
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    const ReportPage* page = document_.pages.empty() ? nullptr : &document_.pages[size_t(page_)];
    // A hit on another page is kept but not marked, so its mark returns when that page is shown
    // again.
    const int highlight = hit_ && hit_->page == page_ ? hit_->item : -1;
    canvas_->setPage(page, document_.pageWidth, document_.pageHeight, zoom_ * dpi / 2540.0, highlight);
}

}  // namespace orlex::report
