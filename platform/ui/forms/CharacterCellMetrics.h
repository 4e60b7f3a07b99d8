// Positions and sizes in character cells of a font (rows and columns, fractions
// allowed), as the window positions of list windows and anchors are given.
#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>

namespace orlex::ui {

class CharacterCellMetrics {
public:
    explicit CharacterCellMetrics(const QFont& font);

    int cellWidth() const { return cellWidth_; }    // pixels of one column
    int cellHeight() const { return cellHeight_; }  // pixels of one row

    // Top-left pixel of (row, column); both counted from 0.
    QPoint toPixels(double row, double column) const;
    QSize sizeOf(double rows, double columns) const;
    double rowOf(int y) const { return double(y) / cellHeight_; }
    double columnOf(int x) const { return double(x) / cellWidth_; }

private:
    int cellWidth_;
    int cellHeight_;
};

}  // namespace orlex::ui
