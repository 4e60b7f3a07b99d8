// The quantity change window driven by keys: a slip saved, re-saved and deleted with the
// asset's quantity following, the kind check of the cell and of the save, and the
// refusals that take no number.
#include "slips/forms/tests/SlipFormFixture.h"

#include "slips/forms/asmove.h"

namespace orlex::slips::testing {
namespace {

// Drives the quantity window through its grid and buttons and compares the asset's quantity in the
// database after each step. The constructor stores one asset with quantity 10, a supplier and a
// custodian, and line types one grid row. The first test follows a slip through save, change and
// delete; the second collects refusals on one open form. Messages have to be expected before the
// key or click that brings them up.
class QuantityFormTest : public SlipFormFixture {
protected:
    QuantityFormTest() {
        // With these two marks the first slip is numbered Q00001.
        setMark(308, QStringLiteral("0"));
        setMark(309, QStringLiteral("Q"));
        insert("asset", {{"astno", c("A1")}, {"astname", c("桌子")}, {"tradeqty", num(10)}, {"condno", c("C0")}});
        insert("sup", {{"supno", c("S1")}, {"supname", c("大同")}});
        insert("keeper", {{"keeperno", c("K1")}, {"keepname", c("陳")}});
    }
    std::string qty() { return number("SELECT tradeqty FROM asset WHERE astno = 'A1'"); }
    // The column enum counts from 1 and the grid model from 0, hence each minus one. An empty kind
    // leaves its cell untouched.
    void line(asmove& form, int row, const char* astno, const char* kind, const char* quantity) {
        QTableView* grid = form.Xbrowse1->Grid1;
        FormDriver::focus(grid);
        typeCell(grid, row, asmove::Astno - 1, QString::fromLatin1(astno));
        if (*kind) typeCell(grid, row, asmove::Kindno - 1, QString::fromLatin1(kind));
        typeCell(grid, row, asmove::Tradeqty - 1, QString::fromLatin1(quantity));
    }
};

TEST_F(QuantityFormTest, SaveResaveAndDeleteMoveTheQuantity) {
    auto form = open<asmove>({1, 5});
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產異動單系統"));
    FormDriver::click(form->Cmdmenu1->newbtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("Q00001"));
    enter(form->Supno->Text1, QStringLiteral("S1"));
    EXPECT_EQ(form->Supname->text(), QStringLiteral("大同"));
    line(*form, 0, "A1", "+", "5");
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->index(0, asmove::Condno - 1).data().toString().trimmed(), QStringLiteral("C0"));
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->index(0, asmove::Astname - 1).data().toString().trimmed(), QStringLiteral("桌子"));
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
    FormDriver::press(Qt::Key_F3);
    messages.verifyAllConsumed();
    // 10 + 5 = 15.
    EXPECT_EQ(qty(), "15");
    EXPECT_EQ(text("SELECT supno FROM asmove WHERE tradeno = 'Q00001'"), "S1");
    EXPECT_EQ(number("SELECT line_no FROM asmitem WHERE tradeno = 'Q00001'"), "1");

    FormDriver::click(form->Cmdmenu1->editbtn);
    FormDriver::focus(form->Xbrowse1->Grid1);
    typeCell(form->Xbrowse1->Grid1, 0, asmove::Tradeqty - 1, QStringLiteral("3"));
    FormDriver::press(Qt::Key_F3);
    // The stored line is taken back before the new one counts: 15 - 5 + 3 = 13, not 18.
    EXPECT_EQ(qty(), "13");

    messages.expect(QLatin1Char('Y'), QStringLiteral("確定刪除本筆資料"), kYes);
    FormDriver::click(form->Cmdmenu1->delbtn);
    messages.verifyAllConsumed();
    // Deleting takes back the line as last saved: 13 - 3 = 10.
    EXPECT_EQ(qty(), "10");
    // The counts are texts, so two empty tables join to "00".
    EXPECT_EQ(number("SELECT COUNT(*) FROM asmove") + number("SELECT COUNT(*) FROM asmitem"), "00");
}

TEST_F(QuantityFormTest, KindAndRefusalsBeforeTheNumber) {
    auto form = open<asmove>({1, 5});
    FormDriver::click(form->Cmdmenu1->newbtn);
    // The cell itself refuses the kind when it is typed and is left empty, which the first case
    // below relies on.
    messages.expect(QLatin1Char('S'), QStringLiteral("性質必須是輸入-號或是\\+號"), kOk);
    line(*form, 0, "A1", "x", "1");
    messages.verifyAllConsumed();
    EXPECT_EQ(form->Xbrowse1->Grid1->model()->index(0, asmove::Kindno - 1).data().toString().trimmed(), QString());

    struct Case {
        const char* what;
        const char* kind;
        const char* quantity;
        bool twoParties;
        const char* message;
    };
    // The cases run in this order on the same line. The blank kind needs the emptied cell; 10 - 11
    // = -1 falls below zero; the two parties come last because their fields stay filled.
    const Case cases[] = {
        {"blank kind", "", "1", false, "性質必須是輸入-號或是\\+號"},
        {"below zero", "-", "11", false, "異動後數量不可小於零:A1"},
        {"supplier and custodian", "+", "1", true, "對象:廠商/部門/保管人\\[只能擇其一\\]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.kind) typeCell(form->Xbrowse1->Grid1, 0, asmove::Kindno - 1, QString::fromLatin1(c.kind));
        typeCell(form->Xbrowse1->Grid1, 0, asmove::Tradeqty - 1, QString::fromLatin1(c.quantity));
        if (c.twoParties) {
            enter(form->Supno->Text1, QStringLiteral("S1"));
            enter(form->Keeperno->Text1, QStringLiteral("K1"));
        }
        messages.expect(c.twoParties ? QLatin1Char('W') : QLatin1Char('S'), QString::fromUtf8(c.message), kOk);
        form->Cmdmenu1->savebtn->click();
        messages.verifyAllConsumed();
        // A refused save leaves the form in entry, so the next case can go on typing.
        EXPECT_EQ(form->pCondflag(), 1);
    }
    // After all the refusals no slip number has been used up.
    EXPECT_EQ(text("SELECT asmoveno FROM asseqno"), "none");
    EXPECT_EQ(qty(), "10");
    EXPECT_EQ(number("SELECT COUNT(*) FROM asmove"), "0");
}

}  // namespace
}  // namespace orlex::slips::testing
