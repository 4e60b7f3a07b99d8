// The entry model form over the real containers: the code counter, lines typed into the
// grid and saved with their model, the one-sided check, duplicate codes, delete, the
// query and browse windows, and the model print read back from a PDF file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTableView>

#include "accounting/ModelNumbers.h"
#include "accounting/forms/ModelLists.h"
#include "accounting/forms/model.h"
#include "accounting/forms/modelsfmt.h"
#include "accounting/forms/pmodel.h"
#include "framework/PickListForm.h"
#include "framework/testing/ContainerFormFixture.h"
#include "framework/testing/PdfReportOutput.h"
#include "platform/db/Cursor.h"
#include "platform/db/TableWrites.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::accounting {
namespace {

using ui::testing::FormDriver;

// Drives the model entry form, its query and browse windows and the model print over container
// files in the test's folder. What is typed goes through the form into the tables, and the tests
// read it back with SQL through the fixture's own session, so they check what was stored and not
// just what is shown. Other workstations are imitated by writing through that session while the
// form is in entry. Marks are set before a form is opened, and expected messages and picks before
// the key or click that raises them.
db::Value num(int n) { return db::Value::numeric(text::Decimal(n)); }

class ModelFormTest : public framework::testing::ContainerFormFixture {
protected:
    ModelFormTest() {
        setMark(113, QStringLiteral("1"));  // no question after a save
        // With 0 the code comes from the counter and its field is disabled; the test of typed
        // codes sets 1, which enables it.
        setMark(345, QStringLiteral("0"));
        // Each private session attaches the same four containers from the test's folder, so rows
        // written by one session can be read by the other. A failed attach is reported, but the
        // session is still returned.
        environment.openPrivateSession = [this] {
            auto own = std::make_unique<db::DataSession>();
            const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
            for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(own->attachContainer(folder, name).ok());
            return own;
        };
        insert("items", {{"itemno", c("6120-001")}, {"itemname", c("折舊費用")}});
        insert("items", {{"itemno", c("1591-001")}, {"itemname", c("累計折舊")}});
        // The first entry names std::pair so that the type of the list can be deduced; the rest
        // can then be plain braces. These four numbers are the sources a line may use.
        for (auto [no, name] : {std::pair{1, "折舊額"}, {2, "累積折舊"}, {3, "單別總額"}, {4, "其他"}})
            insert("dbsource", {{"dbno", num(no)}, {"sname", c(name)}});
    }
    std::unique_ptr<model> open() {
        auto form = std::make_unique<model>(environment);
        form->start({5, 2});
        FormDriver::showActive(form->form1());
        return form;
    }
    static void typeCell(model& form, int row, int column, const QString& text) {
        QTableView* grid = form.Xbrowse1->Grid1;
        if (!grid->hasFocus()) FormDriver::focus(grid);
        // The result tells whether the cell took the typing, not whether the value was kept: a
        // refused source number also gives true.
        EXPECT_TRUE(FormDriver::typeIntoCell(grid, row, column, text)) << row << "," << column;
    }
    // One line: account, debit source, credit source.
    static void typeLine(model& form, int row, const QString& account, const QString& debit, const QString& credit) {
        // Only columns 1, 3 and 5 are typed. Column 0 is the line number, and columns 2, 4 and 6
        // show the names the form looks up for the code to their left.
        typeCell(form, row, 1, account);
        typeCell(form, row, 3, debit);
        typeCell(form, row, 5, credit);
    }
    // Moves below the last line, which adds a blank one, and returns its row.
    static int addLine(model& form) {
        QTableView* grid = form.Xbrowse1->Grid1;
        // The last row is clicked first because Down adds a line only from there. The result is
        // the last row in either case, so callers compare it with the index they expect: with one
        // line it is 1 if a line was added and 0 if not.
        const int last = grid->model()->rowCount() - 1;
        FormDriver::focus(grid);
        FormDriver::clickCell(grid, last, 0);
        FormDriver::press(Qt::Key_Down);
        return grid->model()->rowCount() - 1;
    }
    // A line counts as blank when its account is empty after trimming, whatever its sources hold.
    // Gives -1 when no such line exists.
    static int blankLine(model& form) {
        QAbstractItemModel* rows = form.Xbrowse1->Grid1->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, 1).data().toString().trimmed().isEmpty()) return row;
        return -1;
    }
    // Joins the first column of the rows, each value followed by a semicolon, so no rows give an
    // empty string and a single zero gives "0;". A query that fails returns its own SQL in angle
    // brackets, which then shows up in the failed comparison.
    std::string column(const std::string& sql) {
        std::string out;
        db::Cursor* rows = session.query(sql, {}, "_column");
        if (!rows) return "<" + sql + ">";
        for (rows->goTop(); !rows->eof(); rows->skip()) out += rows->value(0).display() + ";";
        // The alias is closed so that the next call can open it again.
        session.close("_column");
        return out;
    }
    core::Messages coreMessages{state, environment.ui};
    void setCounter(const char* value) {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(db::updateWhere(session, "tseqno", {db::FieldAssignment::set("modelno", c(value))}).ok());
    }
};

