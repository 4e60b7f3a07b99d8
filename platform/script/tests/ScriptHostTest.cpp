// Guarded runs of site scripts: members, variables, errors with path and line,
// syntax checks, runtime functions and the reach of a script.
#include "platform/script/tests/ScriptFixture.h"

#include <QDirIterator>

namespace orlex::script::testing {
namespace {

using ScriptHostTest = ScriptFixture;

// Runs small site scripts through the host and checks what they leave in the fake controls, the
// variables and the working folder. Most tests go through the fixture's run(); others call
// compile() or look a script up by name with run() of the host. A result carries a code, a path, a
// line and a message, and the tests compare these as well as the side effects. Since label and
// variables persist between runs within one test, loops clear the label before each run.
TEST_F(ScriptHostTest, AdjustmentScriptRenamesHidesMovesAndSetsVariables) {
    variables_.set(QStringLiteral("cTitle"), QStringLiteral("old"));
    variables_.set(QStringLiteral("nCount"), 1);
    const ScriptResult result = run(
        "ooKey.Label1.Caption = '保管部門';\n"
        "OOKEY.TEXT1.visible = false;\n"
        "Form1.text1.Left = 50; form1.Text1.fontbold = true;\n"
        "ctitle = ooKey.label1.caption + '/' + thisformset.name;\n"
        "NCOUNT = ncount + 1;\n");
    ASSERT_TRUE(result.ok()) << result.describe().toStdString();
    // A control's caption is its `text` property.
    EXPECT_EQ(label_->text, QStringLiteral("保管部門"));
    EXPECT_FALSE(text_->visible);
    // Left changes x alone: (10, 20, 100, 24) becomes (50, 20, 100, 24).
    EXPECT_EQ(text_->geometry, QRect(50, 20, 100, 24));
    EXPECT_TRUE(text_->font.bold());
    // The script reads back the caption it has just set, and the form set's name is its object
    // name.
    EXPECT_EQ(variables_.value(QStringLiteral("CTITLE")).toString(), QStringLiteral("保管部門/dept"));
    EXPECT_EQ(variables_.value(QStringLiteral("nCount")).toInt(), 2);
    // Assigning through NCOUNT updated nCount and did not add a second variable.
    EXPECT_EQ(variables_.spelling(QStringLiteral("ncount")), QStringLiteral("nCount"));
}

TEST_F(ScriptHostTest, FailingScriptsReportPathAndLineAndLeaveWhatTheyDid) {
    struct Case {
        const char* source;
        ScriptCode code;
        int line;
        const char* message;
    };
    // Each source sets the caption first, which shows how far it got. A thrown plain text carries
    // no Error object but must still report its line, here 4. The last case fails because this
    // fixture sets no data session.
    const Case cases[] = {
        {"ooKey.Label1.caption = 'done';\n\nif (x {\n", ScriptCode::SyntaxError, 3, "SyntaxError"},
        {"ooKey.Label1.caption = 'done';\nvar a = 1;\nthrow new Error('stop here');\n", ScriptCode::RuntimeError, 3, "stop here"},
        {"ooKey.Label1.caption = 'done';\n\n\nthrow 'plain text';\n", ScriptCode::RuntimeError, 4, "plain text"},
        {"ooKey.Label1.caption = 'done';\nooKey.NoSuchLabel.caption = 'x';\n", ScriptCode::RuntimeError, 2, "NoSuchLabel"},
        {"ooKey.Label1.caption = 'done';\n\nundefinedName + 1;\n", ScriptCode::RuntimeError, 3, "undefinedName"},
        {"ooKey.Label1.caption = 'done';\ncursor.goTop();\n", ScriptCode::RuntimeError, 2, "no data session"},
    };
    for (const Case& c : cases) {
        label_->text.clear();
        const ScriptResult result = run(c.source);
        SCOPED_TRACE(c.source);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.path, path(QStringLiteral("prg/t.js")));
        EXPECT_EQ(result.line, c.line);
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.message))) << result.message.toStdString();
        // A syntax error is found before the first statement runs, so the label stays empty; a
        // runtime error leaves the earlier assignment in place.
        EXPECT_EQ(label_->text, c.code == ScriptCode::SyntaxError ? QString() : QStringLiteral("done"));
    }
    // The host carries on: the next script runs as usual.
    EXPECT_TRUE(run("ooKey.Label1.caption = 'again';").ok());
    EXPECT_EQ(label_->text, QStringLiteral("again"));
}

