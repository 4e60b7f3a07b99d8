// Through the running program: every gated button that a form of the menu bar shows, for a
// user whose rights string refuses its position and for one who has it, by click, access
// key and a key pressed on the button. A refused button is hidden and disabled from the
// start, however the form is hosted, and no path runs its action: the edit state, the
// form's main rows, the windows and the messages stay as they were. With the right the
// button is drawn where a click reaches it and its access key presses it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>

#include "core/common/RightsGuard.h"
#include "framework/GatedButton.h"
#include "framework/editing/cmdmenu.h"
#include "framework/editing/cmdmenu2.h"
#include "shell/MenuTable.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex {
namespace {

using ui::testing::FormDriver;

// The gated buttons of the framework: the editing toolbar's and the print setter's.
struct GatedMember {
    const char* path;  // under Form1
    int position;      // of the rights string
    char key;          // access key
};
constexpr GatedMember kNew{"Cmdmenu1.newbtn", 2, 'A'}, kSearch{"Cmdmenu1.seabtn", 3, 'R'},
    kEdit{"Cmdmenu1.editbtn", 4, 'E'}, kDelete{"Cmdmenu1.delbtn", 5, 'D'}, kPrint{"Cmdmenu1.prnbtn", 6, 'P'},
    kAdjust{"Cmdmenu1.showbtn", 7, 'O'};
constexpr GatedMember kPreview{"Prtseter2.prvbtn", 3, 'V'}, kConvert{"Prtseter2.trsbtn", 4, 'T'},
    kPrinter{"Prtseter2.prtbtn", 2, 'W'}, kPrinterSetup{"Prtseter2.prtsetbtn", 5, 'X'},
    kExport{"Prtseter2.exportbtn", 6, 'E'}, kPrintAdjust{"Prtseter2.prgsetbtn", 7, 'G'};

// The add and delete buttons of the chart and classification forms themselves.
constexpr GatedMember kOwnAdd{"Addbtn", 2, 'A'}, kOwnDelete{"Delbtn", 5, 'D'};

// The barcode form's own print, settings and script buttons.
constexpr GatedMember kBarcodePrint{"Printbtn", 2, 'B'}, kBarcodeSettings{"Setbtn", 7, 'S'},
    kBarcodeScript{"Prgbtn", 7, 'P'};

const std::vector<GatedMember> kToolbar{kNew, kSearch, kEdit, kDelete, kPrint, kAdjust};
const std::vector<GatedMember> kNoPrint{kNew, kSearch, kEdit, kDelete, kAdjust};
const std::vector<GatedMember> kCodeTable{kEdit, kAdjust};
const std::vector<GatedMember> kPrintSetter{kPreview, kConvert, kPrinter, kPrinterSetup, kExport, kPrintAdjust};

// The forms of the menu bar and the gated buttons each shows to a user with every right.
struct MenuForm {
    int pad;
    const char* bar;
    std::vector<GatedMember> buttons;
};

const MenuForm kForms[] = {
    {1, "資產增加單管理系統", kToolbar},
    {1, "資產減損單管理系統", kToolbar},
    {1, "資產增減值管理系統", kToolbar},
    {1, "資產移轉單管理系統", kToolbar},
    {1, "資產異動單管理系統", kToolbar},
    {2, "資產保險單管理系統", kNoPrint},
    {2, "資產借出單管理系統", kToolbar},
    {2, "資產歸還單管理系統", kNoPrint},
    {2, "資產維修單管理系統", kNoPrint},
    {2, "資產盤點單管理系統", kToolbar},
    {3, "資產標籤列印處理", kPrintSetter},
    {3, "資產條碼列印處理", {kPreview, kConvert, kPrinter, kPrinterSetup, kExport, kPrintAdjust, kBarcodePrint, kBarcodeSettings, kBarcodeScript}},
    {4, "資產攤提作業管理系統", kToolbar},
    {4, "資產提列折舊管理系統", kToolbar},
    {4, "期間資產提列折舊報表", kPrintSetter},
    {4, "部門分攤比例設定處理", kNoPrint},
    {4, "部門資產攤提分攤明細", kPrintSetter},
    {5, "會計科目建立系統", {kSearch, kEdit, kPrint, kOwnAdd}},
    {5, "傳票分錄設定系統", kToolbar},
    {5, "資產提列折舊轉帳", {kNew, kSearch, kDelete, kPrint, kAdjust}},
    {6, "保管人員建立系統", kCodeTable},
    {6, "部門資料建立系統", kCodeTable},
    {6, "公司資料建立系統", kCodeTable},
    {6, "廠商資料建立系統", kToolbar},
    {7, "資產類別建立系統", kCodeTable},
    {7, "財產分類建立系統", {kSearch, kEdit, kPrint, kAdjust, kOwnAdd, kOwnDelete}},
    {7, "資產狀況建立系統", kCodeTable},
    {7, "異動原因建立系統", kCodeTable},
    {8, "固定資產清冊表", kPrintSetter},
    {8, "部門資產清冊表", kPrintSetter},
    {8, "資產減損明細表", kPrintSetter},
    {8, "資產移轉明細表", kPrintSetter},
    {8, "資產異動明細表", kPrintSetter},
    {8, "資產存放明細表", kPrintSetter},
    {8, "資產保管卡列印", kPrintSetter},
    {8, "資產增減值明細", kPrintSetter},
    {8, "資產增減值總計", kPrintSetter},
    {8, "資產保險明細表", kPrintSetter},
    {8, "資產借出明細表", kPrintSetter},
    {8, "資產歸還明細表", kPrintSetter},
    {8, "資產維修明細表", kPrintSetter},
    {8, "資產盤點明細表", kPrintSetter},
    {8, "資產保固明細表", kPrintSetter},
    {8, "資產折舊統計表", kPrintSetter},
    {9, "片語資料建立", {kNew, kEdit, kDelete}},
    {9, "系統權限設定", {kNew, kEdit, kDelete, kPrint}},
};

// One row of the table: a form and one of its gated buttons.
struct GatedCase {
    const MenuForm* form;
    GatedMember button;
};

std::vector<GatedCase> everyGatedButton() {
    std::vector<GatedCase> cases;
    for (const MenuForm& form : kForms)
        for (const GatedMember& button : form.buttons) cases.push_back({&form, button});
    return cases;
}

// The (menu, bar) pair whose rights cell the form copies.
std::pair<int, int> rightsCell(int pad, const QString& caption) {
    for (const shell::MenuBarEntry& bar : shell::MenuTable::pads().at(pad - 1).bars)
        if (bar.caption == caption) return {bar.openMenu, bar.openBar};
    return {0, 0};
}

// What a refused action could change: the edit state, the main rows of the form, the
// windows on screen and the messages shown.
struct Observed {
    int state = 0;
    QString rows;
    QList<QWidget*> windows;
    QWidget* modal = nullptr;
    int subWindows = 0;
    int messages = 0;
    friend bool operator==(const Observed&, const Observed&) = default;
};

class GatedButtonTableTest : public shell::testing::ProgramRunFixture, public ::testing::WithParamInterface<GatedCase> {
protected:
    Observed observe(framework::stdforms& form, QMdiArea& workspace) const {
        Observed seen;
        seen.state = form.pCondflag();
        QWidget* toolbar = form.member(QStringLiteral("Cmdmenu1"));
        QString alias;
        if (auto* full = qobject_cast<framework::cmdmenu*>(toolbar)) alias = full->ptablename.trimmed();
        if (auto* group = qobject_cast<framework::cmdmenu2*>(toolbar)) alias = group->ptablename.trimmed();
        if (!alias.isEmpty()) {
            if (const db::Cursor* main = form.session().cursor(alias.toStdString()))
                seen.rows = QStringLiteral("%1 rows, at %2").arg(main->rowCount()).arg(main->recno());
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) seen.windows.append(w);
        seen.modal = QApplication::activeModalWidget();
        seen.subWindows = int(workspace.subWindowList().size());
        seen.messages = int(messages.messages().size());
        return seen;
    }

