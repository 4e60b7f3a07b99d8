// The form set base: rights at start and the rights sweep at activation, the adjustment
// script guard, the entry record, the mail icon, placement, the modal window's fixed size
// and the right-click menu.
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/AdjustmentScriptRunner.h"
#include "platform/ui/forms/CharacterCellMetrics.h"
#include "framework/EntryLog.h"
#include "platform/host/EditMenu.h"
#include "framework/tests/FormFixture.h"
#include "framework/tests/SampleCardForm.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;

// Runs form sets with a script runner and an entry log that record what they are asked to do. The
// fixture installs both in the environment before a form is constructed. Tests then set marks,
// rights cells and marker files, call start(), and compare the form's properties and the recorded
// lists; hiding by rights is checked after the window has been activated, and modal sizing from
// inside exec(). Marks and state belong to the fixture, so within one test a later form sees what
// an earlier step set.
class RecordingScripts final : public AdjustmentScriptRunner {
public:
    bool fail = false;
    QStringList ran;
    ScriptRun runFile(const QString& path, stdforms&) override {
        // Recorded before the outcome is decided, so failing runs count as well.
        ran << path;
        return {!fail, fail ? QStringLiteral("line 3: syntax error") : QString()};
    }
    ScriptRun runCommand(const QString& command, stdforms&) override {
        ran << command;
        return {};
    }
};

// Keeps records in memory; present decides what available() answers, as if the log file existed or
// not.
class RecordingLog final : public EntryLog {
public:
    bool present = true;
    QList<LogRecord> records;
    bool available() const override { return present; }
    void write(const LogRecord& record) override { records << record; }
};

// A modal window with a panel that shows later, sized by its layout or by an explicit size.
class PanelWindow final : public stdforms {
public:
    // A default QSize is invalid, which stands for no explicit size and leaves the size to the
    // layout.
    PanelWindow(const FormEnvironment& environment, QSize explicitSize)
        : stdforms(environment, QStringLiteral("panel")), explicitSize_(explicitSize) {}
    QWidget* panel = nullptr;

protected:
    void createMembers() override {
        if (explicitSize_.isValid()) form1()->resize(explicitSize_);
        auto* layout = new QVBoxLayout(form1());
        layout->addWidget(new QPushButton(QStringLiteral("確定"), form1()));
        panel = new QWidget(form1());
        panel->setMinimumHeight(600);
        // A layout gives hidden widgets no room, so the 600 pixels count only once the panel is
        // shown.
        panel->hide();
        layout->addWidget(panel);
    }

private:
    QSize explicitSize_;
};

class FormSetTest : public FormFixture {
protected:
    // The base constructor has already filled the environment, so only these two pointers are
    // added, in time for the forms that the tests construct.
    FormSetTest() {
        environment.scripts = &scripts;
        environment.entryLog = &log;
    }
    // Creates an empty file below the working folder, with its parent folders; the tests that use
    // it need only its presence.
    void touch(const QString& relative) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(relative)).path());
        QFile f(dir.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    RecordingScripts scripts;
    RecordingLog log;
};

