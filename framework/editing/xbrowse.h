// The detail grid: a grid over one local cursor with insert, delete and copy buttons.
// Cells can be typed into only in edit states 1 and 3, column by column as the
// read-only mask pbrowmark allows; lines are renumbered after insert, copy and (mark 26
// "0") delete. The grid's current row is the cursor's pointer.
#pragma once

#include <QPointer>
#include <QTableView>
#include <QWidget>
#include <functional>

#include "framework/GridColumnsModel.h"
#include "framework/editing/DetailGridModel.h"
#include "framework/editing/DetailGridView.h"
#include "framework/scmdbtn.h"

namespace orlex::db { class Cursor; }

namespace orlex::framework {

class stdforms;

class xbrowse : public QWidget {
    Q_OBJECT
public:
    explicit xbrowse(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Xbrowse1"));

    QString pbrowselect = QStringLiteral("opitem_v");
    QString pbrowmark = QStringLiteral("1111111");
    int pactivecol = 1;
    int pactiverow = 1;
    // Rows may be added by moving below the last row in states 1 and 3 (the forms that
    // replace the entry test to forbid it set this false).
    bool pallowaddrows = true;

    DetailGridView* Grid1;
    scmdbtn* Scmdbtn1;  // insert
    scmdbtn* Scmdbtn2;  // delete
    scmdbtn* Scmdbtn3;  // copy

    // The columns shown of the cursor named by pbrowselect (every field when empty).
    void bind(const QList<GridColumn>& columns = {});
    db::Cursor* cursor() const;
    DetailGridModel* model() { return &model_; }
    stdforms& formSet() const { return form_; }

    // Column settings, 1-based as the forms count them.
    void setAmountMask(int column);    // the form's amount input mask cAmopic
    void setQuantityMask(int column);  // the form's quantity input mask cQtypic
    void setColumnMask(int column, const QString& mask) { model_.setMask(column - 1, mask); }
    void setCodeColumn(int column, const QString& pshowform, const CodeFieldSettings& check);

    // ---- actions (forms extend or replace them)
    // The entry test; a grid entered by the keyboard goes to the remembered cell.
    virtual void enterGrid(bool toRememberedCell = true);
    virtual void insertRow();
    virtual void deleteRow();
    virtual void copyRow();
    // After the current cell changed; row and column 1-based.
    virtual void cellChanged(int row, int column);
    std::function<void(int row, int column)> onCellChanged;

    // Opens the pick list of the current code cell (F2 or a double click).
    void pickCode();
    // After a pick list put a code into a cell (row and column 1-based); the cell editor
    // took no part, so a form's rule for a left cell runs here.
    std::function<void(int row, int column)> onCodePicked;
    // A right click on a cell, after the cell became current (row and column 1-based).
    std::function<void(int row, int column)> onCellRightClicked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool buttonsAllowed() const;
    void applyEditability();
    void syncFromCursor();
    void focusFirstColumn();
    int firstEnterableColumn(int row) const;
    QModelIndex appendRowBeyondEnd(const QModelIndex& from);
    void renumberCursor();
    bool handleKey(QObject* watched, QKeyEvent* event);
    bool checkCode(int column, const QString& code);

    stdforms& form_;
    DetailGridModel model_;
    QPointer<db::Cursor> bound_;
    bool syncing_ = false;
};

}  // namespace orlex::framework
