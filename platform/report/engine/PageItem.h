// One positioned item of a laid-out page, in layout units (1/100 mm) from the page's
// top-left corner. Field items keep their typed value beside the text they show, so
// exports can write numbers as numbers.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/report/engine/FontSpec.h"
#include "platform/report/engine/ItemKind.h"
#include "platform/report/engine/ReportValue.h"

namespace orlex::report {

struct PageItem {
    ItemKind kind = ItemKind::Text;
    int x = 0, y = 0, width = 0, height = 0;
    QString text;        // Text and Field: what is shown; Barcode: the encoded data
    ReportValue value;   // Field: the value before formatting
    FontSpec font;
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign valign = VerticalAlign::Top;
    bool wrap = false;
    int penWidth = 0;
    unsigned color = 0xff000000;
    unsigned fill = 0;
    QByteArray image;    // Picture: PNG data
    QString symbology;   // Barcode
    bool showBarcodeText = true;

    bool isTextual() const { return kind == ItemKind::Text || kind == ItemKind::Field; }
    friend bool operator==(const PageItem&, const PageItem&) = default;
};

}  // namespace orlex::report
