// The re-index form driven as a user would: typing the folder box and pressing the
// panel's buttons over a filled working folder, with the messages scripted.
#include "data/reindex/tests/MaintenanceFixture.h"

#include <QApplication>

#include "data/reindex/SavedDatabaseCheck.h"
#include "maintenance/forms/autondx.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::data::testing {
namespace {

using maintenance::autondx;
using ui::testing::FormDriver;
// Runs the re-index form over a real working folder and checks the outcome on disk as well as in
// the form. SetUp fills two tables and starts the form; a test then may damage files or keep a
// backup, scripts the answer to the expected message, types a folder or command and clicks.
// releasing() tells whether the form is closing and structureUpdated() whether a structure update
// went through. Where nothing may change, a folder snapshot taken before the click is compared
// with one taken after it.
constexpr int kOk = 1, kNo = 7;

// Qt widgets need an application object first. It is created once and never deleted, and argc and
// argv are static because QApplication refers to them for as long as it lives.
QApplication& application() {
    static int argc = 1;
    static char name[] = "reindex_form_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class AutondxForm : public MaintenanceFixture {
protected:
    // The order matters: the application comes before any widget, and the tables are built and
    // filled before the form starts on them.
    void SetUp() override {
        application();
        buildData();
        fill("astkind", {{{"kindno", "A01"}, {"kindname", "土地資產"}}, {{"kindno", "B02"}, {"kindname", "辦公設備"}}});
        fill("dept", {{{"deptno", "10"}, {"deptname", "管理部"}}});
        framework::FormEnvironment env;
        env.state = &state;
        env.ui = services;
        env.session = &session;
        form = std::make_unique<autondx>(env, environment);
        form->start();
        FormDriver::showActive(form->form1());
    }

    // A good dated backup of data/ as it is now, as the backup run names it.
    std::filesystem::path keepGoodBackup() {
        // The name is fixed, so the tests can type this folder into the box. copy_file throws when
        // the target exists, so this can be called once per test.
        const std::filesystem::path dated = workdir() / "bak" / "20240110_180000";
        std::filesystem::create_directories(dated);
        for (const char* file : {"as.db", "st.db", "ga.db", "sg.db"}) std::filesystem::copy_file(dataFolder() / file, dated / file);
        return dated;
    }

    // Ctrl+A selects the preset folder and its 60 trailing blanks, so that the typed text replaces
    // them instead of being added to them.
    void typeBox(const QString& text) {
        FormDriver::focus(form->Gendbc1->Getkey1->Text1);
        FormDriver::press(Qt::Key_A, Qt::ControlModifier);
        FormDriver::type(text);
    }

    // Declared before the form, which holds a pointer to it, so it is destroyed after the form.
    db::DataSession session;
    std::unique_ptr<autondx> form;
};

TEST_F(AutondxForm, OpensInEntryStateWithTheBackupFolderInTheBox) {
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("系統資料索引管理系統"));
    EXPECT_EQ(form->pCondflag(), 3);
    EXPECT_EQ(form->Gendbc1->Getkey1->Text1->text(), QStringLiteral("BAK\\") + QString(60, QLatin1Char(' ')));
    EXPECT_EQ(form->Scmdbtn2->text(), QStringLiteral("載入範例"));
}

TEST_F(AutondxForm, StructureUpdateFromTheBackupKeepsTheRowsAndFillsTheBar) {
    script.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成"), kOk);
    typeBox(QStringLiteral("BAK\\"));
    FormDriver::click(form->Gendbc1->Scmdbtn3);

    EXPECT_TRUE(form->releasing());
    EXPECT_TRUE(form->structureUpdated());
    EXPECT_EQ(form->Gendbc1->Stextbox1->text(), QStringLiteral(" 100%"));
    // At 100% the bar is as wide as the text box that shows the percentage.
    EXPECT_EQ(form->Gendbc1->Shape2->width(), form->Gendbc1->Stextbox1->width());
    EXPECT_EQ(rowCount("astkind"), 2);
    EXPECT_EQ(rows("dept").at(0).at("deptname"), "管理部");
    // The run also leaves a latest copy directly under bak, beside any dated folders.
    EXPECT_TRUE(std::filesystem::exists(workdir() / "bak" / "as.db"));
}

