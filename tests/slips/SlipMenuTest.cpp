// Through the running program: the bars (1, 2) to (1, 5) of the first pad open the four
// slips, and a slip typed and saved there is read back with its asset row.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>

#include "platform/db/TableWrites.h"
#include "shell/tests/ProgramRunFixture.h"
#include "slips/forms/asidpri.h"
#include "slips/forms/asmove.h"
#include "slips/forms/astran.h"
#include "slips/forms/desset.h"

namespace orlex::slips {
namespace {

using ui::testing::FormDriver;

class SlipMenuTest : public shell::testing::ProgramRunFixture {
protected:
    static void enter(QLineEdit* box, const QString& typed) {
        FormDriver::focus(box);
        box->selectAll();
        FormDriver::type(typed);
        FormDriver::press(Qt::Key_Tab);
    }
    static void typeInCell(QTableView* grid, int row, int column, const QString& typed) {
        FormDriver::focus(grid);
        grid->setCurrentIndex(grid->model()->index(row, column));
        grid->edit(grid->currentIndex());
        FormDriver::press(Qt::Key_A, Qt::ControlModifier);
        FormDriver::type(typed);
        FormDriver::press(Qt::Key_Return);
    }
    static std::string value(db::DataSession& data, const char* sql) {
        const auto v = data.queryValue(sql);
        return v ? v->text() : std::string("none");
    }
};

TEST_F(SlipMenuTest, TheFirstPadOpensTheSlipsThatWriteIntoTheAsset) {
    writeSettings({{64, QStringLiteral("0")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        db::DataSession& data = program.session();
        ASSERT_TRUE(db::insertRows(data, "asset", {"astno", "astname", "condno", "getcost", "totcost", "tradeqty", "deptno"},
                                   std::vector<std::vector<db::Value>>{
                                       {db::Value::character("M1"), db::Value::character("伺服器"), db::Value::character("C0"),
                                        db::Value::numeric(text::Decimal(2400)), db::Value::numeric(text::Decimal(2400)),
                                        db::Value::numeric(text::Decimal(10)), db::Value::character("D01")}})
                        .ok());

        auto* reduction = openFromMenu<desset>(program, workspace, 1, QStringLiteral("資產減損單管理系統"));
        ASSERT_NE(reduction, nullptr);
        EXPECT_EQ(reduction->form1()->windowTitle(), QStringLiteral("資產減損單系統"));
        EXPECT_EQ(reduction->pmenucol, QStringLiteral("01"));
        EXPECT_EQ(reduction->pmenurow, QStringLiteral("02"));
        FormDriver::click(reduction->Cmdmenu1->newbtn);
        enter(reduction->Astno->Text1, QStringLiteral("M1"));
        enter(reduction->Condno->Text1, QStringLiteral("D1"));
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);
        FormDriver::press(Qt::Key_F3);
        EXPECT_EQ(value(data, "SELECT condno FROM asset WHERE astno = 'M1'"), "D1");
        EXPECT_EQ(value(data, "SELECT astname FROM desset"), "伺服器");
        reduction->Cmdmenu1->closeAction();

        openBar(program, workspace, 1, QStringLiteral("資產增減值管理系統"), [&](framework::stdforms& opened) {
            auto* form = qobject_cast<asidpri*>(&opened);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->pmenurow, QStringLiteral("03"));
            FormDriver::click(form->Cmdmenu1->newbtn);
            enter(form->Astno->Text1, QStringLiteral("M1"));
            enter(form->Desamo->Text1, QStringLiteral("400"));
            messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);
            FormDriver::press(Qt::Key_F3);
            form->Cmdmenu1->closeAction();
        });
        EXPECT_EQ(value(data, "SELECT totcost FROM asset WHERE astno = 'M1'"), "2000");
        EXPECT_EQ(value(data, "SELECT descost FROM asset WHERE astno = 'M1'"), "400");
        EXPECT_EQ(value(data, "SELECT COUNT(*) FROM asidpri"), "1");

        auto* transfer = openFromMenu<astran>(program, workspace, 1, QStringLiteral("資產移轉單管理系統"));
        ASSERT_NE(transfer, nullptr);
        // The modal window before it left the main window inactive.
        FormDriver::showActive(workspace.window());
        EXPECT_EQ(transfer->form1()->windowTitle(), QStringLiteral("資產移轉單系統"));
        EXPECT_EQ(transfer->pmenurow, QStringLiteral("04"));
        FormDriver::click(transfer->Cmdmenu1->newbtn);
        FormDriver::press(Qt::Key_F6);

        EXPECT_EQ(transfer->Xbrowse1->Grid1->model()->rowCount(), 1) << "F6 enters the lines, which start with a blank one";
        typeInCell(transfer->Xbrowse1->Grid1, 0, astran::Astno - 1, QStringLiteral("M1"));
        typeInCell(transfer->Xbrowse1->Grid1, 0, astran::Ninplace - 1, QStringLiteral("機房"));
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);
        FormDriver::press(Qt::Key_F3);
        EXPECT_EQ(value(data, "SELECT inplace FROM asset WHERE astno = 'M1'"), "機房");
        EXPECT_EQ(value(data, "SELECT deptno FROM asset WHERE astno = 'M1'"), "D01");
        EXPECT_EQ(value(data, "SELECT odeptno FROM astitem"), "D01");
        transfer->Cmdmenu1->closeAction();

        openBar(program, workspace, 1, QStringLiteral("資產異動單管理系統"), [&](framework::stdforms& opened) {
            auto* form = qobject_cast<asmove*>(&opened);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產異動單系統"));
            EXPECT_EQ(form->pmenurow, QStringLiteral("05"));
            FormDriver::click(form->Cmdmenu1->newbtn);
            typeInCell(form->Xbrowse1->Grid1, 0, asmove::Astno - 1, QStringLiteral("M1"));
            typeInCell(form->Xbrowse1->Grid1, 0, asmove::Kindno - 1, QStringLiteral("-"));
            typeInCell(form->Xbrowse1->Grid1, 0, asmove::Tradeqty - 1, QStringLiteral("4"));
            messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);
            FormDriver::press(Qt::Key_F3);
            form->Cmdmenu1->closeAction();
        });
        EXPECT_EQ(value(data, "SELECT tradeqty FROM asset WHERE astno = 'M1'"), "6");
        EXPECT_EQ(value(data, "SELECT kindno FROM asmitem"), "-");
    });
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::slips
