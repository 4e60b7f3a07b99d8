// The print setter on a sample print form: the run method's calls from every button and
// access key, the page-range answers, rights and settings that hide buttons, English
// texts, printer set-up, the adjust window and the exit record.
#include <QKeySequence>

#include "framework/print/PageSetupList.h"
#include "framework/print/tests/PrintFormFixture.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;

// Drives a sample print form with simulated clicks and key presses and compares what the form, the
// dialogs and the log recorded with expected lists. The tests set marks, rights cells and dialog
// answers first, then act, then read the records. Those records grow with each action, so a loop
// that checks the same list again clears it between cases. The defaults of call stand for a run
// with no page range.
PrintRequest call(int kind, int first = 0, int last = 0, const char* script = "") {
    return {kind, first, last, QString::fromUtf8(script)};
}

using PrintSetterTest = PrintFormFixture;

TEST_F(PrintSetterTest, OutputButtonsCallTheRunMethodWithTheirKind) {
    auto form = open();
    FormDriver::showActive(form->form1());
    prtseter& s = *form->setter;
    for (QPushButton* b : {static_cast<QPushButton*>(s.prvbtn), static_cast<QPushButton*>(s.trsbtn),
                           static_cast<QPushButton*>(s.prtbtn), static_cast<QPushButton*>(s.exportbtn)}) {
        FormDriver::click(b);
    }
    // The list follows the click order above: preview is kind 2, convert 3, print 1 and export 6.
    // Only export names a script.
    const QList<PrintRequest> expected = {call(2), call(3), call(1), call(6, 0, 0, "ex_pdesset")};
    EXPECT_EQ(form->runs, expected);
    // One entry per run: runboy is on show during each of the four calls, and the next check finds
    // it hidden again once they have returned.
    EXPECT_EQ(form->runboyShown, QList<bool>({true, true, true, true}));
    EXPECT_TRUE(s.runboy->isHidden());
}

TEST_F(PrintSetterTest, AccessKeysPressTheButtons) {
    auto form = open();
    FormDriver::showActive(form->form1());
    const std::pair<Qt::Key, PrintRequest> cases[] = {
        {Qt::Key_V, call(2)}, {Qt::Key_T, call(3)}, {Qt::Key_W, call(1)}, {Qt::Key_E, call(6, 0, 0, "ex_pdesset")}};
    for (const auto& [key, expected] : cases) {
        // Emptied for each key, so the comparison below sees the call of this key alone and not
        // those of the keys before it.
        form->runs.clear();
        FormDriver::press(key, Qt::AltModifier, form->form1());
        EXPECT_EQ(form->runs, QList<PrintRequest>({expected})) << QKeySequence(key).toString().toStdString();
    }
    FormDriver::press(Qt::Key_X, Qt::AltModifier, form->form1());
    EXPECT_EQ(printerDialogs.calls, QStringList({QStringLiteral("currentPageSetup")}));
    FormDriver::press(Qt::Key_G, Qt::AltModifier, form->form1());
    EXPECT_EQ(adjustWindows.opened.size(), 2);  // its own window, then the generic one

    bool released = false;
    // Connected before the key press, because the form emits released while the press is handled
    // and does not emit it a second time.
    QObject::connect(form.get(), &stdforms::released, [&] { released = true; });
    FormDriver::press(Qt::Key_H, Qt::AltModifier, form->form1());
    EXPECT_TRUE(released);
}

TEST_F(PrintSetterTest, RightClickPrintsTheChosenPageRange) {
    struct Case {
        const char* answer;
        std::optional<PrintRequest> run;
    };
    // The answer is reduced to the numbers on either side of the dash: "12 -  7x" gives first 12
    // and last 7, with the blanks and the trailing letter dropped. An empty optional means that
    // the answer starts no run at all.
    const Case cases[] = {
        {"ALL", call(1)},
        {"2-3", call(1, 2, 3)},
        {"0-5", call(1, 0, 5)},      // a zero side: the output prints every page
        {"-", call(1)},              // both numbers cleared
        {"12 -  7x", call(1, 12, 7)},  // reversed ranges go on unchanged
        {"NOPRT", std::nullopt},
        {"", std::nullopt},  // the close box
    };
    auto form = open();
    FormDriver::showActive(form->form1());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        form->runs.clear();
        form->runboyShown.clear();
        // Queued before the click, because the question is asked while the right click is handled.
        // The pending count of 0 afterwards proves that it was asked, so a case without a run
        // cannot pass merely because no window opened.
        pageRanges.expect(QString::fromUtf8(c.answer));
        FormDriver::rightClick(form->setter->prtbtn);
        EXPECT_EQ(pageRanges.pending(), 0);
        if (c.run) {
            EXPECT_EQ(form->runs, QList<PrintRequest>({*c.run}));
            // A left click records true here; a run started through the page-range question leaves
            // runboy hidden, even for "ALL".
            EXPECT_EQ(form->runboyShown, QList<bool>({false}));
        } else {
            EXPECT_TRUE(form->runs.isEmpty());
        }
    }
    EXPECT_EQ(pageRanges.captions().value(0), QStringLiteral("列印頁數選擇視窗"));
}

