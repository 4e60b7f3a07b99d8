// The settings form driven headless: a confirm over strings of distinct characters
// changes only catalogued positions; each control kind shows and stores by its rule; the
// temporary folder, the decimals spinner and the colour; the counter boxes write under
// the allocator's lock, also while another process takes numbers.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QTabWidget>

#include <algorithm>
#include <fstream>
#include <set>

#include <QTabWidget>

#include "core/common/DocumentNumbers.h"
#include "core/common/Messages.h"
#include "core/common/SettingsStore.h"
#include "core/common/TableHelpers.h"
#include "framework/chkbox.h"
#include "framework/opkey.h"
#include "framework/spin.h"
#include "framework/testing/ContainerFormFixture.h"
#include "maintenance/SettingsCatalogue.h"
#include "maintenance/forms/setmark.h"
#include "platform/db/locks/WaitHook.h"
#include "platform/ui/forms/ColourDialogService.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::maintenance {
namespace {

using ui::testing::FormDriver;

// Scans for the entry that matches both key and position. The control helper uses the result to
// index form.controls, so that list must follow the catalogue's order. When nothing matches, the
// test is marked failed but runs on with index 0.
std::size_t indexOf(const QString& key, int position) {
    const auto& items = settingsCatalogue();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].key == key && items[i].position == position) return i;
    ADD_FAILURE() << "no catalogue item " << key.toStdString() << " " << position;
    return 0;
}

// State, session, messages and the working directory come from the base fixture; the helpers here
// drive one form at a time over them. A test prepares the state first, because the form fills its
// controls when it is opened.
class SettingsFormTest : public framework::testing::ContainerFormFixture {
protected:
    // The caller owns the form, which keeps working with the fixture's environment and colour
    // dialog, so it has to be destroyed before the fixture. It is started before it is shown, and
    // shown before a test clicks in it.
    std::unique_ptr<setmark> open() {
        auto form = std::make_unique<setmark>(environment, &colours);
        form->start({9, 3});
        FormDriver::showActive(form->form1());
        return form;
    }
    // The cast gives null when the catalogue item is backed by another kind of control. That is
    // recorded as a failure without stopping the test, and the null pointer is still returned.
    template <class T>
    static T* control(setmark& form, const QString& key, int position) {
        auto* c = qobject_cast<T*>(form.controls[indexOf(key, position)]);
        EXPECT_NE(c, nullptr) << key.toStdString() << " " << position;
        return c;
    }
    // Clicks the tab of the page that holds `control` unless that page is shown.
    static void showPageOf(QWidget* control) {
        // A page is not a direct child of its QTabWidget, since Qt puts a stacked widget between
        // them, so every ancestor of each candidate is asked whether it holds that candidate as a
        // page. The innermost tab widget wins and the search ends there. A control outside any
        // tabs runs through the loops with no effect.
        for (QWidget* page = control; page; page = page->parentWidget())
            for (QWidget* up = page->parentWidget(); up; up = up->parentWidget())
                if (auto* tabs = qobject_cast<QTabWidget*>(up); tabs && tabs->indexOf(page) >= 0) {
                    if (tabs->currentIndex() != tabs->indexOf(page)) {
                        EXPECT_TRUE(FormDriver::clickTab(tabs, tabs->indexOf(page)));
                    }
                    return;
                }
    }
    // The page is brought forward first, because a control on a hidden tab cannot take a real
    // click. The click also moves the focus, which is what makes a counter box left behind write
    // its value.
    static void touch(QWidget* control) {
        showPageOf(control);
        EXPECT_TRUE(FormDriver::click(control)) << control->objectName().toStdString();
    }
    // Selecting everything first makes the typed text replace the old content. Typing an empty
    // text would leave that content selected but in place, so this case presses Delete instead.
    static void retype(QLineEdit* box, const QString& text) {
        touch(box);
        FormDriver::press(Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) FormDriver::press(Qt::Key_Delete);
        else FormDriver::type(text);
    }
    // The message is announced before the click because the form raises it while the click is
    // being handled. The releasing check then proves that the confirm went through and was not
    // refused.
    void confirm(setmark& form) {
        messages.expect(QLatin1Char('S'), QStringLiteral("系統參數更新完成,請關閉本系統,重新進入"), 1);
        FormDriver::click(form.Command1);
        EXPECT_TRUE(form.releasing());
    }
    // Only the working directory is taken over from the test's state, so the values returned come
    // from what was saved and not from memory. The marks are declared before the restore fills
    // them and normalised after it.
    core::AppState reread() {
        core::AppState back;
        back.workdir = state.workdir;
        back.marks.declare();
        QStringList problems;
        EXPECT_TRUE(core::SettingsStore::restore(back, &problems).ok());
        back.marks.normalise();
        return back;
    }
    // Reads the field from the table's first record under an alias of its own, past the form's
    // boxes. An empty table gives an empty string. The text is taken before the alias is closed,
    // after which the cursor must not be used.
    QString counter(const char* table, const char* field) {
        db::Cursor* c = session.use(table, "probe");
        c->goTop();
        const QString value = c->eof() ? QString() : QString::fromStdString(c->value(field).text());
        session.close("probe");
        return value;
    }
    // Every form opened by the fixture shares this scripted dialog. A test queues its answer
    // before the click that opens the dialog and can read back the colours it was started with.
    ui::ScriptedColourDialog colours;
};