TEST_F(ModelFormTest, CounterSkipsUsedCodesAndStopsAfter99) {
    EXPECT_EQ(peekModelNumber(session).code, "01") << "no counter row";
    EXPECT_EQ(takeModelNumber(session).code, "01");
    EXPECT_EQ(column("SELECT modelno FROM tseqno"), "01;") << "the row appended";
    // The value in the counter and the code that should follow it. Blank starts at 01, 08 goes to
    // 10 because 09 is stored as a model below, and 99 gives an empty code instead of starting
    // again at 01.
    struct Case {
        const char* counter;
        const char* next;
    } cases[] = {{"", "01"}, {"07", "08"}, {"08", "10"}, {"98", "99"}, {"99", ""}};
    insert("model", {{"modelno", c("09")}, {"mname", c("已用")}});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.counter);
        // This updates the counter row, which exists by now because the first take appended it.
        setCounter(k.counter);
        EXPECT_EQ(peekModelNumber(session).code, k.next);
        EXPECT_EQ(column("SELECT modelno FROM tseqno"), std::string(k.counter) + ";") << "a peek writes nothing";
        const ModelNumber taken = takeModelNumber(session);
        EXPECT_EQ(taken.code, k.next);
        if (!taken.ok()) {
            EXPECT_EQ(taken.message, kModelCodesUsedUp);
        }
        // A take stores the code it gave, so 08 becomes 10 and not 09. When the codes are used up,
        // the counter keeps its 99.
        EXPECT_EQ(column("SELECT modelno FROM tseqno"), std::string(*k.next ? k.next : k.counter) + ";");
    }
}

