// The table view of the detail grid: Tab past the last cell and Down past the last row
// ask the grid for a new row instead of wrapping to the first cell or staying put. Every
// move first writes the cell being typed into, so that no move loses or misplaces it; a
// key typed on the current cell opens its editor with that key, and a printable key on a
// cell that takes no typing does nothing. A click on a tick makes its row current.
#pragma once

#include <QPersistentModelIndex>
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

    // Writes the open cell editor's text to its cell and closes it, the keyboard staying
    // in the grid; nothing when no cell is being typed into.
    void commitOpenEditor();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* openEditor() const;

    QPersistentModelIndex added_;  // the cell of a row added by the key being handled
};

}  // namespace orlex::framework
