// The spreadsheet list over a fixture cursor, read back from the written workbook:
// title block, captions, rows, subtotals and total, rows per page, hooks, the clearing
// of stale hooks, the row writer's line types and value kinds, and opening files.
#include "core/tests/CoreFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/output/ListEngine.h"
#include "core/output/XlsxWorkbook.h"
#include "core/output/tests/XlsxSheet.h"
#include "platform/db/Cursor.h"
#include "platform/host/ScriptedProgramLauncher.h"

namespace orlex::core::testing {
namespace {

using db::FieldDef;
using db::Value;

// Runs the list engine over a five-row table and reads the workbook it wrote back through
// XlsxSheet. A test describes its list in `vars`, puts hook scripts into the prg folder where
// needed, calls eprint() or the single row writers, and compares cells, formats, variables and
// launcher calls. The fixture's constructor fills the state and the table, setList() supplies a
// common five-column list, and written() loads the latest workbook. The last two tests drive
// XlsxWorkbook directly, without the engine.
class ListEngineTest : public CoreFixture {
protected:
    static void SetUpTestSuite() {
        // QCoreApplication keeps references to argc and argv for as long as it lives, and it is
        // never deleted here, so they have to be static.
        static int argc = 1;
        static char name[] = "core_output_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    ListEngineTest() {
        QDir(dir.path()).mkpath(QStringLiteral("prg"));
        state._xtemppath = QStringLiteral("tmp\\");
        // The spaces around the company name are deliberate: the title row is expected without
        // them.
        state._xtitle = QStringLiteral("  寶島公司 ");
        state._xaddress = QStringLiteral("台北市 ");
        state._xtel = QStringLiteral("02-1234");
        state._xfax = QStringLiteral("02-5678");
        state._xtoday = *text::Date::make(2024, 1, 15);
        // With this setting the tests expect dates as 2024/01/15.
        state.switches.dateType = '2';
        // All 500 marks start at 0, so a test sets only the ones it is about.
        state.marks.setString(QString(), QString(500, QLatin1Char('0')));
        launcher.addProgram(QStringLiteral("xdg-open"), QStringLiteral("/usr/bin/xdg-open"));

        const db::TableDef def{"ASSETS",
                               {FieldDef::C("deptno", 10), FieldDef::C("astname", 30), FieldDef::N("cost", 12, 2),
                                FieldDef::C("costtext", 10), FieldDef::D("buydate")},
                               {}};
        db::Cursor* c = session.createFreeTable(std::filesystem::path(dir.path().toStdString()) / "assets", def, "assets");
        // Costs are given in cents and scaled by two decimals: 10050 becomes 100.50. Department A
        // has three rows that add up to 123.75, B has two that add up to 1250.75, together
        // 1374.50.
        struct Row { const char* dept; const char* name; int cents; const char* costText; };
        for (const Row& r : {Row{"A", "桌子", 10050, "1.5"}, Row{"A", "椅子", 2025, "2"}, Row{"A", "櫃子", 300, "3"},
                             Row{"B", "電腦", 100000, "4"}, Row{"B", "螢幕", 25075, "5.5"}}) {
            c->appendBlank();
            c->replace("deptno", Value::character(r.dept));
            c->replace("astname", Value::character(r.name));
            c->replace("cost", Value::numeric(text::Decimal::fromScaled(r.cents, 2)));
            // Numbers kept as text, which lets the fifth column show that character fields are
            // totalled too.
            c->replace("costtext", Value::character(r.costText));
            c->replace("buydate", Value::date(*text::Date::make(2023, 5, 2)));
        }
        c->goTop();
    }

