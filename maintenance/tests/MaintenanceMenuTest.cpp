// Through the running program: the bars "參數設定建立" and "公司抬頭設定" of the pad
// "系統維護" open the real forms, and what they confirm is in the settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "core/common/Init.h"
#include "core/common/SettingsStore.h"
#include "framework/FormWindow.h"
#include "framework/opkey.h"
#include "maintenance/SettingsCatalogue.h"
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
#include "shell/tests/ProgramRunFixture.h"
#include "shell/windows/ProgramForms.h"
#include "shell/windows/ProgramShell.h"
#include "shell/windows/ShellMainWindow.h"
#include "shell/windows/ShellMenuBar.h"

namespace orlex::maintenance {
namespace {

using ui::testing::FormDriver;

class MaintenanceMenuTest : public shell::testing::ProgramRunFixture {};

TEST_F(MaintenanceMenuTest, SettingsAndHeaderBarsOpenTheirFormsAndTheFileKeepsWhatTheyConfirm) {
    writeSettings({});
    run([&](shell::ProgramShell& shell, QMdiArea& workspace) {
        openBar(shell, workspace, 9, QStringLiteral("參數設定建立"), [&](framework::stdforms& form) {
            auto* settings = qobject_cast<setmark*>(&form);
            ASSERT_NE(settings, nullptr);
            FormDriver::showActive(settings->form1());
            const auto& items = settingsCatalogue();
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].key.isEmpty() && items[i].position == 349)
                    FormDriver::click(qobject_cast<framework::opkey*>(settings->controls[i])->button(2));
            // A new installation stores no temporary folder; a blank box is refused.
            FormDriver::focus(settings->Temppath);
            settings->Temppath->selectAll();
            FormDriver::type(QStringLiteral("temp"));
            messages.expect(QLatin1Char('S'), QStringLiteral("系統參數更新完成"), 1);
            FormDriver::click(settings->Command1);
        });
        openBar(shell, workspace, 9, QStringLiteral("公司抬頭設定"), [&](framework::stdforms& form) {
            auto* header = qobject_cast<settitle*>(&form);
            ASSERT_NE(header, nullptr);
            FormDriver::focus(header->Getkeys[0]->Text1);
            header->Getkeys[0]->Text1->selectAll();
            FormDriver::type(QStringLiteral("測試公司"));
            messages.expect(QLatin1Char('S'), QStringLiteral("^更新完成$"), 1);
            FormDriver::click(header->Command1);
        });
    });
    core::AppState back;
    back.workdir = state.workdir;
    back.marks.declare();
    QStringList problems;
    ASSERT_TRUE(core::SettingsStore::restore(back, &problems).ok());
    back.marks.normalise();
    EXPECT_EQ(back.marks.getmark(349, 1), QStringLiteral("1"));
    EXPECT_EQ(back._xtitle.trimmed(), QStringLiteral("測試公司"));
    EXPECT_EQ(back._xtemppath, QStringLiteral("temp\\"));
}

// Runs `step` from the event loop until it reports that its window was there.
void whenShown(std::function<bool()> step, int tries = 200) {
    QTimer::singleShot(20, [step = std::move(step), tries]() mutable {
        if (!step() && tries > 0) whenShown(std::move(step), tries - 1);
    });
}

TEST_F(MaintenanceMenuTest, BackupAndTheAccumulatedCheckRunFromTheirBars) {
    writeSettings({});
    QDir(dir.path()).mkpath(QStringLiteral("bak/keep"));
    run([&](shell::ProgramShell& shell, QMdiArea& workspace) {
        db::DataSession& data = shell.session();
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
                auto* check = shown ? qobject_cast<assetcheck*>(&shown->formSet()) : nullptr;
                if (!check) return false;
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
        EXPECT_EQ(shell.session().queryValue("SELECT tdepcost FROM asset WHERE astno = 'A1'")->number().toLongLong(), 2000);
        EXPECT_EQ(shell.session().queryValue("SELECT tdepcost FROM asset WHERE astno = 'A2'")->number().toLongLong(), 700);
    });
}

}  // namespace
}  // namespace orlex::maintenance
