// Range pickers with lowest and highest start values and the right-click copy, and the
// help bar's calculator, help topic and calendar.
#include <QVBoxLayout>

#include "framework/fhelp.h"
#include "framework/pchoice_w.h"
#include "framework/pchoice_x.h"
#include "framework/stdforms.h"
#include "framework/tests/FormFixture.h"
#include "platform/host/ScriptedProgramLauncher.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;

// A report form with a department range and a card-number range.
class RangeForm : public stdforms {
public:
    // The two codes are kept for createMembers(), which reads them after construction, when the
    // form is started. These tests pass 1 for the lowest key, 2 for the highest and 0 for no start
    // value.
    RangeForm(const FormEnvironment& environment, int lowest, int highest)
        : stdforms(environment, QStringLiteral("pdept"), SessionKind::Shared, 3), lowest_(lowest), highest_(highest) {}
    // These stay null until createMembers() has run, so a test may use them only after start().
    pchoice_w* depts = nullptr;
    pchoice_x* cards = nullptr;
    fhelp* help = nullptr;

protected:
    // Builds the two ranges and the help bar. The department boxes are bgetkey controls set up
    // through their pshow members, the card boxes stextbox controls set up through their pdisp
    // members, so both kinds of box are covered by one form.
    void createMembers() override {
        session().use("dept")->setOrder("deptno");
        depts = new pchoice_w(*this, form1());
        depts->Slabel1->setText(QStringLiteral("部門代號 從"));
        for (bgetkey* box : {depts->xbeginno, depts->xendno}) {
            box->pshowselect = QStringLiteral("dept");
            box->pshowkey = QStringLiteral("deptno");
            box->pshoworder = QStringLiteral("deptno");
        }
        // Each end of a range gets its own code: with 1 and 2 over D1 to D3, the first box starts
        // at D1 and the second at D3.
        depts->xbeginno->pdispvalue = lowest_;
        depts->xendno->pdispvalue = highest_;
        cards = new pchoice_x(*this, form1());
        for (stextbox* box : {cards->xbeginno, cards->xendno}) {
            box->pdispselect = QStringLiteral("card");
            box->pdispkey = QStringLiteral("cardno");
        }
        cards->xbeginno->pdispvalue = lowest_;
        cards->xendno->pdispvalue = highest_;
        help = new fhelp(*this, form1());
        auto* layout = new QVBoxLayout(form1());
        layout->addWidget(depts);
        layout->addWidget(cards);
        layout->addWidget(help);
    }

private:
    int lowest_, highest_;
};

class RangeAndHelpTest : public FormFixture {};

// The whole test runs with mark 61 on and off, and the start values must be the same both ways.
// With both tables still empty, the boxes stay blank and no message is expected.
TEST_F(RangeAndHelpTest, StartValuesAreTheLowestAndHighestKeys) {
    for (const char* mark61 : {"1", "0"}) {
        SCOPED_TRACE(mark61);
        setMark(61, QString::fromUtf8(mark61));
        RangeForm empty(environment, 1, 2);
        empty.start();
        EXPECT_EQ(empty.depts->xbeginno->text(), QString());
        EXPECT_EQ(empty.cards->xendno->text(), QString());
    }
    // The rows are added out of key order on purpose of the check: taking the first and last rows
    // as entered would give D2 instead of D1, and C007 instead of C002 as the lowest card.
    addDept("D2", "業務部");
    addDept("D1", "總務部");
    addDept("D3", "研發部");
    addCard("C007", "");
    addCard("C002", "");
    for (const char* mark61 : {"1", "0"}) {
        SCOPED_TRACE(mark61);
        setMark(61, QString::fromUtf8(mark61));
        RangeForm form(environment, 1, 2);
        form.start();
        EXPECT_EQ(form.depts->xbeginno->text(), QStringLiteral("D1"));
        EXPECT_EQ(form.depts->xendno->text(), QStringLiteral("D3"));
        EXPECT_EQ(form.cards->xbeginno->text(), QStringLiteral("C002"));
        EXPECT_EQ(form.cards->xendno->text(), QStringLiteral("C007"));
    }
    // With code 0 the box stays blank although the table now has rows.
    RangeForm none(environment, 0, 0);
    none.start();
    EXPECT_EQ(none.depts->xbeginno->text(), QString());
}

