// Every adjust window by name: the items it shows, the layout of each chooser state,
// the missing-script notices with their paths, edit before notice before check, the
// generic window for forms without one, and the rights that gate it all.
#include "framework/adjust/AdjustWindowCatalog.h"
#include "framework/editing/cmdmenu.h"
#include "framework/adjust/tests/AdjustFixture.h"
#include "framework/testing/PlacedOnForm.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;

// Drives the adjust windows through real clicks and key presses and compares the result with a
// table written out by hand. Each test sets whileOpen or its own runner, opens a window through
// the registry and does its checks while the window is still open; the fixture then clicks the
// close button. Expected messages have to be queued before the click that raises them. The
// editor's call log and the list of checked paths grow through a whole test, so the helpers
// compare against earlier counts.
struct WindowCase {
    QString form;          // the window is scr_<form>
    QString caption;
    QStringList shown;     // captions of the items shown, in order
    QString actions;       // per shown item: R(eport), S(creen), E(xport)
    QStringList scripts;   // per shown S item: the script it edits
    QStringList layouts;   // the layout file of chooser state 0 and 1
    char chooser = 0;      // 0 none, 'c' check box, 'o' options
};

const QString kScreen = QStringLiteral("欄位名稱調整(Screen)");
const QString kReport = QStringLiteral("報表格式調整(Report)");
const QString kExport = QStringLiteral("匯出程式調整(Export)");

// The expectations repeat the catalogue in terms of what a user sees and do not read it, so a
// change to a definition fails here until both tables agree. The order of the cases is free,
// because each window is opened by name.
QList<WindowCase> windowCases() {
    QList<WindowCase> cases;
    for (const char* f : {"dept", "sup", "company", "astkind", "keeper", "usecond", "reason", "asno", "phrase",
                          "asprice", "deptdrate", "desset", "asidpri", "astran", "asmove", "chkas", "brout", "bkin",
                          "asfix", "risk"}) {
        const QString form = QLatin1String(f);
        const QString own = QStringLiteral("scr_") + form;
        cases << WindowCase{form, QStringLiteral("調整視窗"), {kScreen, kScreen}, QStringLiteral("SS"), {own, own}, {}};
    }
    cases << WindowCase{QStringLiteral("asset"),
                        QStringLiteral("調整視窗"),
                        {kScreen, QStringLiteral("瀏灠欄位名稱調整(Screen)"), QStringLiteral("查詢視窗欄位調整(Screen)"),
                         QStringLiteral("查詢瀏灠視窗欄位調整")},
                        QStringLiteral("SSSS"),
                        {QStringLiteral("scr_asset"), QStringLiteral("scr_lookassetbrs"), QStringLiteral("scr_asetsfmt"),
                         QStringLiteral("scr_lookaset")},
                        {}};
    // The report item of these two is hidden, so only the screen item is expected, and it is
    // chosen from the start although its number is 2.
    for (const char* f : {"astacc", "model"})
        cases << WindowCase{QLatin1String(f), QStringLiteral("調整處理視窗"), {kScreen}, QStringLiteral("S"),
                            {QStringLiteral("scr_") + QLatin1String(f)}, {}};

    // The export script is not listed per case, since the test derives it from the form: passet
    // gives ex_passet.
    const auto print = [&](const char* f, QStringList layouts, char chooser = 0) {
        const QString form = QLatin1String(f);
        cases << WindowCase{form, QStringLiteral("調整處理視窗"), {kReport, kScreen, kExport}, QStringLiteral("RSE"),
                            {QStringLiteral("scr_") + form}, std::move(layouts), chooser};
    };
    const std::pair<const char*, const char*> plain[] = {
        {"psup", "rpsup"},           {"pasno", "rpasno"},         {"passet", "rpasset"},     {"paspricef", "rpasprice1"},
        {"pasdepf", "rpasdep1"},     {"pdessetf", "rpdesset1"},   {"pasidprif", "rpasidpri1"}, {"pastranf", "rpastran1"},
        {"pasmovef", "rpasmove1"},   {"pdaychkas", "rpdaychkas"}, {"pbrout", "rpbrout"},     {"pitems", "rpitems"},
        {"pastacc", "rpastacc"},     {"pmodel", "rpmodel"},       {"pdesset", "rpdesset"},   {"pastran", "rpastran"},
        {"pasmove", "rpasmove"},     {"pastin", "rpastin"},       {"pastkp", "rpastkp"},     {"pasidpri", "rpasidpri"},
        {"pasidpri2", "rpasidpri2"}, {"pdayrisk", "rpdayrisk"},   {"pdaybor", "rpdaybor"},   {"pdaybkin", "rpdaybkin"},
        {"pdayasfix", "rpdayasfix"}, {"pdayasp", "rpdayasp"},     {"passetlist", "rpassetlist"}};
    for (const auto& [form, layout] : plain) print(form, {QLatin1String(layout) + QStringLiteral(".rpx")});
    // Label layouts carry the extension lbx, the other layouts rpx. The two names stand in the
    // order of the chooser states.
    print("plabelc", {QStringLiteral("lplabelt.lbx"), QStringLiteral("lplabelc.lbx")}, 'o');
    print("pdepasrate", {QStringLiteral("rpdepasrate.rpx"), QStringLiteral("rpdepasrate2.rpx")}, 'o');
    print("pasdep", {QStringLiteral("rpasdep.rpx"), QStringLiteral("rpasdep2.rpx")}, 'o');
    print("pchkas", {QStringLiteral("rpchkas.rpx"), QStringLiteral("rpchkas2.rpx")}, 'c');
    print("passet1", {QStringLiteral("rpasset1.rpx"), QStringLiteral("rpasset11.rpx")}, 'c');
    print("pastdept", {QStringLiteral("rpastdept.rpx"), QStringLiteral("rpastdept1.rpx")}, 'c');
    // With the screen item hidden there is no S among the actions, so the list of scripts stays
    // empty.
    cases << WindowCase{QStringLiteral("pusermark"), QStringLiteral("調整處理視窗"), {kReport, kExport},
                        QStringLiteral("RE"), {}, {QStringLiteral("rpumark.rpx")}};
    return cases;
}

