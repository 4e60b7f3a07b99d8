// The running program over tables filled with a few rows of every kind of value, and the
// list window that is shown modally: the fixture of the list window tests.
#pragma once

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include "framework/FormWindow.h"
#include "framework/PickListForm.h"
#include "platform/db/TableWrites.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex::testing {

class ListWindowFixture : public shell::testing::ProgramRunFixture {
public:
    static constexpr int kRows = 7;

    // kRows rows of `table`: keys Z01.. (cut to the key's width), every date a day of
    // January 2023, every number wide enough for an amount an amount in the millions,
    // every text of eight bytes or more a Chinese text; the rest empty.
    static void seed(db::DataSession& session, const std::string& table, const std::string& key) {
        db::Cursor* opened = session.use(table, "_seed");
        ASSERT_NE(opened, nullptr) << table;
        const std::vector<db::FieldDef> fields = opened->fields();
        session.close("_seed");
        std::vector<std::string> names;
        std::vector<std::vector<db::Value>> rows(kRows);
        for (const db::FieldDef& f : fields) {
            const bool isKey = f.name == key;
            const bool amount = f.type == db::FieldType::Numeric && f.width - f.decimals >= 10;
            const bool text = f.type == db::FieldType::Character && f.width >= 8;
            if (!isKey && !amount && !text && f.type != db::FieldType::Date) continue;
            names.push_back(f.name);
            for (int n = 0; n < kRows; ++n) {
                db::Value v;
                if (isKey) {
                    v = db::Value::character(("Z0" + std::to_string(n + 1)).substr(0, std::size_t(std::max(f.width, 2))));
                } else if (f.type == db::FieldType::Date) {
                    v = db::Value::date(*text::Date::make(2023, 1, 11 + n));
                } else if (amount) {
                    v = db::Value::numeric(text::Decimal(1234567 + 1000 * n));
                } else {
                    v = db::Value::character("測試資料" + std::to_string(kRows - n));
                }
                rows[std::size_t(n)].push_back(v);
            }
        }
        const db::WriteCount written = db::insertRows(session, table, names, rows);
        ASSERT_TRUE(written.ok()) << table << ": " << written.result.message;
    }

    // The list window that is shown modally now, or null.
    static framework::PickListForm* shownList() {
        auto* window = qobject_cast<framework::FormWindow*>(QApplication::activeModalWidget());
        return window ? dynamic_cast<framework::PickListForm*>(&window->formSet()) : nullptr;
    }

    // Something else is modal where a list was expected: fail and close it, so that the
    // test goes on.
    static void closeModal() {
        QWidget* modal = QApplication::activeModalWidget();
        ADD_FAILURE() << "expected a list window, shown: " << (modal ? modal->windowTitle().toStdString() : std::string("none"));
        if (auto* window = qobject_cast<framework::FormWindow*>(modal)) window->formSet().release();
        else if (modal) modal->close();
    }

    // Whether the list shows every one of its rows (more than five) and every column
    // without a horizontal scroll bar, as far as the screen is wide enough.
    static void expectRowsAndColumnsInSight(framework::PickListForm& list) {
        QTableView* grid = list.Showgrid1->Grid1;
        const QRect screen = list.form1()->screen()->availableGeometry();
        const QRect frame = list.form1()->frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << "on the screen: " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                            << frame.height();
        const int rows = grid->model()->rowCount();
        EXPECT_GE(rows, kRows) << "the rows seeded are listed";
        EXPECT_LE(grid->verticalHeader()->length(), grid->viewport()->height()) << "every row in sight";
        EXPECT_GT(grid->viewport()->height() / std::max(1, grid->verticalHeader()->defaultSectionSize()), 5);
        int columns = 0;
        for (int c = 0; c < grid->model()->columnCount(); ++c) columns += grid->columnWidth(c);
        if (list.form1()->frameGeometry().width() < screen.width() - 60) {
            EXPECT_LE(columns, grid->viewport()->width()) << "every column in sight";
            EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        }
    }
};

}  // namespace orlex::testing
