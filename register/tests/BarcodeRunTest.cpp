// The barcode run through a recording site script: the slip source and its filters, the
// copies reaching the script, the names added after the copies list, the date range,
// the services that bind no printer functions, the missing script and its working table,
// and the shipped script's CSV and text files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include "framework/FieldBinding.h"
#include "platform/script/ScriptHost.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "register/forms/pasbarcode.h"
#include "register/tests/LabelFixture.h"
#include "shell/desktop/FormScriptRunner.h"

namespace orlex::assets {
namespace {

using ui::testing::FormDriver;

// One line per row "astno|nusey|keepname|deptname|titlename", then the variables.
const char* const kRecorder = R"(
var out = [];
cursor.select(cTaliasD);
for (cursor.goTop(); !cursor.eof(); cursor.skip(1))
    out.push([alltrim(cursor.value('astno')), cursor.value('nusey'), alltrim(cursor.value('keepname')),
              alltrim(cursor.value('deptname')), cursor.value('titlename')].join('|'));
out.push('vars|' + lcPrntype + '|' + cBarcode_Printer_name + '|' + lnCodetype + '|' + alltrim(lcFmt_rem) + '|' +
         lcTradeno + '|' + lnPtype + '|' + cOkmark);
out.push('functions|' + typeof A_CreatePrn + '|' + typeof openport);
files.writeText('record.txt', out.join('\n'));
)";

// Drives the barcode window from its print button through the copies list to a site script, and
// checks what reaches that script. The constructor wires a script host and runner into the shared
// environment and adds a slip, C001, to the register of LabelFixture. Most tests write a recording
// script, let run() confirm the list and press the button, then compare the text lines it left in
// the temp folder. The others use a failing script or the shipped one and look at messages, saved
// files or printer streams. Expected dialogs and messages must be queued before the click that
// raises them.
class BarcodeRunTest : public testing::LabelFixture {
protected:
    // The base fixture has already filled the register here, so the slip lines can refer to its
    // assets A1, A2 and A10. The runner must be in environment.scripts before open() builds a
    // window on that environment.
    BarcodeRunTest() {
        script::ScriptEnvironment where;
        where.locator = script::ScriptLocator(state.workdir, {QStringLiteral("prg")});
        where.tempFolder = state.resolvedTempPath();
        where.session = &session;
        host = std::make_unique<script::ScriptHost>(where);
        // The runner is built on *host, so the host has to exist first and outlive it. The member
        // order below takes care of the second part: members are destroyed in reverse order.
        runner = std::make_unique<shell::FormScriptRunner>(*host, state, &session, &clock);
        environment.scripts = runner.get();
        // writeScript() and QFile::copy() create files but no folders, so prg has to exist
        // beforehand. No script is put there yet, which the missing-script test depends on.
        QDir(dir.path()).mkpath(QStringLiteral("prg"));
        insert("chkas", {{"tradeno", c("C001")}});
        // Inserted out of order on purpose of the checks: the recorded rows come back sorted by
        // asset number as text, A1, A10, A2. The counts 0 and 150 are the edge values that must
        // arrive unchanged.
        line("A2", 3);
        line("A1", 0);
        line("A10", 150);
        line("A9", 1);  // no longer in the register
        // Twenty characters long, while the script is expected to get the first fifteen. No asset
        // uses T40; a test assigns it in the copies list.
        insert("company", {{"titleno", c("T40")}, {"titlename", c("一二三四五六七八九十一二三四五六七八九十")}});
    }
    void line(const char* no, int counted) {
        // The running number gives every slip line its own pkno, 1 to 4 for the four lines of the
        // constructor.
        insert("chkaitem", {{"pkno", db::Value::integer(++lines)}, {"tradeno", c("C001")}, {"astno", c(no)}, {"anginqty", db::Value::numeric(counted)}});
    }
    // ASSERT_TRUE returns from the function it stands in, so this helper has to be void, and a
    // failure here ends the helper but not the calling test. Truncate lets a later script replace
    // an earlier one completely.
    void writeScript(const QString& source) {
        QFile file(dir.path() + QStringLiteral("/prg/plabelset.js"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(source.toUtf8());
    }
    std::unique_ptr<pasbarcode> open() {
        auto window = std::make_unique<pasbarcode>(environment, services);
        window->start();
        FormDriver::showActive(window->form1());
        return window;
    }
    // Runs the barcode run with a confirmed copies list; `inList` edits the working table.
    QStringList run(pasbarcode& window, std::function<void(db::Cursor&)> inList = {}) {
        // Without this, a run whose script never wrote anything would be judged by the recording
        // of the run before it.
        QFile::remove(recordPath());
        dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"), [&](const ui::PickRequest&) {
            // Runs while the copies list is open, when the working table is the selected alias.
            // Edits made here therefore come before the names are added and before the script sees
            // the rows.
            if (inList) inList(*session.cursor(session.selectedAlias()));
        });
        FormDriver::click(window.Printbtn);
        QFile file(recordPath());
        // An empty list means that the script left no recording. Callers check the size before
        // they index into the rows.
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    }
    QString recordPath() const { return state.resolvedTempPath() + QStringLiteral("record.txt"); }
    // Types over a box (an empty text clears it) and leaves it with Tab.
    static void typeInto(QWidget* box, const QString& text) {
        FormDriver::typeOver(box, text);
        // An empty text needs this extra key to clear the box. The date test relies on it: its
        // second case must lose the 2023-06-01 typed as the start date in the first.
        if (text.isEmpty()) FormDriver::press(Qt::Key_Backspace);
        FormDriver::press(Qt::Key_Tab);
    }
    // Temporary files other than the recording.
    QStringList leftovers() const {
        QStringList files = tempFiles();
        // The recording is written by the test script itself, so whatever else remains was left by
        // the run.
        files.removeAll(QStringLiteral("record.txt"));
        return files;
    }

