// Draws barcodes with zint: the bars scaled into the item's rectangle, and the encoded
// text below them when asked. Two-dimensional symbols keep their square shape.
#pragma once

#include <QRectF>
#include <QString>

#include "platform/report/engine/FontSpec.h"

class QPainter;

namespace orlex::report {

class BarcodePainter {
public:
    // zint's symbology number for a layout's symbology name ("code128", "code39",
    // "ean13", "interleaved2of5", "qrcode", "datamatrix", "pdf417"); -1 when unknown.
    static int symbologyCode(const QString& name);
    // False when zint cannot encode the data in that symbology (nothing is drawn).
    static bool paint(QPainter& painter, const QRectF& target, const QString& symbology, const QString& data,
                      bool showText, const FontSpec& font);
};

}  // namespace orlex::report
