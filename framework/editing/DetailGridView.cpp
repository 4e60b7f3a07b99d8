// Moves past the end of the detail grid.
#include "framework/editing/DetailGridView.h"

#include <QKeyEvent>

namespace orlex::framework {

QModelIndex DetailGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    const int lastRow = model() ? model()->rowCount() - 1 : -1;
    const int lastColumn = model() ? model()->columnCount() - 1 : -1;
    const bool pastLastCell = action == MoveNext && current.row() == lastRow && current.column() == lastColumn;
    const bool belowLastRow = action == MoveDown && current.row() == lastRow;
    if (current.isValid() && (pastLastCell || belowLastRow)) {
        const QModelIndex next = beyondLastRow ? beyondLastRow(current) : QModelIndex();
        return next.isValid() ? next : current;
    }
    return QTableView::moveCursor(action, modifiers);
}

// A click on the current cell opens its editor only after the double-click time, and a
// key typed before then would be dropped: the key cancels that wait and opens the editor
// itself, so that it is typed into the cell.
void DetailGridView::keyPressEvent(QKeyEvent* event) {
    const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && state() != EditingState && currentIndex().isValid()) edit(currentIndex(), CurrentChanged, nullptr);
    QTableView::keyPressEvent(event);
}

}  // namespace orlex::framework