    void setList() {
        vars.set(QStringLiteral("nfieldn"), 5);
        // Eight parts separated by commas, the third being the column width and the last two the
        // caption and the expression. Later checks rest on these values: width 10 here against 20
        // for the next column.
        vars.set(QStringLiteral("cFldtype1"), QStringLiteral("C,0,10.0,11,11,00,部門,deptno"));
        vars.set(QStringLiteral("cFldtype2"), QStringLiteral("C,0,20.0,22,12,00,名稱,astname"));
        vars.set(QStringLiteral("cFldtype3"), QStringLiteral("S,2,12.5,22,11,00,金額,cost"));
        // An X column is still written with its value, but its width is almost nothing, so it does
        // not show.
        vars.set(QStringLiteral("cFldtype4"), QStringLiteral("X,0,    ,11,11,00,隱藏,astname"));
        // The width is blank, which must give the default of 8.38, and the caption size is 00,
        // which must give 11.
        vars.set(QStringLiteral("cFldtype5"), QStringLiteral("T,0,    ,11,00,00,文字數,costtext"));
        // The company, address and list titles go into this column, hence B in the expected rows.
        vars.set(QStringLiteral("nmidcol"), 2);
        vars.set(QStringLiteral("cfunction"), QStringLiteral("財產清冊"));
        vars.set(QStringLiteral("nheadline"), 2);
        // The leading exclamation mark makes the line wrap and is not printed; the second header
        // line has none and must not wrap.
        vars.set(QStringLiteral("cHead1"), QStringLiteral("!部門: 全部"));
        vars.set(QStringLiteral("cHead2"), QStringLiteral("製表人: 王"));
        vars.set(QStringLiteral("ncontentline"), 1);
        vars.set(QStringLiteral("nlinetype"), 2);
    }

    void writeScript(const QString& name, const QString& source) {
        QFile f(dir.filePath(QStringLiteral("prg/") + name + QStringLiteral(".js")));
        // A fatal assertion leaves only this function; the test itself goes on and then fails on
        // the missing hook.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(source.toUtf8());
    }

    XlsxSheet written() {
        XlsxSheet sheet;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. If loading fails, the caller still gets a sheet to compare.
        EXPECT_TRUE(sheet.load(engine.lastWorkbookPath())) << engine.lastWorkbookPath().toStdString();
        return sheet;
    }

    // Static, as it is called while the members are still being initialised; it uses nothing but
    // its argument.
    static script::ScriptEnvironment environment(const QString& work) {
        script::ScriptEnvironment env;
        env.locator = script::ScriptLocator(work, {QStringLiteral("prg")});
        env.tempFolder = work + QStringLiteral("/tmp");
        return env;
    }

