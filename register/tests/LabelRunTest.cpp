// The label form: the selection of its criteria, the copies list's counts and
// corrections, both label stocks into PDF files, and the temporary tables removed after
// every run.
#include <gtest/gtest.h>

#include "platform/ui/forms/testing/FormDriver.h"
#include "register/forms/plabbroc.h"
#include "register/forms/plabelc.h"
#include "register/tests/LabelFixture.h"

namespace orlex::assets {
namespace {

using ui::testing::FormDriver;

// Runs the label form without the rest of the program and checks what it selects and prints. A
// test opens the form, fills its criteria, queues an answer for the copies list with expectPick
// and then clicks prvbtn. The callback given to expectPick works on the selected working table
// before the answer takes effect: "1" goes on to print and "2" cancels. Printed documents and
// their PDF files collect in the fixture's previewer, where the tests read barcodes, positions and
// text. The order matters, because the answer has to be queued before the click that uses it.
class LabelRunTest : public testing::LabelFixture {
protected:
    std::unique_ptr<plabelc> open() {
        auto window = std::make_unique<plabelc>(environment, services);
        window->start();
        FormDriver::showActive(window->form1());
        return window;
    }
    // Sets the cells of the selected working table's rows while the copies list is open.
    static void setCell(db::Cursor& rows, const QString& number, const char* field, const db::Value& value) {
        // Stops at the first row with exactly this number and leaves the cursor there. Since rows
        // are found by astno, a row whose number has been changed can no longer be found under the
        // old one.
        for (rows.goTop(); !rows.eof(); rows.skip())
            if (QString::fromStdString(rows.value("astno").text()) == number) {
                ASSERT_TRUE(rows.replace(field, value).ok());
                return;
            }
        // Reached only when no row matched, so a mistyped number fails the test and does not pass
        // as an edit that had no effect.
        ADD_FAILURE() << "no row " << number.toStdString();
    }
};

// Runs every case through the same open window and cancels the copies list each time, so only the
// selection is tested and nothing is printed.
TEST_F(LabelRunTest, CriteriaSelectTheirAssets) {
    struct Case {
        const char* from;
        const char* to;
        const char* kind;
        const char* company;
        const char* keeper;
        int dataType;
        std::vector<const char*> expected;
    };
    // Asset numbers compare as text, which puts A10 between A1 and A2 and therefore inside the
    // range A1 to A3. The expected lists are in that same order.
    const Case cases[] = {
        {"A1", "A3", "", "", "", 1, {"A1", "A2", "A3"}},        // off-book A10 left out
        {"A1", "A3", "", "", "", 2, {"A10"}},                   // only tabchk 1
        {"A1", "A3", "", "", "", 3, {"A1", "A10", "A2", "A3"}},  // every asset
        {"", "", "", "", "", 3, {}},                            // a blank end selects nothing
        {"", "A2", "", "", "", 3, {"A1", "A10", "A2"}},          // a blank start: everything up to the end
        {"A1", "A3", "K1", "", "", 3, {"A1", "A2"}},            // K1 does not select K10
        {"A1", "A3", "", "T1", "", 3, {"A1", "A10", "A2"}},     // T1 does not select T10
        {"A1", "A3", "", "", "P1", 3, {"A1", "A3"}},
        {"A1", "A1", "", "", "", 3, {"A1"}},                    // A1 does not select A10
    };
    auto window = open();
    // A newly opened form offers the lowest and the highest number as its range. The highest is A3
    // and not A10, again by text order.
    EXPECT_EQ(window->Astno->xbeginno->text().trimmed(), QStringLiteral("A1"));
    EXPECT_EQ(window->Astno->xendno->text().trimmed(), QStringLiteral("A3"));
    for (const Case& k : cases) {
        // All six criteria are set for each case, because the window keeps what the case before it
        // left in the fields.
        window->Astno->xbeginno->setText(QString::fromUtf8(k.from));
        window->Astno->xendno->setText(QString::fromUtf8(k.to));
        window->Kindno->Text1->setText(QString::fromUtf8(k.kind));
        window->Titleno->Text1->setText(QString::fromUtf8(k.company));
        window->Keeperno->Text1->setText(QString::fromUtf8(k.keeper));
        window->Datatype->setValue(k.dataType);
        // Starts empty for each case, so numbers seen in an earlier case cannot satisfy this one.
        QStringList seen;
        dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("2"),
                           [&](const ui::PickRequest&) { seen = numbersOfSelected(); });
        FormDriver::click(window->Prtseter2->prvbtn);
        EXPECT_EQ(seen, names(k.expected)) << k.from << "-" << k.to << " " << k.kind << k.company << k.keeper << k.dataType;
    }
    EXPECT_TRUE(previewer.documents.empty()) << "a cancelled copies list prints nothing";
    EXPECT_TRUE(tempFiles().isEmpty());
}

// Edits the copies list in each way that matters to printing: no copies, several copies, a
// corrected name, a blanked number and an added row. The labels must follow the edits while the
// asset table keeps its own values.
TEST_F(LabelRunTest, CopiesAndCorrectionsOfTheListPrintAndLeaveTheRegisterAlone) {
    auto window = open();
    window->Datatype->setValue(3);
    dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"), [&](const ui::PickRequest&) {
        // The form leaves its working table selected while the list is open, so the selected alias
        // leads to the rows the list would show.
        db::Cursor* rows = session.cursor(session.selectedAlias());
        ASSERT_NE(rows, nullptr);
        for (rows->goTop(); !rows->eof(); rows->skip()) EXPECT_EQ(rows->value("nusey").number().toLongLong(), 1);
        setCell(*rows, QStringLiteral("A1"), "nusey", db::Value::numeric(0));
        setCell(*rows, QStringLiteral("A2"), "nusey", db::Value::numeric(3));
        setCell(*rows, QStringLiteral("A2"), "astname", c("改正名稱"));
        // This is the last edit to A3, because setCell could not find the row by its number
        // afterwards.
        setCell(*rows, QStringLiteral("A3"), "astno", c(""));
        // The new row becomes the current one, so the two replace calls that follow fill it and
        // not an existing row.
        ASSERT_TRUE(rows->appendBlank().ok());  // a row added in the list and given a number
        ASSERT_TRUE(rows->replace("astno", c("NEW9")).ok());
        ASSERT_TRUE(rows->replace("nusey", db::Value::numeric(1)).ok());
        ASSERT_TRUE(rows->tableUpdate().ok());
    });
    FormDriver::click(window->Prtseter2->prvbtn);
    ASSERT_EQ(previewer.documents.size(), 1u);
    // A1 has 0 copies and A3 has no number, so both drop out. What remains is A10 once, A2 three
    // times and NEW9 once, five labels in text order.
    EXPECT_EQ(previewer.barcodes(), names({"A10", "A2", "A2", "A2", "NEW9"}));
    const QString text = framework::testing::pdfText(previewer.pdfs.back());
    EXPECT_EQ(text.count(QStringLiteral("改正名稱")), 3);
    EXPECT_EQ(text.count(QStringLiteral("NEW9")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("桌上電腦"))) << "A1 had no copies";
    EXPECT_FALSE(text.contains(QStringLiteral("印表機"))) << "the blanked row is dropped";
    // The corrected name and the added row stayed in the working table: asset still holds the old
    // name of A2 and its four rows.
    EXPECT_EQ(session.queryValue("SELECT astname FROM asset WHERE astno = 'A2'")->text(), "筆記型電腦");
    EXPECT_EQ(session.queryValue("SELECT count(*) FROM asset")->number().toLongLong(), 4);
    EXPECT_TRUE(tempFiles().isEmpty()) << "working and print tables are removed";
    EXPECT_FALSE(window->lastPrintPath().isEmpty());
}

