// Character-cell geometry from the font's average character width and line height.
#include "platform/ui/forms/CharacterCellMetrics.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace orlex::ui {

CharacterCellMetrics::CharacterCellMetrics(const QFont& font) {
    const QFontMetrics metrics(font);
    // The minimum of 1 keeps rowOf and columnOf from dividing by zero.
    cellWidth_ = std::max(1, metrics.averageCharWidth());
    cellHeight_ = std::max(1, metrics.height());
}

QPoint CharacterCellMetrics::toPixels(double row, double column) const {
    // Row and column swap into x and y, and rounding comes last: row 1, column 2.5 in cells of 7
    // by 15 gives (18, 15).
    return {int(std::lround(column * cellWidth_)), int(std::lround(row * cellHeight_))};
}

QSize CharacterCellMetrics::sizeOf(double rows, double columns) const {
    return {int(std::lround(columns * cellWidth_)), int(std::lround(rows * cellHeight_))};
}

}  // namespace orlex::ui
