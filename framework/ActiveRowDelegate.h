// Paints the rows of a list grid white and the active row light cyan RGB(128,255,255),
// or, in browse windows, the column of the chosen sort order instead.
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace orlex::framework {

class ActiveRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static QColor activeColour() { return QColor(128, 255, 255); }

    explicit ActiveRowDelegate(QAbstractItemView* view);
    void setRowColouring(bool on) { rowColouring_ = on; }
    bool rowColouring() const { return rowColouring_; }
    void setHighlightColumn(int column) { highlightColumn_ = column; }
    // The colour of the sort column in browse windows (light cyan unless a window says).
    void setHighlightColour(const QColor& colour) { highlightColour_ = colour; }
    // The background a cell is painted with.
    QColor background(const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QAbstractItemView* view_;
    bool rowColouring_ = true;
    int highlightColumn_ = -1;
    QColor highlightColour_ = activeColour();
};

}  // namespace orlex::framework