TEST_F(FormSetTest, RightsStringFromTheMenuPosition) {
    struct Case {
        const char* name;
        const char* rightsControl;
        QVariantList arguments;
        const char* cell;
        const char* rights;
    };
    // Where the cell must not be consulted, its content differs from the expected rights: the
    // function code row has a cell of ten zeros and still expects ten ones. The blank cell shows
    // the opposite default, since a pair without stored rights gets nothing.
    const Case cases[] = {
        {"cell of the pair", "1", {4, 12}, "1011111111", "1011111111"},
        {"no rights row refuses everything", "1", {4, 12}, "", "0000000000"},
        {"function code", "1", {4, 0}, "0000000000", "1111111111"},
        {"rights control off keeps the default", "0", {4, 12}, "0000000000", "          "},
        {"no arguments", "1", {}, "0000000000", "1111111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMark(40, QString::fromUtf8(c.rightsControl));
        state._xur.setCell(4, 12, QString::fromUtf8(c.cell));
        SampleCardForm form(environment);
        form.start(c.arguments);
        EXPECT_EQ(form.pUserright, QString::fromUtf8(c.rights));
    }
    SampleCardForm form(environment);
    form.start({4, 12});
    // Menu positions are kept as two-digit text, so 4 becomes 04.
    EXPECT_EQ(form.pmenucol, QStringLiteral("04"));
    EXPECT_EQ(form.pmenurow, QStringLiteral("12"));
}

TEST_F(FormSetTest, RefusedButtonHidesAtActivationAndStaysHidden) {
    QMdiArea area;
    // Declared before the forms, the area is destroyed after them, so their windows never lose it
    // while open.
    environment.workspace = &area;
    FormDriver::showActive(&area);
    setMark(40, QStringLiteral("1"));
    // The single 0 in the second position is the one that refuses the new button.
    state._xur.setCell(4, 12, QStringLiteral("1011111111"));
    SampleCardForm form(environment);
    form.start({4, 12});
    form.show();
    area.setActiveSubWindow(area.subWindowList().value(0));
    FormDriver::settle();
    EXPECT_TRUE(form.newbtn->hiddenByRights());
    EXPECT_TRUE(form.newbtn->isHidden());
    // Other code may enable or show the button again at any time. The next activation has to
    // repeat the sweep and hide it.
    form.newbtn->setEnabled(true);
    form.newbtn->setVisible(true);
    form.newbtn->show();
    form.activate();
    EXPECT_TRUE(form.newbtn->isHidden());

    // A stored string cut short after its trailing blanks grants none of the missing positions.
    state._xur.setCell(4, 12, QStringLiteral("1"));
    SampleCardForm trimmed(environment);
    trimmed.start({4, 12});
    trimmed.show();
    // The earlier form is still open, so this one's window is second in the list, and the next
    // form's is third.
    area.setActiveSubWindow(area.subWindowList().value(1));
    FormDriver::settle();
    EXPECT_TRUE(trimmed.newbtn->hiddenByRights());

    // With rights control off the short cell left above is not applied, and the button stays
    // visible.
    setMark(40, QStringLiteral("0"));
    SampleCardForm open(environment);
    open.start({4, 12});
    open.show();
    area.setActiveSubWindow(area.subWindowList().value(2));
    FormDriver::settle();
    EXPECT_FALSE(open.newbtn->isHidden());
}

TEST_F(FormSetTest, FailingAdjustmentScriptIsReportedOnceAndTheWindowOpens) {
    touch(QStringLiteral("prg/scr_stdforms.js"));
    scripts.fail = true;
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        // Mark 97 selects the language of the report: an exclamation mark gives the English text,
        // a blank the Chinese one.
        state.marks.setMark(QStringLiteral("0"), 97, english ? QStringLiteral("!") : QStringLiteral(" "));
        messages.expect(QLatin1Char('W'), english ? QStringLiteral("^Adjustment program .*scr_stdforms.js errors,please modify$")
                                                  : QStringLiteral("^調整程式.*scr_stdforms.js有誤,請修正$"),
                        1);
        stdforms dialog(environment, QStringLiteral("stdforms"));
        dialog.start();
        // The failed script does not stop start(): the rights are still worked out, and without
        // arguments they are all granted.
        EXPECT_EQ(dialog.pUserright, QStringLiteral("1111111111"));
    }
    // One run for each language. The list is then cleared so that the check on the card form sees
    // only its own runs.
    EXPECT_EQ(scripts.ran.size(), 2);
    scripts.ran.clear();
    SampleCardForm form(environment);  // "card" has no script of its own
    form.start();
    EXPECT_TRUE(scripts.ran.isEmpty());
}