    int lines = 0;
    // In this class the name means the script host; LabelFixture uses a different `host` for
    // networkIdentity().
    std::unique_ptr<script::ScriptHost> host;
    // Declared after the host so that it is destroyed before it. environment.scripts holds only a
    // plain pointer to it.
    std::unique_ptr<shell::FormScriptRunner> runner;
};

// With a slip number filled in, the rows come from the slip, so the range A3 to A3 would leave
// nothing if it were applied. The choice of data and the kind still narrow the slip's lines.
TEST_F(BarcodeRunTest, SlipLinesIgnoreTheRangeButKeepTheFilters) {
    writeScript(QString::fromUtf8(kRecorder));
    auto window = open();
    EXPECT_TRUE(window->Getdate->xbeginno->text().trimmed().isEmpty()) << "the dates start empty";
    typeInto(window->Astno->xbeginno, QStringLiteral("A3"));
    typeInto(window->Astno->xendno, QStringLiteral("A3"));
    typeInto(window->Tradeno->Text1, QStringLiteral("C001"));
    // A9 is on the slip but not in the register. The run warns about it and goes on with the other
    // lines, and it does so again on every run over this slip, so the expectation is queued anew
    // each time.
    messages.expect(QLatin1Char('W'), QStringLiteral("A9"), 1);
    QStringList rows = run(*window);
    ASSERT_GE(rows.size(), 3);
    // A1 keeps its count of 0 rather than being raised to 1. A10 has tabchk 1 and is dropped,
    // while A2 with tabchk 2 stays.
    EXPECT_EQ(rows.mid(0, 2), names({"A1|0|王小明|管理部|總公司", "A2|3|李大華|管理部|總公司"})) << "off-book A10 left out";

    // Choice 3 lets the off-book A10 in. The slip number is still filled in, so the counts still
    // come from the slip.
    FormDriver::click(window->Datatype->button(3));
    messages.expect(QLatin1Char('W'), QStringLiteral("A9"), 1);
    rows = run(*window);
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows.at(1), QStringLiteral("A10|150|李大華|業務部|總公司")) << "a count above 99 keeps its value";
    // After the three assets, row 3 is the variables line. Split at the bars, field 0 is the word
    // vars, field 5 the slip number and field 6 the chosen data type, hence C001|3.
    EXPECT_EQ(rows.at(3).section(QLatin1Char('|'), 5, 6), QStringLiteral("C001|3"));

    // The kind has to match exactly: A10 belongs to K10, which merely begins with K1, and must
    // disappear. That moves the variables line up to row 2.
    typeInto(window->Kindno->Text1, QStringLiteral("K1"));
    messages.expect(QLatin1Char('W'), QStringLiteral("A9"), 1);
    rows = run(*window);
    ASSERT_GE(rows.size(), 2);
    EXPECT_TRUE(rows.at(0).startsWith(QStringLiteral("A1|"))) << rows.join(QLatin1Char(';')).toStdString();
    EXPECT_TRUE(rows.at(1).startsWith(QStringLiteral("A2|")));
    EXPECT_TRUE(rows.at(2).startsWith(QStringLiteral("vars|")));
    EXPECT_TRUE(leftovers().isEmpty()) << "the working table is removed after the script";
}

