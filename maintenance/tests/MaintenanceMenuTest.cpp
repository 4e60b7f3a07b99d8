// Through the running program: the bars "參數設定建立" and "公司抬頭設定" of the pad
// "系統維護" open the real forms, and what they confirm is in the settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "core/common/Init.h"
#include "core/common/SettingsStore.h"
#include "framework/FormWindow.h"
#include "framework/opkey.h"
#include "platform/db/Cursor.h"
#include "maintenance/SettingsCatalogue.h"
#include "maintenance/forms/aspricein.h"
#include "maintenance/forms/dataio.h"
#include "maintenance/forms/importform.h"
#include "maintenance/forms/setmark.h"
#include "maintenance/forms/settitle.h"
#include "maintenance/backup/DataFolderWindow.h"
#include "maintenance/forms/assetcheck.h"
#include "platform/db/TableWrites.h"
#include <QDir>
#include <QFileInfo>
#include "platform/ui/forms/testing/FormDriver.h"
#include "shell/CoreChangeLog.h"
#include "shell/StartupSequence.h"
#include "shell/desktop/DesktopFormServices.h"
#include "shell/desktop/FormSetWindow.h"
#include "shell/home/ClickLabel.h"
#include "shell/home/FlowDiagram.h"
#include "shell/home/HotZone.h"
#include "shell/home/fmenu.h"
#include "shell/tests/ProgramRunFixture.h"
#include "shell/windows/ProgramForms.h"
#include "shell/windows/ProgramShell.h"
#include "shell/windows/ShellMainWindow.h"
#include "shell/windows/ShellMenuBar.h"

namespace orlex::maintenance {
namespace {

using ui::testing::FormDriver;

// These tests start the whole program with a settings file, open forms from its menu bars or home
// form, and check what is left in the tables and files. Clicking a control that opens a modal
// window does not return until that window closes. The code that drives such a window is therefore
// queued on a timer before the click, and has to close the window for the test to go on.
class MaintenanceMenuTest : public shell::testing::ProgramRunFixture {};

// Runs `step` from the event loop until it reports that its window was there.
void whenShown(std::function<bool()> step, int tries = 200) {
    // The step is tried every 20 ms, at most 201 times, so for about four seconds. After that it
    // gives up without a failure, which is why each caller keeps a result of its own to check. The
    // step usually refers to the caller's locals, so the call that opens the window has to keep
    // those alive until the step has run.
    QTimer::singleShot(20, [step = std::move(step), tries]() mutable {
        if (!step() && tries > 0) whenShown(std::move(step), tries - 1);
    });
}

TEST_F(MaintenanceMenuTest, SettingsAndHeaderBarsOpenTheirFormsAndTheFileKeepsWhatTheyConfirm) {
    // Starting without stored settings is what lets the temporary folder checked below show the
    // value in use.
    writeSettings({});
    run([&](shell::ProgramShell& shell, QMdiArea& workspace) {
        openBar(shell, workspace, 9, QStringLiteral("參數設定建立"), [&](framework::stdforms& form) {
            auto* settings = qobject_cast<setmark*>(&form);
            // The cast gives null when the bar opened another form. An ASSERT inside a lambda
            // leaves only that lambda, so the code after openBar still runs.
            ASSERT_NE(settings, nullptr);
            FormDriver::showActive(settings->form1());
            const auto& items = settingsCatalogue();
            // The catalogue and the form's controls run in parallel, so index i finds the control
            // of an item. The item is sought by its position, 349, because its index may shift
            // when the catalogue grows. Clicking button 2 is what must read back as "1" at the end
            // of the test.
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].key.isEmpty() && items[i].position == 349)
                    FormDriver::click(qobject_cast<framework::opkey*>(settings->controls[i])->button(2));
            // A new installation stores no temporary folder: the box shows the one in use.
            EXPECT_EQ(settings->Temppath->text().trimmed(), QStringLiteral("temp\\"));
            messages.expect(QLatin1Char('S'), QStringLiteral("系統參數更新完成"), 1);
            FormDriver::click(settings->Command1);
        });
        openBar(shell, workspace, 9, QStringLiteral("公司抬頭設定"), [&](framework::stdforms& form) {
            auto* header = qobject_cast<settitle*>(&form);
            ASSERT_NE(header, nullptr);
            FormDriver::focus(header->Getkeys[0]->Text1);
            // Selecting the old text first makes the typing replace it instead of adding to it.
            header->Getkeys[0]->Text1->selectAll();
            FormDriver::type(QStringLiteral("測試公司"));
            messages.expect(QLatin1Char('S'), QStringLiteral("^更新完成$"), 1);
            FormDriver::click(header->Command1);
        });
        // The help bar opens the help window over the shipped topics.
        QString helpShown;
        // Queued before the trigger below, which returns only once the help window is closed. Any
        // other modal window, or none yet, means another try.
        whenShown([&] {
            QWidget* help = QApplication::activeModalWidget();
            if (!help || help->objectName() != QStringLiteral("helpTopics")) return false;
            auto* topics = help->findChild<QTableWidget*>(QStringLiteral("topics"));
            // An empty topic table leaves only the title in helpShown, so the comparison fails
            // with a readable text instead of a null item being used.
            helpShown = help->windowTitle() + QLatin1Char(' ') +
                        (topics && topics->rowCount() > 0 ? topics->item(0, 1)->text() : QString());
            help->close();
            return true;
        });
        shell.menu()->action(QStringLiteral("系統操作說明"))->trigger();
        EXPECT_EQ(helpShown, QStringLiteral("系統操作說明 資產增加單管理系統"));
    });
    // A second AppState, sharing only the work folder, is filled from the settings file. The
    // values checked therefore come from the disk and not from the running program's memory.
    core::AppState back;
    back.workdir = state.workdir;
    back.marks.declare();
    QStringList problems;
    ASSERT_TRUE(core::SettingsStore::restore(back, &problems).ok());
    back.marks.normalise();
    EXPECT_EQ(back.marks.getmark(349, 1), QStringLiteral("1"));
    EXPECT_EQ(back._xtitle.trimmed(), QStringLiteral("測試公司"));
    // The default folder was only shown in the box, yet confirming the form stored it.
    EXPECT_EQ(back._xtemppath, QStringLiteral("temp\\"));
}

