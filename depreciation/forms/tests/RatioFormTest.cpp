// The allocation-ratio form driven by keys over the real containers: shares typed and
// stored for an asset, the asset card's starts, the asset number check, rows without a
// percentage dropped at save.
#include <gtest/gtest.h>

#include "depreciation/forms/deptdrate.h"
#include "depreciation/forms/deptdrsfmt.h"
#include "framework/PickListForm.h"
#include "framework/testing/ContainerFormFixture.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::depreciation {
namespace {

using ui::testing::FormDriver;
constexpr int kOk = 1;

// The constructor seeds two assets and two departments and leaves both allocation tables empty. A
// test that needs a stored allocation or the third asset B1 inserts them itself, before it opens
// the form.
class RatioFormTest : public framework::testing::ContainerFormFixture {
protected:
    RatioFormTest() {
        setMark(64, QStringLiteral("0"));
        setMark(113, QStringLiteral("1"));  // no "continue?" question after a save
        // Opens a second session over the same containers. The lambda captures the fixture, so
        // whatever calls it has to be gone before the fixture is; the forms are locals of the
        // tests and meet that.
        environment.openPrivateSession = [this] {
            auto own = std::make_unique<db::DataSession>();
            const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
            // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a lambda that
            // returns the session cannot do.
            for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(own->attachContainer(folder, name).ok());
            return own;
        };
        // The Astname and pick list checks compare with these names. The refusal tests also count
        // on the register holding neither ZZ nor A3.
        insert("asset", {{"astno", c("A1")}, {"astname", c("電腦主機")}});
        insert("asset", {{"astno", c("A2")}, {"astname", c("影印機")}});
        insert("dept", {{"deptno", c("A")}, {"deptname", c("管理部")}});
        insert("dept", {{"deptno", c("B")}, {"deptname", c("業務部")}});
    }
    // The two default arguments open the form without an asset. A start from the asset card adds
    // the asset number and then 1 for a new allocation or 2 for the stored one.
    std::unique_ptr<deptdrate> open(const QVariantList& arguments = {4, 7}) {
        auto form = std::make_unique<deptdrate>(environment);
        form->start(arguments);
        FormDriver::showActive(form->form1());
        return form;
    }
    // A share typed on a line of its own: the first line of an empty grid (entered, it gets
    // one), else a line added with 插入; its 項次 cell clicked, then department and rate.
    static void typeShare(deptdrate& form, const QString& dept, const QString& rate, bool first = false) {
        QTableView* grid = form.Xbrowse1->Grid1;
        if (first) {
            FormDriver::focus(grid);
        } else {
            FormDriver::click(form.Xbrowse1->Scmdbtn1);
        }
        // Counted only after the focus or the click above, since either may have just added the
        // line; taken earlier, the index would miss it.
        const int row = grid->model()->rowCount() - 1;
        FormDriver::clickCell(grid, row, 0);
        // Department goes into column 2 and rate into column 4, so a change to the grid's column
        // order has to be followed here.
        EXPECT_TRUE(FormDriver::typeIntoCell(grid, row, 2, dept));
        EXPECT_TRUE(FormDriver::typeIntoCell(grid, row, 4, rate));
    }
    // "line:month:dept:rate" of the stored shares of an asset, by line number.
    QStringList stored(const char* astno) {
        db::Params params;
        params.set("a", db::Value::character(astno));
        db::Cursor* rows = session.query("SELECT line_no, monthno, deptno, drate FROM dpditem WHERE astno = :a ORDER BY line_no",
                                         params, "rows");
        QStringList out;
        for (rows->goTop(); !rows->eof(); rows->skip())
            out << QString::fromStdString(rows->value("line_no").number().toString(0) + ":" + rows->value("monthno").text() + ":" +
                                          rows->value("deptno").text() + ":" + rows->value("drate").number().toString(2));
        // The alias is released so that the next call can open its cursor under the same name.
        session.close("rows");
        return out;
    }
    // Counts the header rows of an asset, apart from its shares in dpditem. A query that gives no
    // value returns -1, so it cannot pass for an asset without an allocation.
    int allocations(const char* astno) {
        db::Params params;
        params.set("a", db::Value::character(astno));
        const auto v = session.queryValue("SELECT COUNT(*) FROM deptdrate WHERE astno = :a", params);
        return v ? int(v->number().toLongLong()) : -1;
    }
};

TEST_F(RatioFormTest, AssetCardStartsNewThenEditAndSharesAreStored) {
    {
        // The inner block destroys this form before the tables are read and the second form opens,
        // so the second one has only stored data to show.
        auto form = open({4, 7, QStringLiteral("A1"), 1});
        EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("部門分攤比例設定"));
        // ASSERT, because typing shares makes no sense unless the form has started in its
        // new-record state.
        ASSERT_EQ(form->pCondflag(), 1);
        EXPECT_EQ(form->Astname->text(), QStringLiteral("電腦主機"));
        typeShare(*form, QStringLiteral("A"), QStringLiteral("60"), true);
        // Department B comes twice, first at 0 and then at 40. Only the second may survive the
        // save, and it keeps line number 3: the gap left by the dropped line is not closed up.
        typeShare(*form, QStringLiteral("B"), QStringLiteral("0"));
        typeShare(*form, QStringLiteral("B"), QStringLiteral("40"));
        FormDriver::click(form->Cmdmenu1->savebtn);
        EXPECT_EQ(form->pCondflag(), 2);
        messages.verifyAllConsumed();
    }
    EXPECT_EQ(allocations("A1"), 1);
    EXPECT_EQ(stored("A1"), (QStringList{QStringLiteral("1::A:60.00"), QStringLiteral("3::B:40.00")}))
        << "the 0 % row is dropped, the month stays blank";

