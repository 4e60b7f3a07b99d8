// The plan form driven by keys over the real containers: a plan built and stored, the
// asset card's start, the asset number check, extension, delete, failed and concurrent
// saves; and its query window and print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "depreciation/ScheduleExtension.h"
#include "depreciation/forms/PlanLists.h"
#include "depreciation/forms/PlanRecords.h"
#include "depreciation/forms/aspricesfmt.h"
#include "depreciation/forms/paddasp.h"
#include "depreciation/forms/paspricef.h"
#include "depreciation/forms/asprice.h"
#include "framework/FormWindow.h"
#include "framework/PickListForm.h"
#include "framework/testing/ContainerFormFixture.h"
#include "framework/testing/PdfReportOutput.h"
#include "framework/testing/WhenShown.h"
#include "platform/db/TableWrites.h"
#include "platform/text/DateFunctions.h"
#include "platform/db/internal/SessionCore.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::depreciation {
namespace {

using ui::testing::FormDriver;
// Drives the plan form and its dialogs, query window, pick lists and print as a user would, and
// compares the stored tables with what the steps should leave. The fixture stores three assets and
// gives the form a private session on the same containers, so the tests' own session sees only
// what the form has committed and can also play another workstation. Expected messages and picks
// are announced before the key or click that raises them, since they are answered inside that
// call. Most plans start from planA2, whose 12 rows of 100 give the later figures.
constexpr int kOk = 1, kYes = 6, kNo = 7;

// Holds the assets and helpers shared by the plan tests. The form works in a session of its own,
// while count, text and value read through the fixture's session, so unsaved input is not seen by
// them.
class PlanFormTest : public framework::testing::ContainerFormFixture {
protected:
    PlanFormTest() {
        // With mark 64 at "0" the form goes to the browse state after a failed save, which
        // FailedSaveChangesNothing relies on.
        setMark(64, QStringLiteral("0"));
        setMark(201, QStringLiteral("0"));
        // Every call attaches the four containers of the test folder to a new session. The form
        // gets the ownership; lastSession is a plain pointer that is valid only as long as that
        // session lives.
        environment.openPrivateSession = [this] {
            auto own = std::make_unique<db::DataSession>();
            const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
            for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(own->attachContainer(folder, name).ok());
            lastSession = own.get();
            return own;
        };
        // A1: 1000 over 5 years 6 months from 2024/01/01, residual 100; A2 has a plan.
        insertAsset("A1", "電腦主機", 1000, 100, 5, 6, 2024, 1, 1);
        // The figures are chosen to divide evenly: 1200 without a residual over 1 year is 12
        // months of 100.
        insertAsset("A2", "影印機", 1200, 0, 1, 0, 2023, 1, 1);
        insertAsset("A3", "冷氣機", 1000, 100, 0, 9, 2024, 1, 1, "K2");
        insert("astkind", {{"kindno", c("K1")}, {"kindname", c("電腦設備")}});
    }
    void insertAsset(const char* astno, const char* name, int cost, int residual, int years, int months, int y, int m, int d,
                     const char* kind = "K1") {
        const db::Value date = db::Value::date(*text::Date::make(y, m, d));
        insert("asset", {{"astno", c(astno)}, {"astname", c(name)}, {"totcost", num(cost)}, {"getcost", num(cost)},
                         {"restcost", num(residual)}, {"nusey", num(years)}, {"usem", num(months)}, {"getdate", date},
                         {"datadate", date}, {"kindno", c(kind)}});
    }
    static db::Value num(int n) { return db::Value::numeric(text::Decimal(n)); }

    // The first two arguments are also the cell (4, 1) that the rights case sets. A third
    // argument, an asset number, makes the form start on a new plan for that asset.
    std::unique_ptr<asprice> open(const QVariantList& arguments = {4, 1}) {
        auto form = std::make_unique<asprice>(environment, framework::PrintSetterServices{});
        form->start(arguments);
        FormDriver::showActive(form->form1());
        return form;
    }
    // Gives -1 when the query yields no value, so a failed query cannot pass for a count of 0.
    long count(const char* sql) {
        const auto v = session.queryValue(sql);
        return v ? long(v->number().toLongLong()) : -1;
    }
    std::string text(const char* sql) {
        const auto v = session.queryValue(sql);
        return v ? v->text() : std::string("none");
    }
    // Rounds to whole units as text; a stored fraction would not be seen here.
    std::string value(const char* sql) {
        const auto v = session.queryValue(sql);
        return v ? v->number().toString(0) : std::string("none");
    }
    // A plan for A2 saved through the form: 12 monthly rows of 100.
    void planA2(asprice& form) {
        FormDriver::click(form.Cmdmenu1->newbtn);
        FormDriver::focus(form.Fgetkey1->Text1);
        FormDriver::type(QStringLiteral("A2"));
        FormDriver::focus(form.Depsec->Text1);  // entering it fills the useful life: 12 months
        FormDriver::press(Qt::Key_Tab);
        // The useful life must be in the form before this click, as the rows are worked out from
        // it: 1200 over 12 months.
        FormDriver::click(form.Generate);
        // The answer No ends the input, so the form is left in the browse state with the plan
        // shown, where the tests go on.
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
        FormDriver::focus(form.Depsec->Text1);
        FormDriver::press(Qt::Key_F3);
    }
    // 屆攤 answered in its dialog as a user does: the new residual and the period count typed,
    // OK clicked (or Cancel when `periods` is empty).
    void extendThroughDialog(asprice& form, const QString& newResidual, const QString& periods, QString* shownResidual = nullptr) {
        bool shown = false;
        // The click on Extend returns only after the modal dialog is closed, so the dialog's input
        // is queued first and runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<framework::FormWindow*>(QApplication::activeModalWidget());
            auto* dialog = window ? qobject_cast<paddasp*>(&window->formSet()) : nullptr;
            // A failure here leaves only the queued function and not the test; the shown flag
            // tells the caller that no dialog was found.
            ASSERT_NE(dialog, nullptr);
            shown = true;
            // Read before anything is typed, so the caller gets the residual that the dialog
            // itself proposed.
            if (shownResidual) *shownResidual = dialog->Restcost->text();
            if (periods.isEmpty()) {
                FormDriver::click(dialog->Cancelbtn);
                return;
            }
            FormDriver::typeOver(dialog->Restcost2, newResidual);
            FormDriver::typeOver(dialog->Periods, periods);
            FormDriver::click(dialog->Okbtn);
        });
        FormDriver::click(form.Extend);
        // Without this check a click that opened no dialog would look like a finished extension.
        EXPECT_TRUE(shown);
    }
    // A plan extended earlier carries its new residual, which no control shows.
    void storeNewResidual(const char* astno, long residual) {
        // Written past the form, straight into the table. A form that already shows the plan must
        // read it again to get the value, which is why the tests click topbtn afterwards. Exactly
        // one row has to change.
        ASSERT_EQ(db::updateWhere(session, "asprice", {db::FieldAssignment::set("restcost2", num(residual))},
                                  std::string("astno = '") + astno + "'")
                      .rows,
                  1);
    }
    db::DataSession* lastSession = nullptr;
};