TEST_F(ModelFormTest, NewModelWithLinesIsSavedUnderTheTakenCode) {
    auto form = open();
    FormDriver::click(form->Cmdmenu1->newbtn);
    ASSERT_EQ(form->pCondflag(), 1);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("01"));
    EXPECT_FALSE(form->Fgetkey1->isEnabled());
    // Another workstation takes 01 meanwhile: this model is stored as 02.
    ASSERT_EQ(takeModelNumber(session).code, "01");
    FormDriver::focus(form->Getkey1->Text1);
    FormDriver::type(QStringLiteral("提列折舊"));
    FormDriver::press(Qt::Key_Tab);
    // A source of 0 means none on that side: this line has only a debit source and the next one
    // only a credit source.
    typeLine(*form, 0, QStringLiteral("6120-001"), QStringLiteral("1"), QStringLiteral("0"));
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->index(0, 0).data().toString().trimmed(), QStringLiteral("1")) << "numbered";
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->index(0, 2).data().toString(), QStringLiteral("折舊費用"));
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->index(0, 4).data().toString(), QStringLiteral("折舊額"));
    const int second = addLine(*form);
    ASSERT_EQ(second, 1);
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->index(1, 0).data().toString().trimmed(), QStringLiteral("2"));
    typeLine(*form, second, QStringLiteral("1591-001"), QStringLiteral("0"), QStringLiteral("2"));

    // A trailing blank line stops the save; removed, the model is saved.
    ASSERT_EQ(addLine(*form), 2);
    messages.expect(QLatin1Char('S'), QStringLiteral("只有單方借貸，不可存檔"), 1);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // The refused save leaves the form in entry with its lines, so the same model can be corrected
    // and saved.
    EXPECT_EQ(form->pCondflag(), 1);
    EXPECT_EQ(column("SELECT count(*) FROM model"), "0;");
    ASSERT_EQ(blankLine(*form), 2);
    // The button below removes the current line, so the blank one is clicked first.
    FormDriver::clickCell(form->Xbrowse1->Grid1, 2, 0);
    FormDriver::click(form->Xbrowse1->Scmdbtn2);
    ASSERT_EQ(blankLine(*form), -1);
    FormDriver::click(form->Cmdmenu1->savebtn);
    EXPECT_EQ(form->pCondflag(), 2);
    // The code is 02 and not 03: the refused save used up no number.
    EXPECT_EQ(column("SELECT modelno || ' ' || mname FROM model"), "02 提列折舊;");
    // The lines carry the code taken at the save, not the 01 that was shown while they were typed.
    EXPECT_EQ(column("SELECT modelno || ' ' || line_no || ' ' || itemno || ' ' || dbno1 || ' ' || dbno2 FROM modeli "
                     "ORDER BY line_no"),
              "02 1 6120-001 1 0;02 2 1591-001 0 2;");
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("02"));

    // Delete asks and removes the lines too.
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否確定刪除"), 6);
    FormDriver::click(form->Cmdmenu1->delbtn);
    messages.verifyAllConsumed();
    // Two counts joined, one for the header and one for the lines; a line left behind would change
    // the second.
    EXPECT_EQ(column("SELECT count(*) FROM model") + column("SELECT count(*) FROM modeli"), "0;0;");
}

// The sources are drop-downs of the amount sources; a number outside them is refused at
// the cell, and picking an entry of the list stores its number.
TEST_F(ModelFormTest, SourcesAreDropDownsOfTheAmountSources) {
    auto form = open();
    FormDriver::click(form->Cmdmenu1->newbtn);
    QTableView* grid = form->Xbrowse1->Grid1;
    FormDriver::focus(grid);
    FormDriver::typeIntoCell(grid, 0, 1, QStringLiteral("6120-001"));
    // The anchors demand the whole message, while an expectation without them is met by a part of
    // the text.
    messages.expect(QLatin1Char('W'), QStringLiteral("^此資料不在檔內$"), 1);
    // The stored sources are 1 to 4, so 7 is outside the list.
    EXPECT_TRUE(FormDriver::typeIntoCell(grid, 0, 3, QStringLiteral("7")));
    messages.verifyAllConsumed();
    EXPECT_EQ(FormDriver::cellText(grid, 0, 3).trimmed(), QStringLiteral("0")) << "the refused source is not kept";

    // Column 5 is the credit source. The double click puts the focus on the cell's editor, which
    // is how the test gets hold of the list.
    FormDriver::doubleClickCell(grid, 0, 5);
    auto* list = qobject_cast<QComboBox*>(FormDriver::focused());
    ASSERT_NE(list, nullptr) << "a drop-down opens in the source cell";
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("1 折舊額"), QStringLiteral("2 累積折舊"), QStringLiteral("3 單別總額"),
                                  QStringLiteral("4 其他")}));
    // The cell has no source yet, so the first Down reaches entry 1 and the second entry 2; Return
    // stores the number without the name beside it.
    FormDriver::press(Qt::Key_Down);
    FormDriver::press(Qt::Key_Down);
    FormDriver::press(Qt::Key_Return);
    EXPECT_EQ(FormDriver::cellText(grid, 0, 5).trimmed(), QStringLiteral("2"));
    EXPECT_EQ(FormDriver::cellText(grid, 0, 6), QStringLiteral("累積折舊"));
}