// Each position holds a character of its own, none a digit or a blank.
QString distinct(int offset) {
    QString s;
    // As no character repeats, a position that was shifted, swapped or overwritten shows up in a
    // plain string comparison.
    for (int i = 0; i < core::SettingsMarks::kLength; ++i) s += QChar(0x4E00 + offset + i);
    return s;
}

TEST_F(SettingsFormTest, ConfirmWithoutChangeRewritesOnlyCataloguedPositions) {
    // The offsets are 0, 1200 and 2400, so the three strings have no character in common while a
    // string is no longer than 1200, and text copied from one string into another would be
    // noticed.
    for (const char* key : {"", "2", "4"}) state.marks.setString(QString::fromLatin1(key), distinct(QString::fromLatin1(key).isEmpty() ? 0 : 600 * QString::fromLatin1(key).toInt()));
    state._xtemppath = QStringLiteral("C:\\TEMP\\");
    // A copy is needed because confirming changes state.marks in place.
    const core::SettingsMarks before = state.marks;
    auto form = open();
    confirm(*form);

    // Options, check boxes, spinners and flags read a non-digit as 0 and store "0"; text
    // runs without blanks keep their characters; every other position is untouched.
    for (const char* k : {"", "2", "4"}) {
        // The expected string starts as the original and gets a zero only where a catalogued item
        // is not text. Positions count from 1 and string indexes from 0, hence the subtraction
        // below.
        const QString key = QString::fromLatin1(k);
        QString expected = before.string(key);
        for (const SettingItem& item : settingsCatalogue())
            if (item.key == key && item.kind != SettingKind::Text) expected[item.position - 1] = QLatin1Char('0');
        EXPECT_EQ(state.marks.string(key), expected) << "string " << k;
    }
    // String 3 was given no test pattern, so it is compared as a whole with the snapshot.
    EXPECT_EQ(state.marks.string(QStringLiteral("3")), before.string(QStringLiteral("3")));
    // The same strings must also come back from storage, otherwise the confirm changed only the
    // memory.
    const core::AppState back = reread();
    for (const char* k : {"", "2", "4"})
        EXPECT_EQ(back.marks.string(QString::fromLatin1(k)), state.marks.string(QString::fromLatin1(k))) << k;
    EXPECT_EQ(back._xtemppath, QStringLiteral("C:\\TEMP\\"));
}