// Prints the same six labels on both stocks, three for A1 and one each for A10, A2 and A3, and
// compares page size, page count and label positions.
TEST_F(LabelRunTest, BothStocksIntoPdf) {
    auto window = open();
    window->Datatype->setValue(3);
    // Shared by both prints. Each run builds a new working table with one copy per row, so the
    // count for A1 has to be set again.
    const auto threeCopiesOfA1 = [&](const ui::PickRequest&) {
        db::Cursor* rows = session.cursor(session.selectedAlias());
        ASSERT_NE(rows, nullptr);
        setCell(*rows, QStringLiteral("A1"), "nusey", db::Value::numeric(3));
    };
    dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"), threeCopiesOfA1);
    FormDriver::click(window->Prtseter2->prvbtn);
    ASSERT_EQ(previewer.documents.size(), 1u);
    // This refers to an element of the previewer's list, so it is read only before the next print
    // adds another document.
    const report::ReportDocument& continuous = previewer.documents.back();
    // Sizes are in hundredths of a millimetre: 10100 by 3800 is a label of 101 by 38 mm.
    EXPECT_EQ(continuous.pageWidth, 10100);
    EXPECT_EQ(continuous.pageHeight, 3800);
    EXPECT_EQ(continuous.totalPages(), 6) << "one label per page";
    const QString text = framework::testing::pdfText(previewer.pdfs.back());
    // The word boundaries keep numbers apart that begin alike. A plain search for A1 would also
    // count the label of A10.
    for (const char* no : {"A10", "A2", "A3"}) EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(no)))), 1) << no;
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\bA1\\b"))), 3);

    // Paper 2 is the sheet stock, 210 mm wide, where all six labels fit on one page.
    window->Paper->setValue(2);
    dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"), threeCopiesOfA1);
    FormDriver::click(window->Prtseter2->prvbtn);
    ASSERT_EQ(previewer.documents.size(), 2u);
    const report::ReportDocument& sheet = previewer.documents.back();
    EXPECT_EQ(sheet.pageWidth, 21000);
    EXPECT_EQ(sheet.totalPages(), 1);
    EXPECT_EQ(previewer.barcodes(), names({"A1", "A1", "A1", "A10", "A2", "A3"}));
    std::vector<int> xs, ys;
    for (const report::PageItem& item : sheet.pages.front().items)
        if (item.kind == report::ItemKind::Barcode) {
            xs.push_back(item.x);
            ys.push_back(item.y);
        }
    // The comparisons below index up to element 2, so the count must be confirmed first.
    ASSERT_EQ(xs.size(), 6u);
    // Labels fill a row before the next one starts: 0 and 1 share a row 100 mm apart, and 2 opens
    // the second row 38 mm lower.
    EXPECT_EQ(xs[1] - xs[0], 10000) << "two labels across";
    EXPECT_EQ(ys[0], ys[1]);
    EXPECT_EQ(ys[2] - ys[0], 3800);
    EXPECT_GE(ys[0], 1800) << "18 mm left free above the first row";
}