TEST_F(ModelFormTest, TypedCodesAreRefusedWhenTaken) {
    setMark(345, QStringLiteral("1"));
    insert("model", {{"modelno", c("A1")}, {"mname", c("舊分錄")}});
    auto form = open();
    FormDriver::click(form->Cmdmenu1->newbtn);
    EXPECT_TRUE(form->Fgetkey1->isEnabled());
    FormDriver::focus(form->Fgetkey1->Text1);
    FormDriver::type(QStringLiteral("A1"));
    // A taken code is reported on leaving the field, long before the save.
    messages.expect(QLatin1Char('W'), QStringLiteral("此編號已存在檔內"), 1);
    FormDriver::press(Qt::Key_Tab);
    messages.verifyAllConsumed();
    FormDriver::focus(form->Fgetkey1->Text1);
    form->Fgetkey1->Text1->selectAll();
    FormDriver::type(QStringLiteral("B1"));
    FormDriver::press(Qt::Key_Tab);
    typeLine(*form, 0, QStringLiteral("6120-001"), QStringLiteral("1"), QStringLiteral("2"));
    // Another workstation stores B1 first: the save refuses it inside its transaction.
    insert("model", {{"modelno", c("B1")}, {"mname", c("他站")}});
    messages.expect(QLatin1Char('W'), QStringLiteral("此編號已存在檔內"), 1);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 1);
    // The line typed above must not be stored without its model.
    EXPECT_EQ(column("SELECT count(*) FROM modeli"), "0;");
}

TEST_F(ModelFormTest, QueryAndBrowseMoveOrStay) {
    for (auto [no, name] : {std::pair{"01", "房屋"}, {"03", "機器"}, {"05", "運輸"}})
        insert("model", {{"modelno", c(no)}, {"mname", c(name)}});
    auto form = open();
    const auto shown = [&] { return form->Fgetkey1->Text1->text().trimmed(); };
    // The form opens on the first model.
    ASSERT_EQ(shown(), QStringLiteral("01"));
    // Codes come back padded to five characters, and the form still finds 03.
    dialogs.expectPick(QStringLiteral("modelsfmt"), QStringLiteral("03   "));
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(shown(), QStringLiteral("03"));
    dialogs.expectPick(QStringLiteral("modelsfmt"), QStringLiteral("NOSHOW"));
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(shown(), QStringLiteral("03")) << "a quit query keeps the model";

    // The check runs a real browse window while the pick is open. The form itself receives the 05
    // given here, so the key the window arrives at is compared separately inside.
    dialogs.expectPick(QStringLiteral("lookmodelbrs"), QStringLiteral("05   "), [&](const ui::PickRequest& request) {
        framework::FormEnvironment own = environment;
        own.session = &form->session();  // the browse copy lives in the form's session
        framework::PickListForm browse(own, lookmodelbrs(state));
        browse.start({request.startValue, 5, 20});
        FormDriver::showActive(browse.form1());
        FormDriver::focus(browse.Quickseek1);
        // No model has the code 04, so the seek stops at the next higher one.
        FormDriver::type(QStringLiteral("04"));
        FormDriver::press(Qt::Key_Return, Qt::NoModifier, browse.Quickseek1);
        FormDriver::click(browse.Showgrid1->Command1);
        EXPECT_EQ(browse.pKeyvalue, QStringLiteral("05   ")) << "04 lies between 03 and 05";
    });
    FormDriver::click(form->Fpointer1->browbtn);
    EXPECT_EQ(shown(), QStringLiteral("05"));
    // An empty pick stands for the closed browse window, unlike the NOSHOW of a quit query; both
    // must leave the form where it was.
    dialogs.expectPick(QStringLiteral("lookmodelbrs"), QString());
    FormDriver::click(form->Fpointer1->browbtn);
    EXPECT_EQ(shown(), QStringLiteral("05")) << "a closed browse window keeps the model";

    // The query window: a typed code at once; a blank one lists every model, whose quit quits.
    const auto query = [&](const QString& typed) {
        auto window = std::make_unique<modelsfmt>(environment);
        window->start();
        FormDriver::showActive(window->form1());
        if (!typed.isEmpty()) {
            FormDriver::focus(window->Modelno->Text1);
            FormDriver::type(typed);
            FormDriver::press(Qt::Key_Tab);
        }
        return window;
    };
    auto typed = query(QStringLiteral("03"));
    // The name appears on leaving the code field, before OK is clicked.
    EXPECT_EQ(typed->Mname->text(), QStringLiteral("機器"));
    FormDriver::click(typed->Okbtn);
    EXPECT_EQ(state.cModelno, QStringLiteral("03   "));
    auto listed = query(QString());
    dialogs.expectPick(QStringLiteral("lookmodel"), QStringLiteral("NOSHOW"));
    FormDriver::click(listed->Okbtn);
    // With nothing typed there is no code to fall back on, so the quit value itself is handed on.
    EXPECT_EQ(state.cModelno, QStringLiteral("NOSHOW"));
    dialogs.verifyAllConsumed();
}