// Department and company names are looked up from the codes as they stand after the list is
// confirmed, not from the asset's codes at the start.
TEST_F(BarcodeRunTest, NamesFollowTheListAndTheCompanyNameIsCut) {
    writeScript(QString::fromUtf8(kRecorder));
    auto window = open();
    FormDriver::click(window->Datatype->button(3));
    typeInto(window->Astno->xbeginno, QStringLiteral("A1"));
    // The range compares numbers as text, so A1 to A10 holds just those two; A2 sorts after A10
    // and falls outside.
    typeInto(window->Astno->xendno, QStringLiteral("A10"));
    const QStringList rows = run(*window, [](db::Cursor& rows) {
        rows.goTop();
        ASSERT_TRUE(rows.replace("deptno", c("D2")).ok());    // A1 moves department in the list
        ASSERT_TRUE(rows.replace("titleno", c("T40")).ok());
        rows.skip();
        ASSERT_TRUE(rows.replace("deptno", c("D9")).ok());    // A10 to a department nobody has
    });
    ASSERT_GE(rows.size(), 3);
    // D2 gives 業務部, and the twenty characters of T40 are cut to fifteen. The count is 1 although
    // the asset row has nusey 5: without a slip the run starts from one copy.
    EXPECT_EQ(rows.at(0), QStringLiteral("A1|1|王小明|業務部|一二三四五六七八九十一二三四五"));
    // An unknown department code leaves the name empty but does not drop the row.
    EXPECT_EQ(rows.at(1), QStringLiteral("A10|1|李大華||總公司"));
    // The list edits a working copy; the asset table keeps D1.
    EXPECT_EQ(session.queryValue("SELECT deptno FROM asset WHERE astno = 'A1'")->text(), "D1");
}

// Three runs of one window check two things at once: the acquisition date limits, and the
// variables handed over under services 0, 1 and 2.
TEST_F(BarcodeRunTest, AcquisitionDatesServicesAndValues) {
    writeScript(QString::fromUtf8(kRecorder));
    auto window = open();
    FormDriver::click(window->Datatype->button(3));
    struct Case {
        text::Date from;
        text::Date to;
        std::vector<const char*> numbers;
    };
    // Both limits are inclusive, as A10 was acquired on 2023-06-01 and appears in the first two
    // cases. An asset without a date counts as earlier than any start date: a start date drops it,
    // an end date alone does not.
    const Case cases[] = {{d(2023, 6, 1), {}, {"A10", "A2"}},            // undated A3 dropped
                          {{}, d(2023, 6, 1), {"A1", "A10", "A3"}},       // undated A3 kept
                          {d(2023, 1, 1), d(2023, 12, 31), {"A1", "A10"}}};
    // The boxes take text in the window's own date format, so the dates are formatted the same way
    // before typing. An empty date becomes an empty text, which clears the box.
    const auto shown = [&](const text::Date& date) {
        return date.isEmpty() ? QString()
                              : framework::FieldBinding::displayText(db::Value::date(date), window->dateFormat());
    };
    // The printer name takes fifty characters from position 45, counted from 1. The two leading
    // blanks show that the script gets the name trimmed, as LP1.
    state.marks.setMark(QStringLiteral("3"), 45, QStringLiteral("  LP1").leftJustified(50, QLatin1Char(' ')));
    typeInto(window->FmtRem->Text1, QStringLiteral("remark"));
    FormDriver::click(window->Codetype->button(2));
    int service = 0;
    for (const Case& k : cases) {
        typeInto(window->Getdate->xbeginno, shown(k.from));
        typeInto(window->Getdate->xendno, shown(k.to));
        // Changed while the window stays open: the run picks up the current service, so the next
        // variables line must show the new digit.
        state.marks.setMark(QStringLiteral("3"), 1, QString::number(service));
        const QStringList rows = run(*window);
        QStringList numbers;
        for (const QString& row : rows)
            if (!row.startsWith(QStringLiteral("vars|")) && !row.startsWith(QStringLiteral("functions|")))
                numbers << row.section(QLatin1Char('|'), 0, 0);
        EXPECT_EQ(numbers, names(k.numbers)) << shown(k.from).toStdString() << "-" << shown(k.to).toStdString();
        // The recorder writes the variables and the functions last, so they are found from the
        // end, however many assets the dates let through. The slip field is empty because no slip
        // was typed.
        EXPECT_EQ(rows.at(rows.size() - 2),
                  QStringLiteral("vars|%1|LP1|2|remark||3|1").arg(service));
        EXPECT_EQ(rows.last(), QStringLiteral("functions|undefined|undefined")) << "services 0 to 3 bind nothing";
        ++service;
    }
}

