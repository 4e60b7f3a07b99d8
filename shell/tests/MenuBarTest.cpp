// The menu bar over the real main window: every pair opens its form through the
// registry, and bars grey while their form is open or the rights refuse them.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "shell/tests/ShellFixture.h"
#include "shell/windows/FormOpener.h"
#include "shell/windows/PlaceholderForm.h"
#include "shell/windows/ShellMainWindow.h"
#include "shell/windows/ShellMenuBar.h"

namespace orlex::shell {
namespace {

// Uses the real window, menu and opener, but each form is a plain label whose factory records the
// request it got.
class MenuBarTest : public testing::ShellFixture {
protected:
    MenuBarTest() : rights(state), rules(rights, openForms), opener(window.workspace(), forms, openForms, rights) {
        // With the marks at 0, rights control is off; the rights test switches mark 40 on.
        state.marks.setString(QString(), QString(500, QLatin1Char('0')));
        for (const MenuBarEntry& bar : MenuTable::testedBars()) {
            forms.add(bar.formName, [this](const FormRequest& request) {
                requests.append(request);
                return new QLabel(request.name);
            });
        }
        // The pair passed on is the entry's own and need not follow from where the bar sits: the
        // first bar of the ninth pad opens with (19, 10).
        menu = std::make_unique<ShellMenuBar>(*window.menuBar(), rules, [this](const MenuBarEntry& bar) {
            opener.open(bar.formName, std::make_pair(bar.openMenu, bar.openBar));
        });
    }

    void closeAll() {
        window.workspace().closeAllSubWindows();
        // Closing a window may only schedule its deletion, and no event loop runs here to carry
        // that out. Sending the deferred deletes now removes the closed forms before the next
        // check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Members are built in the order declared here, whatever the initialiser list says. The window
    // and both registries must stay above `rights`, `rules` and `opener`, which are given them.
    ShellMainWindow window;
    FormRegistry forms;
    core::OpenFormRegistry openForms;
    core::RightsGuard rights;
    MenuBarRules rules;
    FormOpener opener;
    std::unique_ptr<ShellMenuBar> menu;
    QList<FormRequest> requests;
};

TEST_F(MenuBarTest, TableHasNinePadsAndTheirTestedBars) {
    // Fatal, because `at(8)` below needs nine pads.
    ASSERT_EQ(MenuTable::pads().size(), 9);
    EXPECT_EQ(MenuTable::testedBars().size(), 56);
    const MenuPad& maintenance = MenuTable::pads().at(8);
    EXPECT_EQ(maintenance.caption, QStringLiteral("系統維護"));
    EXPECT_EQ(maintenance.bars.first().openMenu, 19);
    EXPECT_EQ(maintenance.bars.first().openBar, 10);
    // No separator between the last two depreciation bars, nor between help and About.
    EXPECT_FALSE(MenuTable::pads().at(3).bars.last().separatorBefore);
    EXPECT_FALSE(maintenance.bars.at(maintenance.bars.size() - 2).separatorBefore);
    EXPECT_EQ(window.menuBar()->actions().size(), 9);
}

TEST_F(MenuBarTest, EveryPairOfTheTableOpensItsFormWithThatPair) {
    for (const MenuBarEntry& bar : MenuTable::testedBars()) {
        requests.clear();
        // Bars are enabled or greyed when their pad is refreshed, so this must come before
        // `isEnabled` is asked.
        menu->refreshPad(bar.menu);
        QAction* act = menu->action(bar.caption);
        ASSERT_NE(act, nullptr) << bar.caption.toStdString();
        ASSERT_TRUE(act->isEnabled()) << bar.caption.toStdString();
        act->trigger();
        ASSERT_EQ(requests.size(), 1) << bar.caption.toStdString();
        EXPECT_EQ(requests[0].name, bar.formName);
        EXPECT_EQ(requests[0].pair, std::make_pair(bar.openMenu, bar.openBar));
        // With rights control off, the form gets all ten rights although no cell was set.
        EXPECT_EQ(requests[0].rights, QStringLiteral("1111111111"));
        // A form left open would grey its bar, and any later bar that opens the same form would
        // then fail the test.
        closeAll();
    }
}

TEST_F(MenuBarTest, BarGreysWhileItsFormIsOpenAndFreesWhenClosed) {
    // The pointer is kept across the refreshes, so refreshPad has to update this action and not
    // replace it.
    QAction* asset = menu->action(QStringLiteral("資產增加單管理系統"));
    asset->trigger();
    menu->refreshPad(1);
    EXPECT_FALSE(asset->isEnabled());
    // QAction ignores a trigger while it is disabled, so the count stays at the one request from
    // before.
    asset->trigger();
    EXPECT_EQ(requests.size(), 1) << "a greyed bar opens nothing";
    EXPECT_TRUE(menu->action(QStringLiteral("資產減損單管理系統"))->isEnabled());
    closeAll();
    menu->refreshPad(1);
    EXPECT_TRUE(asset->isEnabled());
}

TEST_F(MenuBarTest, RightsCellsDecideUnderRightsControlAndAnEmptyCellRefuses) {
    state.marks.setMark(QString(), 40, QStringLiteral("1"));
    // The first of the ten characters decides whether the bar opens: "0111111111" greys it in
    // spite of its other rights, and "1000000000" is enough to free it.
    state._xur.setCell(1, 1, QStringLiteral("0111111111"));
    state._xur.setCell(1, 2, QStringLiteral("1000000000"));
    for (int pad = 1; pad <= 9; ++pad) menu->refreshPad(pad);
    EXPECT_FALSE(menu->action(QStringLiteral("資產增加單管理系統"))->isEnabled());
    EXPECT_TRUE(menu->action(QStringLiteral("資產減損單管理系統"))->isEnabled());
    EXPECT_FALSE(menu->action(QStringLiteral("資產增減值管理系統"))->isEnabled()) << "no rights row";
    EXPECT_FALSE(menu->action(QStringLiteral("系統資料索引"))->isEnabled());
    // These three bars stay enabled without any rights row.
    for (const char* free : {"系統操作說明", "軟體版本說明", "結束系統作業"}) {
        EXPECT_TRUE(menu->action(QString::fromUtf8(free))->isEnabled()) << free;
    }
    menu->action(QStringLiteral("資產減損單管理系統"))->trigger();
    ASSERT_EQ(requests.size(), 1);
    // The form receives the cell's whole string, so it can apply the other nine characters itself.
    EXPECT_EQ(requests[0].rights, QStringLiteral("1000000000"));
}

TEST_F(MenuBarTest, UnregisteredFormOpensThePlaceholder) {
    // No factory was added under this name, and the request carries no menu pair.
    QMdiSubWindow* opened = opener.open(QStringLiteral("versview"), std::nullopt);
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(qobject_cast<PlaceholderForm*>(opened->widget()), nullptr);
    // The placeholder is not entered as an open form, so the name still counts as not open.
    EXPECT_TRUE(openForms.isnullobj(QStringLiteral("versview.form1.name")));
}

}  // namespace
}  // namespace orlex::shell