TEST_F(MaintenanceMenuTest, BackupAndTheAccumulatedCheckRunFromTheirBars) {
    writeSettings({});
    // The target folder gets a subfolder beforehand, so that the test can show the backup leaves
    // it in place.
    QDir(dir.path()).mkpath(QStringLiteral("bak/keep"));
    run([&](shell::ProgramShell& shell, QMdiArea& workspace) {
        db::DataSession& data = shell.session();
        // A1 carries a stored total of 1500 while its one aspitem row says 2000; A2 has 700 and no
        // rows at all. The check has to correct the first and leave the second alone.
        ASSERT_TRUE(db::insertRows(data, "asset", {"astno", "tdepcost"},
                                   {{db::Value::character("A1"), db::Value::numeric(1500)},
                                    {db::Value::character("A2"), db::Value::numeric(700)}})
                        .ok());
        ASSERT_TRUE(db::insertRows(data, "aspitem", {"astno", "secno", "depdate", "depmark", "accdep"},
                                   {{db::Value::character("A1"), db::Value::numeric(1),
                                     db::Value::date(*text::Date::make(2024, 1, 31)), db::Value::numeric(1), db::Value::numeric(2000)}})
                        .ok());
        openBar(shell, workspace, 9, QStringLiteral("資料備份處理"), [&](framework::stdforms& form) {
            auto* backup = qobject_cast<pbackup*>(&form);
            ASSERT_NE(backup, nullptr);
            backup->Getkeys[1]->Text1->setText(dir.path() + QStringLiteral("/bak/"));
            // Both answers are queued before the click, since the question and the closing notice
            // come up while the click is still running.
            messages.expect(QLatin1Char('Y'), QStringLiteral("請確定其他人員已離開系統"), core::Messages::kYes);
            messages.expect(QLatin1Char('S'), QStringLiteral("^資料庫備份完成，請重新進入系統$"), core::Messages::kOk);
            FormDriver::click(backup->Command1);
            FormDriver::click(backup->Command2);
        });
        EXPECT_TRUE(QFileInfo::exists(dir.path() + QStringLiteral("/bak/as.db")));
        EXPECT_TRUE(QFileInfo::exists(dir.path() + QStringLiteral("/bak/sysinit.ovl")));
        EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/bak/keep")).isDir()) << "subfolders untouched";

        openBar(shell, workspace, 9, QStringLiteral("系統資料檢核"), [&](framework::stdforms& form) {
            auto* hub = qobject_cast<chkall*>(&form);
            ASSERT_NE(hub, nullptr);
            bool checked = false;
            whenShown([&] {
                auto* shown = qobject_cast<framework::FormWindow*>(QApplication::activeModalWidget());
                // The active modal widget is only the frame; the form itself is reached through
                // formSet(). A different form gives null and the step is tried again.
                auto* check = shown ? qobject_cast<assetcheck*>(&shown->formSet()) : nullptr;
                if (!check) return false;
                // Set before the window is used, so the flag tells whether the window ever
                // appeared, apart from whether its check went well.
                checked = true;
                check->Verify->setChecked(true);
                messages.expect(QLatin1Char('S'), QStringLiteral("^檢核成功，無異常資料$"), core::Messages::kOk);
                FormDriver::click(check->Okbtn);
                return true;
            });
            FormDriver::click(hub->Checkbtn);
            EXPECT_TRUE(checked);
            FormDriver::click(hub->Closebtn);
        });
        // A1 now has the 2000 of its aspitem row in place of 1500. A2 keeps 700, so an asset
        // without rows is not reset to 0.
        EXPECT_EQ(shell.session().queryValue("SELECT tdepcost FROM asset WHERE astno = 'A1'")->number().toLongLong(), 2000);
        EXPECT_EQ(shell.session().queryValue("SELECT tdepcost FROM asset WHERE astno = 'A2'")->number().toLongLong(), 700);
    });
}

