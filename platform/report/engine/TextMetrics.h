// Device-independent text measurement in layout units (1/100 mm): fonts are sized in
// layout units and unhinted, so the layout pass measures alike for screen, printer,
// PDF and pictures. Renderers take their fonts from here too.
#pragma once

#include <QFont>
#include <QString>

#include "platform/report/engine/FontSpec.h"

namespace orlex::report {

class TextMetrics {
public:
    static constexpr double kUnitsPerPoint = 2540.0 / 72.0;

    // The font with its pixel size in layout units.
    static QFont font(const FontSpec& spec);
    // Height of `text` wrapped to `width`, in layout units.
    static int wrappedHeight(const FontSpec& spec, const QString& text, int width);
    static int lineHeight(const FontSpec& spec);
};

}  // namespace orlex::report