    // The same asset opened with mode 2 gives state 3 and loads two lines, not the three that were
    // typed.
    auto form = open({4, 7, QStringLiteral("A1"), 2});
    EXPECT_EQ(form->pCondflag(), 3);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("A1"));
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->rowCount(), 2);
    EXPECT_EQ(form->Astname->text(), QStringLiteral("電腦主機"));
}

TEST_F(RatioFormTest, PercentagesAreStoredAsTypedAndAnAllZeroAllocationKeepsItsHeader) {
    auto form = open();
    FormDriver::click(form->Cmdmenu1->newbtn);
    FormDriver::focus(form->Fgetkey1->Text1);
    FormDriver::type(QStringLiteral("A1"));
    // 90 and 110 add up to 200. No message is expected for it, and both rates must reach the table
    // unchanged.
    typeShare(*form, QStringLiteral("A"), QStringLiteral("90"), true);
    typeShare(*form, QStringLiteral("B"), QStringLiteral("110"));
    FormDriver::click(form->Cmdmenu1->savebtn);
    EXPECT_EQ(stored("A1"), (QStringList{QStringLiteral("1::A:90.00"), QStringLiteral("2::B:110.00")}));

    // The same form takes a second new record straight after a save, without being reopened.
    FormDriver::click(form->Cmdmenu1->newbtn);
    FormDriver::focus(form->Fgetkey1->Text1);
    FormDriver::type(QStringLiteral("A2"));
    // The only line has rate 0, so the save drops every share of A2. The header row must still be
    // written, which is why both tables are checked.
    typeShare(*form, QStringLiteral("A"), QStringLiteral("0"), true);
    FormDriver::click(form->Cmdmenu1->savebtn);
    EXPECT_EQ(allocations("A2"), 1);
    EXPECT_TRUE(stored("A2").isEmpty());
    messages.verifyAllConsumed();
}