TEST_F(ScriptHostTest, CompileReportsTheFirstErrorAndWritesAndRunsNothing) {
    const QString bad = write(QStringLiteral("prg/scr_bad.js"), "var a = 1;\n\nvar b = (;\nvar c = );\n");
    // Closes two function bodies, does its work and opens two again. Were the text pasted into a
    // wrapper and evaluated, the middle part would run during a mere syntax check.
    const QString breakout = write(QStringLiteral("prg/scr_out.js"),
                                   "}}); files.writeText('x.txt', 'x'); ooKey.caption = 'ran'; (function(){{\n");
    const QString good = write(QStringLiteral("prg/scr_ok.js"), "ooKey.Label1.caption = 'ran';\n");
    auto listing = [&] {
        QStringList all;
        QDirIterator it(dir_.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) all << it.next();
        // QDirIterator promises no order, so the lists are sorted before they are compared.
        all.sort();
        return all;
    };
    // Taken after the three scripts are written, so that a difference can come from compile()
    // alone.
    const QStringList before = listing();

    const ScriptResult failed = host_->compile(bad);
    EXPECT_EQ(failed.code, ScriptCode::SyntaxError);
    EXPECT_EQ(failed.line, 3);
    EXPECT_EQ(failed.path, bad);
    EXPECT_TRUE(host_->compile(good).ok());
    // The result is not checked; what counts is that no x.txt turns up in the listing and that the
    // form's text stays empty.
    host_->compile(breakout);
    EXPECT_EQ(host_->compile(path(QStringLiteral("prg/none.js"))).code, ScriptCode::NotFound);

    EXPECT_EQ(listing(), before);
    EXPECT_TRUE(label_->text.isEmpty());
    EXPECT_TRUE(form_->text.isEmpty());
}

TEST_F(ScriptHostTest, ScriptsAreFoundByNameWithoutRegardToCase) {
    // The host was set up with the folder name "prg", so on a case-sensitive file system the
    // folder itself must be matched without regard to case too.
    ASSERT_TRUE(QDir(dir_.path()).rename(QStringLiteral("prg"), QStringLiteral("PRG")));
    write(QStringLiteral("PRG/Scr_Dept.JS"), "ooKey.label1.caption = 'found';");
    // The file is Scr_Dept.JS: the extension may be left out, and a folder may be given with
    // either slash.
    for (const char* name : {"scr_dept", "SCR_DEPT", "prg\\Scr_dept", "prg/scr_dept.js"}) {
        label_->text.clear();
        const ScriptResult result = host_->run(QString::fromUtf8(name), context_);
        EXPECT_TRUE(result.ok()) << name << ": " << result.describe().toStdString();
        EXPECT_EQ(label_->text, QStringLiteral("found")) << name;
    }
    const ScriptResult missing = host_->run(QStringLiteral("scr_none"), context_);
    EXPECT_EQ(missing.code, ScriptCode::NotFound);
    // The path tried is reported with the extension added, although the caller gave a bare name.
    EXPECT_TRUE(missing.path.endsWith(QStringLiteral("scr_none.js")));
}

