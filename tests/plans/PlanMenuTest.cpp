// Through the running program: "資產攤提作業管理系統" on the depreciation pad opens the plan
// form, whose New, asset number, periods, "預攤" and F3 store a plan that the navigator
// finds again; a form opened from the menu takes the keyboard at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "depreciation/forms/asprice.h"
#include "platform/db/TableWrites.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex::depreciation {
namespace {

using ui::testing::FormDriver;

// Both tests drive the running program from its menu down to a form. The first sends real key
// events, so it covers the menu's own keyboard handling and where the focus ends up. The second
// goes through openFromMenu, fills in a plan for an asset it has just inserted, saves it, and then
// checks it twice: by SQL on the program's session and by letting the form load it again.
class PlanMenuTest : public shell::testing::ProgramRunFixture {};

TEST_F(PlanMenuTest, AFormOpenedFromTheMenuTakesTheKeyboard) {
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        QWidget* main = workspace.window();
        FormDriver::showActive(main);
        program.menu()->refreshPad(4);
        // the keyboard is elsewhere in the workspace when the menu is opened, as on the home form
        auto* other = new QLineEdit;
        // The workspace takes ownership of the line edit here, so the test never deletes it.
        workspace.addSubWindow(other)->show();
        FormDriver::focus(other);
        FormDriver::settle();
        // F10, three pads to the right, a bar, Enter: as a user does it
        QTest::keyClick(other, Qt::Key_F10);
        // The popup is looked up again before each key because Right closes one pad's popup and
        // opens the next one's. Three Rights lead from pad 1 to pad 4, and the title checked below
        // belongs to that pad's second bar.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}) {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            QTest::keyClick(popup, key);
            FormDriver::settle();
        }
        FormDriver::settle();
        auto* host = qobject_cast<shell::FormSetWindow*>(workspace.activeSubWindow()->widget());
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->formSet().form1()->windowTitle(), QStringLiteral("提列折舊管理系統"));
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // Focus left on the line edit would fail here, since that sits in another subwindow.
        EXPECT_TRUE(host->isAncestorOf(focused)) << focused->metaObject()->className();
    });
}

TEST_F(PlanMenuTest, MenuOpensThePlanFormThatStoresAPlan) {
    writeSettings({{64, QStringLiteral("0")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        db::DataSession& data = program.session();
        // The figures divide evenly: 2 years and 0 months make 24 periods, and 2400 / 24 gives 100
        // for each.
        ASSERT_TRUE(db::insertRows(data, "asset", {"astno", "astname", "totcost", "nusey", "usem", "getdate"},
                                   std::vector<std::vector<db::Value>>{
                                       {db::Value::character("M1"), db::Value::character("伺服器"),
                                        db::Value::numeric(text::Decimal(2400)), db::Value::numeric(text::Decimal(2)),
                                        db::Value::numeric(text::Decimal(0)), db::Value::date(*text::Date::make(2024, 1, 1))}})
                        .ok());
        auto* form = openFromMenu<asprice>(program, workspace, 4, QStringLiteral("資產攤提作業管理系統"));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("攤提作業管理系統"));
        EXPECT_EQ(form->pmenucol, QStringLiteral("04"));
        EXPECT_EQ(form->pmenurow, QStringLiteral("01"));
        FormDriver::click(form->Cmdmenu1->newbtn);
        FormDriver::focus(form->Fgetkey1->Text1);
        FormDriver::type(QStringLiteral("M1"));
        // Leaving the asset number field makes the form look up M1, so the periods are already
        // filled in when they are read.
        FormDriver::focus(form->Depsec->Text1);
        EXPECT_EQ(form->Depsec->Text1->text().trimmed(), QStringLiteral("24")) << "the useful life in months";
        FormDriver::press(Qt::Key_Tab);
        FormDriver::click(form->Generate);
        FormDriver::focus(form->Depsec->Text1);
        // Registered before F3, because the message comes up while the key press is still being
        // handled.
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);
        FormDriver::press(Qt::Key_F3);
        EXPECT_EQ(form->pCondflag(), 2);
        const auto value = [&](const char* sql) {
            const auto v = data.queryValue(sql);
            // A query without a result becomes "none", so a missing row shows up as a readable
            // mismatch.
            return v ? v->number().toString(0) : std::string("none");
        };
        // Nothing has been posted yet, so the periods still open equal all 24.
        EXPECT_EQ(value("SELECT COUNT(*) FROM asprice WHERE astno = 'M1' AND depsec = 24 AND nodosec = 24"), "1");
        // 24 rows of 100 add up to the full cost of 2400.
        EXPECT_EQ(value("SELECT COUNT(*) FROM aspitem WHERE astno = 'M1' AND depcost = 100"), "24");

        // Moving to the last and then the first record makes the form show what was stored, not
        // what was typed.
        form->Fpointer1->last();
        form->Fpointer1->first();
        EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("M1"));
        EXPECT_EQ(form->Astname->text(), QStringLiteral("伺服器"));
        EXPECT_EQ(form->Xbrowse1->Grid1->model()->rowCount(), 24);
        form->Cmdmenu1->closeAction();
    });
    // Checked after the run, so an expected message that never appeared fails the test.
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::depreciation