TEST_F(PrintSetterTest, RightsHideTheGatedButtonsAtActivation) {
    struct Case {
        const char* name;
        const char* rightsControl;
        QVariantList arguments;
        const char* rights;
        const char* shown;  // per button: preview, convert, print, set-up, adjust, export
        // Only the case that places the setter under the other name spells it out. The activation
        // sweep looks for both names, so the expected mask is the same.
        const char* setterName = "Prtseter2";
    };
    // Rights are read by character position, the shown mask by button order. In the first case
    // only the second character of the rights is 0, and only the third digit of the mask, print,
    // drops out.
    const Case cases[] = {
        {"no print", "1", {4, 12}, "1011111111", "110111"},
        {"no print, placed as Prtseter1", "1", {4, 12}, "1011111111", "110111", "Prtseter1"},
        {"print only", "1", {4, 12}, "1100000000", "001000"},
        {"no adjust or export", "1", {4, 12}, "11111001", "111100"},
        {"a short string grants nothing past its end", "1", {4, 12}, "1111", "111000"},
        {"rights control off", "0", {4, 12}, "0000000000", "111111"},
        {"slip print without a menu position", "1", {}, "0000000000", "111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mark and rights cell are filled before the form opens, because initFormSet copies the
        // rights string once during start-up. The cell indices 4 and 12 are the column and row
        // passed as arguments.
        setMark(40, QString::fromUtf8(c.rightsControl));
        state._xur.setCell(4, 12, QString::fromUtf8(c.rights));
        auto form = open(c.arguments, QString::fromUtf8(c.setterName));
        // Activation runs the sweep that hides refused buttons, so the mask is read only after
        // this step.
        FormDriver::showActive(form->form1());
        const prtseter& s = *form->setter;
        const GatedButton* buttons[] = {s.prvbtn, s.trsbtn, s.prtbtn, s.prtsetbtn, s.prgsetbtn, s.exportbtn};
        QString shown;
        // isHidden reports whether the button itself was hidden, which keeps the result
        // independent of whether its parents are on screen.
        for (const GatedButton* b : buttons) shown += b->isHidden() ? QLatin1Char('0') : QLatin1Char('1');
        EXPECT_EQ(shown, QString::fromUtf8(c.shown));
        // The exit button is not among the names the sweep tests, so even a form with hardly any
        // rights can be left.
        EXPECT_FALSE(s.exitbtn->isHidden());
    }
}

TEST_F(PrintSetterTest, DeniedButtonRunsNothingEvenBeforeTheSweep) {
    setMark(40, QStringLiteral("1"));
    state._xur.setCell(4, 12, QStringLiteral("1000001111"));
    auto form = open({4, 12});  // never activated
    // Without an activation no sweep has hidden anything, so the refusal has to come from the
    // button's own rights test at the moment of the press.
    form->setter->prtbtn->click();
    form->setter->exportbtn->click();
    form->setter->prtsetbtn->click();
    EXPECT_TRUE(form->runs.isEmpty());
    EXPECT_TRUE(printerDialogs.calls.isEmpty());
    EXPECT_TRUE(form->setter->prtbtn->hiddenByRights());
}

TEST_F(PrintSetterTest, RefusedCriterionKeepsTheFocusFromEveryOutput) {
    addDept("D1", "總務");
    auto form = open();
    FormDriver::showActive(form->form1());
    FormDriver::focus(form->dept->Text1);
    FormDriver::type(QStringLiteral("ZZ"));
    // Each refused attempt uses up one queued message, so the expectation is renewed before every
    // press. "ZZ" is refused because the only department added is "D1".
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    FormDriver::click(form->setter->prtbtn);
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    FormDriver::press(Qt::Key_V, Qt::AltModifier);
    // The refused press and the page-range request each ask the field.
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1)
        .expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    FormDriver::rightClick(form->setter->prtbtn);
    EXPECT_TRUE(form->runs.isEmpty());
    // After three refused attempts the focus is still in the field; the typing further down relies
    // on that, as it sets no focus of its own.
    EXPECT_EQ(FormDriver::focused(), form->dept->Text1);

    form->dept->Text1->clear();
    FormDriver::type(QStringLiteral("D1"));
    FormDriver::click(form->setter->prtbtn);
    EXPECT_EQ(form->runs, QList<PrintRequest>({call(1)}));
}