class AdjustWindowTest : public AdjustFixture {
protected:
    // The numbers (1-based) and captions of the items a user can see.
    static QList<QPair<int, QString>> shownItems(AdjustWindow& window) {
        QList<QPair<int, QString>> shown;
        // Numbers run on until the group has no such button. Hidden items are skipped but still
        // counted, so pusermark yields 1 and 3, and clicks by number reach the right button.
        for (int n = 1; QRadioButton* b = window.Opkey1->button(n); ++n)
            if (b->isVisible() && b->isEnabled()) shown << qMakePair(n, b->text());
        return shown;
    }
    static void setChooser(AdjustWindow& window, int state) {
        // A click flips the box, so it is made only when the box is not yet in the wanted state.
        // An option button can be clicked regardless, as that selects it; state 1 is button 2.
        // Without a chooser nothing happens.
        if (window.Chkbox1 && window.Chkbox1->isChecked() != (state == 1)) FormDriver::click(window.Chkbox1);
        if (window.Opkey2) FormDriver::click(window.Opkey2->button(state + 1));
    }
    // Goes through the buttons as a user would, and doesn't call confirm() directly.
    void confirmItem(AdjustWindow& window, int number) {
        FormDriver::click(window.Opkey1->button(number));
        FormDriver::click(window.Scmdbtn1);
    }
    // Missing (unless an earlier item made it), then present: the notice names the path;
    // an existing script is edited, noticed and checked, and nothing else opens.
    void editsScript(AdjustWindow& window, int number, const QString& script, const QString& missingNotice) {
        // Earlier windows have already left calls in the log, so only the growth from here counts.
        const qsizetype edits = editor.calls().size();
        // In an entry window both items share one script: item 1 meets the missing file and then
        // writes it, item 2 finds it there and goes straight to the edit.
        if (!QFile::exists(prgPath(script))) {
            expectMissing(missingNotice, prgPath(script));
            confirmItem(window, number);
            EXPECT_EQ(editor.calls().size(), edits);
            // The notice alone must not leave a file behind, nor may the editor have been opened.
            EXPECT_FALSE(QFile::exists(prgPath(script)));
            // The source is of no importance here, because the fixture's check reports success
            // without reading it.
            writeScript(script, "var caption = 1;\n");
        }
        expectCompileNotice();
        confirmItem(window, number);
        // Stops the helper if no edit took place, so that the following lines don't look at the
        // last entry of the wrong run.
        ASSERT_EQ(editor.calls().size(), edits + 1);
        EXPECT_EQ(editor.calls().last().kind, script::ScriptedEditorService::Kind::Script);
        EXPECT_EQ(editor.calls().last().path, prgPath(script));
        EXPECT_EQ(compiledPaths.last(), prgPath(script));
        messages.verifyAllConsumed();
    }
};

