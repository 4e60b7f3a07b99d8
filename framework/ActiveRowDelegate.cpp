// Row colours of list grids.
#include "framework/ActiveRowDelegate.h"

#include <QAbstractItemView>
#include <QPainter>

namespace orlex::framework {

// The view is also the Qt parent, so it owns the delegate and outlives the pointer kept here. It
// must not be null.
ActiveRowDelegate::ActiveRowDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}

QColor ActiveRowDelegate::background(const QModelIndex& index) const {
    // Compares rows and not cells, so the whole current row is coloured. Without a current index
    // its row is -1 and no row matches.
    if (rowColouring_) return index.row() == view_->currentIndex().row() ? activeColour() : QColor(Qt::white);
    return index.column() == highlightColumn_ ? highlightColour_ : QColor(Qt::white);
}

void ActiveRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Filled first, because the base class draws the text over it.
    painter->fillRect(option.rect, background(index));
    QStyleOptionViewItem plain(option);
    // Without this the style would paint its selection colour over the background.
    plain.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, plain, index);
}

}  // namespace orlex::framework