TEST_F(PrintSetterTest, SettingsHideExportAndAdjust) {
    struct Case {
        const char* mark108;
        const char* mark111;
        bool exportShown, adjustShown;
    };
    // The two marks work separately: "!" in mark 108 removes export, while "1" there leaves it;
    // "1" in mark 111 removes adjust, while "0" leaves it.
    const Case cases[] = {{" ", " ", true, true}, {"!", "0", false, true}, {"1", "1", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mark108) + "/" + c.mark111);
        setMark(108, QString::fromUtf8(c.mark108));
        setMark(111, QString::fromUtf8(c.mark111));
        auto form = open();
        FormDriver::showActive(form->form1());
        EXPECT_EQ(!form->setter->exportbtn->isHidden(), c.exportShown);
        EXPECT_EQ(!form->setter->prgsetbtn->isHidden(), c.adjustShown);
        EXPECT_EQ(form->setter->prgsetbtn->isEnabled(), c.adjustShown);
        // Both access keys are pressed in every case, since a hidden button must not answer to its
        // key either.
        FormDriver::press(Qt::Key_E, Qt::AltModifier, form->form1());
        FormDriver::press(Qt::Key_G, Qt::AltModifier, form->form1());
        EXPECT_EQ(form->runs.size(), c.exportShown ? 1 : 0);
        EXPECT_EQ(adjustWindows.opened.isEmpty(), !c.adjustShown);
        // The opened windows are recorded outside the form and would carry over into the next
        // case; the runs belong to the form, which is opened anew.
        adjustWindows.opened.clear();
    }
}

TEST_F(PrintSetterTest, EnglishTexts) {
    setEnglish(true);
    auto form = open();
    FormDriver::showActive(form->form1());
    const prtseter& s = *form->setter;
    EXPECT_EQ(s.exportbtn->text(), QStringLiteral("DataExprot&E"));
    EXPECT_EQ(s.prtsetbtn->text(), QStringLiteral("Print Set&X"));
    EXPECT_EQ(s.prtbtn->toolTip(),
              QStringLiteral("Press the left button to print to a printer, right-click to select print pages"));
    pageRanges.expect(QStringLiteral("ALL"));
    FormDriver::rightClick(s.prtbtn);
    EXPECT_EQ(pageRanges.captions().value(0), QStringLiteral("Print pages to select"));
    FormDriver::click(s.exitbtn);
    // ASSERT rather than EXPECT: the test has to stop here if the list is empty, since the next
    // line reads its first element.
    ASSERT_EQ(log.records.size(), 1);
    EXPECT_EQ(log.records.at(0).document, QStringLiteral("Quit print"));
}

TEST_F(PrintSetterTest, ChineseCaptionsAndTooltip) {
    // The form is never activated, so captions and tooltip must already be in place when open
    // returns.
    auto form = open();
    const prtseter& s = *form->setter;
    const std::pair<const QPushButton*, const char*> captions[] = {
        {s.prvbtn, "螢幕預視&V"}, {s.trsbtn, "報表轉檔&T"},   {s.prtbtn, "印表列印&W"},    {s.exitbtn, "結束離開&H"},
        {s.prtsetbtn, "印表機設定&X"}, {s.prgsetbtn, "程式調整&G"}, {s.exportbtn, "資料匯出&E"}};
    for (const auto& [button, caption] : captions) EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    EXPECT_EQ(s.prtbtn->toolTip(), QStringLiteral("按左鍵列印至印表機,按右鍵可選擇列印頁數"));
}