TEST_F(AdjustWindowTest, EveryWindowShowsItsItemsAndOpensWhatEachNames) {
    const QList<WindowCase> cases = windowCases();
    // Equal counts keep the table complete: a window added to the catalogue without a case here
    // fails at once.
    ASSERT_EQ(cases.size(), AdjustWindowCatalog::windows().size());
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        auto form = caller(c.form);
        whileOpen = [&](AdjustWindow& window) {
            EXPECT_EQ(window.form1()->windowTitle(), c.caption);
            EXPECT_EQ(window.pCondflag(), 3);
            const auto shown = shownItems(window);
            QStringList captions;
            for (const auto& item : shown) captions << item.second;
            // Leaves only the lambda on failure, which still lets the runner close the window. It
            // also guards the lines below, which take the first item shown and index the actions
            // by position.
            ASSERT_EQ(captions, c.shown);
            // The first item that is shown must be preselected: 2 for astacc, 1 for dept.
            EXPECT_EQ(window.Opkey1->value(), shown.first().first);
            EXPECT_EQ(window.Chkbox1 != nullptr, c.chooser == 'c');
            EXPECT_EQ(window.Opkey2 != nullptr, c.chooser == 'o');

            // Counts the screen items apart from `i`, because c.scripts has entries for those
            // only. With "RSE" the screen item is at i = 1 but its script is at index 0.
            int screens = 0;
            for (int i = 0; i < shown.size(); ++i) {
                const int number = shown.at(i).first;
                switch (c.actions.at(i).toLatin1()) {
                case 'R':
                    // Runs once per layout: a window without a chooser gets one pass with state 0,
                    // one with a chooser gets both states in turn.
                    for (int state = 0; state < c.layouts.size(); ++state) {
                        SCOPED_TRACE(state);
                        setChooser(window, state);
                        confirmItem(window, number);
                        ASSERT_FALSE(editor.calls().isEmpty());
                        EXPECT_EQ(editor.calls().last().kind, script::ScriptedEditorService::Kind::Layout);
                        EXPECT_EQ(editor.calls().last().path, dir.path() + QStringLiteral("/rpt/") + c.layouts.at(state));
                    }
                    break;
                case 'S':
                    // The chooser makes no difference to the scripts.
                    if (c.chooser) setChooser(window, 1);
                    editsScript(window, number, c.scripts.at(screens++), QStringLiteral("欄位名稱調整檔"));
                    break;
                case 'E':
                    editsScript(window, number, QStringLiteral("ex_") + c.form, QStringLiteral("匯出檔"));
                    break;
                }
            }
        };
        const int before = opened;
        // The capital S differs from the catalogue's names, so each case also covers the look-up
        // without regard to case.
        EXPECT_TRUE(registry.open(QStringLiteral("Scr_") + c.form, *form, QString()));
        EXPECT_EQ(opened, before + 1);
    }
}

