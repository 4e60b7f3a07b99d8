// Through the running program: the bars (2, 1) to (2, 4) open the insurance, lending,
// return and repair forms, and a slip saved in each is read back from the tables.
#include <gtest/gtest.h>

#include <QMdiArea>

#include "shell/tests/ProgramRunFixture.h"
#include "tracking/forms/asfix.h"
#include "tracking/forms/bkin.h"
#include "tracking/forms/brout.h"
#include "tracking/forms/risk.h"

namespace orlex::tracking {
namespace {

using ui::testing::FormDriver;

// Opens four forms one after another in a single program run and saves a new slip in each without
// filling a field. The same toolbar steps serve all four through one lambda, which takes the
// question the form is expected to ask. The slip numbers are read back inside the run and compared
// after it, along with a check that no expected message was left over.
class TrackingMenuTest : public shell::testing::ProgramRunFixture {};

TEST_F(TrackingMenuTest, EachBarOpensItsFormAndASlipIsSaved) {
    writeSettings({});
    std::string stored;
    run([&](shell::ProgramShell& shell, QMdiArea& workspace) {
        // The question must be queued before the save click that raises it. The form is closed at
        // the end, before the next bar is opened.
        const auto saveNew = [&](framework::cmdmenu* toolbar, const char* question) {
            FormDriver::click(toolbar->newbtn);
            messages.expect(QLatin1Char('Y'), QString::fromUtf8(question), 7);
            FormDriver::click(toolbar->savebtn);
            toolbar->closeAction();
        };
        auto* insurance = openFromMenu<risk>(shell, workspace, 2, QStringLiteral("資產保險單管理系統"));
        ASSERT_NE(insurance, nullptr);
        EXPECT_EQ(insurance->pmenucol.toInt() * 10 + insurance->pmenurow.toInt(), 21);
        saveNew(insurance->Cmdmenu1, "存檔完畢!是否繼續");
        auto* lending = openFromMenu<brout>(shell, workspace, 2, QStringLiteral("資產借出單管理系統"));
        ASSERT_NE(lending, nullptr);
        saveNew(lending->Cmdmenu1, "存檔完畢!是否繼續");
        auto* returns = openFromMenu<bkin>(shell, workspace, 2, QStringLiteral("資產歸還單管理系統"));
        ASSERT_NE(returns, nullptr);
        EXPECT_EQ(returns->pmenucol.toInt() * 10 + returns->pmenurow.toInt(), 23);
        // The return form words its question differently from the other three, which is why the
        // text is a parameter.
        saveNew(returns->Cmdmenu1, "存檔完成,是否繼續");
        auto* repair = openFromMenu<asfix>(shell, workspace, 2, QStringLiteral("資產維修單管理系統"));
        ASSERT_NE(repair, nullptr);
        saveNew(repair->Cmdmenu1, "存檔完畢!是否繼續");
        for (const char* sql : {"SELECT rtradeno FROM as_risk", "SELECT broutno FROM as_brout", "SELECT bkinno FROM as_bkin",
                                "SELECT tradeno FROM as_asfix"})
            if (auto v = shell.session().queryValue(sql)) stored += v->text() + " ";
    });
    messages.verifyAllConsumed();
    // Each table counts its own slips, so all four start at 000001. A form that stored nothing
    // would leave its number out and shorten the string.
    EXPECT_EQ(stored, "000001 000001 000001 000001 ");
}

}  // namespace
}  // namespace orlex::tracking