TEST_F(PlanFormTest, NewPlanIsBuiltStoredAndFoundAgain) {
    auto form = open();
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("攤提作業管理系統"));
    planA2(*form);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    // sectype 2 stands for months. All 12 periods are still open, so nodosec equals depsec.
    EXPECT_EQ(count("SELECT COUNT(*) FROM asprice WHERE astno = 'A2' AND deptype = 1 AND sectype = 2 AND depsec = 12 "
                    "AND nodosec = 12"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE astno = 'A2' AND depcost = 100"), 12);
    // The balance runs from 1200 down by 100 a period: 1200 - 12 x 100 = 0 at period 12.
    EXPECT_EQ(value("SELECT baldep FROM aspitem WHERE astno = 'A2' AND secno = 12"), "0");
    EXPECT_EQ(text("SELECT bdepdate FROM aspitem WHERE astno = 'A2' AND secno = 1"), "2023/01/01");
    EXPECT_FALSE(form->Sectype->isEnabled()) << "the period kind stays closed after the first save";
    EXPECT_EQ(form->Astname->text(), QStringLiteral("影印機"));

    // The handler is set up before seabtn is clicked, because the query window runs within that
    // click.
    framework::testing::whenShown<aspricesfmt>([](aspricesfmt& window) {
        FormDriver::typeOver(window.Astno->Text1, QStringLiteral("ZZ"));
        FormDriver::click(window.Okbtn);
    });
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), kOk);
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("A2")) << "an unknown number shows the first plan";
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->rowCount(), 12);
}

