// Plain controls under the entry test, the calendar, photo and spreadsheet pickers, the
// bare code box's return to its grid row, and a private data session.
#include <QKeyEvent>
#include <QVBoxLayout>

#include "framework/SpreadsheetOpener.h"
#include "framework/bgetkey.h"
#include "framework/combo.h"
#include "framework/getkey.h"
#include "framework/opkey.h"
#include "framework/spin.h"
#include "framework/stdforms.h"
#include "framework/tests/FormFixture.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;

// Drives the controls of a started form set with FormDriver's clicks and keys and checks what
// reaches the boxes, the scripted dialogs and the data session. SetUp puts the recording opener
// into the environment, then builds, starts and shows a ControlsForm. The tests set pCondflag
// before they enter anything, because the controls take changes only in some states, and queue
// each dialog answer before the gesture that opens the dialog. The private session test builds a
// second form set beside the fixture's.
class RecordingSpreadsheets final : public SpreadsheetOpener {
public:
    QStringList opened;
    void open(const QString& path) override { opened << path; }
};

// The control pointers are null until start() runs createMembers(); the widgets belong to form1(),
// their parent.
class ControlsForm : public stdforms {
public:
    using stdforms::stdforms;
    opkey* choice = nullptr;
    combo* list = nullptr;
    spin* count = nullptr;
    getkey* photo = nullptr;
    getkey* sheet = nullptr;
    getkey* date = nullptr;
    bgetkey* code = nullptr;

protected:
    void createMembers() override {
        auto* layout = new QVBoxLayout(form1());
        choice = new opkey(*this, form1(), QStringLiteral("Opkey1"),
                           {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")});
        list = new combo(*this, form1(), QStringLiteral("Combo1"));
        list->addItems({QStringLiteral("甲"), QStringLiteral("乙")});
        count = new spin(*this, form1(), QStringLiteral("Spin1"));
        photo = new getkey(*this, form1(), QStringLiteral("Getkey1"));
        // One getkey class serves all three pickers: the flag set on its Text1 decides what a
        // double click opens.
        photo->Text1->penablephoto = true;
        sheet = new getkey(*this, form1(), QStringLiteral("Getkey2"));
        sheet->Text1->penableexcel = true;
        date = new getkey(*this, form1(), QStringLiteral("Getkey3"));
        date->Text1->penablecalendar = true;
        code = new bgetkey(*this, form1(), QStringLiteral("Bgetkey1"));
        code->pshowform = QStringLiteral("seekdept");
        // The list type is spelled out because the pointers have different classes and no common
        // type could be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{choice, list, count, photo, sheet, date, code}) layout->addWidget(w);
    }
};

class ControlsTest : public FormFixture {
protected:
    void SetUp() override {
        // This has to come before the form is built: stdforms keeps its own copy of the
        // environment, so an opener set later would not reach it.
        environment.spreadsheets = &sheets;
        form = std::make_unique<ControlsForm>(environment, QStringLiteral("controls"));
        form->start();
        FormDriver::showActive(form->form1());
    }
    // Declared before form and so destroyed after it, as the form's environment points here.
    RecordingSpreadsheets sheets;
    std::unique_ptr<ControlsForm> form;
};

TEST_F(ControlsTest, PlainControlsChangeOnlyInNewAndEditStates) {
    // State 2 has to run first: its gestures must leave the starting values 1, 0 and 0, and state
    // 3 then moves each by one step to 2, 1 and 1. The other way round, the values would already
    // have moved when state 2 is checked.
    for (int state : {2, 3}) {
        SCOPED_TRACE(state);
        form->setPCondflag(state);
        FormDriver::click(form->choice->button(2));
        form->count->setFocus();
        FormDriver::press(Qt::Key_Up, Qt::NoModifier, form->count);
        form->list->setFocus();
        FormDriver::press(Qt::Key_Down, Qt::NoModifier, form->list);
        EXPECT_EQ(form->choice->value(), state == 3 ? 2 : 1);
        EXPECT_EQ(form->count->value(), state == 3 ? 1 : 0);
        EXPECT_EQ(form->list->currentIndex(), state == 3 ? 1 : 0);
    }
    // The key map is carried by the first two option buttons only.
    form->pfocus_f8 = QStringLiteral("Spin1");
    form->choice->button(3)->setFocus();
    FormDriver::press(Qt::Key_F8, Qt::NoModifier, form->choice->button(3));
    EXPECT_EQ(FormDriver::focused(), form->choice->button(3));
    FormDriver::press(Qt::Key_F8, Qt::NoModifier, form->choice->button(1));
    EXPECT_EQ(FormDriver::focused(), form->count);
}

TEST_F(ControlsTest, CalendarPhotoAndSpreadsheetPickers) {
    form->setPCondflag(3);
    dialogs.expectDate(QDate(2024, 3, 5));
    FormDriver::doubleClick(form->date->Text1);
    // The box shows ROC years: 2024 - 1911 = 113.
    EXPECT_EQ(form->date->Text1->text(), QStringLiteral("113.03.05"));
    // An invalid date stands for a cancelled calendar, which must leave the text alone.
    dialogs.expectDate(QDate());
    FormDriver::doubleClick(form->date->Text1);
    EXPECT_EQ(form->date->Text1->text(), QStringLiteral("113.03.05"));
    // The second calendar opened on the date read back from the box, 113 + 1911 = 2024.
    EXPECT_EQ(dialogs.calls().last().date, QDate(2024, 3, 5));

    // The photo picker asks twice: the chosen file a.jpg becomes the start value of showphoto, and
    // what that returns, b.jpg, ends up in the box.
    dialogs.expectFile(QStringLiteral("/pics/a.jpg"));
    dialogs.expectPick(QStringLiteral("showphoto"), QStringLiteral("/pics/b.jpg"));
    FormDriver::doubleClick(form->photo->Text1);
    EXPECT_EQ(form->photo->Text1->text(), QStringLiteral("/pics/b.jpg"));
    EXPECT_EQ(dialogs.calls().last().pick.startValue, QStringLiteral("/pics/a.jpg"));
    EXPECT_EQ(dialogs.calls().last().pick.extra, QVariantList{1});

    // Without a path in the box the double click asks for a file, and cancelling opens nothing.
    // With a path it goes straight to the opener, so no second dialog answer is queued.
    dialogs.expectFile(QString());
    FormDriver::doubleClick(form->sheet->Text1);
    EXPECT_TRUE(sheets.opened.isEmpty());
    form->sheet->Text1->setText(QStringLiteral("/x/list.xlsx"));
    FormDriver::doubleClick(form->sheet->Text1);
    EXPECT_EQ(sheets.opened, QStringList{QStringLiteral("/x/list.xlsx")});
}

TEST_F(ControlsTest, BareCodeBoxReturnsToItsRowAfterThePick) {
    addDept("D1", "一");
    addDept("D2", "二");
    db::Cursor* lines = session.use("dept", "lines");
    lines->goTop();
    // The second row is used because a cursor merely reopened or sent to the top would stand on
    // the first and fail the check.
    lines->skip();
    const std::int64_t row = lines->recno();
    form->setPCondflag(3);
    dialogs.expectPick(QStringLiteral("seekdept"), QStringLiteral("D1"), [this](const ui::PickRequest& request) {
        EXPECT_EQ(request.left, 5);
        // Opening another alias during the pick disturbs the shared session, so the code box has
        // to bring back both the selection and the row of lines.
        session.use("dept", "elsewhere");
    });
    FormDriver::focus(form->code);
    FormDriver::press(Qt::Key_F2);
    EXPECT_EQ(session.selectedAlias(), "lines");
    EXPECT_EQ(session.cursor("lines")->recno(), row);
    EXPECT_EQ(form->code->text(), QStringLiteral("D1"));
}

// A list name no one declared is a programming error: the W message names it, no list
// opens, and under the scripted services the message alone fails a test that did not
// expect it.
TEST_F(ControlsTest, UnknownPickListIsReportedNotSilentlyCancelled) {
    form->setPCondflag(3);
    form->code->pshowform = QStringLiteral("seekdpt");
    form->code->setText(QStringLiteral("D1"));
    messages.expect(QLatin1Char('W'), QStringLiteral("^選擇視窗 seekdpt 未登錄$"), 1);
    FormDriver::focus(form->code);
    FormDriver::press(Qt::Key_F2);
    EXPECT_EQ(form->code->text(), QStringLiteral("D1"));
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// A function key the form names no target for goes on to the window (F10 to the menu
// bar); one it names moves the focus and stops there.
TEST_F(ControlsTest, UnclaimedFunctionKeyPassesToTheWindow) {
    struct Seen : QObject {
        int f10 = 0;
        // Returning false lets the key travel on, so counting does not change its handling.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F10) ++f10;
            return false;
        }
    } seen;
    // The filter sits on the window and not on the focused box, so it sees just the keys that the
    // box passes up. Qt drops it when seen is destroyed, which happens before the form goes.
    form->form1()->installEventFilter(&seen);
    form->setPCondflag(3);
    FormDriver::focus(form->sheet->Text1);
    FormDriver::press(Qt::Key_F10);
    EXPECT_EQ(seen.f10, 1);
    form->pfocus_f10 = QStringLiteral("Getkey3");
    FormDriver::press(Qt::Key_F10);
    EXPECT_EQ(seen.f10, 1);
    // The target is named by its container, Getkey3, but the focus lands on a widget inside it.
    EXPECT_TRUE(form->date->isAncestorOf(FormDriver::focused()));
}

TEST_F(ControlsTest, PrivateSessionIsTheFormsOwn) {
    addDept("D1", "一");
    const std::filesystem::path data = std::filesystem::path(dir.path().toStdString()) / "data";
    // The folder is captured by value, so the function does not depend on this local staying
    // alive.
    environment.openPrivateSession = [data] {
        auto own = std::make_unique<db::DataSession>();
        own->attachContainer(data, "st");
        return own;
    };
    // A new form set is needed, since the fixture's form copied the environment before
    // openPrivateSession was set.
    stdforms own(environment, QStringLiteral("private"), stdforms::SessionKind::Private);
    own.start();
    EXPECT_NE(&own.session(), &session);
    EXPECT_NE(own.session().use("dept"), nullptr);
    // Both sessions reach the same dept table, yet opening it in one must not open it in the
    // other.
    EXPECT_FALSE(session.isOpen("dept"));
}

}  // namespace
}  // namespace orlex::framework::testing
