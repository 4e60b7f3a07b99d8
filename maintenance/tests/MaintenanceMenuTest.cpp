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

}  // namespace
}  // namespace orlex::maintenance
