// Through the running program: "資產提列折舊管理系統" (4, 2) opens the posting slip, whose
// New, dates, "產生提列" and Save post a month that the five tables hold afterwards;
// "資產整批攤提作業處理" (4, 6) opens the batch form.
#include <gtest/gtest.h>

#include "depreciation/forms/asdep.h"
#include "depreciation/forms/astdep.h"
#include "platform/db/TableWrites.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex::depreciation {
namespace {

using ui::testing::FormDriver;

// One asset passes through two forms that share the program's session. The batch form runs first
// and writes the asset's plan; the posting slip then posts a single month of that plan. The order
// matters, because the slip's checks read the plan rows that the batch run created. SQL on the
// same session verifies each stage.
class PostingMenuTest : public shell::testing::ProgramRunFixture {};

db::Value num(int n) { return db::Value::numeric(text::Decimal(n)); }

TEST_F(PostingMenuTest, MenuOpensThePostingSlipAndTheBatchForm) {
    writeSettings({{31, QStringLiteral("2")}, {64, QStringLiteral("0")}, {310, QStringLiteral("0")}, {203, QStringLiteral("02")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        db::DataSession& data = program.session();
        // 2400 over 2 years from January 2023 gives 24 months of 100, so March 2023 is section 3.
        ASSERT_TRUE(db::insertRows(data, "asset", {"astno", "astname", "totcost", "nusey", "getdate"},
                                   std::vector<std::vector<db::Value>>{{db::Value::character("M1"), db::Value::character("伺服器"),
                                                                        num(2400), num(2),
                                                                        db::Value::date(*text::Date::make(2023, 1, 1))}})
                        .ok());
        auto* batch = openFromMenu<astdep>(program, workspace, 4, QStringLiteral("資產整批攤提作業處理"));
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(batch->form1()->windowTitle(), QStringLiteral("資產整批攤提作業處理"));
        FormDriver::click(batch->Monthly);
        // The expectation has to be in place before the click that raises the message.
        messages.expect(QLatin1Char('S'), QStringLiteral("更新完成"), 1);
        FormDriver::click(batch->Okbtn);
        const auto value = [&](const std::string& sql) {
            const auto v = data.queryValue(sql);
            return v ? v->number().toString(0) : std::string("none");
        };
        // The whole plan must exist at this point, 24 rows of 100, or the slip below would have no
        // March row to mark.
        EXPECT_EQ(value("SELECT COUNT(*) FROM aspitem WHERE astno = 'M1' AND depcost = 100"), "24");
        FormDriver::click(batch->Cancelbtn);

        auto* form = openFromMenu<asdep>(program, workspace, 4, QStringLiteral("資產提列折舊管理系統"));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("提列折舊管理系統"));
        EXPECT_EQ(form->pmenurow, QStringLiteral("02"));
        FormDriver::click(form->Cmdmenu1->newbtn);
        FormDriver::focus(form->Getkey2->Text1);
        // setText sends no key events, so the Tab that follows is what makes the form take the
        // month in by leaving the field.
        form->Getkey2->Text1->setText(QStringLiteral("202303"));
        FormDriver::press(Qt::Key_Tab);
        FormDriver::click(form->Generate);
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);
        FormDriver::click(form->Cmdmenu1->savebtn);
        EXPECT_EQ(form->pCondflag(), 2);
        // The slip stores the month with its first and last day: 202303 becomes 20230301 to
        // 20230331.
        EXPECT_EQ(value("SELECT COUNT(*) FROM asdep WHERE monthno = '202303' AND bdate = '20230301' AND edate = '20230331'"), "1");
        EXPECT_EQ(value("SELECT COUNT(*) FROM asdpitem WHERE astno = 'M1' AND secno = 3 AND depcost = 100"), "1");
        EXPECT_EQ(value("SELECT depmark FROM aspitem WHERE astno = 'M1' AND secno = 3"), "1");
        // This counts posted sections and is not the number of the last one: only March, section
        // 3, was posted, so it is 1.
        EXPECT_EQ(value("SELECT donesec FROM asprice WHERE astno = 'M1'"), "1");
        // The asset's accumulated amount grows by the one posted month, 100 of the 2400.
        EXPECT_EQ(value("SELECT tdepcost FROM asset WHERE astno = 'M1'"), "100");
        form->Cmdmenu1->closeAction();
    });
    // Fails if either of the two expected messages was never shown.
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::depreciation