TEST_F(AutondxForm, RestoreFromAGoodBackupMendsADamagedDataFolderAndKeepsItsFilesAside) {
    // The backup must be taken before the damage, or it would hold the damaged files too.
    keepGoodBackup();
    damageInTheMiddle(dataFolder() / "as.db");
    damageTheHeader(dataFolder() / "st.db");
    // Taken after the damage and before the run, so it can be compared with the folder that is set
    // aside.
    const FolderSnapshot damaged = snapshot(dataFolder());
    script.expect(QLatin1Char('S'),
                  QStringLiteral("^資料結構更新完成\r原資料目錄的資料庫已損壞,其檔案已原樣保留於 data\\.damaged_20240115_090500 目錄$"), kOk);
    typeBox(QStringLiteral("..\\bak\\20240110_180000\\"));
    FormDriver::click(form->Gendbc1->Scmdbtn3);

    EXPECT_TRUE(form->releasing());
    EXPECT_TRUE(form->structureUpdated());
    EXPECT_EQ(SavedDatabaseCheck::folderFault(dataFolder()), "");
    EXPECT_EQ(rowCount("astkind"), 2);
    EXPECT_EQ(rows("dept").at(0).at("deptname"), "管理部");
    EXPECT_EQ(rows("phmst").at(0).at("phmstno"), "共用片語");
    EXPECT_TRUE(snapshot(workdir() / "data.damaged_20240115_090500") == damaged) << "kept byte for byte";
    EXPECT_FALSE(std::filesystem::exists(workdir() / "bak" / "as.db")) << "the latest copy never takes damaged files";
}

TEST_F(AutondxForm, DamagedBackupIsRefusedAndNothingChanges) {
    // Both sides are damaged, but the message names as.db, the file in the backup: the source is
    // what gets the run refused.
    damageInTheMiddle(keepGoodBackup() / "as.db");
    damageTheHeader(dataFolder() / "st.db");
    // The snapshot covers the whole working folder, so a new backup or set-aside folder would be
    // noticed as well.
    const FolderSnapshot before = snapshot(workdir());
    script.expect(QLatin1Char('W'), QStringLiteral("^來源目錄的資料庫檔案無法使用,未作任何變更:\ras\\.db"), kOk);
    typeBox(QStringLiteral("..\\bak\\20240110_180000\\"));
    FormDriver::click(form->Gendbc1->Scmdbtn3);

    EXPECT_FALSE(form->releasing());
    EXPECT_FALSE(form->structureUpdated());
    EXPECT_TRUE(snapshot(workdir()) == before);
}

TEST_F(AutondxForm, QuitCommandRunsNothingAndKeepsTheFormOpen) {
    const FolderSnapshot before = snapshot(dataFolder());
    script.expect(QLatin1Char('S'), QStringLiteral("^結束資料維護"), kOk);
    // The button is the one that otherwise re-indexes; a command in the box takes its place.
    typeBox(QStringLiteral("@quit"));
    FormDriver::click(form->Gendbc1->Scmdbtn1);

    EXPECT_FALSE(form->releasing());
    EXPECT_FALSE(form->structureUpdated());
    EXPECT_EQ(FormDriver::focused(), form->Gendbc1->Getkey1->Text1);
    EXPECT_EQ(snapshot(dataFolder()), before);
}

TEST_F(AutondxForm, ReindexPacksEveryTableAndClosesTheForm) {
    script.expect(QLatin1Char('S'), QStringLiteral("^資料索引完成"), kOk);
    FormDriver::click(form->Gendbc1->Scmdbtn1);
    EXPECT_TRUE(form->releasing());
    EXPECT_FALSE(form->structureUpdated());
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().total, 53);
    EXPECT_EQ(rowCount("astkind"), 2);
}

TEST_F(AutondxForm, SampleQuestionAnsweredNoChangesNothing) {
    const FolderSnapshot before = snapshot(dataFolder());
    // The question is answered with No, and the form must stay open with its data unchanged.
    script.expect(QLatin1Char('Y'), QStringLiteral("^載入範例將會覆蓋原有資料"), kNo);
    FormDriver::click(form->Scmdbtn2);
    EXPECT_FALSE(form->releasing());
    EXPECT_EQ(snapshot(dataFolder()), before);
}

TEST_F(AutondxForm, ExitClosesWithoutRunning) {
    const FolderSnapshot before = snapshot(dataFolder());
    // No message is scripted here, and the empty progress list shows that no run was started.
    FormDriver::click(form->Gendbc1->Scmdbtn4);
    EXPECT_TRUE(form->releasing());
    EXPECT_FALSE(form->structureUpdated());
    EXPECT_EQ(snapshot(dataFolder()), before);
    EXPECT_TRUE(progress.empty());
}

}  // namespace
}  // namespace orlex::data::testing