    db::DataSession session;
    host::ScriptedProgramLauncher launcher;
    script::ScriptHost scripts{environment(dir.path())};
    script::ScriptVariables vars;
    // Declared last because its initialiser uses the members above, which are constructed in the
    // order of declaration. The constructor body fills the state only afterwards, so the engine
    // has to read it when a list runs.
    ListEngine engine{state, messages, session, scripts, launcher, temp, vars};
};

// The asterisks choose the built-in subtotal and total lines, while cListprg names a script that
// runs after each data row. One run covers the whole layout: six title lines, one caption line,
// five data rows, two subtotals and the total make 15 rows.
TEST_F(ListEngineTest, ListWithSubtotalsAndTotalIsWrittenAndOpened) {
    setList();
    vars.set(QStringLiteral("cSubmark"), QStringLiteral("2"));
    vars.set(QStringLiteral("cSubtotprg"), QStringLiteral("*"));
    vars.set(QStringLiteral("cEndprg"), QStringLiteral("*"));
    vars.set(QStringLiteral("cListprg"), QStringLiteral("lst_mark"));
    // Asks for three rows a page. The hook sees the same 3 in nejectrow and the page breaks follow
    // from it.
    state.marks.setMark(QString(), 55, QStringLiteral("003"));
    // The row just written is nrow - 1; the hook overwrites its second cell.
    writeScript(QStringLiteral("lst_mark"), QStringLiteral("if (ncounter == 2) sheet.text(nrow - 1, 2, '改過' + nejectrow);"));

    ASSERT_TRUE(engine.eprint().ok());
    ASSERT_EQ(launcher.calls().size(), 1u);
    EXPECT_EQ(launcher.calls()[0].arguments, QStringList{engine.lastWorkbookPath()});
    EXPECT_TRUE(engine.lastWorkbookPath().startsWith(dir.filePath(QStringLiteral("tmp/"))));
    ASSERT_FALSE(script.statusTexts().isEmpty());
    EXPECT_EQ(script.statusTexts()[0].text, QStringLiteral("MS.Excel資料轉檔中,請稍待..........."));

    const XlsxSheet sheet = written();
    EXPECT_TRUE(sheet.gridLinesHidden());
    // A colon after the column letter marks text, an equals sign a number. The second and third
    // rows of a department have no A entry, because the repeated group value is left out. The
    // single space in F stands in the column after the last one.
    const QStringList expected[] = {
        {QStringLiteral("B:寶島公司")},
        {QStringLiteral("B:台北市     TEL:02-1234     FAX:02-5678")},
        {QStringLiteral("A:列印日期:2024/01/15/頁次:0")},
        {QStringLiteral("B:財產清冊")},
        {QStringLiteral("A:部門: 全部")},
        {QStringLiteral("A:製表人: 王")},
        {QStringLiteral("A:部門"), QStringLiteral("B:名稱"), QStringLiteral("C:金額"), QStringLiteral("D:隱藏"),
         QStringLiteral("E:文字數")},
        {QStringLiteral("A:A"), QStringLiteral("B:桌子"), QStringLiteral("C=100.5"), QStringLiteral("D:桌子"),
         QStringLiteral("E:1.5"), QStringLiteral("F: ")},
        {QStringLiteral("B:改過3"), QStringLiteral("C=20.25"), QStringLiteral("D:椅子"), QStringLiteral("E:2"), QStringLiteral("F: ")},
        {QStringLiteral("C=3"), QStringLiteral("D:櫃子"), QStringLiteral("E:3"), QStringLiteral("F: ")},
        {QStringLiteral("B:小計:共   3 筆"), QStringLiteral("C=123.75"), QStringLiteral("E=7"), QStringLiteral("F: ")},
        {QStringLiteral("A:B"), QStringLiteral("B:電腦"), QStringLiteral("C=1000"), QStringLiteral("D:電腦"),
         QStringLiteral("E:4"), QStringLiteral("F: ")},
        {QStringLiteral("C=250.75"), QStringLiteral("D:螢幕"), QStringLiteral("E:5.5"), QStringLiteral("F: ")},
        {QStringLiteral("B:小計:共   2 筆"), QStringLiteral("C=1250.75"), QStringLiteral("E=10"), QStringLiteral("F: ")},
        {QStringLiteral("A:總計:共   5 筆"), QStringLiteral("C=1374.5"), QStringLiteral("E=17"), QStringLiteral("F: ")},
    };
    // The array counts from 0, the sheet rows from 1.
    for (int r = 0; r < int(std::size(expected)); ++r) EXPECT_EQ(sheet.row(r + 1), expected[r]) << "row " << r + 1;
    EXPECT_EQ(sheet.lastRow(), 15);

    const XlsxCell company = sheet.cell(QStringLiteral("B1"));
    EXPECT_EQ(company.font, QStringLiteral("標楷體"));
    EXPECT_TRUE(company.bold && company.centred);
    EXPECT_EQ(company.size, 18);
    EXPECT_TRUE(sheet.cell(QStringLiteral("A5")).wrap);
    EXPECT_FALSE(sheet.cell(QStringLiteral("A6")).wrap);
    EXPECT_EQ(sheet.cell(QStringLiteral("A6")).numberFormat, QStringLiteral("@"));
    const XlsxCell caption = sheet.cell(QStringLiteral("B7"));
    EXPECT_EQ(caption.font, QStringLiteral("新細明體"));
    EXPECT_TRUE(caption.bold);
    EXPECT_EQ(caption.size, 12);
    EXPECT_EQ(caption.top, QStringLiteral("medium"));
    EXPECT_EQ(caption.bottom, QStringLiteral("medium"));
    EXPECT_EQ(caption.left, QStringLiteral("thin"));
    EXPECT_EQ(sheet.cell(QStringLiteral("E7")).size, 11);  // size 0 captions in 11
    // Data rows of line type 2: a box around the row, the emptied cells too.
    EXPECT_EQ(sheet.cell(QStringLiteral("A9")).left, QStringLiteral("thin"));
    EXPECT_EQ(sheet.cell(QStringLiteral("A9")).top, QStringLiteral("thin"));
    // An inner cell has no left border: only the outer edges of the row are drawn at the sides.
    EXPECT_EQ(sheet.cell(QStringLiteral("C9")).left, QString());
    EXPECT_EQ(sheet.cell(QStringLiteral("E9")).right, QStringLiteral("thin"));

    EXPECT_LT(sheet.columnWidth(4), 1.0);                       // hidden column
    EXPECT_GT(sheet.columnWidth(2), sheet.columnWidth(1));      // 20 against 10
    EXPECT_NEAR(sheet.columnWidth(5), 9.0, 0.7);                // blank width: 8.38
    // Row 15 is the last one, so no break follows it.
    EXPECT_EQ(sheet.rowBreaks(), (QList<int>{3, 6, 9, 12}));    // mark 55: three rows a page
}

TEST_F(ListEngineTest, ExceloffClearsTheHooksSoALaterListRunsNone) {
    setList();
    // Without header lines the sheet is shorter: the hook's title in row 1, the list title in row
    // 2, captions in row 3 and data from row 4.
    vars.set(QStringLiteral("nheadline"), 0);
    vars.set(QStringLiteral("cTitleprg"), QStringLiteral("ttl_own"));
    vars.set(QStringLiteral("cPlistprg"), QStringLiteral("pl_upper"));
    vars.set(QStringLiteral("cSubmark"), QStringLiteral("1"));
    vars.set(QStringLiteral("cSubtotprg"), QStringLiteral("sub_broken"));
    // The hook writes its own title and moves nrow on; without that step the next line would land
    // on the same row.
    writeScript(QStringLiteral("ttl_own"), QStringLiteral("sheet.text(nrow, 1, '自訂標題'); nrow = nrow + 1;"));
    // Rewrites the row description: the name becomes a literal text.
    writeScript(QStringLiteral("pl_upper"), QStringLiteral("csavedata = csavedata.replace(',astname#', ',@X#');"));
    writeScript(QStringLiteral("sub_broken"), QStringLiteral("this is not javascript"));
    script.expect(QLatin1Char('W'), QStringLiteral("sub_broken\\.js"), 1);  // shown once, the list goes on

    ASSERT_TRUE(engine.eprint().ok());
    XlsxSheet first = written();
    EXPECT_EQ(first.text(QStringLiteral("A1")), QStringLiteral("自訂標題"));
    EXPECT_EQ(first.text(QStringLiteral("B2")), QStringLiteral("財產清冊"));
    EXPECT_EQ(first.text(QStringLiteral("B4")), QStringLiteral("X"));
    EXPECT_EQ(first.text(QStringLiteral("D4")), QStringLiteral("桌子"));  // the hidden column's own item
    // Three rows of titles and captions and five of data: the broken subtotal script adds no line
    // and does not stop the list.
    EXPECT_EQ(first.lastRow(), 8);

    for (const char* cleared : {"cTitleprg", "cSubtotprg", "cSubmark", "cEndprg", "cFuncprg"})
        EXPECT_EQ(vars.value(QString::fromLatin1(cleared)).toString(), QString()) << cleared;
    // This hook survives the clearing, so the test empties it by hand before the second list.
    EXPECT_EQ(vars.value(QStringLiteral("cPlistprg")).toString(), QStringLiteral("pl_upper"));
    // Variables that belong to a running list must be gone afterwards, not just empty.
    EXPECT_FALSE(vars.contains(QStringLiteral("afname")));
    EXPECT_FALSE(vars.contains(QStringLiteral("nejectrow")));

    vars.set(QStringLiteral("cPlistprg"), QString());
    // The second list has to start from the first row again.
    session.cursor("assets")->goTop();
    ASSERT_TRUE(engine.eprint().ok());
    XlsxSheet second = written();
    EXPECT_EQ(second.text(QStringLiteral("B1")), QStringLiteral("寶島公司"));
    // The second row of department A shows its group value again, which subtotal mode would have
    // left out.
    EXPECT_EQ(second.text(QStringLiteral("A7")), QStringLiteral("A"));  // no subtotal mode any more
    EXPECT_EQ(second.text(QStringLiteral("B6")), QStringLiteral("桌子"));  // no row rewriting either
    // Four title rows, one caption row and five data rows, with no subtotal among them.
    EXPECT_EQ(second.lastRow(), 10);
}

TEST_F(ListEngineTest, ExitMarkEndsTheListAndTheEndHookStillRuns) {
    setList();
    vars.set(QStringLiteral("nheadline"), 0);
    vars.set(QStringLiteral("ncontentline"), 0);
    // An empty script takes the place of the captions, so data starts in row 5, right after the
    // four title rows.
    vars.set(QStringLiteral("cContentprg"), QStringLiteral("cap_none"));
    vars.set(QStringLiteral("cListprg"), QStringLiteral("lst_stop"));
    vars.set(QStringLiteral("cEndprg"), QStringLiteral("*"));
    writeScript(QStringLiteral("cap_none"), QString());
    // The hook writes a row of its own through the engine after the first data row.
    vars.set(QStringLiteral("ctmname"), QString());
    writeScript(QStringLiteral("lst_stop"),
                QStringLiteral("if (ncounter == 1) { ctmname = '客戶甲'; omyexcel.eprint_l(); }\n"
                               "if (ncounter == 3) cexitmark = '1';"));
    state.marks.setString(QStringLiteral("0"), QString(500, QLatin1Char('0')));
    // With this mark set, the status text and the total line are expected in English.
    state.marks.setMark(QStringLiteral("0"), 97, QStringLiteral("!"));
    ASSERT_TRUE(engine.eprint().ok());
    const XlsxSheet sheet = written();
    // The hook's own row comes between the first data row in row 5 and the second in row 7, so
    // eprint_l() must have moved the row counter on.
    EXPECT_EQ(sheet.row(6), (QStringList{QStringLiteral("B:客戶甲"), QStringLiteral("H: ")}));
    EXPECT_EQ(sheet.text(QStringLiteral("B8")), QStringLiteral("櫃子"));
    EXPECT_EQ(sheet.text(QStringLiteral("A9")), QStringLiteral("Total:   3 records"));
    // Only the three rows before the exit mark count: 100.50 + 20.25 + 3.00.
    EXPECT_EQ(sheet.number(QStringLiteral("C9")), 123.75);
    EXPECT_EQ(script.statusTexts()[0].text, QStringLiteral("MS.Excel please wait for data conversion...."));
    // The mark is emptied after use; left at 1 it would reach into the next list.
    EXPECT_EQ(vars.value(QStringLiteral("cexitmark")).toString(), QString());
}

TEST_F(ListEngineTest, EndStatusAndMalformedDescriptor) {
    setList();
    // The list ends at the first row where this holds. The three rows of department A come before
    // it, so the total stands in row 11 and counts 3.
    vars.set(QStringLiteral("cEndstatus"), QStringLiteral("deptno = 'B'"));
    vars.set(QStringLiteral("cEndprg"), QStringLiteral("*"));
    ASSERT_TRUE(engine.eprint().ok());
    EXPECT_EQ(written().text(QStringLiteral("A11")), QStringLiteral("總計:共   3 筆"));

    // The comma between caption and expression is missing, which leaves seven parts instead of
    // eight. The list must be refused with a message that quotes the descriptor.
    vars.set(QStringLiteral("cFldtype2"), QStringLiteral("C,0,20.0,22,12,00,名稱 astname"));
    script.expect(QLatin1Char('W'), QStringLiteral("^欄位設定格式錯誤!C,0,20.0,22,12,00,名稱 astname$"), 1);
    EXPECT_FALSE(engine.eprint().ok());
    EXPECT_EQ(launcher.calls().size(), 1u);  // only the first list was opened
    // A refused list leaves no workbook behind.
    EXPECT_EQ(engine.workbook(), nullptr);
}

TEST_F(ListEngineTest, RowWriterLineTypesAndValueKinds) {
    // a, b and c name the borders expected on the three cells, as L, T, B and R; blankAfter tells
    // whether a single space follows in the fourth column.
    struct Case { int lineType; const char* a; const char* b; const char* c; bool wrapped; bool blankAfter; };
    const Case cases[] = {
        {0, "", "", "", false, false},
        {1, "LR", "LR", "LR", false, true},
        {2, "LTB", "TB", "TBR", false, true},
        {3, "LTBR", "LTBR", "LTBR", false, true},
        {4, "TB", "TB", "TB", false, true},
        {5, "", "", "", false, true},
        {7, "T", "T", "T", false, true},
        {8, "B", "B", "B", false, true},
        {-2, "LTB", "TB", "TBR", true, true},
        {-99, "", "", "", true, false},
    };
    // Starts a workbook without running a list, so the variables that the row writer works with
    // are set by hand.
    engine.excelon(QStringLiteral("0"));
    vars.set(QStringLiteral("nrow"), 1);
    vars.set(QStringLiteral("npgrow"), 0);
    vars.set(QStringLiteral("nqty"), 4);
    for (const Case& c : cases)
        engine.listdata(3, QStringLiteral("#11,10,@文字#23,09,$12.5#@#"), c.lineType);
    // Value kinds: a date in the program's format, NULL, an expression over the row and
    // the variables, a field; a row that ends early still advances nrow.
    engine.listdata(4, QStringLiteral("#00,00,!2024/02/29#11,10,NULL#00,00,cost * nqty#00,00,astname#"), 0);
    // The empty item between the two # signs ends the row, so the text after it must not be
    // written.
    engine.listdata(3, QStringLiteral("#00,00,@x##00,00,@never#"), 0);
    engine.listdata(1, QStringLiteral("#00,00,@last#"), 0);
    // Ten cases and three further rows, starting from row 1, leave nrow at 14.
    EXPECT_EQ(vars.value(QStringLiteral("nrow")).toInt(), 14);
    ASSERT_TRUE(engine.exceloff(QStringLiteral("0")).ok());
    EXPECT_TRUE(launcher.calls().empty());  // not asked to open

    const XlsxSheet sheet = written();
    // Builds the letters in the order L, T, B, R, which the strings in the table must follow to
    // compare equal.
    auto sides = [](const XlsxCell& cell) {
        QString s;
        if (!cell.left.isEmpty()) s += u'L';
        if (!cell.top.isEmpty()) s += u'T';
        if (!cell.bottom.isEmpty()) s += u'B';
        if (!cell.right.isEmpty()) s += u'R';
        return s;
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        const QString row = QString::number(i + 1);
        SCOPED_TRACE(c.lineType);
        EXPECT_EQ(sides(sheet.cell(QStringLiteral("A") + row)), QString::fromLatin1(c.a));
        EXPECT_EQ(sides(sheet.cell(QStringLiteral("B") + row)), QString::fromLatin1(c.b));
        EXPECT_EQ(sides(sheet.cell(QStringLiteral("C") + row)), QString::fromLatin1(c.c));
        EXPECT_EQ(sheet.cell(QStringLiteral("A") + row).wrap, c.wrapped);
        // A negative line type brings wrapping and top alignment together; -2 otherwise draws the
        // same borders as 2.
        EXPECT_EQ(sheet.cell(QStringLiteral("A") + row).alignTop, c.wrapped);
        EXPECT_EQ(sheet.text(QStringLiteral("D") + row), c.blankAfter ? QStringLiteral(" ") : QString());
        EXPECT_EQ(sheet.text(QStringLiteral("A") + row), QStringLiteral("文字"));
        EXPECT_EQ(sheet.number(QStringLiteral("B") + row), 12.5);
    }
    // Code 11 gives the first font in plain style, 23 the second font in italics; the size comes
    // from the item's second part, here 09.
    const XlsxCell kai = sheet.cell(QStringLiteral("A1")), italic = sheet.cell(QStringLiteral("B1"));
    EXPECT_EQ(kai.font, QStringLiteral("標楷體"));
    EXPECT_FALSE(kai.bold || kai.italic);
    EXPECT_EQ(kai.numberFormat, QStringLiteral("@"));
    EXPECT_EQ(italic.font, QStringLiteral("新細明體"));
    EXPECT_TRUE(italic.italic);
    EXPECT_EQ(italic.size, 9);

    // Sheet dates count days: 2024-01-01 is 45292, and 59 days later is 45351.
    EXPECT_EQ(sheet.number(QStringLiteral("A11")), 45351);  // 2024-02-29 as a sheet date
    EXPECT_EQ(sheet.cell(QStringLiteral("A11")).numberFormat, QStringLiteral("yyyy/mm/dd"));
    // NULL leaves neither a text nor a number, which sets it apart from an empty string or a zero.
    EXPECT_TRUE(sheet.text(QStringLiteral("B11")).isEmpty());
    EXPECT_FALSE(sheet.cell(QStringLiteral("B11")).number.has_value());
    // The expression mixes a field of the current row with a variable of the caller.
    EXPECT_EQ(sheet.number(QStringLiteral("C11")), 402.0);  // 100.50 * 4 on the first row
    EXPECT_EQ(sheet.text(QStringLiteral("D11")), QStringLiteral("桌子"));
    EXPECT_EQ(sheet.text(QStringLiteral("A12")), QStringLiteral("x"));
    EXPECT_FALSE(sheet.cell(QStringLiteral("C12")).exists);
    EXPECT_EQ(sheet.text(QStringLiteral("A13")), QStringLiteral("last"));
}

TEST_F(ListEngineTest, FilesOpenThroughTheDesktopOpener) {
    const QString file = dir.filePath(QStringLiteral("rpt/export.csv"));
    QDir(dir.path()).mkpath(QStringLiteral("rpt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    // Backslashes go in, and the launcher must see the path with forward slashes, just as for the
    // second call.
    ASSERT_TRUE(engine.excelopen(QString(file).replace(u'/', u'\\'), 3).ok());
    ASSERT_TRUE(engine.wordopen(file).ok());
    ASSERT_EQ(launcher.calls().size(), 2u);
    for (const auto& call : launcher.calls()) {
        EXPECT_EQ(call.program, QStringLiteral("/usr/bin/xdg-open"));
        EXPECT_EQ(call.arguments, QStringList{file});
        EXPECT_TRUE(call.detached);
    }
    EXPECT_EQ(engine.excelopen(dir.filePath(QStringLiteral("missing.xlsx")), 1).code(), Outcome::Code::NotFound);

    // This launcher knows no program, so an existing file fails with another code than a missing
    // one.
    host::ScriptedProgramLauncher noOpener;
    ListEngine bare{state, messages, session, scripts, noOpener, temp, vars};
    EXPECT_EQ(bare.wordopen(file).code(), Outcome::Code::Failed);
}

}  // namespace
}  // namespace orlex::core::testing

namespace orlex::core::testing {
namespace {

// The same calls into a workbook kept whole and a streaming one; one late write too.
void fill(XlsxWorkbook& book) {
    // Widths may be set before any cell exists; they are kept apart and applied when the book is
    // finished.
    book.setColumnWidth(1, 12);
    script::SpreadsheetCellFormat bold;
    bold.bold = true;
    for (int row = 1; row <= 300; ++row) {
        // Column 2 is written before column 1 on purpose: cells of a waiting row may come in any
        // order.
        book.writeText(row, 2, QStringLiteral("列%1").arg(row));
        book.writeNumber(row, 1, row * 1.5);
        if (row > 10) book.setCellFormat(row - 10, 2, bold);  // still within the rows that wait
        // Rows 50, 100 and so on to 300 get the dates 1 to 6 January.
        if (row % 50 == 0) book.writeDate(row, 3, QDate(2024, 1, row / 50));
    }
    // Gives breaks after rows 100 and 200; row 300 is the last and gets none.
    book.setRowsPerPage(100);
}

}  // namespace

TEST(XlsxWorkbookTest, StreamingWritesWhatTheWholeBookWritesAndRefusesALateCell) {
    QTemporaryDir dir;
    host::ScriptedProgramLauncher launcher;
    const QString whole = dir.filePath(QStringLiteral("whole.xlsx")), streamed = dir.filePath(QStringLiteral("streamed.xlsx"));
    {
        XlsxWorkbook a(whole, DesktopOpener(launcher), text::DateFormat::YearMonthDay);
        XlsxWorkbook b(streamed, DesktopOpener(launcher), text::DateFormat::YearMonthDay, true);
        fill(a);
        fill(b);
        ASSERT_EQ(a.finish(false), QString());
        ASSERT_EQ(b.finish(false), QString());
    }
    XlsxSheet sa, sb;
    ASSERT_TRUE(sa.load(whole));
    ASSERT_TRUE(sb.load(streamed));
    ASSERT_EQ(sb.lastRow(), 300);
    for (int row = 1; row <= 300; ++row) ASSERT_EQ(sa.row(row), sb.row(row)) << row;
    // fill() sets bold ten rows behind the newest, so row 290 is the last bold one and row 291 the
    // first without.
    EXPECT_TRUE(sb.cell(QStringLiteral("B290")).bold);
    EXPECT_FALSE(sb.cell(QStringLiteral("B291")).bold);
    EXPECT_EQ(sb.cell(QStringLiteral("C100")).numberFormat, sa.cell(QStringLiteral("C100")).numberFormat);
    EXPECT_EQ(sb.rowBreaks(), sa.rowBreaks());
    EXPECT_EQ(sb.columnWidth(1), sa.columnWidth(1));

    XlsxWorkbook late(dir.filePath(QStringLiteral("late.xlsx")), DesktopOpener(launcher), text::DateFormat::YearMonthDay, true);
    fill(late);
    // Once row 300 is written, rows up to 236 are in the file, so row 235 can no longer change.
    // The write itself reports nothing; the error comes out of finish() and names the row.
    late.writeText(300 - XlsxWorkbook::kStreamLag - 1, 1, QStringLiteral("late"));
    EXPECT_TRUE(late.finish(false).contains(QStringLiteral("第%1列").arg(300 - XlsxWorkbook::kStreamLag - 1)));
}

// A workbook named at its end: the chosen file is written and opened; no choice writes nothing.
TEST(XlsxWorkbookTest, PathChosenAtFinishOrNothingWritten) {
    QTemporaryDir dir;
    host::ScriptedProgramLauncher launcher;
    launcher.addProgram(QStringLiteral("xdg-open"), QStringLiteral("/usr/bin/xdg-open"));
    const QString chosen = dir.filePath(QStringLiteral("chosen.xlsx"));
    // First the cancelled choice, then a real one, both into the same folder and launcher, so the
    // checks after the loop can tell which of them left a trace.
    for (const QString& answer : {QString(), chosen}) {
        // The path may be empty here because a book kept whole opens no file before finish().
        XlsxWorkbook book(QString(), DesktopOpener(launcher), text::DateFormat::YearMonthDay);
        book.choosePathAtFinish([answer] { return answer; });
        fill(book);
        EXPECT_EQ(book.finish(true), QString());
        // A cancelled choice returns no error, so only finished() tells it apart from a written
        // file.
        EXPECT_EQ(book.finished(), !answer.isEmpty());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("chosen.xlsx")});
    XlsxSheet sheet;
    ASSERT_TRUE(sheet.load(chosen));
    EXPECT_EQ(sheet.lastRow(), 300);
    // finish() was asked to show the file both times, yet only the written one may be opened.
    ASSERT_EQ(launcher.calls().size(), 1u);
    EXPECT_EQ(launcher.calls()[0].arguments, QStringList{chosen});
}

}  // namespace orlex::core::testing