    // The buttons of the window that its Alt+letter presses.
    static QList<QAbstractButton*> accessKeyButtons(framework::stdforms& form, char key) {
        QList<QAbstractButton*> found;
        for (QAbstractButton* b : form.form1()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && b->shortcut() == QKeySequence(Qt::ALT | Qt::Key(key))) found.append(b);
        return found;
    }

    // Opens the form from its menu bar with `rights` in its cell under rights control and
    // runs `inForm` on it, then closes it.
    void withForm(shell::ProgramShell& program, QMdiArea& workspace, const MenuForm& menuForm, const QString& rights,
                  const std::function<void(framework::stdforms&)>& inForm) {
        const QString caption = QString::fromUtf8(menuForm.bar);
        const auto [menu, bar] = rightsCell(menuForm.pad, caption);
        ASSERT_NE(menu, 0) << menuForm.bar;
        state._xur.setCell(menu, bar, rights);
        openBar(program, workspace, menuForm.pad, caption, [&](framework::stdforms& form) {
            inForm(form);
            // Closed by the program: on an empty folder a print form's code fields hold
            // codes that their checks refuse, and would keep the focus from its exit button.
            form.release();
        });
    }
};

TEST_P(GatedButtonTableTest, RefusedNothingRunsGrantedReachable) {
    const GatedCase& c = GetParam();
    const QString path = QLatin1String(c.button.path);
    writeSettings({{31, QStringLiteral("2")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        // Rights control on, as for a user who logged in with a rights row for this form.
        state.marks.setMark(QString(), 40, QStringLiteral("1"));
        QString refused = core::RightsGuard::kAllRights;
        refused[c.button.position - 1] = QLatin1Char('0');
        withForm(program, workspace, *c.form, refused, [&](framework::stdforms& form) {
            auto* button = qobject_cast<framework::GatedButton*>(form.member(path));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->rightsPosition(), c.button.position);
            EXPECT_TRUE(button->isHidden());
            EXPECT_FALSE(button->isEnabled());
            const Observed before = observe(form, workspace);
            EXPECT_FALSE(FormDriver::click(button)) << "a hidden button is not drawn";
            EXPECT_EQ(observe(form, workspace), before) << "click";
            FormDriver::accessKey(form.form1(), QLatin1Char(c.button.key));
            EXPECT_EQ(observe(form, workspace), before) << "access key";
            FormDriver::press(Qt::Key_Space, Qt::NoModifier, button);
            FormDriver::press(Qt::Key_Return, Qt::NoModifier, button);
            EXPECT_EQ(observe(form, workspace), before) << "key on the button";
            EXPECT_TRUE(button->isHidden());
        });
        withForm(program, workspace, *c.form, core::RightsGuard::kAllRights, [&](framework::stdforms& form) {
            auto* button = qobject_cast<framework::GatedButton*>(form.member(path));
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->isHidden());
            EXPECT_TRUE(button->isEnabled());
            EXPECT_EQ(FormDriver::widgetDrawnAt(button, button->rect().center()), button) << "a click reaches it";
            EXPECT_TRUE(accessKeyButtons(form, c.button.key).contains(button)) << "its access key reaches it";
            EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << "a key reaches it";
        });
    });
    messages.verifyAllConsumed();
}

INSTANTIATE_TEST_SUITE_P(MenuForms, GatedButtonTableTest, ::testing::ValuesIn(everyGatedButton()),
                         [](const ::testing::TestParamInfo<GatedCase>& info) {
                             return "Pad" + std::to_string(info.param.form->pad) + "Form" + std::to_string(info.index) + "_" +
                                    QString::fromLatin1(info.param.button.path).section(QLatin1Char('.'), 1).toStdString();
                         });

}  // namespace
}  // namespace orlex
