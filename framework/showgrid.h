// The pick grid, body of every list window: a grid over a cursor and the choose and
// cancel buttons. Choosing hands the key of column 1 back through the form set and
// closes it; cancelling hands back "NOSHOW". A window that returns something else
// replaces the one choose action, which Enter, the column-2 double click and Command1
// all go through.
#pragma once

#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <functional>

#include "framework/ActiveRowDelegate.h"
#include "framework/GridColumnsModel.h"

namespace orlex::db { class Cursor; }

namespace orlex::framework {

class stdforms;

class showgrid : public QWidget {
    Q_OBJECT
public:
    showgrid(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Showgrid1"));

    // The cursor the grid lists; the grid's active row is the cursor's pointer.
    void bind(db::Cursor* cursor, const QList<GridColumn>& columns);
    db::Cursor* cursor() const { return cursor_; }
    GridColumnsModel* columns() { return &model_; }
    ActiveRowDelegate* colours() { return delegate_; }

    // The column-1 value of the active row (blank without a row).
    QString keyOfActiveRow() const;

    // The choose action; by default the class's own (key into pKeyvalue, close).
    std::function<void()> chooseAction;
    // The cancel action (cancel button and Esc); by default "NOSHOW" into pKeyvalue, close.
    std::function<void()> cancelAction;
    void choose();
    void cancel();
    // Beside column 1, the column (0-based) whose double click chooses the row.
    int secondChooser = 1;
    // Further columns (0-based) whose double click chooses too, for windows that name several.
    QList<int> moreChoosers;

    QTableView* Grid1;
    QPushButton* Command1;
    QPushButton* Command2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseAsClass();
    void cancelAsClass();
    void cellDoubleClicked(const QModelIndex& index);
    stdforms& form_;
    db::Cursor* cursor_ = nullptr;
    GridColumnsModel model_;
    ActiveRowDelegate* delegate_;
};

}  // namespace orlex::framework
