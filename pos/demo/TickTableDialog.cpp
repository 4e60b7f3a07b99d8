/*
 * Copies a work table into a grid with a tick, some read-only fields and an optional quantity,
 * then writes the user's changes back. The constructor walks the cursor once to fill the grid,
 * choose() runs the dialog, and accept() goes back to the records by the numbers stored in the
 * grid. Nothing reaches the table before OK, so Cancel leaves it as it was. The cursor is held by
 * reference and must outlive the dialog.
 */
#include "pos/demo/TickTableDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/db/Cursor.h"
#include "platform/text/Decimal.h"
#include "platform/text/StringFunctions.h"

namespace orlex::pos::demo {

TickTableDialog::TickTableDialog(const QString& title, db::Cursor& table, Columns columns)
    : table_(table), columns_(std::move(columns)) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    // The quantity sits after the tick and the shown fields: with three shown fields it is column
    // 4 of a grid of 5. Without a quantity field it is -1. accept() works the index out by the
    // same formula, so change both together.
    const int quantityColumn = columns_.quantity.empty() ? -1 : int(columns_.shown.size()) + 1;
    grid_ = new QTableWidget(0, int(columns_.shown.size()) + 1 + (quantityColumn > 0 ? 1 : 0), this);
    grid_->setHorizontalHeaderLabels(columns_.captions);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (table_.goTop(); !table_.eof(); table_.skip()) {
        const int row = grid_->rowCount();
        grid_->insertRow(row);
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(table_.value(columns_.tick).number().toLongLong() == 1 ? Qt::Checked : Qt::Unchecked);
        // The record number travels with the tick item, so accept() finds the record without
        // relying on row order.
        tick->setData(Qt::UserRole, qlonglong(table_.recno()));
        grid_->setItem(row, 0, tick);
        for (std::size_t c = 0; c < columns_.shown.size(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(text::alltrim(table_.value(columns_.shown[c]).text())));
            item->setFlags(Qt::ItemIsEnabled);
            grid_->setItem(row, int(c) + 1, item);
        }
        // The quantity item keeps Qt's default flags and so can be edited, unlike the cells above.
        if (quantityColumn > 0)
            grid_->setItem(row, quantityColumn,
                           new QTableWidgetItem(QString::fromStdString(table_.value(columns_.quantity).number().toString())));
    }
    table_.goTop();
    layout->addWidget(grid_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 320);
}

bool TickTableDialog::choose() { return exec() == QDialog::Accepted; }

void TickTableDialog::accept() {
    const int quantityColumn = columns_.quantity.empty() ? -1 : int(columns_.shown.size()) + 1;
    for (int row = 0; row < grid_->rowCount(); ++row) {
        if (!table_.goRecord(grid_->item(row, 0)->data(Qt::UserRole).toLongLong())) continue;
        const bool ticked = grid_->item(row, 0)->checkState() == Qt::Checked;
        table_.replace(columns_.tick, db::Value::numeric(ticked ? 1 : 0));
        if (quantityColumn > 0) {
            // Text that is no number leaves the stored quantity alone, while the row's tick is
            // still written.
            const auto quantity = text::Decimal::parse(grid_->item(row, quantityColumn)->text().trimmed().toStdString());
            if (quantity) table_.replace(columns_.quantity, db::Value::numeric(*quantity));
        }
        table_.tableUpdate();
    }
    table_.goTop();
    QDialog::accept();
}

}  // namespace orlex::pos::demo