TEST_F(FormSetTest, EntryRecordIconAndPlacement) {
    struct Case {
        bool logFile;
        const char* changeLogging;
        int written;
    };
    // A record needs both conditions: the log must be available and mark 104 must be 1. Each of
    // the other two rows removes one of them.
    for (const Case c : {Case{true, "1", 1}, Case{false, "1", 0}, Case{true, "0", 0}}) {
        log.present = c.logFile;
        log.records.clear();
        setMark(104, QString::fromUtf8(c.changeLogging));
        SampleCardForm form(environment);
        form.start();
        // Fatal on purpose: first() below must not be called on an empty list.
        ASSERT_EQ(log.records.size(), c.written);
        if (c.written) {
            EXPECT_EQ(log.records.first().program, QStringLiteral("卡片資料"));
            EXPECT_EQ(log.records.first().document, QStringLiteral("進入處理"));
            EXPECT_EQ(log.records.first().action, QStringLiteral("Form1"));
            EXPECT_EQ(log.records.first().kind, QStringLiteral("DBF"));
        }
        EXPECT_FALSE(form.mailIcon);
    }
    // The presence of this file is what switches the mail icon on; the forms in the loop started
    // without it.
    touch(QStringLiteral("ODM.INI"));
    state._xtop2 = 3;
    state._xleft2 = 10;
    SampleCardForm form(environment);
    // Type 2 places the form by _xtop2 and _xleft2, counted in character cells: row 3, column 10,
    // converted with the metrics of the form's own font.
    form.pxytype = 2;
    form.start();
    EXPECT_TRUE(form.mailIcon);
    const ui::CharacterCellMetrics cells(form.form1()->font());
    EXPECT_EQ(form.form1()->pos(), cells.toPixels(3, 10));
    // The fixture's _xformrgb holds red in the lowest byte: 14215660 is 216 * 65536 + 233 * 256 +
    // 236, hence red 236, green 233, blue 216.
    EXPECT_EQ(form.form1()->palette().color(QPalette::Window), QColor(236, 233, 216));
}

// A modal window has a fixed border (no resize handle from the window manager): it keeps
// its explicit size, else its layout's, and grows when contents shown later need more.
TEST_F(FormSetTest, ModalWindowKeepsAFixedSizeThatGrowsWithItsContents) {
    for (const QSize explicitSize : {QSize(), QSize(500, 300)}) {
        PanelWindow window(environment, explicitSize);
        window.start();
        QSize opened, grown;
        // These start as false so that the test fails if the timer callback does not run.
        bool fixedWhenOpen = false, fixedWhenGrown = false;
        // exec() blocks until the window is released, so the measurements are queued beforehand
        // and run inside its event loop.
        QTimer::singleShot(0, &window, [&] {
            QWidget* form = window.form1();
            opened = form->size();
            fixedWhenOpen = form->minimumSize() == form->maximumSize();
            window.panel->show();
            // Showing the panel only requests a new layout; the events must be processed before
            // the grown size can be read.
            FormDriver::settle();
            grown = form->size();
            fixedWhenGrown = form->minimumSize() == form->maximumSize() && form->minimumSize() == grown;
            // Ends the modal loop. Without it exec() would not return.
            window.release();
        });
        window.exec();
        EXPECT_TRUE(fixedWhenOpen);
        if (explicitSize.isValid()) {
            EXPECT_EQ(opened, explicitSize);
            // Only the height gives way: 500 by 300 keeps its 500 and grows to at least 600 high.
            EXPECT_EQ(grown.width(), explicitSize.width());
        }
        EXPECT_TRUE(fixedWhenGrown);
        EXPECT_GE(grown.height(), 600);
    }
}

TEST_F(FormSetTest, RightClickMenuChainsShortcutsUntilTheFirstBlank) {
    SampleCardForm form(environment);
    form.start();
    // The first shortcut is still blank, so the chain ends before this one and only the four
    // editing entries appear.
    form.pshortcut2 = QStringLiteral("第二@two");
    std::unique_ptr<QMenu> menu(form.buildContextMenu());
    QStringList captions;
    for (QAction* a : menu->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("剪  下"), QStringLiteral("複  製"), QStringLiteral("貼 上"),
                                     QStringLiteral("全 選")}));

    // The text before the @ is the caption and the text after it the command.
    form.pshortcut1 = QStringLiteral("說明@ do help ");
    // The caller owns each menu; reset deletes the previous one.
    menu.reset(form.buildContextMenu());
    // Positions 0 to 3 are the editing entries, 5 is the first shortcut and 7 the second, so
    // triggering 7 runs the command two.
    ASSERT_EQ(menu->actions().size(), 8);
    EXPECT_EQ(menu->actions().at(5)->text(), QStringLiteral("說明"));
    menu->actions().at(7)->trigger();
    EXPECT_EQ(scripts.ran, QStringList{QStringLiteral("two")});
}

}  // namespace
}  // namespace orlex::framework::testing