// Runs `drive` with the import window of type T that clicking `opener` opens modally.
template <typename T>
void withImportWindow(QWidget* opener, const std::function<void(T&)>& drive) {
    bool ran = false;
    // Unlike whenShown this tries once: the timer fires when the click below enters the modal
    // window's event loop. If the expected window is not active then, ran stays false and the last
    // check names the button. The references to ran and drive hold because the click does not
    // return before the window is closed.
    QTimer::singleShot(0, [&] {
        auto* modal = qobject_cast<framework::FormWindow*>(QApplication::activeModalWidget());
        auto* window = modal ? qobject_cast<T*>(&modal->formSet()) : nullptr;
        if (!window) return;
        ran = true;
        drive(*window);
        // Closing the window ends its event loop and lets the click on opener return, so drive
        // must not close it itself. T needs a member Closebtn.
        FormDriver::click(window->Closebtn);
    });
    FormDriver::click(opener);
    EXPECT_TRUE(ran) << opener->objectName().toStdString();
}

// Joins the first two columns of each row, so the query has to select at least two. The rows come
// in the query's own order, and the alias is closed so that the next call can use it again.
std::vector<std::string> column(db::DataSession& session, const std::string& sql) {
    std::vector<std::string> out;
    db::Cursor* rows = session.query(sql, {}, "menu_rows");
    for (rows->goTop(); !rows->eof(); rows->skip()) out.push_back(rows->value(0).text() + "|" + rows->value(1).text());
    session.close("menu_rows");
    return out;
}