TEST_F(SettingsFormTest, SiblingPathsLeadingBlanksAndReserveRowsOnConfirm) {
    // With 400 zeros and blanks up to 500, string 2 holds no path at all. The boxes at 2 and 28
    // are then expected to offer the sibling folders by themselves.
    state.marks.setString(QStringLiteral("2"), QString(400, QLatin1Char('0')).leftJustified(500));
    setMark(203, QStringLiteral("00"));
    setMark(301, QStringLiteral(" "));
    state.marks.setMark(QStringLiteral("4"), 1, QStringLiteral("  名稱").leftJustified(8));  // leading blanks
    state.marks.setMark(QStringLiteral("4"), 37, QStringLiteral("   隱藏五").leftJustified(8));
    state.marks.setMark(QStringLiteral("4"), 45, QStringLiteral("x"));  // a hidden non-digit flag
    state._xtemppath = QStringLiteral("C:\\TEMP\\");
    auto form = open();
    EXPECT_EQ(control<framework::stextbox>(*form, QStringLiteral("2"), 2)->text(), QStringLiteral("..\\telma\\data   "));
    EXPECT_EQ(control<framework::stextbox>(*form, QStringLiteral("2"), 28)->text(), QStringLiteral("..\\sorba\\data   "));
    confirm(*form);
    // The offered path has 13 characters and is stored with 12 blanks after it to fill its 25
    // positions, although nobody typed into the box.
    EXPECT_EQ(state.marks.get2mark(2, 25), QStringLiteral("..\\telma\\data").leftJustified(25));
    EXPECT_EQ(state.marks.get2mark(28, 25), QStringLiteral("..\\sorba\\data").leftJustified(25));
    EXPECT_EQ(state.marks.getmark(203, 2), QStringLiteral("20"));
    // Leading blanks are dropped and the field is filled up again at the end, so the name moves
    // two places to the left and the width stays 8.
    EXPECT_EQ(state.marks.getNmark(QStringLiteral("4"), 1, 8), QStringLiteral("名稱").leftJustified(8));
    EXPECT_EQ(state.marks.getNmark(QStringLiteral("4"), 37, 8), QStringLiteral("隱藏五").leftJustified(8));
    // The flag held the letter x, which reads as 0 and is written back as that digit.
    EXPECT_EQ(state.marks.getNmark(QStringLiteral("4"), 45, 1), QStringLiteral("0"));
    EXPECT_EQ(state.marks.getNmark(QStringLiteral("4"), 46, 1), QStringLiteral("0")) << "C6 caption kept";
}

TEST_F(SettingsFormTest, ControlKindsShowAndStoreByTheirRules) {
    setMark(31, QStringLiteral(" "));   // blank option
    setMark(348, QStringLiteral("0"));  // "是" first
    setMark(40, QStringLiteral("1"));
    setMark(324, QStringLiteral("   "));
    state._xtemppath = QStringLiteral("C:\\TEMP\\");
    // string 4 as a never-saved string: 400 zeros.
    state.marks.setString(QStringLiteral("4"), QString(400, QLatin1Char('0')).leftJustified(500));
    auto form = open();
    auto* dateType = control<framework::opkey>(*form, QString(), 31);
    // An option's value is its digit plus 1 and a blank counts as 0: the blank at 31 selects
    // button 1, the 0 at 348 button 1 and the 1 at 40 button 2. Storing subtracts the 1 again.
    EXPECT_EQ(dateType->value(), 1);
    auto* accountFormat = control<framework::opkey>(*form, QString(), 348);
    EXPECT_EQ(accountFormat->value(), 1);
    EXPECT_EQ(accountFormat->button(1)->text(), QStringLiteral("是"));
    EXPECT_EQ(control<framework::opkey>(*form, QString(), 40)->value(), 2);
    // Zeros in a text item are ordinary characters, not a sign of an empty field, so all eight are
    // shown.
    EXPECT_EQ(control<framework::stextbox>(*form, QStringLiteral("4"), 1)->text(), QStringLiteral("00000000"));
    EXPECT_FALSE(control<framework::chkbox>(*form, QStringLiteral("4"), 9)->isChecked());

    // Button 2 stands for the digit 1, which is what position 348 must hold after the confirm.
    touch(accountFormat->button(2));
    retype(control<framework::stextbox>(*form, QString(), 324), QStringLiteral(" 5"));
    // The box starts clear because its position holds 0, so a single click sets it. The box at 9
    // is left alone and has to stay 0.
    touch(control<framework::chkbox>(*form, QStringLiteral("4"), 18));
    confirm(*form);
    EXPECT_EQ(state.marks.getmark(31, 1), QStringLiteral("0"));
    EXPECT_EQ(state.marks.getmark(348, 1), QStringLiteral("1"));
    EXPECT_EQ(state.marks.getmark(40, 1), QStringLiteral("1"));
    // The typed blank before the 5 is removed and two blanks fill the three positions.
    EXPECT_EQ(state.marks.getmark(324, 3), QStringLiteral("5  "));
    EXPECT_EQ(state.marks.getNmark(QStringLiteral("4"), 9, 1), QStringLiteral("0"));
    EXPECT_EQ(state.marks.getNmark(QStringLiteral("4"), 18, 1), QStringLiteral("1"));
}

