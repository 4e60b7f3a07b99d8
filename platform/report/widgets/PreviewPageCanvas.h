// The drawn page inside the preview's scroll area.
#pragma once

#include <QWidget>

#include "platform/report/engine/ReportPage.h"

namespace orlex::report {

class PreviewPageCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPageCanvas(QWidget* parent = nullptr) : QWidget(parent) {}
    // `page` may be null (nothing to show); it must stay valid until the next call.
    void setPage(const ReportPage* page, int pageWidth, int pageHeight, double pixelsPerUnit, int highlightItem);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ReportPage* page_ = nullptr;
    double pixelsPerUnit_ = 0;
    int highlightItem_ = -1;
};

}  // namespace orlex::report
