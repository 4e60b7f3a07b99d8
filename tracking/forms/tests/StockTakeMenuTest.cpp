// Through the running program: bar (2, 5) opens the stock-take form, where a slip counted
// by barcode is saved and read back from the tables, and bar (8, 14) the detail list.
#include <gtest/gtest.h>

#include <QMdiArea>

#include "platform/db/TableWrites.h"
#include "reports/forms/pdaychkas.h"
#include "shell/tests/ProgramRunFixture.h"
#include "tracking/forms/chkas.h"

namespace orlex::tracking {
namespace {

using ui::testing::FormDriver;

// Runs one scenario through the whole program: an asset is stored, the stock-take form is opened
// from its bar, the asset's code is entered three times, and the saved slip is read back with SQL.
// The detail list is then opened from another bar in the same run. What the tables hold is
// gathered in a string outside the callback and compared once the run has ended.
class StockTakeMenuTest : public shell::testing::ProgramRunFixture {};

TEST_F(StockTakeMenuTest, BarsOpenTheStockTakeFormAndTheDetailList) {
    writeSettings({});
    std::string lines;
    run([&](shell::ProgramShell& shell, QMdiArea& workspace) {
        ASSERT_TRUE(db::insertRows(shell.session(), "asset", {"astno", "astname", "tradeqty"},
                                   {{db::Value::character("M1"), db::Value::character("電腦"), db::Value::numeric(2)}})
                        .ok());
        auto* form = openFromMenu<chkas>(shell, workspace, 2, QStringLiteral("資產盤點單管理系統"));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->pmenucol.toInt() * 10 + form->pmenurow.toInt(), 25);
        FormDriver::click(form->Cmdmenu1->newbtn);
        FormDriver::click(form->Barcode);
        // Repeating a code raises the count of one row instead of adding rows: three entries give
        // anginqty 3, and against the book quantity 2 addqty becomes 3 - 2 = 1.
        for (int n = 0; n < 3; ++n) {
            FormDriver::type(QStringLiteral("M1"));
            FormDriver::press(Qt::Key_Return);
        }
        // Queued before the click, because the question comes up while the save is running.
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), 7);
        FormDriver::click(form->Cmdmenu1->savebtn);
        form->Cmdmenu1->closeAction();
        if (auto v = shell.session().queryValue("SELECT tradeno || ':' || astno || ':' || tradeqty || '/' || anginqty || '/' || "
                                                "addqty FROM chkaitem"))
            lines = v->text();
        if (auto v = shell.session().queryValue("SELECT count(*) FROM chkas")) lines += " " + v->number().toString(0);
        openBar(shell, workspace, 8, QStringLiteral("資產盤點明細表"), [&](framework::stdforms& window) {
            auto* list = qobject_cast<reports::pdaychkas*>(&window);
            ASSERT_NE(list, nullptr);
            // The factor is 100 here because the row has two digits: 8 * 100 + 14 = 814.
            EXPECT_EQ(list->pmenucol.toInt() * 100 + list->pmenurow.toInt(), 814);
            FormDriver::click(list->Prtseter2->exitbtn);
        });
    });
    messages.verifyAllConsumed();
    EXPECT_EQ(lines, "000001:M1:2/3/1 1");
}

}  // namespace
}  // namespace orlex::tracking
