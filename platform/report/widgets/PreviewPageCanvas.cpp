// White paper with the page drawn on it.
#include "platform/report/widgets/PreviewPageCanvas.h"

#include <QPainter>

#include <cmath>

#include "platform/report/engine/PagePainter.h"

namespace orlex::report {

// Shows one report page as a white sheet sized to the paper at the current scale. setPage stores a
// pointer to a page it does not own and resizes the widget, and the next paint event draws from
// that pointer. A page 21000 units wide at 96 / 2540 pixels per unit becomes 794 pixels wide.
// Without a page the widget shrinks to 0 by 0 and painting stops at once.
void PreviewPageCanvas::setPage(const ReportPage* page, int pageWidth, int pageHeight, double pixelsPerUnit, int highlightItem) {
    page_ = page;
    pixelsPerUnit_ = pixelsPerUnit;
    highlightItem_ = highlightItem;
    setFixedSize(page ? int(std::lround(pageWidth * pixelsPerUnit)) : 0, page ? int(std::lround(pageHeight * pixelsPerUnit)) : 0);
    update();
}

void PreviewPageCanvas::paintEvent(QPaintEvent*) {
    if (!page_) return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    PagePainter::paint(painter, *page_, pixelsPerUnit_, highlightItem_);
}

}  // namespace orlex::report