TEST_F(ModelFormTest, PrintListsModelsWithLinesAndTheFixedSourceNames) {
    insert("model", {{"modelno", c("01")}, {"mname", c("房屋折舊")}});
    insert("model", {{"modelno", c("02")}, {"mname", c("無分錄行")}});
    insert("model", {{"modelno", c("03")}, {"mname", c("機器折舊")}});
    // Model 01 uses source 3 once as debit and once as credit, model 02 has no lines, and model 03
    // uses source 4 on both sides.
    insert("modeli", {{"modelno", c("01")}, {"line_no", num(1)}, {"itemno", c("6120-001")}, {"dbno1", num(3)}, {"dbno2", num(0)}});
    insert("modeli", {{"modelno", c("01")}, {"line_no", num(2)}, {"itemno", c("1591-001")}, {"dbno1", num(0)}, {"dbno2", num(3)}});
    insert("modeli", {{"modelno", c("03")}, {"line_no", num(1)}, {"itemno", c("1591-001")}, {"dbno1", num(4)}, {"dbno2", num(4)}});
    // The print's names depend on the side and do not follow the stored sources: 3 has a name only
    // as credit, and 4 has none as credit although a name is stored for it.
    EXPECT_EQ(pmodel::debitSourceName(3), QString());
    EXPECT_EQ(pmodel::creditSourceName(3), QStringLiteral("單別總額"));
    EXPECT_EQ(pmodel::creditSourceName(4), QString());

    const QString pdf = dir.filePath(QStringLiteral("models.pdf"));
    framework::testing::PdfReportOutput output(state, coreMessages, pdf);
    framework::PrintSetterServices services;
    services.reportOutput = [&output](db::DataSession& data) { return output(data); };
    pmodel window(environment, services);
    window.start();
    // The range starts blank, which takes in the models from the first one on, and ends at the
    // last code.
    EXPECT_TRUE(window.Pchoice_w1->xbeginno->text().trimmed().isEmpty());
    EXPECT_EQ(window.Pchoice_w1->xendno->text().trimmed(), QStringLiteral("03"));
    window.run({framework::PrintRequest::Preview, 0, 0, QString()});
    // Without a preview there is no report to read, so the test stops here.
    ASSERT_EQ(output.preview.shown, 1);
    const QString text = framework::testing::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("房屋折舊")));
    EXPECT_FALSE(text.contains(QStringLiteral("無分錄行"))) << "a model without lines is not printed";
    // Models 01 and 03 are counted; 02 is not.
    EXPECT_TRUE(text.contains(QStringLiteral("共 2 組分錄"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("單別總額")), 1) << "only the credit side names source 3";
    EXPECT_TRUE(text.contains(QStringLiteral("累計折舊"))) << "the account's name";
}

}  // namespace
}  // namespace orlex::accounting