TEST_F(MaintenanceMenuTest, TheDataTransferHubImportsAssetsSuppliersAndPlansAndRebuildsTheCounters) {
    writeSettings({{300, QStringLiteral("2")}, {301, QStringLiteral("F")}});
    // The file is written out and closed when f goes out of scope, before the returned path is
    // given to an import window.
    const auto csv = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QString assets = csv("assets.csv", "no,name\r\nFCL01-000007,書桌\r\nFCL01-000012,\"Desk, oak\"\r\n");
    const QString suppliers = csv("sup.csv", "no,name\r\nS01,長城\r\n");
    const QString plans = csv("asprice.csv", "astno,depsec,donesec,nodosec\r\nFCL01-000007,36,12,24\r\n");
    // The figures agree with the plan above: 36 periods at 1000 make 36000, the 12 done make
    // 12000, and the 24 left make 24000. The 12000 is the accdep checked after the import.
    const QString items = csv("aspitem.csv", "h\r\nFCL01-000007,12,2023/01/01,2023/12/31,2023/12/31,36000,1000,12000,24000\r\n");
    run([&](shell::ProgramShell& shell, QMdiArea& workspace) {
        openBar(shell, workspace, 9, QStringLiteral("資料傳輸處理"), [&](framework::stdforms& form) {
            auto* hub = qobject_cast<dataio*>(&form);
            ASSERT_NE(hub, nullptr);
            EXPECT_EQ(hub->form1()->windowTitle(), QStringLiteral("資料傳輸處理系統"));
            const auto importFile = [&](importform& in, const char* field, const QString& path) {
                // Only the second map row is typed, as the window fills the key field into the
                // first itself. Moving the focus to the path box leaves the name box, which is
                // when the name is checked.
                QLineEdit* box = in.map[1].name;
                FormDriver::focus(box);
                FormDriver::type(QString::fromLatin1(field));
                FormDriver::focus(in.Getkey1->Text1);
                FormDriver::click(in.Opkey1->button(2));
                in.Getkey1->Text1->setText(path);
                // The pattern has no end mark, so the counts after it are not compared; the table
                // contents below cover them.
                messages.expect(QLatin1Char('S'), QStringLiteral("^更新完成\n讀入"), 1);
                FormDriver::click(in.Importbtn);
            };
            withImportWindow<importform>(hub->Assetbtn, [&](importform& in) {
                EXPECT_EQ(in.form1()->windowTitle(), QStringLiteral("資產資料匯入"));
                importFile(in, "astname", assets);
            });
            withImportWindow<importform>(hub->Supbtn, [&](importform& in) {
                EXPECT_EQ(in.form1()->windowTitle(), QStringLiteral("廠商基本資料匯入"));
                importFile(in, "supname", suppliers);
            });
            messages.verifyAllConsumed();
            EXPECT_EQ(column(hub->session(), "SELECT astno, astname FROM asset ORDER BY astno"),
                      (std::vector<std::string>{"FCL01-000007|書桌", "FCL01-000012|Desk, oak"}));
            EXPECT_EQ(column(hub->session(), "SELECT supno, supname FROM sup"), (std::vector<std::string>{"S01|長城"}));
            messages.expect(QLatin1Char('S'), QStringLiteral("^轉檔完成!$"), 1);
            // This has to follow the asset import, because the counters are built from the asset
            // numbers now in the table.
            FormDriver::click(hub->Numberbtn);
            // FCL01-000007 and FCL01-000012 share one prefix, so a single counter remains and
            // holds the higher number, 000012. Its key is CL01, without the leading F.
            EXPECT_EQ(column(hub->session(), "SELECT asfixno, seqno FROM asfseqno1"), (std::vector<std::string>{"CL01|000012"}));
            // This window takes two files, the plans and their items, and has no field names to
            // fill in.
            withImportWindow<aspricein>(hub->Pricebtn, [&](aspricein& in) {
                EXPECT_EQ(in.form1()->windowTitle(), QStringLiteral("攤提資料轉入"));
                in.Planpath->Text1->setText(plans);
                in.Itempath->Text1->setText(items);
                messages.expect(QLatin1Char('S'), QStringLiteral("^更新完成\n攤提主檔: 讀入 1 筆, 新增 1 筆"), 1);
                FormDriver::click(in.Importbtn);
            });
            FormDriver::click(hub->Closebtn);
        });
        // Read through the program's own session after the hub has closed, which shows that the
        // imported rows reached the shared tables.
        EXPECT_EQ(column(shell.session(), "SELECT astno, depsec FROM asprice"), (std::vector<std::string>{"FCL01-000007|36"}));
        EXPECT_EQ(column(shell.session(), "SELECT astno, accdep FROM aspitem"), (std::vector<std::string>{"FCL01-000007|12000"}));

        // the amortisation panel's zone of the home form opens the same window by name
        shell::home::fmenu* homeForm = shell.homeForm();
        ASSERT_NE(homeForm, nullptr);
        FormDriver::click(homeForm->tab(3));
        QWidget* zone = nullptr;
        // The zone is found by the name of the form it opens, so it may move within the diagram
        // without breaking the test.
        for (shell::home::HotZone* z : homeForm->flow(2)->zones())
            if (z->form() == QStringLiteral("aspricein")) zone = z;
        ASSERT_NE(zone, nullptr);
        withImportWindow<aspricein>(zone, [&](aspricein& in) {
            // The window starts in mode 2. Button 1 switches to skipping, so the plan for
            // FCL01-000007, stored by the first import, counts as 1 skipped with 0 added and 0
            // replaced.
            EXPECT_EQ(in.Opkey1->value(), 2);
            FormDriver::click(in.Opkey1->button(1));
            in.Planpath->Text1->setText(plans);
            in.Itempath->Text1->setText(items);
            messages.expect(QLatin1Char('S'), QStringLiteral("^更新完成\n攤提主檔: 讀入 1 筆, 新增 0 筆, 取代 0 筆, 略過 1 筆"), 1);
            FormDriver::click(in.Importbtn);
        });
        // Fails if an expected message never came up, for instance when an import ended without
        // its report.
        messages.verifyAllConsumed();
    });
}

}  // namespace
}  // namespace orlex::maintenance
