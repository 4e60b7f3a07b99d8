// The table view of the detail grid: Tab past the last cell and Down past the last row
// ask the grid for a new row instead of wrapping to the first cell or staying put, and
// a key typed right after a click on the current cell opens its editor with that key.
#pragma once

#include <QTableView>
#include <functional>

namespace orlex::framework {

class DetailGridView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

    // Called when a move would leave the last row; returns the cell to go to (a new
    // row's cell), or an invalid index to stay where the cursor is.
    std::function<QModelIndex(const QModelIndex& from)> beyondLastRow;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace orlex::framework