// Four ways for a run to end without output, or for the program button to find no script. After
// each run the temp folder must be empty again, whether or not a script was started.
TEST_F(BarcodeRunTest, MissingScriptCancelAndScriptErrorLeaveNoWorkingTable) {
    auto window = open();
    dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"));
    messages.expect(QLatin1Char('W'), QStringLiteral("^條碼列印主程式未安裝!$"), 1);
    FormDriver::click(window->Printbtn);
    EXPECT_TRUE(leftovers().isEmpty());
    // Checked by its exact path as well, in case the working table was placed outside the temp
    // folder.
    EXPECT_FALSE(QFile::exists(window->lastWorkingPath() + QStringLiteral(".db")));

    messages.expect(QLatin1Char('S'), QStringLiteral("^檔案不存在,執行預設程式!$"), 1);
    FormDriver::click(window->Prgbtn);

    // The unknown function is called on the second line, and the warning expected further down
    // must name the file and that line. The window was opened before the script existed, so the
    // script is looked up at the time of the run.
    writeScript(QStringLiteral("var a = 1;\nnosuchfunction();\n"));
    // Answer 2 cancels the list. Had the script run all the same, its error would have raised a
    // message that nothing here expects.
    dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("2"));
    FormDriver::click(window->Printbtn);  // cancelled: no script, no message
    EXPECT_TRUE(leftovers().isEmpty());

    dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"));
    messages.expect(QLatin1Char('W'), QStringLiteral("plabelset\\.js.*2"), 1);
    FormDriver::click(window->Printbtn);
    EXPECT_TRUE(leftovers().isEmpty());
}

// Service 0 writes CSV and service 1 fixed-width text. Both take their columns from
// three-character groups in settings string 3: two digits of width, then 1 for an exported column.
TEST_F(BarcodeRunTest, ShippedScriptWritesCsvAndText) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORLEX_SOURCE_DIST_RPT "/../prg/plabelset.js"),
                            dir.path() + QStringLiteral("/prg/plabelset.js")));
    state.marks.setMark(QStringLiteral("3"), 1, QStringLiteral("0"));
    // Asset number 5 wide and exported, name exported at its own width, custodian name 6 wide.
    state.marks.setMark(QStringLiteral("3"), 3, QStringLiteral("051001"));
    // Groups start at position 3, so position 27 is the ninth group: (27 - 3) / 3 = 8, counted
    // from 0.
    state.marks.setMark(QStringLiteral("3"), 27, QStringLiteral("061"));
    auto window = open();
    typeInto(window->Astno->xbeginno, QStringLiteral("A1"));
    typeInto(window->Astno->xendno, QStringLiteral("A2"));
    const QString csv = dir.path() + QStringLiteral("/out.csv");
    dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"));
    dialogs.expectSaveFile(csv);
    messages.expect(QLatin1Char('S'), QStringLiteral("out\\.csv"), 1);
    FormDriver::click(window->Printbtn);
    // The proposed name is made from the form's name and the fixture's date; the folder is checked
    // only in the second export.
    EXPECT_TRUE(dialogs.calls().last().file.start.endsWith(QStringLiteral("/pasbarcode_20240315.csv")))
        << dialogs.calls().last().file.start.toStdString();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringDecoder big5("Big5");
    const QString text = big5.decode(file.readAll());
    // The CSV is Big5 with CRLF line ends, quotes texts but not the count, and does not pad A1 to
    // its width of 5. A10 lies between A1 and A2 as text, yet is missing because it is off the
    // books.
    EXPECT_EQ(text, QStringLiteral("\"資產編號\",\"資產名稱\",\"保管人名稱\",\"列印次數\"\r\n"
                                   "\"A1\",\"桌上電腦\",\"王小明\",1\r\n"
                                   "\"A2\",\"筆記型電腦\",\"李大華\",1\r\n"));

    state.marks.setMark(QStringLiteral("3"), 1, QStringLiteral("1"));
    const QString txt = dir.path() + QStringLiteral("/out.txt");
    dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"));
    dialogs.expectSaveFile(txt);
    messages.expect(QLatin1Char('S'), QStringLiteral("out\\.txt"), 1);
    FormDriver::click(window->Printbtn);
    EXPECT_EQ(dialogs.calls().last().file.start, dir.path() + QStringLiteral("/pasbarcode_20240315.txt"))
        << "the folder the CSV went into";
    QFile plain(txt);
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    const QByteArray first = plain.readLine();
    // 169 bytes, counted in bytes and with the line end, since readLine() keeps it. The asset name
    // has width 00 in the settings and so takes its full 150.
    EXPECT_EQ(first.size(), 5 + 150 + 6 + 6 + 2) << first.toStdString();
    EXPECT_TRUE(first.startsWith("A1   "));

    state.marks.setMark(QStringLiteral("3"), 1, QStringLiteral("0"));
    dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"));
    dialogs.expectSaveFile(QString());  // cancelled: nothing written, no message
    FormDriver::click(window->Printbtn);
    EXPECT_TRUE(leftovers().isEmpty());

    // The factory is replaced after two finished runs, so the library must be asked for during the
    // run and not when the window opens. A null library ends in a warning that names it.
    window->makeLibrary = [](const QString&) { return nullptr; };  // a workstation without the library
    state.marks.setMark(QStringLiteral("3"), 1, QStringLiteral("6"));
    dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"));
    messages.expect(QLatin1Char('W'), QStringLiteral("tsclib"), 1);
    FormDriver::click(window->Printbtn);
}

