// The demo's choice over a work table a host dialog is handed: one row per table row
// with a tick and, when the table has one, a quantity a cashier may change; OK writes
// the ticks (1 or 0) and the quantities back into the table.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QTableWidget;

namespace orlex::db { class Cursor; }

namespace orlex::pos::demo {

class TickTableDialog : public QDialog {
    Q_OBJECT
public:
    struct Columns {
        std::string tick;                  // the tick field
        std::string quantity;              // empty: no quantity column
        std::vector<std::string> shown;    // fields shown as they are
        QStringList captions;              // the tick's, the shown fields', the quantity's
    };
    TickTableDialog(const QString& title, db::Cursor& table, Columns columns);

    // Shows the dialog; true when the choice was taken with OK.
    bool choose();

protected:
    // OK: the choice written into the table, which stands at its first row again.
    void accept() override;
    db::Cursor& table() { return table_; }

private:
    db::Cursor& table_;
    Columns columns_;
    QTableWidget* grid_ = nullptr;
};

}  // namespace orlex::pos::demo