TEST_F(RatioFormTest, AssetNumberCheck) {
    // Inserted before the loop, where the variable c hides the helper c() used for field values.
    insert("deptdrate", {{"astno", c("A2")}});
    auto form = open();
    struct Case { const char* what; const char* typed; const char* message; };
    // A null message marks the accepted case. Each case runs on the same form, so each must leave
    // it ready for the next newbtn.
    const Case cases[] = {
        {"an asset with an allocation", "A2", "此編號已存在檔內"},
        {"a number not in the register", "ZZ", "此資料不在檔內"},
        {"an asset without an allocation", "A1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormDriver::click(form->Cmdmenu1->newbtn);
        FormDriver::focus(form->Fgetkey1->Text1);
        FormDriver::type(QString::fromLatin1(c.typed));
        // Registered before the Tab, because leaving the field is what runs the check and raises
        // the warning.
        if (c.message) messages.expect(QLatin1Char('W'), QString::fromUtf8(c.message), kOk);
        FormDriver::press(Qt::Key_Tab);
        // One comparison covers both outcomes: a refused number keeps the focus in the field, an
        // accepted one lets it move on.
        EXPECT_EQ(FormDriver::focused() == form->Fgetkey1->Text1, c.message != nullptr);
        messages.verifyAllConsumed();
        // Undo throws a refused number away unchecked.
        FormDriver::press(Qt::Key_F4);
        // Checked again after the undo, which must not bring up a second warning for the number it
        // discards.
        messages.verifyAllConsumed();
        if (c.message) {
            EXPECT_EQ(form->pCondflag(), 2);
        }
    }
}

TEST_F(RatioFormTest, PickListListsFromTheStartValueWithEachAssetsName) {
    insert("asset", {{"astno", c("B1")}, {"astname", c("冷氣機")}});
    // A1 has an allocation as well, so its absence from the list shows that the start value cuts
    // it off. These rows hold only the number; the names listed must come from asset.
    for (const char* astno : {"A1", "A2", "B1"}) insert("deptdrate", {{"astno", c(astno)}});
    framework::PickListForm pick(environment, seekdeptdrate(session));
    pick.start({QStringLiteral("A2"), 5, 20});
    FormDriver::showActive(pick.form1());
    auto* listed = pick.Showgrid1->Grid1->model();
    // ASSERT, since the cells read below exist only if both rows do.
    ASSERT_EQ(listed->rowCount(), 2) << "from the start value on";
    EXPECT_EQ(listed->headerData(0, Qt::Horizontal).toString(), QStringLiteral("資產編號"));
    EXPECT_EQ(listed->index(0, 0).data().toString().trimmed(), QStringLiteral("A2"));
    EXPECT_EQ(listed->index(0, 1).data().toString().trimmed(), QStringLiteral("影印機"));
    EXPECT_EQ(listed->index(1, 1).data().toString().trimmed(), QStringLiteral("冷氣機"));
}

TEST_F(RatioFormTest, SearchGoesToTheAllocationKeepsItOnCancelAndTakesTheFirstOnEmpty) {
    insert("asset", {{"astno", c("B1")}, {"astname", c("冷氣機")}});
    for (const char* astno : {"A1", "A2", "B1"}) insert("deptdrate", {{"astno", c(astno)}});
    // Only B1 gets a share, so the grid's row count tells its allocation from the others: 1 for
    // B1, 0 for A1.
    insert("dpditem", {{"astno", c("B1")}, {"line_no", db::Value::numeric(text::Decimal(1))}, {"deptno", c("A")}, {"drate", db::Value::numeric(text::Decimal(100))}});
    auto form = open();
    // Drives the real query window inside the form's dialog request.
    const auto search = [&](const std::function<void(deptdrsfmt&)>& answer) {
        // The callback is registered first and runs while seabtn is being clicked. It builds a new
        // query window each time, so no search starts with text left from the one before.
        dialogs.expectPick(QStringLiteral("deptdrsfmt"), QString(), [&](const ui::PickRequest&) {
            framework::FormEnvironment own = environment;
            // The window works on the form's own session instead of the one in the fixture's
            // environment.
            own.session = &form->session();
            deptdrsfmt window(own);
            window.start();
            FormDriver::showActive(window.form1());
            EXPECT_EQ(window.form1()->windowTitle(), QStringLiteral("部門分攤比例查詢視窗"));
            answer(window);
        });
        FormDriver::click(form->Cmdmenu1->seabtn);
        dialogs.verifyAllConsumed();
    };
    const auto shown = [&] { return form->Fgetkey1->Text1->text().trimmed(); };

    search([&](deptdrsfmt& window) {
        FormDriver::focus(window.Astno->Text1);
        FormDriver::type(QStringLiteral("A3"));
        messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), kOk);
        FormDriver::press(Qt::Key_Tab);
        EXPECT_EQ(FormDriver::focused(), window.Astno->Text1) << "a number without an allocation is refused";
        // typeOver replaces the refused A3, which is still in the field.
        FormDriver::typeOver(window.Astno->Text1, QStringLiteral("B1"));
        FormDriver::click(window.Okbtn);
        // The chosen number is handed over in state.cAstno, padded with trailing blanks; the
        // form's field is therefore trimmed before it is compared.
        EXPECT_EQ(state.cAstno, QStringLiteral("B1                  "));
    });
    EXPECT_EQ(shown(), QStringLiteral("B1"));
    EXPECT_EQ(form->Astname->text(), QStringLiteral("冷氣機"));
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->rowCount(), 1);

    search([&](deptdrsfmt& window) {
        FormDriver::click(window.Cancelbtn);
        // Cancel leaves this marker in place of a number, and the form must not take it for an
        // asset.
        EXPECT_EQ(state.cAstno, QStringLiteral("NOSHOW"));
    });
    EXPECT_EQ(shown(), QStringLiteral("B1")) << "cancel keeps the allocation";

    search([&](deptdrsfmt& window) { FormDriver::click(window.Okbtn); });
    EXPECT_EQ(shown(), QStringLiteral("A1")) << "OK on an empty field: the first allocation";
    // The grid has to be reloaded along with the number: B1's line is gone and A1 has none.
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->rowCount(), 0);
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::depreciation
