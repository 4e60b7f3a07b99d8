// Draws one page of the page model onto a painter. Every renderer (printer, PDF,
// pictures, preview) goes through here, so they all show the same page.
#pragma once

#include "platform/report/engine/ReportPage.h"

class QPainter;

namespace orlex::report {

class PagePainter {
public:
    // `scale` is device units per layout unit (1/100 mm); `highlightItem` (an index on
    // the page, or -1) is drawn marked, as the preview's search shows a hit.
    static void paint(QPainter& painter, const ReportPage& page, double scale, int highlightItem = -1);
};

}  // namespace orlex::report
