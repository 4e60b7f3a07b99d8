// The bare side of the PDF benchmarks: a QPdfWriter at 600 dpi with no margins and a
// painter drawing in 1/100 mm, as the layouts place their items, and the layouts' font.
#pragma once

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace orlex::bench {

struct BarePdf {
    BarePdf(const QString& path, QSizeF millimetres) : writer(path) {
        writer.setResolution(600);
        writer.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        painter.begin(&writer);
        painter.scale(600 / 2540.0, 600 / 2540.0);
    }
    QPdfWriter writer;
    QPainter painter;
};

// The layouts' font at `points`, sized in 1/100 mm.
inline QFont layoutFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Noto Sans Mono CJK TC"));
    font.setPixelSize(int(std::lround(points * 2540.0 / 72.0)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace orlex::bench