// Both label stocks under the ROC and the Gregorian date setting: each label's date of
// acquisition in the setting's form, a whole printed word.
TEST_F(LabelRunTest, DatesPrintInTheSettingsForm) {
    // The window is opened once, before the date setting changes, so the expected dates appear
    // only if the setting is read at each print.
    auto window = open();
    window->Datatype->setValue(3);
    for (const int paper : {1, 2})
        for (const bool gregorian : {false, true}) {
            SCOPED_TRACE(std::to_string(paper) + (gregorian ? " gregorian" : " roc"));
            state.switches.dateType = gregorian ? '2' : '0';
            window->Paper->setValue(paper);
            // Without a callback the list is accepted as it stands, with one copy for each asset.
            dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"));
            FormDriver::click(window->Prtseter2->prvbtn);
            const QString text = framework::testing::pdfText(previewer.pdfs.back());
            // The ROC year is the Gregorian year less 1911, so 2023 prints as 112 and 2024 as 113.
            for (const char* date : gregorian ? std::vector<const char*>{"2023/01/10", "2023/06/01", "2024/02/01"}
                                              : std::vector<const char*>{"112.01.10", "112.06.01", "113.02.01"})
                EXPECT_TRUE(framework::testing::printedWord(text, QString::fromLatin1(date))) << date << "\n" << text.toStdString();
            EXPECT_FALSE(framework::testing::holdsOtherSettingsDate(text, gregorian)) << text.toStdString();
        }
}

// Replaces the query window with functions that only set state.cAstno, the place where the form
// looks for the answer. An empty text blanks the clicked field, NOSHOW leaves it as it was, and a
// number such as A2 is taken over.
TEST_F(LabelRunTest, CancelledResultListBlanksTheRightClickedEnd) {
    auto window = open();
    window->queryAsset = [this](const framework::FormEnvironment&) { state.cAstno = QString(); };
    window->Astno->xendno->rightClickAction();
    EXPECT_EQ(window->Astno->xendno->text().trimmed(), QString());
    window->queryAsset = [this](const framework::FormEnvironment&) { state.cAstno = QStringLiteral("NOSHOW"); };
    window->Astno->xbeginno->rightClickAction();
    EXPECT_EQ(window->Astno->xbeginno->text().trimmed(), QStringLiteral("A1")) << "a cancelled query window keeps it";
    window->queryAsset = [this](const framework::FormEnvironment&) { state.cAstno = QStringLiteral("A2"); };
    window->Astno->xbeginno->rightClickAction();
    EXPECT_EQ(window->Astno->xbeginno->text().trimmed(), QStringLiteral("A2"));
}

TEST_F(LabelRunTest, CopiesListShowsTenColumnsAndAnswersItsButtons) {
    // The list is constructed without being told of a table, so the rows to show have to be opened
    // first. The four rows counted below are these.
    ASSERT_NE(session.query("SELECT * FROM asset ORDER BY astno", {}, "work"), nullptr);
    for (int button = 1; button <= 2; ++button) {
        // A button ends the list, so each pass needs a new one. The working table stays open for
        // both.
        plabbroc list(environment);
        list.start();
        FormDriver::showActive(list.form1());
        QAbstractItemModel* model = list.Xbrowse1->Grid1->model();
        ASSERT_EQ(model->columnCount(), 10);
        EXPECT_EQ(model->headerData(6, Qt::Horizontal).toString(), QStringLiteral("列印次數"));
        EXPECT_EQ(model->rowCount(), 4);
        // The answer is already "1" before a button is pressed, so only Command2 turns it into a
        // cancel.
        EXPECT_EQ(list.pKeyvalue, QStringLiteral("1")) << "closed any other way: go on";
        FormDriver::click(button == 1 ? list.Command1 : list.Command2);
        EXPECT_EQ(list.pKeyvalue, button == 1 ? QStringLiteral("1") : QStringLiteral("2"));
    }
}

}  // namespace
}  // namespace orlex::assets
