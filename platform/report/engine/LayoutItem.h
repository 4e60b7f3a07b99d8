// One item of a band: its place relative to the band's top-left corner in layout units
// (1/100 mm), and what it shows.
#pragma once

#include <QString>

#include <string>

#include "platform/report/engine/FontSpec.h"
#include "platform/report/engine/ItemKind.h"

namespace orlex::report {

struct LayoutItem {
    ItemKind kind = ItemKind::Text;
    int x = 0, y = 0, width = 0, height = 0;  // a line runs from (x, y) to (x + width, y + height)
    QString text;             // Text: the fixed caption
    std::string expression;   // Field, Barcode: the value; Picture: the file name when set
    std::string printWhen;    // empty, or an expression that must be true for the item to print
    std::string mask;         // Field: the display mask ("999,999.99", "@Z 9,999")
    std::string decimals;     // Field: empty, or an expression giving the mask's decimal places
    QString file;             // Picture: a fixed file name
    FontSpec font;
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign valign = VerticalAlign::Top;
    bool stretch = false;     // Text, Field: wrap to the width and grow the band downwards
    int penWidth = 20;        // Line, Box: in layout units
    unsigned color = 0xff000000;  // ARGB of text and pen
    unsigned fill = 0;            // Box: ARGB fill, 0 for none
    QString symbology = QStringLiteral("code128");  // Barcode
    bool showBarcodeText = true;                    // Barcode: human-readable line below the bars

    bool isTextual() const { return kind == ItemKind::Text || kind == ItemKind::Field; }
};

}  // namespace orlex::report