TEST_F(SettingsFormTest, TemporaryFolderIsStoredWithAFinalSeparatorAndNeverBlank) {
    // An empty typed text means that the box is left as it is. In the third case the stored path
    // has 43 characters; 30 of them are kept and the separator makes 31. In the second the outer
    // blanks go and the separator already there is not doubled.
    const struct {
        QString stored, typed, expected;
    } cases[] = {
        {QStringLiteral("C:\\TEMP\\"), QStringLiteral("D:\\WORK"), QStringLiteral("D:\\WORK\\")},
        {QStringLiteral("C:\\TEMP\\"), QStringLiteral("  D:\\WORK\\ "), QStringLiteral("D:\\WORK\\")},
        {QStringLiteral("C:\\") + QString(40, QLatin1Char('A')), QString(), QStringLiteral("C:\\") + QString(27, QLatin1Char('A')) + QStringLiteral("\\")},
        {QString(), QString(), QStringLiteral("temp\\")},  // a fresh folder: the folder in use
    };
    for (const auto& c : cases) {
        state._xtemppath = c.stored;
        auto form = open();
        // With no folder stored, the box shows the one in use, and confirming turns that into the
        // stored value.
        if (c.stored.isEmpty()) {
            EXPECT_EQ(form->Temppath->text().trimmed(), QStringLiteral("temp\\")) << "the folder in use";
        }
        if (!c.typed.isEmpty()) retype(form->Temppath, c.typed);
        confirm(*form);
        EXPECT_EQ(state._xtemppath, c.expected) << c.typed.toStdString();
    }
    // A known folder is saved first, so the checks at the end can tell a refused confirm from one
    // that stored something.
    state._xtemppath = QStringLiteral("C:\\TEMP\\");
    ASSERT_TRUE(core::SettingsStore::save(state).ok());
    auto form = open();
    // An option is changed together with the blanked folder. If the marks were stored before the
    // folder is checked, the 1 would show up at position 40 in memory or in the saved settings.
    touch(control<framework::opkey>(*form, QString(), 40)->button(2));
    retype(form->Temppath, QString());
    messages.expect(QLatin1Char('W'), QStringLiteral("暫存目錄不可空白"), 1);
    FormDriver::click(form->Command1);
    EXPECT_FALSE(form->releasing());
    EXPECT_EQ(state._xtemppath, QStringLiteral("C:\\TEMP\\"));
    EXPECT_NE(state.marks.getmark(40, 1), QStringLiteral("1")) << "nothing stored";
    EXPECT_NE(reread().marks.getmark(40, 1), QStringLiteral("1"));
}

