// Moves past the end of the detail grid.
#include "framework/editing/DetailGridView.h"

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

}  // namespace orlex::framework
