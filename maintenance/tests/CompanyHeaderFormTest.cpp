// The company header form driven by keys: values fitted to their widths on show and on
// save, the settings file read back, "放棄" changing nothing, a failed write reported.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <filesystem>

#include "core/common/SettingsStore.h"
#include "framework/testing/ContainerFormFixture.h"
#include "maintenance/forms/settitle.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::maintenance {
namespace {

using ui::testing::FormDriver;

// Edits the company header through its form and checks three places: the boxes, the variables in
// state and the settings file. A test sets state before open(), because the form fills its boxes
// when it starts, then retypes a box and clicks save or quit. reread() loads the file into a fresh
// state, so a value that was changed in memory but not written is noticed.
class CompanyHeaderFormTest : public framework::testing::ContainerFormFixture {
protected:
    std::unique_ptr<settitle> open() {
        auto form = std::make_unique<settitle>(environment);
        form->start({9, 6});
        FormDriver::showActive(form->form1());
        return form;
    }
    // A box holds its value padded with blanks, so everything is selected first and the typed text
    // replaces it.
    static void retype(framework::getkey* box, const QString& text) {
        FormDriver::focus(box->Text1);
        box->Text1->selectAll();
        FormDriver::type(text);
    }
    // Just the working folder is copied over, as it is needed to find the file; the values
    // compared must come from the file.
    core::AppState reread() {
        core::AppState back;
        back.workdir = state.workdir;
        QStringList problems;
        EXPECT_TRUE(core::SettingsStore::restore(back, &problems).ok());
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        return back;
    }
};

TEST_F(CompanyHeaderFormTest, ValuesAreFittedToTheirWidthsAndWrittenToTheFile) {
    state._xtitle = QString(75, QLatin1Char('N'));  // longer than 60: shown cut
    state._xtel = QStringLiteral("02-1234");
    auto form = open();
    ASSERT_EQ(form->Getkeys[0]->Label1->text(), QStringLiteral("公司名稱"));
    EXPECT_EQ(form->Getkeys[0]->Text1->text(), QString(60, QLatin1Char('N')));
    const QLineEdit* name = form->Getkeys[0]->Text1;
    EXPECT_GE(name->contentsRect().width(), QFontMetrics(name->font()).horizontalAdvance(QString(60, QLatin1Char('9'))))
        << "a whole line of the width shows";
    EXPECT_EQ(form->Getkeys[5]->Text1->text(), QStringLiteral("02-1234").leftJustified(30));

    retype(form->Getkeys[0], QStringLiteral("大 同 公司"));
    retype(form->Getkeys[6], QString(40, QLatin1Char('9')));  // the box takes 30 bytes
    messages.expect(QLatin1Char('S'), QStringLiteral("^更新完成$"), 1);
    FormDriver::click(form->Command1);
    EXPECT_TRUE(form->releasing());

    // The width counts bytes, with 2 for a CJK character. Four of them and two blanks make 10
    // bytes in 6 characters; 50 blanks fill up to 60 bytes, which is a string of 56 characters.
    EXPECT_EQ(state._xtitle, QStringLiteral("大 同 公司").leftJustified(60 - 4));  // 4 CJK = 8 bytes
    EXPECT_EQ(state._xfax, QString(30, QLatin1Char('9')));
    EXPECT_EQ(state._xtel, QStringLiteral("02-1234").leftJustified(30));
    EXPECT_EQ(state._xeaddress2, QString(70, QLatin1Char(' '))) << "a blank field is kept at its width";
    const core::AppState back = reread();
    EXPECT_EQ(back._xtitle, state._xtitle);
    EXPECT_EQ(back._xfax, state._xfax);
    EXPECT_EQ(back._xip, state._xip);
}

TEST_F(CompanyHeaderFormTest, QuitChangesNeitherVariablesNorFile) {
    state._xtitle = QStringLiteral("舊名稱");
    // The old name is saved first, so there is a file to show that quitting did not write the new
    // one.
    ASSERT_TRUE(core::SettingsStore::save(state).ok());
    auto form = open();
    retype(form->Getkeys[0], QStringLiteral("新名稱"));
    FormDriver::click(form->Command2);
    EXPECT_TRUE(form->releasing());
    EXPECT_EQ(state._xtitle, QStringLiteral("舊名稱"));
    EXPECT_EQ(reread()._xtitle, QStringLiteral("舊名稱"));
}

TEST_F(CompanyHeaderFormTest, AFailedWriteIsReportedAndMemoryKept) {
    state._xtitle = QStringLiteral("舊名稱");
    // The settings file's place is taken by a folder: the atomic write cannot land.
    std::filesystem::create_directories(core::SettingsStore::path(state).toStdString() + "/blocked");
    auto form = open();
    retype(form->Getkeys[0], QStringLiteral("新名稱"));
    messages.expect(QLatin1Char('W'), QStringLiteral("寫入失敗"), 1);
    FormDriver::click(form->Command1);
    // The form stays open after the failure, and the variables keep the old name although the box
    // holds the new one.
    EXPECT_FALSE(form->releasing());
    EXPECT_EQ(state._xtitle, QStringLiteral("舊名稱"));
}

}  // namespace
}  // namespace orlex::maintenance