TEST_F(AdjustWindowTest, AnExistingLayoutIsOpenedWhateverTheCaseOfItsName) {
    // Folder and file are spelled unlike the catalogue's rpasset11 in rpt, and the path handed to
    // the editor must be the spelling on disk.
    QDir(dir.path()).mkpath(QStringLiteral("RPT"));
    QFile layout(dir.path() + QStringLiteral("/RPT/RPasset11.rpx"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.close();
    auto form = caller(QStringLiteral("passet1"));
    whileOpen = [&](AdjustWindow& window) {
        // Ticks the box from the keyboard, which picks state 1 and with it rpasset11; the second
        // key press confirms the preselected report item.
        FormDriver::press(Qt::Key_Space, Qt::NoModifier, window.Chkbox1);
        FormDriver::press(Qt::Key_Space, Qt::NoModifier, window.Scmdbtn1);
    };
    registry.open(QStringLiteral("scr_passet1"), *form, QString());
    ASSERT_EQ(editor.calls().size(), 1);
    EXPECT_EQ(editor.calls().last().path, layout.fileName());
    EXPECT_TRUE(editor.calls().last().fileExisted);
}

TEST_F(AdjustWindowTest, FormsWithoutAWindowGetTheGenericOneOverTheirOwnScript) {
    // open() itself has no fallback: it returns false and runs no window. The generic window comes
    // in only through openAdjustWindow() or the toolbar.
    EXPECT_FALSE(registry.open(QStringLiteral("Scr_asdep"), *caller(QStringLiteral("asdep")), QString()));
    EXPECT_EQ(opened, 0);
    // Through the editing toolbar's adjust button, and through the registry's own opening.
    struct Case {
        const char* form;
        bool toolbar;
    };
    for (const Case& c : {Case{"asdep", true}, Case{"pasbarcode", false}}) {
        SCOPED_TRACE(c.form);
        const QString script = QStringLiteral("Scr_") + QLatin1String(c.form);
        auto form = caller(QLatin1String(c.form));
        whileOpen = [&](AdjustWindow& window) {
            EXPECT_EQ(window.formSetName(), AdjustWindowCatalog::kGenericWindow);
            EXPECT_EQ(window.cAdjPrgname, script);
            EXPECT_EQ(shownItems(window).size(), 1);
            // The window keeps the name as given, Scr_asdep, while the file is expected in lower
            // case, scr_asdep.js. The script does not exist yet, so the missing notice comes
            // first.
            editsScript(window, 1, script.toLower(), QStringLiteral("欄位名稱調整檔"));
        };
        if (c.toolbar) {
            auto* toolbar = placedOnForm(new cmdmenu(*form, form->form1()));
            // The toolbar reaches the windows through this pointer, so it must be set before the
            // click.
            toolbar->adjustWindows = &registry;
            FormDriver::click(toolbar->showbtn);
        } else {
            registry.openAdjustWindow(QLatin1String(c.form), *form);
        }
        EXPECT_EQ(opened, 1);
        // Set back so that the next case, and the opening after the loop, can again expect exactly
        // one.
        opened = 0;
    }
    // A form with a window of its own opens that one, also when pscrprg names it.
    auto dept = caller(QStringLiteral("dept"));
    // A filled pscrprg goes before the form's name: without it Scr_dept would be opened, with it
    // scr_sup is.
    dept->pscrprg = QStringLiteral("scr_sup");
    whileOpen = [](AdjustWindow& window) { EXPECT_EQ(window.formSetName(), QStringLiteral("scr_sup")); };
    registry.openAdjustWindow(QStringLiteral("dept"), *dept);
    EXPECT_EQ(opened, 1);
}

TEST_F(AdjustWindowTest, OnlyCallersWithTheAdjustRightMayOpenOrEditAnything) {
    struct Case {
        const char* mark111;
        const char* rightsControl;
        const char* rights;
        bool permitted;
    };
    // Mark 111 must be "0" whatever the other values are. Mark 40 set to "1" makes the rights
    // string count, and there the seventh character decides: "1111110111" has a 0 in that place
    // and is refused, but passes when mark 40 is "0".
    const Case cases[] = {
        {"0", "1", "1111111111", true},  {"0", "1", "1111110111", false}, {"0", "0", "1111110111", true},
        {"1", "0", "1111111111", false}, {"1", "1", "1111111111", false},
    };
    // Present from the start, so a permitted confirm leads to the edit and its notice, not to the
    // missing-file message.
    writeScript(QStringLiteral("scr_dept"), "var a = 1;\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mark111) + c.rightsControl + c.rights);
        setMark(111, QLatin1String(c.mark111));
        setMark(40, QLatin1String(c.rightsControl));
        auto form = caller(QStringLiteral("dept"));
        form->pUserright = QLatin1String(c.rights);
        const int opens = opened;
        const qsizetype edits = editor.calls().size();
        if (c.permitted) {
            whileOpen = [&](AdjustWindow& window) {
                expectCompileNotice();
                FormDriver::click(window.Scmdbtn1);
            };
        } else {
            messages.expect(QLatin1Char('S'), QStringLiteral("使用權限不足"), core::Messages::kOk);
        }
        // True in the refused cases as well, since the window exists; the counts below tell the
        // two outcomes apart.
        EXPECT_TRUE(registry.open(QStringLiteral("scr_dept"), *form, QString()));
        EXPECT_EQ(opened, opens + (c.permitted ? 1 : 0));
        EXPECT_EQ(editor.calls().size(), edits + (c.permitted ? 1 : 0));
        messages.verifyAllConsumed();

        // A window opened past the registry refuses its actions just the same.
        if (!c.permitted) {
            // Built directly, this window skips the registry's test of the rights, so the refusals
            // can come only from confirm().
            AdjustWindow window(*form, *AdjustWindowCatalog::find(QStringLiteral("scr_passet")), {&editor, {}});
            window.startFor(QStringLiteral("passet"));
            // Items 1 to 3 of this print window are report, screen and export, so each kind of
            // action is refused once, with a message of its own.
            for (int item = 1; item <= 3; ++item) {
                messages.expect(QLatin1Char('S'), QStringLiteral("使用權限不足"), core::Messages::kOk);
                window.Opkey1->setValue(item);
                window.confirm();
            }
            EXPECT_EQ(editor.calls().size(), edits);
        }
    }
}

TEST_F(AdjustWindowTest, AScriptWithASyntaxErrorShowsItsErrorAfterTheCheck) {
    // A registry without a compile function, so the built-in syntax check really reads the file;
    // the fixture's own registry would report success for anything.
    AdjustWindowRegistry checking(AdjustServices{&editor, {}});
    checking.setModalRunner([this](AdjustWindow& window) {
        FormDriver::showActive(window.form1());
        expectCompileNotice();
        messages.expect(QLatin1Char('W'), QRegularExpression::escape(prgPath(QStringLiteral("scr_dept"))) +
                                              QStringLiteral("\\(3\\)"),
                        core::Messages::kOk);
        FormDriver::click(window.Scmdbtn1);
        // Mended in the editor, the next check is silent.
        editor.saveNext(QStringLiteral("var a = 1;\n"));
        expectCompileNotice();
        FormDriver::click(window.Scmdbtn1);
        FormDriver::click(window.Scmdbtn2);
    });
    writeScript(QStringLiteral("scr_dept"), "var a = 1;\n\nvar b = ;\n");
    checking.open(QStringLiteral("scr_dept"), *caller(QStringLiteral("dept")), QString());
    // One edit for each of the two confirms; the failed check did not keep the script from being
    // opened again.
    ASSERT_EQ(editor.calls().size(), 2);
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::framework::testing
