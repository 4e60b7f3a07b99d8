// One start of the program with its real forms and a scripted event loop: the fixture of
// the tests that open forms from the menu bar.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <functional>

#include "core/common/Init.h"
#include "framework/FormWindow.h"
#include "framework/stdforms.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "shell/CoreChangeLog.h"
#include "shell/StartupSequence.h"
#include "shell/desktop/DesktopFormServices.h"
#include "shell/desktop/FormSetWindow.h"
#include "shell/tests/ShellFixture.h"
#include "shell/windows/ProgramForms.h"
#include "shell/windows/ProgramShell.h"
#include "shell/windows/ShellMainWindow.h"
#include "shell/windows/ShellMenuBar.h"

namespace orlex::shell::testing {

class ScriptedLoop final : public RunLoop {
public:
    std::function<void()> script;
    void exec() override {
        if (script) script();
    }
    void quit() override {}
};

class ProgramRunFixture : public ShellFixture {
protected:
    // `inLoop` runs in place of the event loop.
    void run(const std::function<void(ProgramShell&, QMdiArea&)>& inLoop, ProgramShell::LoginRunner login = {}) {
        ShellMainWindow window;
        ScriptedLoop loop;
        FormRegistry forms;
        NullStructureUpdateRunner update;
        core::TempFiles temp(state);
        CoreChangeLog changeLog(state, msg, services);
        core::Init init(state, msg, clock, temp);
        ProgramShell::Parts parts;
        parts.state = &state;
        parts.messages = &msg;
        parts.services = services;
        parts.window = &window;
        parts.loop = &loop;
        parts.forms = &forms;
        parts.structureUpdate = &update;
        parts.changeLog = &changeLog;
        parts.seedFolder = QStringLiteral(ORLEX_SOURCE_DIST_RPT "/../seed");
        ProgramShell shell(parts);
        if (login) shell.setLoginRunner(std::move(login));

        DesktopFormServices::Parts bundle;
        bundle.state = &state;
        bundle.messages = &msg;
        bundle.tempFiles = &temp;
        bundle.services = services;
        bundle.session = &shell.session();
        bundle.workspace = &window.workspace();
        bundle.parent = &window;
        bundle.openPrivateSession = [&shell] { return shell.openSession(); };
        DesktopFormServices desktop(std::move(bundle));
        desktopServices = &desktop;
        // As the program wires it: windows that need the data folder to themselves.
        desktop.releaseData = [&shell, &changeLog] {
            shell.releaseHomeForm();
            shell.releaseData();
            changeLog.release();
        };
        desktop.takeUpData = [&shell] {
            const bool taken = shell.takeUpData();
            if (taken) shell.openHomeForm();
            return taken;
        };
        forms.setServices(&desktop.environment(), &desktop);
        registerProgramForms(forms, desktop);
        if (moreForms) moreForms(forms);
        loop.script = [&] {
            // As when a user starts working: the main window shown at its full size.
            ui::testing::FormDriver::settle();
            inLoop(shell, window.workspace());
        };
        StartupSequence sequence(state, init, msg, clock, shell, update, &changeLog, dir.path());
        sequence.run();
        forms.setServices(nullptr, nullptr);
        desktopServices = nullptr;
    }

    // Registers forms the program wires besides the registered ones (the home forms).
    std::function<void(FormRegistry&)> moreForms;
    // The program's desktop services while run() runs (its printer, its report output).
    DesktopFormServices* desktopServices = nullptr;

    // Triggers a bar of pad `pad`; `inWindow` runs with the form set it opened (a modal
    // one while it is shown).
    static void openBar(ProgramShell& shell, QMdiArea& workspace, int pad, const QString& caption,
                        const std::function<void(framework::stdforms&)>& inWindow) {
        shell.menu()->refreshPad(pad);
        QAction* bar = shell.menu()->action(caption);
        ASSERT_NE(bar, nullptr) << caption.toStdString();
        ASSERT_TRUE(bar->isEnabled()) << caption.toStdString();
        bool ran = false;
        QTimer::singleShot(0, [&] {
            if (auto* modal = qobject_cast<framework::FormWindow*>(QApplication::activeModalWidget())) {
                ran = true;
                inWindow(modal->formSet());
            }
        });
        bar->trigger();
        ui::testing::FormDriver::settle();
        if (!ran)
            if (QMdiSubWindow* active = workspace.activeSubWindow())
                if (auto* host = qobject_cast<FormSetWindow*>(active->widget())) {
                    ran = true;
                    inWindow(host->formSet());
                }
        EXPECT_TRUE(ran) << caption.toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The form set that the menu bar `caption` of pad `pad` opened in the workspace (the
    // newest window there), or null.
    static framework::stdforms* openNewest(ProgramShell& shell, QMdiArea& workspace, int pad, const QString& caption) {
        shell.menu()->refreshPad(pad);
        QAction* bar = shell.menu()->action(caption);
        if (!bar || !bar->isEnabled()) return nullptr;
        bar->trigger();
        ui::testing::FormDriver::settle();
        const QList<QMdiSubWindow*> windows = workspace.subWindowList(QMdiArea::CreationOrder);
        auto* host = windows.isEmpty() ? nullptr : qobject_cast<FormSetWindow*>(windows.last()->widget());
        return host ? &host->formSet() : nullptr;
    }

    // Right-clicks the form's surface and chooses the entry of that caption.
    static void chooseFromRightClickMenu(framework::stdforms& form, const QString& caption) {
        QWidget* surface = form.form1();
        ui::testing::FormDriver::clickAt(surface, QPoint(3, surface->height() - 3), Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the right-click menu";
        QAction* entry = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == caption) entry = a;
        ASSERT_NE(entry, nullptr);
        ui::testing::FormDriver::clickAt(menu, menu->actionGeometry(entry).center());
        QTest::qWait(500);  // an animated click comes back after its delay
        ui::testing::FormDriver::settle();
    }

    // The form set of type T that the menu bar `caption` of pad `pad` opened, or null.
    template <class T>
    static T* openFromMenu(ProgramShell& shell, QMdiArea& workspace, int pad, const QString& caption) {
        shell.menu()->refreshPad(pad);
        QAction* bar = shell.menu()->action(caption);
        if (!bar || !bar->isEnabled()) return nullptr;
        bar->trigger();
        ui::testing::FormDriver::settle();
        for (QMdiSubWindow* w : workspace.subWindowList()) {
            if (auto* host = qobject_cast<FormSetWindow*>(w->widget()))
                if (auto* form = qobject_cast<T*>(&host->formSet())) return form;
        }
        return nullptr;
    }
};

}  // namespace orlex::shell::testing
