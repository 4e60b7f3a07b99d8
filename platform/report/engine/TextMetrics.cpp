// Font construction and measurement shared by the layout pass and the renderers.
#include "platform/report/engine/TextMetrics.h"

#include <QFontMetricsF>

#include <cmath>

namespace orlex::report {

// Turns a FontSpec into an unhinted QFont sized in layout units, and takes line and wrapped-text
// heights from that same font, rounded up to whole units.
QFont TextMetrics::font(const FontSpec& spec) {
    QFont f(spec.family);
    // 12 pt gives 12 * 2540 / 72 = 423.33, so 423; the lower bound of 1 keeps a zero size out.
    f.setPixelSize(std::max(1, int(std::lround(spec.pointSize * kUnitsPerPoint))));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

int TextMetrics::lineHeight(const FontSpec& spec) { return int(std::ceil(QFontMetricsF(font(spec)).lineSpacing())); }

int TextMetrics::wrappedHeight(const FontSpec& spec, const QString& text, int width) {
    if (text.isEmpty()) return 0;
    const QFontMetricsF metrics(font(spec));
    // The huge height leaves wrapping to the width alone.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max(1, width), 1e9),
                                               Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return int(std::ceil(bounds.height()));
}

}  // namespace orlex::report