TEST_F(SettingsFormTest, DecimalsSpinnerRunsZeroToFourAndColourKeptUnlessConfirmed) {
    state._xtemppath = QStringLiteral("C:\\TEMP\\");
    state._xformrgb = text::Decimal::fromScaled(14215660, 0);
    setMark(201, QStringLiteral("2"));
    {
        auto form = open();
        auto* decimals = control<framework::spin>(*form, QString(), 201);
        EXPECT_EQ(decimals->value(), 2);
        touch(decimals);
        // The presses run past both ends on purpose: five up from 2 would reach 7 but stop at 4,
        // and seven down from 4 would reach -3 but stop at 0.
        for (int i = 0; i < 5; ++i) FormDriver::press(Qt::Key_Up);
        EXPECT_EQ(decimals->value(), 4);
        for (int i = 0; i < 7; ++i) FormDriver::press(Qt::Key_Down);
        EXPECT_EQ(decimals->value(), 0);
        // A cancelled dialog puts the stored colour back on the sample.
        FormDriver::click(form->Colorbtn);
        // The list has exactly one entry, so the dialog opened once and began with the stored
        // colour.
        EXPECT_EQ(colours.started, (QList<long long>{14215660}));
        confirm(*form);
        EXPECT_EQ(state.marks.getmark(201, 1), QStringLiteral("0"));
        EXPECT_EQ(state._xformrgb.toLongLong(), 14215660);
    }
    {
        auto form = open();
        // The answer is queued before the click because the dialog runs inside it.
        colours.answer(255);
        FormDriver::click(form->Colorbtn);
        // The colour number carries red in its lowest byte, so 255 is pure red.
        EXPECT_EQ(form->Colorsample->palette().color(QPalette::Window), QColor(255, 0, 0));
        FormDriver::click(form->Command2);
        EXPECT_EQ(state._xformrgb.toLongLong(), 14215660) << "quit keeps the colour";
    }
    // The same choice as in the form that was quit, now confirmed, has to reach both the state and
    // the saved settings.
    auto form = open();
    colours.answer(255);
    FormDriver::click(form->Colorbtn);
    confirm(*form);
    EXPECT_EQ(state._xformrgb.toLongLong(), 255);
    EXPECT_EQ(reread()._xformrgb.toLongLong(), 255);
}

TEST_F(SettingsFormTest, CounterEditsStayAfterQuitAndFeedTheAllocator) {
    // The rows must exist before the form opens, since the boxes are filled from them.
    insert("asseqno", {{"dessetno", c("D00005")}, {"astno", c("A00007")}});
    insert("tseqno", {{"modelno", c("05")}});
    auto form = open();
    // This stops the test on a mismatch, because the indexes up to 12 are used below.
    ASSERT_EQ(form->counters.size(), 13u);
    EXPECT_EQ(form->counters[1]->text().trimmed(), QStringLiteral("D00005"));
    EXPECT_EQ(form->counters[12]->text().trimmed(), QStringLiteral("05"));
    retype(form->counters[1], QStringLiteral("120"));
    touch(form->counters[12]);  // leaving the box writes it
    EXPECT_EQ(counter("asseqno", "dessetno").trimmed(), QStringLiteral("120"));
    // No other counter box is visited after this edit. The click on Command2 takes the focus away,
    // and the value has to be written although the form is quit without a confirm.
    retype(form->counters[12], QStringLiteral("09"));
    FormDriver::click(form->Command2);
    EXPECT_EQ(counter("tseqno", "modelno").trimmed(), QStringLiteral("09"));
    // The neighbouring field of the same record keeps its value, so leaving a box writes that
    // box's field alone.
    EXPECT_EQ(counter("asseqno", "astno").trimmed(), QStringLiteral("A00007"));

    core::Messages coreMessages(state, environment.ui);
    core::TableHelpers tables(state, coreMessages, session);
    core::DocumentNumbers numbers(tables, coreMessages, session);
    const auto next = numbers.getbotno(QStringLiteral("asseqno"), QStringLiteral("dessetno"), QStringLiteral("D"), QStringLiteral("1"));
    // The edited counter is 120 without a letter. Its characters from the second on are 20, the
    // next serial is 21, and the prefix D with five digits gives D00021.
    EXPECT_EQ(next.number, QStringLiteral("D00021")) << "characters 2 to 6 hold the serial";
}

