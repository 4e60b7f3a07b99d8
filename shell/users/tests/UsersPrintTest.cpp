// The user print into a PDF file and the password settings dialog's settings file.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "core/common/SettingsStore.h"
#include "core/common/TempFiles.h"
#include "platform/report/engine/PdfExporter.h"
#include "shell/users/pusermark.h"
#include "shell/users/setpass.h"
#include "shell/users/tests/UsersFixture.h"

namespace orlex::shell::users::testing {
namespace {

// The writer's preview, written into a PDF file instead of shown.
class PdfPreviewer final : public report::ReportPreviewer {
public:
    // Set by the test before the print button is pressed; the PDF is written exactly here, and the
    // test reads it back from the same place.
    QString path;
    // Pages are numbered from 0, so a report of 3 pages is written as 0, 1 and 2. The outcome is
    // kept in written instead of being asserted here, so the test checks it after the print window
    // has closed.
    void showWriterPreview(const report::ReportDocument& document) override {
        std::vector<int> pages;
        for (int n = 0; n < document.totalPages(); ++n) pages.push_back(n);
        written = report::PdfExporter::write(document, pages, path).ok();
    }
    // Does nothing, so a print that came this way would leave written false and stop the test at
    // its assertion.
    void openConverterPreview(report::ReportJob&) override {}
    bool written = false;
};

// Runs the pdftotext program, which has to be installed. The "-" sends the text to standard
// output, and -layout keeps the columns of a table row on one line, which the flag patterns of the
// print test count on. If the program cannot start or takes over 60 seconds, the expectation fails
// but the test goes on with whatever text was read.
QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    // The CJK font's radicals come out as their compatibility forms.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

class UsersPrintTest : public UsersFixture {};

TEST_F(UsersPrintTest, PrintShowsTheUserAndItsFlagsButNoPassword) {
    // Two functions in the catalogue give the new user two rights rows: one gets ticked below, the
    // other stays blank for contrast.
    writeCatalogue({QStringLiteral("01-01,資產增加單管理系統"), QStringLiteral("09-02,片語資料建立")});
    QDir().mkpath(state.resolvedTempPath());
    core::TempFiles temp(state);
    PdfPreviewer preview;
    preview.path = dir.filePath(QStringLiteral("user.pdf"));
    // The form takes its services by value, so both hooks are set before open(). They capture the
    // test's locals by reference; temp and preview therefore have to outlive the print.
    usersServices.reportOutput = [&](db::DataSession& s) {
        report::ReportEnvironment where;
        where.layoutFolders = {QStringLiteral(ORLEX_TEST_DATA_DIR "/../../dist/rpt")};
        report::ReportOutputServices output;
        output.state = &state;
        output.messages = &msg;
        output.tempFiles = &temp;
        output.previewer = &preview;
        return report::ReportOutput(s, where, output);
    };
    QString shownCode;
    // Runs while the print window is open and does the user's part: preview first, which reaches
    // PdfPreviewer, then exit. The code shown is copied out because the window is gone once the
    // press on prnbtn returns.
    usersServices.whilePrintOpen = [&](pusermark& print) {
        FormDriver::showActive(print.form1());
        shownCode = print.Text1->text();
        EXPECT_TRUE(print.Text1->isReadOnly());
        EXPECT_EQ(print.form1()->windowTitle(), QStringLiteral("使用者密碼列印視窗"));
        EXPECT_TRUE(FormDriver::click(print.Prtseter2->prvbtn));
        EXPECT_TRUE(FormDriver::click(print.Prtseter2->exitbtn));
        // A window the exit left open would hold its modal loop for ever.
        if (!print.releasing()) print.release();
    };
    open();
    beginNewUser(QStringLiteral("CLERK"), QStringLiteral("王小明"), QStringLiteral("Pa55word"));
    typeInto(form->Getkey4->Text1, QStringLiteral("D01"));
    // This single tick has to turn on all ten flags of the first function, as the printed row is
    // expected to read ten ones.
    tick(1, 2);
    FormDriver::click(form->Cmdmenu1->savebtn);
    const QString verifier = storedVerifier("CLERK");
    // An empty verifier has to stop the test here: every text contains the empty string, so the
    // search for its last characters would fail for the wrong reason.
    ASSERT_FALSE(verifier.isEmpty());

    FormDriver::click(form->Cmdmenu1->prnbtn);
    EXPECT_EQ(shownCode, QStringLiteral("CLERK"));
    EXPECT_EQ(form->cLogno, QStringLiteral("CLERK"));
    ASSERT_TRUE(preview.written);
    const QString text = pdfText(preview.path);
    EXPECT_TRUE(text.contains(QStringLiteral("CLERK")));
    EXPECT_TRUE(text.contains(QStringLiteral("王小明")));
    EXPECT_TRUE(text.contains(QStringLiteral("D01")));
    // Builds a pattern of the name followed by each flag with white space before it: "片語資料建立" with
    // "0000000000" becomes the name and ten times "\s+0". The name goes in unescaped, so it must
    // hold no characters special to regular expressions.
    const auto line = [](const char* name, const char* flags) {
        QString pattern = QString::fromUtf8(name);
        for (const char flag : std::string_view(flags)) pattern += QStringLiteral("\\s+") + QLatin1Char(flag);
        return QRegularExpression(pattern);
    };
    EXPECT_TRUE(text.contains(line("資產增加單管理系統", "1111111111"))) << text.toStdString();
    EXPECT_TRUE(text.contains(line("片語資料建立", "0000000000"))) << text.toStdString();
    // Looks for the typed password, the name of the hash scheme and the tail of the stored
    // verifier, so a verifier printed only in part is noticed too.
    EXPECT_FALSE(text.contains(QStringLiteral("Pa55word")));
    EXPECT_FALSE(text.contains(QStringLiteral("argon2")));
    EXPECT_FALSE(text.contains(verifier.right(12)));
    // The copy of the rights rows is gone, and the users form works on its own view again.
    EXPECT_TRUE(QDir(state.resolvedTempPath()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(session.selectedAlias(), "usermark_v");
}

class SetpassTest : public UsersFixture {
protected:
    // A settings file whose positions 335 to 359 hold the settings form's values.
    void SetUp() override {
        // Both marks start at "0", so a stored "1" can only come from the dialog.
        state.marks.setMark(QString(), 40, QStringLiteral("0"));
        state.marks.setMark(QString(), 100, QStringLiteral("0"));
        // Each position gets its own letter, from A at 335 (n = 0) to Y at 359 (n = 24), so a lost
        // or shifted position shows up.
        for (int n = 0; n < 25; ++n) state.marks.setMark(QString(), 335 + n, QString(QChar(u'A' + n)));
        ASSERT_TRUE(core::SettingsStore::save(state).ok());
    }
    QByteArray settingsFile() const {
        QFile file(core::SettingsStore::path(state));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Restores into a fresh state that knows only the work folder, so the values checked come from
    // the file and not from the memory the dialog worked on.
    core::AppState reread() const {
        core::AppState stored;
        stored.workdir = dir.path();
        QStringList problems;
        EXPECT_TRUE(core::SettingsStore::restore(stored, &problems).ok());
        return stored;
    }
};

TEST_F(SetpassTest, OkStoresTheMarksTheNameAndAVerifierOnly) {
    setpass dialog(environment, PasswordVerifier::Cost::Minimum);
    dialog.start();
    FormDriver::showActive(dialog.form1());
    EXPECT_EQ(dialog.form1()->windowTitle(), QStringLiteral("密碼設定視窗"));
    EXPECT_EQ(dialog.pCondflag(), 3);
    EXPECT_EQ(dialog.PasswordCheck->checkedId(), 0);
    // Twelve characters are typed and the box keeps the first ten.
    typeInto(dialog.UserName, QStringLiteral("BOSS01234567"));
    EXPECT_EQ(dialog.UserName->text(), QStringLiteral("BOSS012345"));
    // The blanks around the password must not count: the stored verifier is matched against
    // "topsecret" below.
    typeInto(dialog.Password, QStringLiteral("  topsecret  "));
    // The button ids stand for the marks: "0" was shown as id 0, and id 1 is stored as "1".
    FormDriver::click(dialog.PasswordCheck->button(1));
    FormDriver::click(dialog.ScreenSize->button(1));
    messages.expect(QLatin1Char('S'), QStringLiteral("系統參數設定完成!!"), 1);
    FormDriver::click(dialog.OkButton);
    messages.verifyAllConsumed();
    EXPECT_TRUE(dialog.releasing());

    EXPECT_FALSE(settingsFile().contains("topsecret"));
    const core::AppState stored = reread();
    EXPECT_EQ(stored.getmark(40, 1), QStringLiteral("1"));
    EXPECT_EQ(stored.getmark(100, 1), QStringLiteral("1"));
    // Saving the dialog must leave the settings form's 25 positions as SetUp() wrote them.
    EXPECT_EQ(stored.getmark(335, 25), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    EXPECT_EQ(stored.otherVariables.value(setpass::kUserNameEntry).asText(), QStringLiteral("BOSS012345"));
    const QString verifier = stored.otherVariables.value(setpass::kVerifierEntry).asText();
    EXPECT_TRUE(PasswordVerifier::matches(verifier, QStringLiteral("topsecret")));

    // Opened again, the dialog shows what was stored, with an empty password box.
    state = stored;
    setpass again(environment, PasswordVerifier::Cost::Minimum);
    again.start();
    EXPECT_EQ(again.UserName->text(), QStringLiteral("BOSS012345"));
    EXPECT_TRUE(again.Password->text().isEmpty());
    EXPECT_EQ(again.PasswordCheck->checkedId(), 1);
    EXPECT_EQ(again.ScreenSize->checkedId(), 1);
}

TEST_F(SetpassTest, QuitStoresNothing) {
    // Read before the dialog exists, so the comparison at the end also covers anything written
    // while it opens.
    const QByteArray before = settingsFile();
    setpass dialog(environment, PasswordVerifier::Cost::Minimum);
    dialog.start();
    FormDriver::showActive(dialog.form1());
    typeInto(dialog.UserName, QStringLiteral("BOSS"));
    typeInto(dialog.Password, QStringLiteral("topsecret"));
    FormDriver::click(dialog.PasswordCheck->button(1));
    FormDriver::click(dialog.QuitButton);
    EXPECT_TRUE(dialog.releasing());
    EXPECT_EQ(settingsFile(), before);
    // The state in memory must be untouched as well, or a later save would store the abandoned
    // choice.
    EXPECT_EQ(state.getmark(40, 1), QStringLiteral("0"));
}

}  // namespace
}  // namespace orlex::shell::users::testing
