// The About window and the picture map on their own, and the running program: a fresh
// start opens the home form, its zones open second copies that keep the menu bar greyed,
// the menu's (6, 5) opens the bulletin editor and "軟體版本說明" the About window.
#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "core/common/ChangeLog.h"
#include "core/common/TableHelpers.h"
#include "shell/desktop/FormSetWindow.h"
#include "shell/home/ClickLabel.h"
#include "shell/home/FlowDiagram.h"
#include "shell/home/HomeForms.h"
#include "shell/home/HomeZones.h"
#include "shell/home/HotZone.h"
#include "shell/home/funas1x7.h"
#include "shell/home/pubmsg.h"
#include "shell/home/tests/HomeFixture.h"
#include "shell/home/versview.h"
#include "shell/tests/ScriptedLoop.h"
#include "shell/windows/ProgramShell.h"
#include "shell/windows/ProgramWiring.h"
#include "shell/windows/ShellMainWindow.h"
#include "shell/windows/ShellMenuBar.h"

namespace orlex::shell::home::testing {
namespace {

// Clicks a button of a workspace window's title bar where the style draws it.
bool clickTitleBarButton(QMdiSubWindow* window, QStyle::SubControl button) {
    // The button's place depends on the window's flags and state, so the option carries the live
    // values before the style is asked for a rectangle.
    QStyleOptionTitleBar option;
    option.initFrom(window);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = window->windowFlags();
    option.titleBarState = window->windowState();
    // A framed window draws its title bar inside a border of 4 pixels, a frameless one from the
    // edge. A framed window 300 wide gives a bar that starts at x 4 and is 292 wide.
    const int border = window->windowFlags().testFlag(Qt::FramelessWindowHint) ? 0 : 4;
    int height = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
    if (window->isMinimized()) height -= border;
    option.rect = QRect(border, border, window->width() - 2 * border, height);
    // A button the style does not place gives an invalid rectangle; the helper then returns false
    // without clicking, so callers assert on the result.
    const QRect at = window->style()->subControlRect(QStyle::CC_TitleBar, &option, button, window);
    return at.isValid() && FormDriver::clickAt(window, at.center());
}

class VersviewTest : public HomeFixture {
protected:
    // Files that influence the opening must exist before this call, because the adjust button is
    // decided while the form starts. The caller owns the result, so one test can hold two About
    // windows at once.
    std::unique_ptr<versview> open() {
        auto form = std::make_unique<versview>(environment);
        form->start();
        FormDriver::showActive(form->form1());
        return form;
    }
};

TEST_F(VersviewTest, RowsVersionAndTheAdjustButtonDecidedAtOpening) {
    auto about = open();
    EXPECT_EQ(about->form1()->windowTitle(), QStringLiteral("關於寇梵ERP管理系統"));
    EXPECT_EQ(about->versionText(), QStringLiteral("Ver 06.00.0077"));
    EXPECT_EQ(about->webLink()->toolTip(), QStringLiteral("點此可連結寇梵ERP全球資訊網"));
    EXPECT_EQ(about->mailLink()->toolTip(), QStringLiteral("點此可以email連絡寇梵"));
    // isVisibleTo asks whether the button would show together with its form, so the answer
    // reflects the button's own hiding and not whether the form is on screen.
    EXPECT_FALSE(about->adjustButton()->isVisibleTo(about->form1()));
    // The marker appears only after the first window is open. A refresh does not look at it again,
    // while the window opened next does.
    touch(QStringLiteral("sysinit.set"));
    about->refresh();
    EXPECT_FALSE(about->adjustButton()->isVisibleTo(about->form1())) << "not in a window already open";
    auto again = open();
    EXPECT_TRUE(again->adjustButton()->isVisibleTo(again->form1()));
    // The expectation is queued ahead of the click because the message comes up during it. The
    // missing script leaves the window open, so the exit picture can still be clicked afterwards.
    messages.expect(QLatin1Char('S'), QStringLiteral("^欄位名稱調整檔\\(.*scr_versview.*\\),不存在$"), 1);
    FormDriver::click(again->adjustButton());
    FormDriver::click(again->exitPicture());
    EXPECT_TRUE(again->releasing());
    messages.verifyAllConsumed();
}

TEST_F(VersviewTest, EscapeClosesTheWindowWhoseTitleBarHasNoCloseBox) {
    auto about = open();
    EXPECT_FALSE(about->form1()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(about->form1()->windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(about->pxytype, 5) << "centred";
    // The key reaches the shortcut that createMembers ties to release(), the same end as the exit
    // picture.
    FormDriver::pressOnWindow(about->form1(), Qt::Key_Escape);
    EXPECT_TRUE(about->releasing());
}

TEST_F(VersviewTest, FailingLinksLeaveTheFolderAndTheSelectedAliasAsTheyWere) {
    auto about = open();
    // Only the mail address is set. The mail click therefore gets as far as the mail service,
    // while the web click stops at the missing address.
    about->pkorvane_mail = QStringLiteral("sales@example.org");
    // An alias is selected beforehand so that a mail attempt that moved the selection in the
    // shared session would be noticed.
    ASSERT_NE(session.use("cr_pubmsg", "picked"), nullptr);
    const QString own = QDir::currentPath();
    messages.expect(QLatin1Char('W'), QStringLiteral("^電子郵件服務程式未安裝完整,請洽硬體資訊人員$"), 1);
    FormDriver::click(about->mailLink());
    EXPECT_EQ(session.selectedAlias(), "picked");
    EXPECT_EQ(QDir::currentPath(), own);
    messages.expect(QLatin1Char('W'), QStringLiteral("^尚未設定網址$"), 1);
    FormDriver::click(about->webLink());
    EXPECT_FALSE(about->releasing()) << "the window stays open";
    messages.verifyAllConsumed();
}

TEST_F(VersviewTest, PictureMapZonesRouteLikeTheHomeFormsAndItsBarFollowsTheMarker) {
    // The callbacks below write to these two by reference, so they are declared before the map and
    // outlive it.
    QStringList opened;
    int ended = 0;
    HomeLinks links;
    links.openForm = [&](const QString& form, std::optional<std::pair<int, int>> pair) {
        // A call without a pair is recorded as "pasdep()", one with the pair 4 and 3 as
        // "pasdep(4,3)", which lets a single list check both the form and the way it was opened.
        opened << form + (pair ? QStringLiteral("(%1,%2)").arg(pair->first).arg(pair->second) : QStringLiteral("()"));
    };
    links.exitRun = [&] { ++ended; };
    touch(QStringLiteral("sysinit.bar"));
    funas1x7 map(environment, links);
    map.start();
    FormDriver::showActive(map.form1());
    EXPECT_TRUE(map.barPicture()->isVisibleTo(map.form1()));
    ASSERT_EQ(map.zones()->zones().size(), 38);
    HotZone* pasdep = nullptr;
    // The zone is looked up by form name, so its position in the map does not matter; the null
    // check below stops the test if no zone carries it.
    for (HotZone* zone : map.zones()->zones())
        if (zone->form() == QStringLiteral("pasdep")) pasdep = zone;
    ASSERT_NE(pasdep, nullptr);
    FormDriver::click(pasdep);
    // The same zone is clicked before and after this change: at first it opens without a pair, and
    // with mark 40 and the rights cell set it passes the pair (4,3).
    setMark(40, QStringLiteral("1"));
    state._xur.setCell(4, 3, QStringLiteral("1111111111"));
    FormDriver::click(pasdep);
    messages.expect(QLatin1Char('S'), QStringLiteral("^使用權限不足,不可使用此功能$"), 1);
    FormDriver::click(map.zones()->zones()[0]);  // asset: no rights row
    // Two entries prove that the refused asset zone never reached openForm.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("pasdep()"), QStringLiteral("pasdep(4,3)")}));
    messages.expect(QLatin1Char('W'), QStringLiteral("^尚未設定網址$"), 1);
    FormDriver::click(map.browserZone(0));
    // With an address present the same zone gets past the check for an unset one and reports the
    // failed connection instead.
    map.pgov_url = QStringLiteral("https://example.org");
    messages.expect(QLatin1Char('W'), QStringLiteral("^網路無法連接或網路未設定完成,請洽硬體管理人員$"), 1);
    FormDriver::click(map.browserZone(0));
    FormDriver::click(map.closingZone());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(map.releasing());
    messages.verifyAllConsumed();
}

// Runs the wired program with a script in place of user input. Each run() builds a new window,
// loop and program, while the fixture's folder, settings and log last for the whole test.
class ProgramHomeTest : public shell::testing::ShellFixture {
protected:
    // One run of the program as `orlex` wires it; the About window runs through a
    // runner that records it and closes it.
    void run(const std::function<void(ProgramShell&)>& inLoop) {
        // The window and the loop are declared before the program that is built on them, so they
        // are destroyed after it.
        ShellMainWindow window;
        shell::testing::ScriptedLoop runLoop;
        ProgramWiring program(dir.path(), services, window, runLoop, QStringLiteral(ORLEX_TEST_DATA_DIR "/../../dist"));
        HomeLinks links;
        links.openForm = [&program](const QString& form, std::optional<std::pair<int, int>> pair) {
            program.shell().opener().open(form, pair);
        };
        links.exitRun = [&program] { program.shell().exitRun(); };
        // The forms are registered before the program runs, so the home form is available at
        // start-up. The modal runner releases the form at once instead of waiting for input, which
        // lets the script carry on after opening the About window.
        registerHomeForms(program.forms(), links, [this](framework::stdforms& form) {
            modalShown << form.form1()->windowTitle();
            if (auto* about = qobject_cast<versview*>(&form)) modalShown << about->versionText();
            form.release();
        });
        runLoop.script = [&] { inLoop(program.shell()); };
        program.run();
        // The loop is local to this call, so its count is copied out; a later run overwrites it.
        quits = runLoop.quits;
    }

    // The exit records of the change log.
    int exitRecords() {
        db::DataSession session;
        core::TableHelpers tables(state, msg, session);
        core::ChangeLog log(state, msg, tables, session, services);
        int n = 0;
        // A log that cannot be opened counts as no records, which covers the time before anything
        // has been logged.
        if (!tables.openfile(log.tablePath()).ok()) return 0;
        db::Cursor* cursor = session.cursor("syskvlog");
        for (cursor->goTop(); !cursor->eof(); cursor->skip(1)) {
            // Both fields are compared after trimming, so padding in the stored text does not hide
            // a match.
            if (QString::fromStdString(cursor->value("sysname").text()).trimmed() == QStringLiteral("離開系統") &&
                QString::fromStdString(cursor->value("cmdname").text()).trimmed() == QStringLiteral("ORLEX"))
                ++n;
        }
        tables.close(QStringLiteral("syskvlog"));
        return n;
    }

    QStringList modalShown;
    int quits = 0;
};

TEST_F(ProgramHomeTest, FreshStartOpensTheHomeFormAndTheMenuOpensTheEditorAndTheAboutWindow) {
    writeSettings({});
    // Both start as false, so a script that never ran or stopped early fails the checks after the
    // run.
    bool home = false, editor = false;
    run([&](ProgramShell& shell) {
        home = shell.homeForm() != nullptr && shell.homeForm()->panel(0)->isVisibleTo(shell.homeForm()->form1());
        shell.menu()->action(QStringLiteral("公  布  欄資料建立"))->trigger();
        QMdiSubWindow* active = nullptr;
        // The editor is found by its object name among the workspace's windows; if it is absent,
        // host stays null and editor becomes false without a dereference.
        for (QMdiSubWindow* w : shell.homeForm()->environment().workspace->subWindowList())
            if (w->objectName() == QStringLiteral("pubmsg")) active = w;
        auto* host = active ? qobject_cast<FormSetWindow*>(active->widget()) : nullptr;
        editor = host && qobject_cast<pubmsg*>(&host->formSet()) &&
                 host->formSet().form1()->windowTitle() == QStringLiteral("布告欄建立系統");
        // The register answers true here although the editor's window was just looked up in the
        // workspace, so it does not serve to find this editor.
        EXPECT_TRUE(shell.openForms().isnullobj(QStringLiteral("pubmsg")));
        shell.menu()->action(QStringLiteral("軟體版本說明"))->trigger();
        shell.menu()->action(QStringLiteral("結束系統作業"))->trigger();
    });
    EXPECT_TRUE(home);
    EXPECT_TRUE(editor);
    // Only the About window went through the modal runner, giving its title and then its version;
    // the editor left no entry because it opened in the workspace.
    EXPECT_EQ(modalShown, (QStringList{QStringLiteral("關於寇梵ERP管理系統"), QStringLiteral("Ver 06.00.0077")}));
}

TEST_F(ProgramHomeTest, ASecondCopyFromAZoneKeepsTheMenuBarGreyedUntilBothAreClosed) {
    writeSettings({});
    run([&](ProgramShell& shell) {
        fmenu* home = shell.homeForm();
        ASSERT_NE(home, nullptr);
        QAction* bar = shell.menu()->action(QStringLiteral("資產增加單管理系統"));
        // The tab is brought forward first, so that the zone on its flow diagram can take a real
        // click. The index is then checked by form name.
        FormDriver::click(home->tab(2));
        HotZone* asset = home->flow(1)->zones()[5];
        ASSERT_EQ(asset->form(), QStringLiteral("asset"));
        // The list is read afresh on each call, since windows are opened and deleted between the
        // checks.
        const auto copies = [&] {
            QList<QMdiSubWindow*> open;
            for (QMdiSubWindow* w : home->environment().workspace->subWindowList())
                if (w->objectName() == QStringLiteral("asset")) open << w;
            return open;
        };
        ASSERT_TRUE(FormDriver::click(asset));
        ASSERT_EQ(copies().size(), 1);
        // The card covers the zone on the home form, which stays behind: put it aside first.
        EXPECT_FALSE(FormDriver::click(asset));
        ASSERT_TRUE(clickTitleBarButton(copies()[0], QStyle::SC_TitleBarMinButton));
        ASSERT_TRUE(FormDriver::click(asset));
        ASSERT_EQ(copies().size(), 2);
        EXPECT_EQ(shell.openForms().copies(QStringLiteral("asset")), 2);

        // The pad is refreshed before each look at the action, so that its state is worked out
        // from the copies open at that moment.
        shell.menu()->refreshPad(1);
        EXPECT_FALSE(bar->isEnabled());
        // The minimized window is the one opened first; picking by state avoids relying on the
        // order of the workspace's list.
        QMdiSubWindow* first = copies()[0]->isMinimized() ? copies()[0] : copies()[1];
        QMdiSubWindow* second = first == copies()[0] ? copies()[1] : copies()[0];
        ASSERT_TRUE(FormDriver::click(second->widget()->findChild<QPushButton*>(QStringLiteral("closebtn"))));
        // Deferred deletions wait for the event loop, which does not get its turn in the middle of
        // this script, so they are delivered by hand before the copies are judged again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell.menu()->refreshPad(1);
        EXPECT_FALSE(bar->isEnabled()) << "one copy is still open";
        // The first copy is still minimized and has to be restored before its close button can be
        // clicked.
        ASSERT_TRUE(clickTitleBarButton(first, QStyle::SC_TitleBarNormalButton));
        ASSERT_TRUE(FormDriver::click(first->widget()->findChild<QPushButton*>(QStringLiteral("closebtn"))));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell.menu()->refreshPad(1);
        EXPECT_TRUE(bar->isEnabled());
        shell.exitRun();
    });
}

TEST_F(ProgramHomeTest, EitherExitZoneWritesOneExitRecordOnlyWhileLoggingIsOn) {
    // The value written to setting 104, the exit zone to click and the number of exit records the
    // run should add.
    struct Case {
        const char* logging;
        int zone;
        int records;
    };
    for (const Case& c : {Case{"1", 1, 1}, Case{"1", 2, 1}, Case{"0", 1, 0}}) {
        writeSettings({{104, QString::fromLatin1(c.logging)}});
        // The log grows across the three cases in the same folder, so each is judged by the
        // difference. For example, the last case starts with the two records of the earlier ones
        // and must add 0.
        const int before = exitRecords();
        run([&](ProgramShell& shell) { FormDriver::click(shell.homeForm()->exitZone(c.zone)); });
        EXPECT_EQ(quits, 1);
        EXPECT_EQ(exitRecords() - before, c.records) << c.logging << " zone " << c.zone;
    }
}

}  // namespace
}  // namespace orlex::shell::home::testing