// A child process takes numbers while the form's box is edited: the edit is not lost
// between an allocation's read and write, and the allocations never repeat.
TEST_F(SettingsFormTest, CounterEditDuringAllocationsInAnotherProcessLosesNeitherWrite) {
    constexpr int kTakes = 80;
    insert("asseqno", {{"broutno", c("B00000")}});
    auto form = open();
    // Both processes must wait for each other's locks here instead of giving up at once. The
    // switch and the hook are set before the fork so that the child inherits them.
    db::setNoWaitForTests(false);
    db::setWaitHook([](const db::WaitInfo& info) { return info.attempt < 20000; });
    const std::string out = dir.filePath(QStringLiteral("taken.txt")).toStdString();
    const QString workdir = dir.path();
    // The child gets a copy of the parent's open connections, which SQLite forbids using across a
    // fork. It therefore builds a state, a session and an allocator of its own and touches none of
    // the inherited ones.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ui::ScriptedMessageService script([](const QString&) {});
        ui::UiServices services{&script, &script, nullptr, nullptr, &script};
        core::AppState own;
        own.workdir = workdir;
        core::Messages ownMessages(own, services);
        db::DataSession ownSession;
        // The exit code 2 reaches the parent's status check, so a failed attach is not mistaken
        // for a run without numbers.
        if (!ownSession.attachContainer(std::filesystem::path(workdir.toStdString()) / "data", "as")) _exit(2);
        core::TableHelpers tables(own, ownMessages, ownSession);
        core::DocumentNumbers numbers(tables, ownMessages, ownSession);
        std::ofstream file(out);
        for (int i = 0; i < kTakes; ++i) {
            const auto n = numbers.getbotno(QStringLiteral("asseqno"), QStringLiteral("broutno"), QStringLiteral("B"), QStringLiteral("1"));
            file << (n.outcome.ok() ? n.number.toStdString() : "failed") << '\n';
        }
        // The file is closed by hand because _exit runs no destructors and would lose the buffered
        // lines. _exit itself keeps the child from tearing down the inherited form and fixture or
        // running further tests.
        file.close();
        _exit(0);
    }
    // Nothing synchronises this edit with the child, so it may fall before, between or after the
    // allocations. The checks below accept each of these outcomes.
    retype(form->counters[6], QStringLiteral("B50000"));
    FormDriver::click(form->Command2);
    int status = 0;
    // Waiting for the child guarantees that the list of numbers is complete before it is read.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    db::setNoWaitForTests(true);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::vector<int> low, high;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) {
        ASSERT_EQ(line.size(), 6u) << line;
        // The letter is cut off: B00007 gives 7 and goes to the low run, B50001 gives 50001 and
        // goes to the high one.
        const int serial = std::stoi(line.substr(1));
        (serial > 50000 ? high : low).push_back(serial);
    }
    ASSERT_EQ(low.size() + high.size(), std::size_t(kTakes));
    // Serials before the edit run from 1, those after it from 50001, none twice.
    std::sort(low.begin(), low.end());
    // Once sorted, each run must count up without a gap, so a repeated or skipped serial breaks
    // the comparison at its index.
    std::sort(high.begin(), high.end());
    for (std::size_t i = 0; i < low.size(); ++i) EXPECT_EQ(low[i], int(i) + 1);
    for (std::size_t i = 0; i < high.size(); ++i) EXPECT_EQ(high[i], 50001 + int(i));
    // An empty high run means that the edit came after the last allocation, so the counter still
    // holds it. Otherwise the counter holds the highest serial, which has five digits already and
    // needs no padding.
    const QString last = high.empty() ? QStringLiteral("B50000") : QStringLiteral("B%1").arg(high.back());
    EXPECT_EQ(counter("asseqno", "broutno").trimmed(), last);
}

}  // namespace
}  // namespace orlex::maintenance