// A right click in the end box or on its label copies the start of the same range over the end.
// The second half checks that a refused department code holds the focus while a blank one lets it
// go.
TEST_F(RangeAndHelpTest, RightClickCopiesTheStartAndCodesAreChecked) {
    addDept("D1", "總務部");
    RangeForm form(environment, 0, 0);
    form.start();
    FormDriver::showActive(form.form1());
    form.cards->xbeginno->setText(QStringLiteral("C1"));
    form.cards->xendno->setText(QStringLiteral("C9"));
    FormDriver::rightClick(form.cards->Slabel2);
    EXPECT_EQ(form.cards->xendno->text(), QStringLiteral("C1"));
    // The department start is blank, and the blank is copied as well, so D9 is replaced by an
    // empty text.
    form.depts->xendno->setText(QStringLiteral("D9"));
    FormDriver::rightClick(form.depts->xendno);
    EXPECT_EQ(form.depts->xendno->text(), QString());

    setMark(61, QStringLiteral("1"));
    FormDriver::focus(form.depts->xbeginno);
    FormDriver::type(QStringLiteral("ZZ"));
    // The message is announced before the key press because the code is checked while Tab is being
    // handled.
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    FormDriver::press(Qt::Key_Tab);
    EXPECT_EQ(FormDriver::focused(), form.depts->xbeginno);
    // No message is announced for this Tab: a blank code is not looked up, so the focus may leave.
    form.depts->xbeginno->clear();
    FormDriver::press(Qt::Key_Tab);
    EXPECT_NE(FormDriver::focused(), form.depts->xbeginno);
}

TEST_F(RangeAndHelpTest, HelpBarStartsTheCalculatorShowsTopicsAndTheCalendar) {
    // Declared before the form and so destroyed after it; the environment holds only its address.
    // It has to be set in the environment before the form is built from it.
    host::ScriptedProgramLauncher launcher;
    launcher.addProgram(QStringLiteral("kcalc"), QStringLiteral("/usr/bin/kcalc"));
    environment.launcher = &launcher;
    RangeForm form(environment, 0, 0);
    form.start();
    FormDriver::showActive(form.form1());
    form.form1()->setWindowTitle(QStringLiteral("部門資料列印"));
    dialogs.expectHelp(QStringLiteral("部門資料列印"));  // no topic of its own: its caption's
    FormDriver::click(form.help->kvhelp);
    // A topic set on the help bar takes precedence over the window caption, and Image3 asks for
    // help just as kvhelp does.
    form.help->ptopic = QStringLiteral("CH07");
    dialogs.expectHelp(QStringLiteral("CH07"));
    FormDriver::click(form.help->Image3);
    state.marks.setMark(QStringLiteral("0"), 97, QStringLiteral("!"));
    dialogs.expectMonthCalendar();
    FormDriver::click(form.help->cale);
    EXPECT_EQ(dialogs.calls().last().text, QStringLiteral("Calendar"));
    // The button keeps its Chinese caption although mark 97 was set while the form was open.
    EXPECT_EQ(form.help->cale->text(), QStringLiteral("日曆&Y"));
    FormDriver::click(form.help->cacul);
    FormDriver::click(form.help->Image1);
    // The button and Image1 each start the calculator once, hence two calls. The test stops on
    // another count, since the second call is read by index below.
    ASSERT_EQ(launcher.calls().size(), 2u);
    EXPECT_EQ(launcher.calls().at(1).program, QStringLiteral("/usr/bin/kcalc"));
    // A detached start means the form does not wait for the calculator to end.
    EXPECT_TRUE(launcher.calls().at(1).detached);

    host::ScriptedProgramLauncher bare;  // a workstation without a calculator says so
    environment.launcher = &bare;
    RangeForm other(environment, 0, 0);
    other.start();
    FormDriver::showActive(other.form1());
    messages.expect(QLatin1Char('S'), QStringLiteral("^No calculator program is installed on this workstation$"), 1);
    FormDriver::click(other.help->cacul);
    messages.verifyAllConsumed();
    // The missing program is noticed before any start is attempted, so the launcher records no
    // call.
    EXPECT_TRUE(bare.calls().empty());
}

}  // namespace
}  // namespace orlex::framework::testing