// Services 4, 5 and 6 speak different printer languages, so the same two labels are recognised by
// a different copies command in each stream.
TEST_F(BarcodeRunTest, PrinterServicesBindTheirLibraryAndPrintThroughTheShippedScript) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORLEX_SOURCE_DIST_RPT "/../prg/plabelset.js"),
                            dir.path() + QStringLiteral("/prg/plabelset.js")));
    auto window = open();
    typeInto(window->Astno->xbeginno, QStringLiteral("A1"));
    typeInto(window->Astno->xendno, QStringLiteral("A2"));
    const struct {
        const char* service;
        // The way each language states two copies, matching the count of 2 that the list callback
        // sets for the first row.
        const char* marker;
    } services[] = {{"4", "Q0002"}, {"5", "^P2"}, {"6", "PRINT 1,2"}};
    for (const auto& s : services) {
        // One file per service, so that a marker cannot be found in the output of an earlier one.
        // The prefix file: in the printer name sends the stream to that path instead of to a
        // printer.
        const QString port = dir.path() + QStringLiteral("/label%1.prn").arg(QLatin1String(s.service));
        state.marks.setMark(QStringLiteral("3"), 1, QString::fromLatin1(s.service));
        state.marks.setMark(QStringLiteral("3"), 45, (QStringLiteral("file:") + port).leftJustified(50, QLatin1Char(' ')));
        dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"), [&](const ui::PickRequest&) {
            db::Cursor* rows = session.cursor(session.selectedAlias());
            rows->goTop();
            // Only A1 gets two copies; A2 keeps its single one.
            ASSERT_TRUE(rows->replace("nusey", db::Value::numeric(2)).ok());
        });
        FormDriver::click(window->Printbtn);
        ASSERT_NE(window->library(), nullptr) << s.service;
        QFile file(port);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << s.service;
        const QByteArray stream = file.readAll();
        EXPECT_TRUE(stream.contains(s.marker)) << s.service << stream.left(80).toStdString();
        EXPECT_TRUE(stream.contains("A1")) << s.service;
        EXPECT_TRUE(stream.contains("A2")) << s.service;
    }
    // A name the port refuses: told before anything is sent.
    state.marks.setMark(QStringLiteral("3"), 45, QStringLiteral("-oraw").leftJustified(50, QLatin1Char(' ')));
    // The service is still 6 from the last turn of the loop, so a library is bound and it is the
    // port name that fails.
    dialogs.expectPick(QStringLiteral("plabbroc"), QStringLiteral("1"));
    messages.expect(QLatin1Char('W'), QStringLiteral("^條碼列印機無法開啟:-oraw"), 1);
    FormDriver::click(window->Printbtn);
}

}  // namespace
}  // namespace orlex::assets