// Starts the form with an asset number, as the asset card does, under each depreciation method and
// once without the right to add. Nothing may reach the tables, since no case ends in a successful
// save.
TEST_F(PlanFormTest, AssetCardStartsAGeneratedPlan) {
    struct Case {
        const char* what;
        const char* method;      // mark 202
        const char* rights;      // cell (4, 1) under rights control; "" without it
        int state;               // after the start
        int rows;
        bool charges;
    };
    const Case cases[] = {
        {"straight-line: 66 months from the acquisition date", "0", "", 1, 66, true},
        {"fixed-rate: the rates run first, so charges are not 0", "1", "", 1, 66, true},
        {"custom: nothing generated", "2", "", 1, 0, false},
        {"no right to add: the browse state", "0", "1011111111", 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The marks are set before the form is opened, as its start already decides by them
        // whether to generate rows.
        setMark(202, QString::fromLatin1(c.method));
        // Rights control is switched for every case, so the cell set by one case has no effect on
        // a case that runs without it.
        setMark(40, QString::fromLatin1(*c.rights ? "1" : "0"));
        if (*c.rights) state._xur.setCell(4, 1, QString::fromLatin1(c.rights));
        auto form = open({4, 1, QStringLiteral("A1")});
        EXPECT_EQ(form->pCondflag(), c.state);
        db::Cursor* rows = form->session().cursor("aspitem_v");
        EXPECT_EQ(rows->count(), c.rows);
        if (c.rows > 0) {
            rows->goTop();
            EXPECT_EQ(rows->value("bdepdate").dateValue(), *text::Date::make(2024, 1, 1));
            // A charge that differs from 0 in the first row shows that the rates were there when
            // the rows were worked out.
            EXPECT_EQ(rows->value("depcost").number() != text::Decimal(), c.charges);
        }
        // The custom method leaves the schedule to the user: there is nothing to generate, and a
        // plan without rows cannot be saved.
        if (c.state == 1 && c.rows == 0) {
            EXPECT_FALSE(form->Generate->isEnabled());
            messages.expect(QLatin1Char('S'), QStringLiteral("攤提明細無資料,不可存檔"), kOk);
            FormDriver::click(form->Cmdmenu1->savebtn);
            EXPECT_EQ(form->pCondflag(), 1) << "a refused save keeps the input";
        }
        // F4 gives up the input where the form is still in it; the browse state has none to give
        // up.
        if (c.state == 1) FormDriver::press(Qt::Key_F4);
        messages.verifyAllConsumed();
        EXPECT_EQ(count("SELECT COUNT(*) FROM asprice"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem"), 0);
    }
}

// Tries the check that runs when the asset number field is left. It must give the same answer for
// a typed and a picked number, and let a blank one through.
TEST_F(PlanFormTest, AssetNumberCheck) {
    auto form = open();
    // Stores the plan that makes A2 a number already taken; A1 stays without one.
    planA2(*form);
    struct Case { const char* what; const char* typed; bool picked; const char* message; };
    const Case cases[] = {
        {"typed number with a plan", "A2", false, "此編號已存在檔內"},
        {"picked number with a plan", "A2", true, "此編號已存在檔內"},
        {"unknown number", "ZZ", false, "此資料不在檔內"},
        {"blank", "", false, nullptr},
        {"asset without a plan", "A1", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormDriver::click(form->Cmdmenu1->newbtn);
        FormDriver::focus(form->Fgetkey1->Text1);
        if (c.picked) {
            // The pick list is answered with the number, which lands in the field as if chosen;
            // the check itself still waits for Tab.
            dialogs.expectPick(QStringLiteral("seekasset"), QString::fromLatin1(c.typed));
            FormDriver::press(Qt::Key_F2);
        } else {
            FormDriver::type(QString::fromLatin1(c.typed));
        }
        if (c.message) messages.expect(QLatin1Char('W'), QString::fromUtf8(c.message), kOk);
        FormDriver::press(Qt::Key_Tab);
        // A refused number keeps the focus in the field, an accepted or blank one lets it move on.
        EXPECT_EQ(FormDriver::focused() == form->Fgetkey1->Text1, c.message != nullptr);
        messages.verifyAllConsumed();
        dialogs.verifyAllConsumed();
        // The refused number is cleared before the input is given up, because a blank number
        // raises no message on leaving the field.
        if (c.message) {
            FormDriver::typeOver(form->Fgetkey1->Text1, QString());
            FormDriver::press(Qt::Key_Delete);
        }
        FormDriver::press(Qt::Key_F4);
    }
}

// Tests the dialog alone first and then the whole way through the form. The second part needs a
// saved plan whose periods are used up, so that the extension starts from the old residual.
TEST_F(PlanFormTest, ExtensionDialogChecksAndTheExtendedPlanSetsTheResidual) {
    {
        paddasp dialog(environment, text::Decimal(100), PeriodKind::Month);
        dialog.start();
        FormDriver::showActive(dialog.form1());
        messages.expect(QLatin1Char('S'), QStringLiteral("新預留殘值不可大於預留殘值"), kOk);
        // OK with untouched fields: the new residual must lie below the old one, so 100 against
        // 100 is already refused and choice stays empty.
        FormDriver::click(dialog.Okbtn);
        EXPECT_FALSE(dialog.choice()) << "R' equal to R";
        FormDriver::typeOver(dialog.Restcost2, QStringLiteral("40"));
        messages.expect(QLatin1Char('S'), QStringLiteral("期數未輸入,請檢查"), kOk);
        FormDriver::click(dialog.Okbtn);
        EXPECT_FALSE(dialog.choice()) << "k = 0";
        // With 40 below 100 and 3 periods both checks pass, and only now does the dialog have a
        // choice.
        FormDriver::typeOver(dialog.Periods, QStringLiteral("3"));
        FormDriver::click(dialog.Okbtn);
        ASSERT_TRUE(dialog.choice());
        EXPECT_EQ(dialog.choice()->newResidual, text::Decimal(40));
        messages.verifyAllConsumed();
    }
    // The rules' example: 9 months of 100 over 1000 down to 100, fully depreciated, extended to 40.
    insertAsset("A9", "機台", 1000, 100, 0, 9, 2024, 1, 1);
    auto form = open();
    FormDriver::click(form->Cmdmenu1->newbtn);
    FormDriver::focus(form->Fgetkey1->Text1);
    FormDriver::type(QStringLiteral("A9"));
    FormDriver::focus(form->Depsec->Text1);
    FormDriver::press(Qt::Key_Tab);
    FormDriver::click(form->Generate);
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
    FormDriver::click(form->Cmdmenu1->savebtn);
    ASSERT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE astno = 'A9'"), 9);
    // Brings the asset to the state after 9 postings, 9 x 100 = 900, without running them.
    ASSERT_TRUE(db::updateWhere(session, "asset", {db::FieldAssignment::set("tdepcost", num(900))}, "astno = 'A9'").ok());

    FormDriver::click(form->Cmdmenu1->editbtn);
    // Empty strings make the helper click Cancel. The plan in the form must then be unchanged,
    // still in months and with no new residual.
    extendThroughDialog(*form, QString(), QString());
    EXPECT_EQ(form->session().cursor("asprice_v")->value("sectype").number(), text::Decimal(2)) << "cancel keeps the kind";
    EXPECT_EQ(form->session().cursor("asprice_v")->value("restcost2").number(), text::Decimal());
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否作屆期延長"), kYes);
    QString residual;
    extendThroughDialog(*form, QStringLiteral("40"), QStringLiteral("3"), &residual);
    EXPECT_EQ(residual, QStringLiteral("100"));
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // The 3 new periods are added to the 9 old ones. They carry the balance from 100 down to 40,
    // which becomes the asset's residual, while the accumulated 900 is not touched by the save.
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE astno = 'A9'"), 12);
    EXPECT_EQ(value("SELECT restcost FROM asset WHERE astno = 'A9'"), "40");
    EXPECT_EQ(value("SELECT tdepcost FROM asset WHERE astno = 'A9'"), "900");
    EXPECT_EQ(value("SELECT baldep FROM aspitem WHERE astno = 'A9' AND secno = 12"), "40");
}

// Follows one posted period through three operations: removing its row in the grid, deleting the
// whole plan, and deleting it again once the mark is gone.
TEST_F(PlanFormTest, DeleteRefusesPostedPlansAndLeavesTheAssetAlone) {
    auto form = open();
    planA2(*form);
    // depmark 1 marks period 1 as posted. It is set from outside, so the form has to read the plan
    // again before its grid knows of it.
    ASSERT_TRUE(db::updateWhere(session, "aspitem", {db::FieldAssignment::set("depmark", num(1))}, "secno = 1").ok());
    // In Edit the grid keeps a posted row; an unposted one goes.
    FormDriver::click(form->Fpointer1->topbtn);  // the plan read again, as stored
    FormDriver::click(form->Cmdmenu1->editbtn);
    QTableView* grid = form->Xbrowse1->Grid1;
    // The click makes the row current; the delete button below works on the current row.
    FormDriver::clickCell(grid, 0, 1);
    messages.expect(QLatin1Char('S'), QStringLiteral("已提列折舊之期別不可刪除"), kOk);
    ASSERT_TRUE(FormDriver::click(form->Xbrowse1->Scmdbtn2));
    messages.verifyAllConsumed();
    EXPECT_EQ(grid->model()->rowCount(), 12);
    FormDriver::clickCell(grid, 1, 1);
    ASSERT_TRUE(FormDriver::click(form->Xbrowse1->Scmdbtn2));
    EXPECT_EQ(grid->model()->rowCount(), 11);
    EXPECT_EQ(FormDriver::cellText(grid, 1, 0).trimmed(), QStringLiteral("3")) << "period 2 went";
    // Giving up the edit brings back period 2, which was removed in the grid only, so the stored
    // plan still has its 12 rows below.
    FormDriver::click(form->Cmdmenu1->abortbtn);
    messages.expect(QLatin1Char('S'), QStringLiteral("已有提列折舊紀錄,不可刪除"), kOk);
    FormDriver::click(form->Cmdmenu1->delbtn);
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE astno = 'A2'"), 12);

    // The form is not told of this change and still deletes the plan below, so the refusal goes by
    // the stored marks and not by rows loaded earlier.
    ASSERT_TRUE(db::updateWhere(session, "aspitem", {db::FieldAssignment::set("depmark", num(0))}, "secno = 1").ok());
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否確定刪除"), kYes);
    FormDriver::click(form->Cmdmenu1->delbtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(count("SELECT COUNT(*) FROM asprice"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem"), 0);
    // Deleting a plan takes its head and rows; the asset's own figures remain.
    EXPECT_EQ(value("SELECT totcost FROM asset WHERE astno = 'A2'"), "1200");
}

// Lets the save fail late, once at the asset's row and once at the commit. By then the plan and
// its rows are already written, so empty tables prove that everything was rolled back together.
TEST_F(PlanFormTest, FailedSaveChangesNothing) {
    for (const bool onCommit : {false, true}) {
        SCOPED_TRACE(onCommit ? "commit" : "asset write");
        auto form = open({4, 1, QStringLiteral("A1")});
        ASSERT_EQ(form->pCondflag(), 1);
        // Extended by one period to a new residual, so that the save writes the asset's residual.
        messages.expect(QLatin1Char('Y'), QStringLiteral("是否作屆期延長"), kYes);
        // The extension is what brings the asset into the save; a plan with an unchanged residual
        // would not reach the write that is to fail.
        extendThroughDialog(*form, QStringLiteral("50"), QStringLiteral("1"));
        db::FaultInjection faults;
        if (onCommit) {
            faults.failCommit = true;
        } else {
            // plan row, 66 rows and the extension's one, then the asset
            faults.failWriteNumber = form->session().core().writes + 1 + 67 + 1;
        }
        // Set only after the form has loaded and the plan is extended, so that the fault strikes
        // in the save.
        form->session().setFaultInjection(faults);
        messages.expect(QLatin1Char('S'), QStringLiteral("存檔不成功,請重存"), kOk);
        FormDriver::click(form->Cmdmenu1->savebtn);
        messages.verifyAllConsumed();
        EXPECT_EQ(form->pCondflag(), 2) << "mark 64 \"0\": the browse state";
        EXPECT_EQ(count("SELECT COUNT(*) FROM asprice"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem"), 0);
        // The extension asked for 50; the old residual of 100 shows that the asset was not
        // changed.
        EXPECT_EQ(value("SELECT restcost FROM asset WHERE astno = 'A1'"), "100");
    }
}

// The save has to write the residual alone. If it put back the asset as loaded, the 100 posted in
// between would be lost.
TEST_F(PlanFormTest, PostingCommittedMeanwhileKeepsItsAccumulatedDepreciation) {
    auto form = open();
    planA2(*form);
    storeNewResidual("A2", 20);
    FormDriver::click(form->Fpointer1->topbtn);  // the plan read again, as stored
    FormDriver::click(form->Cmdmenu1->editbtn);
    // Another workstation posts 100 between the load and the save.
    ASSERT_TRUE(db::updateWhere(session, "asset", {db::FieldAssignment::add("tdepcost", num(100))}, "astno = 'A2'").ok());
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // 100 is the other workstation's posting, 20 the form's residual: both changes survive in the
    // same row.
    EXPECT_EQ(value("SELECT tdepcost FROM asset WHERE astno = 'A2'"), "100");
    EXPECT_EQ(value("SELECT restcost FROM asset WHERE astno = 'A2'"), "20");
}

// Covers both outcomes of a posting during an edit. A save that leaves the posted period's figures
// alone goes through and keeps the mark; one that changes them is refused as a whole.
TEST_F(PlanFormTest, PeriodPostedMeanwhileKeepsItsMarkThroughAResave) {
    auto form = open();
    planA2(*form);
    // Does what a posting leaves behind in the plan: the period's mark, one more in donesec and
    // one less in nodosec. The counts are changed relative to their stored values, and each update
    // must hit exactly one row.
    const auto postElsewhere = [this](int secno) {
        const std::string where = "astno = 'A2' AND secno = " + std::to_string(secno);
        ASSERT_EQ(db::updateWhere(session, "aspitem", {db::FieldAssignment::set("depmark", num(1))}, where).rows, 1);
        ASSERT_EQ(db::updateWhere(session, "asprice",
                                  {db::FieldAssignment::add("donesec", num(1)), db::FieldAssignment::add("nodosec", num(-1))},
                                  "astno = 'A2'")
                      .rows,
                  1);
    };
    // The form loads the plan, another workstation posts period 1, the form saves a change
    // of its residual: the posted mark and the counts stay.
    storeNewResidual("A2", 20);
    FormDriver::click(form->Fpointer1->topbtn);  // the plan read again, as stored
    FormDriver::click(form->Cmdmenu1->editbtn);
    // Comes after the edit has begun, so the form's copy still shows period 1 as open and the
    // counts as 0 and 12.
    postElsewhere(1);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(count("SELECT depmark FROM aspitem WHERE astno = 'A2' AND secno = 1"), 1);
    EXPECT_EQ(count("SELECT donesec FROM asprice WHERE astno = 'A2'"), 1);
    // The counts come out as 1 done and 11 open, together the 12 periods, though the form had
    // loaded 0 and 12.
    EXPECT_EQ(count("SELECT nodosec FROM asprice WHERE astno = 'A2'"), 11);
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE astno = 'A2'"), 12);

    // A changed charge on a period posted meanwhile refuses the save; nothing changes.
    FormDriver::click(form->Cmdmenu1->editbtn);
    // Column 5 holds the charge, and grid row 1 is period 2. The posting that follows makes this
    // very period the one in conflict.
    EXPECT_TRUE(FormDriver::typeIntoCell(form->Xbrowse1->Grid1, 1, 5, QStringLiteral("90"))) << "period 2's charge";
    postElsewhere(2);
    messages.expect(QLatin1Char('S'), QStringLiteral("存檔不成功,請重存"), kOk);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // The typed 90 is dropped and the posting stays whole: charge 100, mark 1, and donesec 2 for
    // the two periods posted.
    EXPECT_EQ(value("SELECT depcost FROM aspitem WHERE astno = 'A2' AND secno = 2"), "100");
    EXPECT_EQ(count("SELECT depmark FROM aspitem WHERE astno = 'A2' AND secno = 2"), 1);
    EXPECT_EQ(count("SELECT donesec FROM asprice WHERE astno = 'A2'"), 2);
}

// A posted period's cells take no typing, and a save never writes a posted row's figures,
// whatever the rows handed to it hold.
TEST_F(PlanFormTest, PostedPeriodsAreReadOnlyAndNeverWritten) {
    {
        // The inner block closes this form before the mark is set, so the next one loads the
        // period as posted.
        auto form = open();
        planA2(*form);
    }
    ASSERT_EQ(db::updateWhere(session, "aspitem", {db::FieldAssignment::set("depmark", num(1))}, "astno = 'A2' AND secno = 1")
                  .rows,
              1);
    auto form = open();
    FormDriver::click(form->Cmdmenu1->editbtn);
    QTableView* grid = form->Xbrowse1->Grid1;
    // typeIntoCell tells whether the cell took the text. Grid row 0 is the posted period 1, where
    // columns 1 and 5, start date and charge, must refuse it.
    EXPECT_FALSE(FormDriver::typeIntoCell(grid, 0, 5, QStringLiteral("1"))) << "posted charge";
    EXPECT_FALSE(FormDriver::typeIntoCell(grid, 0, 1, QStringLiteral("20230301"))) << "posted start date";
    EXPECT_TRUE(FormDriver::typeIntoCell(grid, 1, 5, QStringLiteral("90"))) << "open charge";
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(value("SELECT depcost FROM aspitem WHERE astno = 'A2' AND secno = 1"), "100");
    EXPECT_EQ(text("SELECT bdepdate FROM aspitem WHERE astno = 'A2' AND secno = 1"), "2023/01/01");
    EXPECT_EQ(value("SELECT depcost FROM aspitem WHERE astno = 'A2' AND secno = 2"), "90");

    db::Cursor* stored = session.query("SELECT * FROM aspitem WHERE astno = 'A2'", {}, "_rows");
    ASSERT_NE(stored, nullptr);
    std::vector<ScheduleRow> rows = readScheduleRows(*stored);
    // The rows are copied out first; the cursor is no longer needed after that.
    session.close("_rows");
    db::Cursor* plans = session.query("SELECT * FROM asprice WHERE astno = 'A2'", {}, "_plan");
    ASSERT_NE(plans, nullptr);
    plans->goTop();
    const Plan plan = readPlanRow(*plans);
    session.close("_plan");
    // Every row is altered, the posted one included, so that what remains unchanged in the table
    // was held back by the save.
    for (ScheduleRow& r : rows) {
        r.depcost = text::Decimal(1);
        r.bdepdate = *text::Date::make(2030, 1, 1);
    }
    ASSERT_TRUE(storePlan(session, plan, rows, std::nullopt, false).ok());
    // Period 1 keeps 100 and its date, although it was handed over with 1 and 2030/01/01; period 2
    // changes from 90 to 1.
    EXPECT_EQ(value("SELECT depcost FROM aspitem WHERE astno = 'A2' AND secno = 1"), "100");
    EXPECT_EQ(text("SELECT bdepdate FROM aspitem WHERE astno = 'A2' AND secno = 1"), "2023/01/01");
    EXPECT_EQ(value("SELECT depcost FROM aspitem WHERE astno = 'A2' AND secno = 2"), "1") << "open rows are written";
}

// The grid's copy of a posted and transferred period is an open row; a save refuses two
// rows of one period and a period that ends before it starts, and stores nothing then.
TEST_F(PlanFormTest, ACopiedPostedRowIsOpenAndEveryPeriodIsStoredOnce) {
    auto form = open();
    planA2(*form);
    // Sets both marks, posted and transferred, in the row only; the plan's counts are left as they
    // were, which matters for the last check.
    ASSERT_EQ(db::updateWhere(session, "aspitem", {db::FieldAssignment::set("depmark", num(1)), db::FieldAssignment::set("accmark", num(1))},
                              "astno = 'A2' AND secno = 1")
                  .rows,
              1);
    FormDriver::click(form->Fpointer1->topbtn);  // the plan read again, as stored
    FormDriver::click(form->Cmdmenu1->editbtn);
    QTableView* grid = form->Xbrowse1->Grid1;
    const int posted = 8;
    ASSERT_TRUE(FormDriver::tickPainted(grid, 0, posted));
    FormDriver::clickCell(grid, 0, 1);
    // The copy goes to the end of the grid as row 12, counted from 0, and takes over period number
    // 1, the duplicate refused below.
    ASSERT_TRUE(FormDriver::click(form->Xbrowse1->Scmdbtn3));
    ASSERT_EQ(grid->model()->rowCount(), 13);
    EXPECT_EQ(FormDriver::cellText(grid, 12, 0).trimmed(), QStringLiteral("1"));
    EXPECT_FALSE(FormDriver::tickPainted(grid, 12, posted)) << "the copy is open";
    EXPECT_TRUE(FormDriver::tickPainted(grid, 0, posted));
    messages.expect(QLatin1Char('S'), QStringLiteral("期別重複"), kOk);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // State 3 is the edit state, as against 2 for browsing after a successful save.
    EXPECT_EQ(form->pCondflag(), 3) << "a refused save keeps the input";
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE astno = 'A2'"), 12);

    // Period 2 ending before it starts (112.02.01) is refused too.
    EXPECT_TRUE(FormDriver::typeIntoCell(grid, 12, 0, QStringLiteral("13")));
    // Typed in ROC form: 1120115 is 2023/01/15, before the period's start on 2023/02/01.
    EXPECT_TRUE(FormDriver::typeIntoCell(grid, 1, 2, QStringLiteral("1120115")));
    messages.expect(QLatin1Char('S'), QStringLiteral("終止日期不可早於起始日期"), kOk);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(text("SELECT edepdate FROM aspitem WHERE astno = 'A2' AND secno = 2"), "2023/02/28");

    EXPECT_TRUE(FormDriver::typeIntoCell(grid, 1, 2, QStringLiteral("1120228")));
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE astno = 'A2' AND secno = 1"), 1);
    // Adding the marks checks two in one query: 2 means that period 1 kept both, and 0 below that
    // the copy took neither.
    EXPECT_EQ(count("SELECT depmark + accmark FROM aspitem WHERE astno = 'A2' AND secno = 1"), 2);
    EXPECT_EQ(count("SELECT depmark + accmark FROM aspitem WHERE astno = 'A2' AND secno = 13"), 0) << "stored open";
    // The setup did not touch donesec, so this 1 was worked out from the marked rows.
    EXPECT_EQ(count("SELECT donesec FROM asprice WHERE astno = 'A2'"), 1);
}

TEST_F(PlanFormTest, QueryWindowCriteria) {
    // A1 and A3 have plans and differ in category, K1 and K2; A2 stays without a plan.
    insert("asprice", {{"astno", c("A1")}, {"deptype", num(1)}});
    insert("asprice", {{"astno", c("A3")}, {"deptype", num(1)}});
    insert("astkind", {{"kindno", c("K2")}, {"kindname", c("空調設備")}});
    const auto open = [&] {
        auto window = std::make_unique<aspricesfmt>(environment);
        window->start();
        FormDriver::showActive(window->form1());
        return window;
    };
    {
        auto window = open();
        FormDriver::focus(window->Astno->Text1);
        FormDriver::type(QStringLiteral("A7"));
        messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), kOk);
        FormDriver::click(window->Okbtn);
        EXPECT_EQ(state.cAstno, QStringLiteral("A7                  ")) << "handed over at once, plan or not";
    }
    {
        auto window = open();
        // Merely passing through the date field is enough to close the other criteria; no value
        // need be changed.
        FormDriver::focus(window->DatadateFrom);
        FormDriver::press(Qt::Key_Tab);
        EXPECT_FALSE(window->Astno->isEnabled()) << "an unchanged date disables the others";
        EXPECT_FALSE(window->Kindno->isEnabled());
        // 2030 lies after the 2024 dates of both planned assets, so the search finds nothing. The
        // text is made with the window's own date format, so the test does not depend on the date
        // setting.
        FormDriver::typeOver(window->DatadateFrom, QString::fromStdString(text::dtoc(*text::Date::make(2030, 1, 1), window->dateFormat())));
        messages.expect(QLatin1Char('S'), QStringLiteral("查無此資料"), kOk);
        FormDriver::click(window->Okbtn);
    }
    {
        auto window = open();
        // A category picked from its list (which disables nothing), then a date typed:
        // the date is ignored beside the category.
        FormDriver::focus(window->Kindno->Text1);
        dialogs.expectPick(QStringLiteral("seekastkind"), QStringLiteral("K2"));
        FormDriver::press(Qt::Key_F2);
        // Alone, this date would find no plan, as in the block before. That A3 is found shows that
        // the category decided.
        FormDriver::typeOver(window->DatadateFrom, QString::fromStdString(text::dtoc(*text::Date::make(2030, 1, 1), window->dateFormat())));
        FormDriver::press(Qt::Key_Tab);
        // The check runs while the pick list is asked for, when the found plans are the selected
        // cursor; the empty answer then stands for a cancel.
        dialogs.expectPick(QStringLiteral("lookasprice"), QString(), [&](const ui::PickRequest&) {
            EXPECT_EQ(session.selected()->count(), 1);
            EXPECT_EQ(session.selected()->value("astno").text(), "A3");
        });
        FormDriver::click(window->Okbtn);
    }
    {
        auto window = open();
        FormDriver::click(window->Cancelbtn);
        // A cancel hands over this word instead of a number, padded to ten places.
        EXPECT_EQ(state.cAstno, QStringLiteral("NOSHOW    "));
    }
    messages.verifyAllConsumed();
    dialogs.verifyAllConsumed();
}

// Prints one fixed-rate and one straight-line plan; the rate may appear for the first only.
TEST_F(PlanFormTest, PrintShowsTheRateOfAFixedRatePlan) {
    // The rate fits the asset: 1 - (100 / 1000) to the power 1/5 is about 0.369. The first year's
    // charge is then 1000 x 0.369 = 369 and leaves 631.
    insert("asprice", {{"astno", c("A1")}, {"deptype", num(2)}, {"sectype", num(1)}, {"depsec", num(5)},
                       {"deprate", db::Value::numeric(*text::Decimal::parse("0.369"))}});
    insert("aspitem", {{"astno", c("A1")}, {"secno", num(1)}, {"initdep", num(1000)}, {"depcost", num(369)},
                       {"accdep", num(369)}, {"baldep", num(631)}});
    insert("asprice", {{"astno", c("A2")}, {"deptype", num(1)}, {"sectype", num(2)}, {"depsec", num(12)}});
    const QString path = dir.filePath(QStringLiteral("plan.pdf"));
    framework::testing::PdfPrintServices printing(state, environment.ui, path);
    for (const auto& [astno, rate] : {std::pair{"A1", true}, std::pair{"A2", false}}) {
        SCOPED_TRACE(astno);
        // The print takes its asset number from here, so this must be set before the window
        // starts.
        state.cAstno = QString::fromLatin1(astno);
        paspricef print(environment, printing.services);
        print.start();
        FormDriver::showActive(print.form1());
        ASSERT_TRUE(FormDriver::click(print.Prtseter1->prvbtn));
        // Both runs use the same path, so the text has to be read before the next print.
        const QString text = framework::testing::pdfText(path);
        EXPECT_TRUE(text.contains(QString::fromUtf8(astno == std::string("A1") ? "電腦主機" : "影印機")));
        EXPECT_EQ(text.contains(QStringLiteral("折舊率:0.3690")), rate);
        if (rate) {
            EXPECT_TRUE(text.contains(QStringLiteral("631")));
        }
    }
}

// The plan print's dates and amounts under the ROC and the Gregorian date setting with
// no and with two amount decimals (mark 201), each a whole printed word.
TEST_F(PlanFormTest, ThePrintsDatesAndAmountsFollowTheSettings) {
    const auto amount = [](const char* n) { return db::Value::numeric(*text::Decimal::parse(n)); };
    const auto day = [](int y, int m, int d) { return db::Value::date(*text::Date::make(y, m, d)); };
    insert("asset", {{"astno", c("A9")}, {"astname", c("投影機")}, {"getdate", day(2023, 3, 15)}, {"datadate", day(2023, 3, 10)},
                     {"totcost", amount("12000.5")}, {"restcost", amount("1000")}, {"tdepcost", amount("2400.25")}});
    insert("asprice", {{"astno", c("A9")}, {"deptype", num(1)}, {"sectype", num(2)}, {"depsec", num(12)}});
    insert("aspitem", {{"astno", c("A9")}, {"secno", num(1)}, {"bdepdate", day(2023, 4, 1)}, {"edepdate", day(2023, 4, 30)},
                       {"depdate", day(2023, 4, 30)}, {"depcost", amount("916.7")}});
    const QString path = dir.filePath(QStringLiteral("plan.pdf"));
    framework::testing::PdfPrintServices printing(state, environment.ui, path);
    for (const bool gregorian : {false, true}) {
        SCOPED_TRACE(gregorian ? "gregorian, 2" : "roc, 0");
        // Comes before the print window is created, so that the window starts under the new
        // settings.
        useDateAndAmountSettings(gregorian);
        state.cAstno = QStringLiteral("A9");
        paspricef print(environment, printing.services);
        print.start();
        FormDriver::showActive(print.form1());
        ASSERT_TRUE(FormDriver::click(print.Prtseter1->prvbtn));
        const QString text = framework::testing::pdfText(path);
        // The ROC year is the Gregorian one less 1911, so 2023 becomes 112. Without decimals
        // 12000.5 prints as 12001, 2400.25 as 2400 and 916.7 as 917; with two they are filled up
        // to 12000.50 and 916.70.
        for (const char* word : gregorian ? std::vector<const char*>{"取得日期:2023/03/15", "建檔日期:2023/03/10", "合計成本:12000.50",
                                                                     "預留殘值:1000.00", "累計折舊:2400.25", "2023/04/01", "2023/04/30",
                                                                     "916.70"}
                                          : std::vector<const char*>{"取得日期:112.03.15", "建檔日期:112.03.10", "合計成本:12001",
                                                                     "預留殘值:1000", "累計折舊:2400", "112.04.01", "112.04.30", "917"})
            EXPECT_TRUE(framework::testing::printedWord(text, QString::fromUtf8(word))) << word << "\n" << text.toStdString();
        // Catches a field that ignores the setting, which the list of expected words would not
        // show if the same date is printed correctly elsewhere.
        EXPECT_FALSE(framework::testing::holdsOtherSettingsDate(text, gregorian)) << text.toStdString();
    }
}

}  // namespace
}  // namespace orlex::depreciation

namespace orlex::depreciation {
namespace {

// Covers the browse window of the plan form and the pick list for asset numbers. The real browse
// window is run inside the announced pick, so its sorting and search can be checked while the form
// waits for the answer.
TEST_F(PlanFormTest, BrowseWindowSortsSearchesAndHandsBackThePlan) {
    for (const char* astno : {"A1", "A2", "A3"}) insert("asprice", {{"astno", c(astno)}, {"deptype", num(1)}});
    insert("asprice", {{"astno", c("A8")}, {"deptype", num(1)}});  // no asset row: listed without asset data
    auto form = open();
    QString chosen;
    dialogs.expectPick(QStringLiteral("lookaspricebrs"), QStringLiteral("A1"), [&](const ui::PickRequest& request) {
        framework::FormEnvironment own = environment;
        // The browse window is given the form's private session in place of the fixture's, as
        // lookaspricebrs is built on that same session.
        own.session = &form->session();
        framework::PickListForm browse(own, lookaspricebrs(form->session(), state));
        browse.start({request.startValue, 5, 20});
        FormDriver::showActive(browse.form1());
        const auto keys = [&](int column) {
            QStringList shown;
            auto* model = browse.Showgrid1->Grid1->model();
            for (int row = 0; row < model->rowCount(); ++row) shown << model->index(row, column).data().toString().trimmed();
            return shown;
        };
        EXPECT_EQ(keys(0), (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A8")}));
        FormDriver::typeOver(browse.Sortcombo1->lineEdit(), QStringLiteral("資產名稱"));
        // A8 has no asset and so an empty name, which sorts first. The others follow by their
        // first characters, 冷, 電, 影, which Big5 orders by stroke count.
        EXPECT_EQ(keys(0), (QStringList{QStringLiteral("A8"), QStringLiteral("A3"), QStringLiteral("A1"), QStringLiteral("A2")}))
            << "Big5 order of the names, the plan without an asset first";
        FormDriver::focus(browse.Quickseek1);
        // The search goes by the column sorted on, here the name, so one character is enough to
        // reach A1.
        FormDriver::type(QStringLiteral("電"));
        FormDriver::press(Qt::Key_Return, Qt::NoModifier, browse.Quickseek1);
        FormDriver::click(browse.Showgrid1->Command1);
        chosen = browse.pKeyvalue.trimmed();
    });
    FormDriver::click(form->Fpointer1->browbtn);
    // Shows that the browse window really arrived at A1; the form itself is answered by the value
    // announced with the pick.
    EXPECT_EQ(chosen, QStringLiteral("A1"));
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("A1"));
    EXPECT_EQ(form->Astname->text(), QStringLiteral("電腦主機"));

    framework::PickListForm pick(environment, seekasprice(session));
    pick.start({QStringLiteral("A2"), 5, 20});
    FormDriver::showActive(pick.form1());
    auto* picked = pick.Showgrid1->Grid1->model();
    // Starting at A2 leaves A2, A3 and A8, so A1 is not in the list.
    ASSERT_EQ(picked->rowCount(), 3) << "from the start value on";
    EXPECT_EQ(picked->index(0, 1).data().toString().trimmed(), QStringLiteral("影印機"));
    EXPECT_EQ(picked->index(1, 2).data().toString().trimmed(), QStringLiteral("K2"));

    // Goes to the last plan first; otherwise A1 would already be shown and the cancel would prove
    // nothing.
    FormDriver::click(form->Fpointer1->endbtn);
    dialogs.expectPick(QStringLiteral("lookaspricebrs"), QStringLiteral("NOSHOW"));
    FormDriver::click(form->Fpointer1->browbtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("A1")) << "a cancel shows the first plan";
    dialogs.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::depreciation
