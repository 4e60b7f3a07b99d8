// The desktop bundle over a fresh working folder: a sample form registered in the form
// registry and opened from a menu pair gets the real services (the phrase list, its
// adjustment script, its entry record in the change log), and the lock-wait prompt
// gives up at once after a cancel.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>

#include "core/common/ChangeLog.h"
#include "core/common/Init.h"
#include "core/common/TableHelpers.h"
#include "framework/stdforms.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "shell/CoreChangeLog.h"
#include "shell/StartupSequence.h"
#include "shell/desktop/DesktopFormServices.h"
#include "shell/desktop/FormSetWindow.h"
#include "shell/desktop/LockWaitPrompt.h"
#include "shell/tests/ShellFixture.h"
#include "framework/PickListTable.h"
#include "register/forms/asset.h"
#include "shell/windows/ProgramForms.h"
#include "shell/windows/ProgramShell.h"
#include "shell/windows/ShellMainWindow.h"

namespace orlex::shell {
namespace {

// Takes the place of the event loop: exec() runs the test's script once and returns, which lets
// the start-up sequence run to its end. quit() has nothing to stop. No events are dispatched
// between the script's steps, so a test must flush those it depends on.
class ScriptedLoop final : public RunLoop {
public:
    std::function<void()> script;
    void exec() override {
        if (script) script();
    }
    void quit() override {}
};

// The smallest form set the tests can open: a private session and one caption. That caption is
// what the adjustment scripts try to change, so it shows whether a script took effect.
class SampleForm final : public framework::stdforms {
public:
    explicit SampleForm(const framework::FormEnvironment& environment)
        : stdforms(environment, QStringLiteral("sample"), SessionKind::Private) {}

protected:
    void createMembers() override { form1()->setWindowTitle(QStringLiteral("樣本")); }
};

// Each test prepares settings and files, calls run() with its steps, then checks the values it
// copied out. An ASSERT inside the steps leaves only the lambda, so results start out as false or
// empty and a step not reached still fails the checks that expect a value.
class DesktopFormServicesTest : public testing::ShellFixture {
protected:
    // Writes below the fixture's working folder and creates missing subfolders first. Call it
    // before run(), so that the file is there when a form starts. A failed ASSERT ends this
    // helper, not the test.
    void writeFile(const QString& relative, const QByteArray& content) {
        const QString path = QDir(dir.path()).filePath(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Runs the program's start-up with the bundle handed to the registry; `inLoop` runs
    // in place of the event loop.
    void run(const std::function<void(ProgramShell&, DesktopFormServices&)>& inLoop) {
        // The locals below borrow from one another and are destroyed in reverse order: the form
        // services go before the shell, and the shell before the change log and the temporary
        // files.
        core::TempFiles temp(state);
        CoreChangeLog changeLog(state, msg, services);
        core::StartupFacilities facilities;
        facilities.prepareChangeLog = [&changeLog](core::AppState&) { changeLog.log().prepare(); };
        core::Init init(state, msg, clock, temp, facilities);
        ProgramShell::Parts parts;
        parts.state = &state;
        parts.messages = &msg;
        parts.services = services;
        parts.window = &window;
        parts.loop = &loop;
        parts.forms = &forms;
        parts.structureUpdate = &update;
        parts.changeLog = &changeLog;
        parts.seedFolder = QStringLiteral(ORLEX_TEST_DATA_DIR "/../../dist/seed");
        // Built before the bundle, which takes the shell's session and opens its private sessions
        // through it.
        ProgramShell shell(parts);

        DesktopFormServices::Parts bundle;
        bundle.state = &state;
        bundle.messages = &msg;
        bundle.tempFiles = &temp;
        bundle.services = services;
        bundle.session = &shell.session();
        bundle.workspace = &window.workspace();
        bundle.parent = &window;
        bundle.changeLog = &changeLog.log();
        bundle.openPrivateSession = [&shell] { return shell.openSession(); };
        DesktopFormServices desktop(std::move(bundle));
        // The registry is a fixture member and outlives the services made here, so it is given
        // them only for the length of the run.
        forms.setServices(&desktop.environment(), &desktop);

        // Only stored here; the steps run when the sequence below reaches the loop's exec().
        loop.script = [&] { inLoop(shell, desktop); };
        StartupSequence sequence(state, init, msg, clock, shell, update, &changeLog, dir.path());
        sequence.run();
        // Clears the registry's pointers while their targets still exist.
        forms.setServices(nullptr, nullptr);
    }

    // The rows of the change log whose action is `action`, as "program|document".
    QStringList logRows(const QString& action) {
        // A session of its own, so the log can be read after run() has returned and its shell is
        // gone.
        db::DataSession session;
        core::TableHelpers tables(state, msg, session);
        core::ChangeLog log(state, msg, tables, session, services);
        QStringList rows;
        // A log that cannot be opened counts as having no rows.
        if (!tables.openfile(log.tablePath()).ok()) return rows;
        db::Cursor* cursor = session.cursor("syskvlog");
        for (cursor->goTop(); !cursor->eof(); cursor->skip(1)) {
            // Both the compared action and the values taken are trimmed, so blanks around them in
            // the table do not matter.
            if (QString::fromStdString(cursor->value("cmdname").text()).trimmed() != action) continue;
            rows << QString::fromStdString(cursor->value("sysname").text()).trimmed() + QLatin1Char('|') +
                        QString::fromStdString(cursor->value("tradeno").text()).trimmed();
        }
        tables.close(QStringLiteral("syskvlog"));
        return rows;
    }

    // Members, because run() hands out pointers to them and the tests register forms before it
    // starts.
    ShellMainWindow window;
    ScriptedLoop loop;
    FormRegistry forms;
    NullStructureUpdateRunner update;
};

TEST_F(DesktopFormServicesTest, RegisteredFormOpensFromItsMenuPairWithTheRealServices) {
    writeSettings({{104, QStringLiteral("1")}});
    // The file name is in lower case here and in mixed case in the failing-script test, so both
    // spellings have to be found.
    writeFile(QStringLiteral("prg/scr_sample.js"), "Form1.caption = '調整後的樣本';\n");
    const framework::FormEnvironment* received = nullptr;
    bool privateSession = false;
    // Registered as "Sample" but opened as "sample", so the registry must match names without
    // regard to case.
    forms.add(QStringLiteral("Sample"), [&](const FormRequest& request) -> QWidget* {
        received = request.environment;
        if (!request.environment) return nullptr;
        auto form = std::make_unique<SampleForm>(*request.environment);
        // The form set is started before it is handed to its window, because FormSetWindow takes
        // over form1 and its caption in its constructor.
        form->start({request.pair->first, request.pair->second});
        // Must come before the move on the next line, which leaves `form` null.
        privateSession = &form->session() != request.environment->session;
        return new FormSetWindow(std::move(form));
    });

    QString caption;
    bool closed = false;
    run([&](ProgramShell& shell, DesktopFormServices& desktop) {
        EXPECT_TRUE(desktop.pickLists().contains(QStringLiteral("lookphrase")));
        EXPECT_TRUE(desktop.pickLists().contains(QStringLiteral("seekchkas")));
        // The expected message is declared before the call that causes it. The pattern is anchored
        // at both ends and may match once.
        messages.expect(QLatin1Char('W'), QStringLiteral("^選擇視窗 lookctmbrs 未登錄$"), 1);
        EXPECT_EQ(desktop.pickLists().pick({QStringLiteral("lookctmbrs"), QString(), 5, 20, nullptr, {}}), ui::noShow());
        // The pair (1, 1) reaches the factory as request.pair and is passed on to start().
        QMdiSubWindow* window = shell.opener().open(QStringLiteral("sample"), std::make_pair(1, 1));
        ASSERT_NE(window, nullptr);
        caption = window->widget()->windowTitle();
        // As used here, isnullobj answers true while the form is open and false once it has gone.
        EXPECT_TRUE(shell.openForms().isnullobj(QStringLiteral("sample")));
        auto* host = qobject_cast<FormSetWindow*>(window->widget());
        ASSERT_NE(host, nullptr);
        // The close reaches FormSetWindow::closeEvent, which ignores it because the form set is
        // not releasing.
        window->close();
        EXPECT_TRUE(shell.openForms().isnullobj(QStringLiteral("sample"))) << "the title bar does not close a form";
        // Releasing emits the signal on which FormSetWindow closes its frame. `host` must not be
        // used after the flush below.
        host->formSet().release();
        // No event loop runs inside the script, so the deferred deletions have to be delivered by
        // hand before the open forms are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        closed = !shell.openForms().isnullobj(QStringLiteral("sample"));
    });

    ASSERT_NE(received, nullptr);
    EXPECT_NE(received->scripts, nullptr);
    EXPECT_NE(received->spreadsheets, nullptr);
    EXPECT_TRUE(privateSession) << "a private form set opens its own session";
    EXPECT_EQ(caption, QStringLiteral("調整後的樣本"));
    // Exactly one entry row, and it carries the caption set by the script: the script's change was
    // in place when the entry was logged.
    EXPECT_EQ(logRows(QStringLiteral("Form1")), QStringList{QStringLiteral("調整後的樣本|進入處理")});
    EXPECT_TRUE(closed);
}

TEST_F(DesktopFormServicesTest, TheProgramsFormsAndListsAreRegistered) {
    writeSettings({});
    bool phraseOpened = false;
    QStringList unregistered;
    run([&](ProgramShell& shell, DesktopFormServices& desktop) {
        // Has to run before anything is looked up or opened, since it fills both the form registry
        // and the pick lists of this run's services.
        registerProgramForms(forms, desktop);
        // Missing names are collected rather than asserted one by one, so a failure reports them
        // together.
        for (const framework::PickListDeclaration& list : framework::PickListTable::declarations())
            if (!desktop.pickLists().contains(list.name)) unregistered << list.name;
        // A second check by literal name, which does not depend on what the declaration table
        // holds.
        for (const char* name : {"lookasno", "looksup", "looksupbrs", "lookaset", "lookassetbrs", "seekasset", "looklgitemno", "seekcity1", "getaddr", "supssfmt", "psup"})
            if (!desktop.pickLists().contains(QString::fromLatin1(name))) unregistered << QString::fromLatin1(name);
        EXPECT_TRUE(forms.contains(QStringLiteral("sup")));
        QMdiSubWindow* window = shell.opener().open(QStringLiteral("phrase"), std::make_pair(9, 2));
        ASSERT_NE(window, nullptr);
        // The cast yields null if the opener put some other widget into the frame.
        auto* host = qobject_cast<FormSetWindow*>(window->widget());
        ASSERT_NE(host, nullptr) << "the real form, not the placeholder";
        phraseOpened = host->formSet().formSetName() == QStringLiteral("phrase");
        host->formSet().release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    EXPECT_TRUE(phraseOpened);
    EXPECT_TRUE(unregistered.isEmpty()) << unregistered.join(QLatin1Char(',')).toStdString();
}

// The menu's (1, 1) opens the real asset card: New, a typed name, Save, and the asset is
// stored under the previewed mode-0 number with the counter moved.
TEST_F(DesktopFormServicesTest, TheAssetCardOpensFromItsPairAndSavesANumberedAsset) {
    writeSettings({{300, QStringLiteral("0")}, {301, QStringLiteral("A")}, {113, QStringLiteral("1")}});
    QString number, stored, counter;
    bool planOpened = false;
    run([&](ProgramShell& shell, DesktopFormServices& desktop) {
        registerProgramForms(forms, desktop);
        QMdiSubWindow* window = shell.opener().open(QStringLiteral("asset"), std::make_pair(1, 1));
        ASSERT_NE(window, nullptr);
        auto* host = qobject_cast<FormSetWindow*>(window->widget());
        ASSERT_NE(host, nullptr) << "the real card, not the placeholder";
        // The host exposes its form set only as stdforms; the cast gives access to the card's own
        // controls and proves that the right class was opened.
        auto* card = dynamic_cast<assets::asset*>(&host->formSet());
        ASSERT_NE(card, nullptr);
        ui::testing::FormDriver::showActive(window);
        ui::testing::FormDriver::click(card->Cmdmenu1->newbtn);
        // New must have switched the card to state 1 before anything is typed into it.
        ASSERT_EQ(card->pCondflag(), 1);
        // Read before saving, so this is the previewed number; the checks at the end compare it
        // with what was stored.
        number = card->Fgetkey1->Text1->text().trimmed();
        ui::testing::FormDriver::focus(card->Getkey1->Text1);
        ui::testing::FormDriver::type(QStringLiteral("會議桌"));
        ui::testing::FormDriver::focus(card->Nusey->Text1);
        // Selecting first makes the typed 3 replace what the field shows instead of being added to
        // it. The cost field is handled the same way.
        card->Nusey->Text1->selectAll();
        ui::testing::FormDriver::type(QStringLiteral("3"));
        ui::testing::FormDriver::focus(card->Getcost->Text1);
        card->Getcost->Text1->selectAll();
        ui::testing::FormDriver::type(QStringLiteral("3600"));
        // Takes the focus off the cost field, so that 3600 has been entered and left before Save
        // is clicked.
        ui::testing::FormDriver::focus(card->Getkey1->Text1);
        ui::testing::FormDriver::click(card->Cmdmenu1->savebtn);
        // The plan button opens the plan form by name with the asset's number.
        // (the plan form's own check on the blank acquisition date answers there)
        messages.expect(QLatin1Char('W'), QStringLiteral("起始日期空白"), 1);
        ui::testing::FormDriver::click(card->Pricebtn);
        // The plan form counts as open in spite of its warning about the blank date.
        planOpened = shell.openForms().isnullobj(QStringLiteral("asprice"));
        db::DataSession& data = *desktop.environment().session;
        // Without a matching row nothing is assigned, `stored` stays empty and the comparison
        // below fails.
        if (auto v = data.queryValue("SELECT astname FROM asset WHERE astno = 'A00001'")) stored = QString::fromStdString(v->text());
        if (auto v = data.queryValue("SELECT astno FROM asseqno")) counter = QString::fromStdString(v->text());
        host->formSet().release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    // The previewed number, the number the asset is found under and the counter must agree on
    // A00001.
    EXPECT_EQ(number, QStringLiteral("A00001"));
    EXPECT_EQ(stored, QStringLiteral("會議桌"));
    EXPECT_EQ(counter, QStringLiteral("A00001"));
    EXPECT_TRUE(planOpened);
}

TEST_F(DesktopFormServicesTest, FailingAdjustmentScriptIsToldAndTheFormStillOpens) {
    writeSettings({});
    // A syntax error, so no statement of the script runs and the caption stays as createMembers
    // set it.
    writeFile(QStringLiteral("prg/Scr_Sample.js"), "Form1.caption = ;\n");
    messages.expect(QLatin1Char('W'), QStringLiteral("調整程式.*Scr_Sample.js有誤,請修正"), 1);
    forms.add(QStringLiteral("sample"), [](const FormRequest& request) -> QWidget* {
        auto form = std::make_unique<SampleForm>(*request.environment);
        // Started without a menu pair, matching the std::nullopt passed to the opener below.
        form->start();
        return new FormSetWindow(std::move(form));
    });
    QString caption;
    run([&](ProgramShell& shell, DesktopFormServices&) {
        QMdiSubWindow* window = shell.opener().open(QStringLiteral("sample"), std::nullopt);
        ASSERT_NE(window, nullptr);
        caption = window->widget()->windowTitle();
    });
    // The caption is the form's own, which shows that the window opened and that the broken script
    // changed nothing.
    EXPECT_EQ(caption, QStringLiteral("樣本"));
    EXPECT_TRUE(logRows(QStringLiteral("Form1")).isEmpty()) << "change logging is off";
    // Fails if the warning about the script never came.
    messages.verifyAllConsumed();
}

// Queues a left click on the widget's centre without delivering it. It has to be posted: a click
// sent at once would arrive before keepWaiting installs its event filter, and the test is about
// clicks handled during the wait. The press reports the left button as held, the release reports
// none, as for a real click.
void postClick(QWidget* widget) {
    const QPointF at(widget->rect().center());
    const QPointF global(widget->mapToGlobal(at.toPoint()));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(widget, new QMouseEvent(type, at, global, Qt::LeftButton,
                                                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                            Qt::NoModifier));
    }
}

TEST_F(DesktopFormServicesTest, LockWaitShowsWhatItWaitsForAndCancelEndsTheWait) {
    // install() is not called: the test calls keepWaiting directly and leaves the process-wide
    // wait hook alone. The fixture's messages object receives the status texts.
    LockWaitPrompt prompt(&messages, nullptr);
    const db::WaitInfo record{"record", "asset#3", 1};
    // The first call shows the status text and the prompt, processes events briefly and returns
    // true, as nobody has cancelled.
    EXPECT_TRUE(prompt.keepWaiting(record));
    ASSERT_NE(prompt.prompt(), nullptr);
    EXPECT_TRUE(prompt.prompt()->isVisible());
    ASSERT_FALSE(messages.statusTexts().isEmpty());
    // The kind "record" selects the word 記錄, and the object name follows in brackets.
    EXPECT_TRUE(messages.statusTexts().last().text.contains(QStringLiteral("記錄(asset#3)")));

    // Clicks arrive while the wait processes events: only the prompt's reach their target.
    QPushButton elsewhere(QStringLiteral("存檔"));
    // A visible button outside the prompt, standing for the rest of the program's windows.
    elsewhere.show();
    int elsewhereClicks = 0;
    QObject::connect(&elsewhere, &QPushButton::clicked, [&] { ++elsewhereClicks; });
    postClick(&elsewhere);
    // The queued click is delivered inside this call, where the filter swallows it because the
    // button is neither the prompt nor one of its children. The wait itself goes on.
    EXPECT_TRUE(prompt.keepWaiting({"record", "asset#3", 2}));
    EXPECT_EQ(elsewhereClicks, 0);

    // This button is a child of the prompt, so the filter lets the click through and cancel() sets
    // the flag.
    postClick(prompt.cancelButton());
    // The flag is set while this call processes events and is tested right after, so the same call
    // returns false and hides the prompt.
    EXPECT_FALSE(prompt.keepWaiting({"record", "asset#3", 3}));
    EXPECT_FALSE(prompt.prompt()->isVisible());
    // Ending the cancelled wait also reset the flag; otherwise this new wait would be refused at
    // once.
    EXPECT_TRUE(prompt.keepWaiting({"table", "asset", 1})) << "a later wait asks afresh";
}

}  // namespace
}  // namespace orlex::shell