TEST_F(PrintSetterTest, ExitWritesItsRecordWhenTheLogExists) {
    // Both passes must release the form; a log that is absent only means that no record is
    // written.
    for (bool present : {true, false}) {
        SCOPED_TRACE(present);
        log.present = present;
        log.records.clear();
        auto form = open();
        FormDriver::showActive(form->form1());
        bool released = false;
        QObject::connect(form.get(), &stdforms::released, [&] { released = true; });
        FormDriver::click(form->setter->exitbtn);
        EXPECT_TRUE(released);
        ASSERT_EQ(log.records.size(), present ? 1 : 0);
        if (!present) continue;
        const LogRecord& r = log.records.at(0);
        EXPECT_EQ(r.program, QStringLiteral("減損明細表"));
        EXPECT_EQ(r.document, QStringLiteral("離開列印"));
        EXPECT_EQ(r.action, QStringLiteral("exitbtn"));
        EXPECT_EQ(r.kind, QStringLiteral("DBF"));
    }
}

TEST_F(PrintSetterTest, PrinterSetUpByMark85AndPrinterChoiceByRightClick) {
    auto form = open();
    FormDriver::showActive(form->form1());
    QPushButton* setup = form->setter->prtsetbtn;

    FormDriver::click(setup);  // mark 85 blank: the current printer's page set-up
    EXPECT_EQ(printerDialogs.calls, QStringList({QStringLiteral("currentPageSetup")}));

    setMark(85, QStringLiteral("1"));
    // No page set-up answer has been given yet, which counts as a cancelled dialog, so the list
    // cursor must not exist.
    FormDriver::click(setup);  // cancelled: no list
    EXPECT_FALSE(session.isOpen(PageSetupList::kAlias));

    report::PageSetupChoice choice;
    choice.paperWidth = 2100;
    choice.deviceName = QStringLiteral("Office");
    choice.paperWidthMode = 210;
    choice.paperLength = 297;
    printerDialogs.pageSetupAnswer = choice;
    // Another work area is selected first, so that the check of selectedAlias below can show that
    // building the list puts the selection back.
    session.use("dept");
    FormDriver::click(setup);
    db::Cursor* list = session.cursor(PageSetupList::kAlias);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 29);
    EXPECT_EQ(session.selectedAlias(), "dept");
    list->goTop();
    EXPECT_EQ(list->value("src").text(), "PAGESETUPDLG");
    EXPECT_EQ(list->value("value").text(), "210.00");
    list->goBottom();
    EXPECT_EQ(list->value("src").text(), "DEVNAMES");
    EXPECT_EQ(printer.current, QStringLiteral("Office"));  // setprinter leaves the printer

    // Emptied so that the last comparison counts just the two right clicks that follow.
    printerDialogs.calls.clear();
    // chosenPrinter is still unset here, which is the cancelled choice; the second right click
    // finds "Label" and changes the printer.
    FormDriver::rightClick(setup);  // cancelled choice keeps the printer
    EXPECT_EQ(printer.current, QStringLiteral("Office"));
    printerDialogs.chosenPrinter = QStringLiteral("Label");
    FormDriver::rightClick(setup);
    EXPECT_EQ(printer.current, QStringLiteral("Label"));
    EXPECT_EQ(printerDialogs.calls, QStringList({QStringLiteral("choosePrinter"), QStringLiteral("choosePrinter")}));
}

TEST_F(PrintSetterTest, AdjustOpensTheFormsWindowOrTheGenericOne) {
    auto form = open();
    FormDriver::showActive(form->form1());
    // The form's own window is named "Scr_" plus the form name, so listing it as existing makes
    // the first attempt succeed and no second entry appears.
    adjustWindows.existing = {QStringLiteral("Scr_pdesset")};
    FormDriver::click(form->setter->prgsetbtn);
    EXPECT_EQ(adjustWindows.opened, QStringList({QStringLiteral("Scr_pdesset|pdesset|")}));

    // With no window existing, the attempt on the form's own window is still recorded. The generic
    // window follows and receives the name of the missing one as its last part.
    adjustWindows.existing.clear();
    adjustWindows.opened.clear();
    FormDriver::click(form->setter->prgsetbtn);
    EXPECT_EQ(adjustWindows.opened,
              QStringList({QStringLiteral("Scr_pdesset|pdesset|"), QStringLiteral("scr_stdadj|pdesset|Scr_pdesset")}));
}

}  // namespace
}  // namespace orlex::framework::testing