TEST_F(ScriptHostTest, RuntimeFunctionsUseTheTextLayerAndTheSettings) {
    variables_.set(QStringLiteral("dDate"), QDate(2024, 1, 31));
    variables_.set(QStringLiteral("cOut"), QString());
    // Widths count an ideograph as two: padr('資產', 6) adds two spaces, len('資產A') is 5, and substr
    // from 3 for 2 is the second ideograph. str() fills 12.35 up to eight characters with three
    // spaces, and val() stops at the x, giving 12.5 * 2 = 25. One month after 31 January 2024 is
    // 29 February. round(2.5) goes up to 3, while int(-2.7) cuts towards zero.
    const ScriptResult result = run(
        "cout = [ALLTRIM('  a b  '), str(12.345, 8, 2), val(' 12.5x') * 2, padr('資產', 6) + '|',\n"
        "        padl('7', 3), getmark(2, 2), dtoc(ctod('2024/02/29')), dtos(gomonth(ddate, 1)),\n"
        "        len('資產A'), substr('資產A', 3, 2), iif(empty(''), 'y', 'n'), round(2.5), int(-2.7)].join(',');\n"
        "ddate = null;\n");
    ASSERT_TRUE(result.ok()) << result.describe().toStdString();
    EXPECT_EQ(variables_.value(QStringLiteral("cout")).toString(),
              QStringLiteral("a b,   12.35,25,資產  |,  7,12,2024/02/29,20240229,5,產,y,3,-2"));
    // null assigned to a date variable comes back as an invalid QDate, so the variable keeps its
    // type.
    const QVariant emptied = variables_.value(QStringLiteral("ddate"));
    EXPECT_EQ(emptied.typeId(), QMetaType::QDate);
    EXPECT_FALSE(emptied.toDate().isValid());
}

TEST_F(ScriptHostTest, ScriptGlobalsDoNotOutliveTheRun) {
    // An assignment without `var` and a function declaration would both stay behind in a shared
    // global object.
    ASSERT_TRUE(run("leaked = 5; function helper() { return 1; } helper();").ok());
    variables_.set(QStringLiteral("cSeen"), QString());
    ASSERT_TRUE(run("cseen = typeof leaked + typeof helper;").ok());
    // typeof gives "undefined" for each of the two names, joined without a separator.
    EXPECT_EQ(variables_.value(QStringLiteral("cSeen")).toString(), QStringLiteral("undefinedundefined"));
}

TEST_F(ScriptHostTest, ScriptsReachNoFilesOrProgramsBeyondTheTemporaryFolder) {
    // The subfolder exists, so sub/inner.txt is refused for its path and not for want of a folder.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("tmp/sub")));
    for (const char* name : {"../outside.txt", "/tmp/outside.txt", "sub/inner.txt", "..\\outside.txt", ".."}) {
        // Backslashes are doubled for the JavaScript literal; a single one would be swallowed, and
        // '..\\outside.txt' would arrive as a plain file name.
        const QByteArray source = "files.writeText('" + QByteArray(name).replace("\\", "\\\\") + "', 'x');";
        const ScriptResult result = run(source);
        EXPECT_EQ(result.code, ScriptCode::RuntimeError) << name;
        EXPECT_EQ(result.line, 1) << name;
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("outside.txt"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("tmp/sub/inner.txt"))));

    variables_.set(QStringLiteral("cReach"), QString());
    // typeof of an undeclared name yields "undefined" without throwing, so all six names can be
    // probed in one run.
    ASSERT_TRUE(run("creach = [typeof Qt, typeof console, typeof require, typeof XMLHttpRequest, typeof print,\n"
                    "          typeof importScripts].join(',');\n"
                    "cReach = creach + '|' + files.writeText('Report.TXT', '內容');").ok());
    // Report.TXT is expected on disk in lower case. writeText() returns the canonical path, so the
    // comparison resolves links in the temporary folder's path as well.
    const QString written = path(QStringLiteral("tmp/report.txt"));
    EXPECT_EQ(variables_.value(QStringLiteral("creach")).toString(),
              QStringLiteral("undefined,undefined,undefined,undefined,undefined,undefined|") +
                  QFileInfo(written).canonicalFilePath());
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("內容"));
}

}  // namespace
}  // namespace orlex::script::testing

