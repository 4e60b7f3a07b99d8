// Through the running program: in every window that a menu bar opens, every access key
// shown (the underlined letter of a button or a label) belongs to one control only, so
// that Alt with the letter reaches it instead of only moving the focus between two.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <ostream>

#include "shell/MenuTable.h"
#include "shell/home/HomeForms.h"
#include "shell/windows/PlaceholderForm.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex::shell {
// Names the bar in a failing case's parameter.
inline void PrintTo(const MenuBarEntry& bar, std::ostream* out) { *out << bar.caption.toStdString(); }
}  // namespace orlex::shell

namespace orlex {
namespace {

using ui::testing::FormDriver;

// The bars of the menu that open a window: forms, help and About. The re-index bar ends
// the run once its window closes and is left to the run tests.
std::vector<shell::MenuBarEntry> windowBars() {
    std::vector<shell::MenuBarEntry> bars;
    for (const shell::MenuPad& pad : shell::MenuTable::pads())
        for (const shell::MenuBarEntry& bar : pad.bars)
            if (bar.action == shell::BarAction::OpenForm || bar.action == shell::BarAction::Help ||
                bar.action == shell::BarAction::About)
                bars.push_back(bar);
    return bars;
}

int padOf(const shell::MenuBarEntry& wanted) {
    const QList<shell::MenuPad>& pads = shell::MenuTable::pads();
    for (int i = 0; i < pads.size(); ++i)
        for (const shell::MenuBarEntry& bar : pads.at(i).bars)
            if (bar.caption == wanted.caption) return i + 1;
    return 0;
}

class AccessKeyTest : public shell::testing::ProgramRunFixture, public ::testing::WithParamInterface<shell::MenuBarEntry> {
protected:
    // The bulletin editor and the About window, as the program wires them.
    AccessKeyTest() { moreForms = [](shell::FormRegistry& forms) { shell::home::registerHomeForms(forms, {}); }; }
};

// The controls of a window by the access key they show.
QMap<QString, QStringList> accessKeys(QWidget* window) {
    QMap<QString, QStringList> keys;
    const auto add = [&](QWidget* w, const QString& text) {
        if (!w->isVisibleTo(window)) return;
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) keys[key.toString()].append(text);
    };
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) add(b, b->text());
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy()) add(l, l->text());
    return keys;
}

// Closes a window the menu opened: a form set through its own release, else the window.
void closeWindow(QWidget* window) {
    if (auto* form = qobject_cast<framework::FormWindow*>(window)) {
        form->formSet().release();
    } else if (auto* host = qobject_cast<shell::FormSetWindow*>(window)) {
        host->formSet().release();
    } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
    } else {
        window->close();
    }
}

TEST_P(AccessKeyTest, EachAccessKeyOfAWindowReachesOneControl) {
    const shell::MenuBarEntry& entry = GetParam();
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        const int pad = padOf(entry);
        program.menu()->refreshPad(pad);
        QAction* bar = program.menu()->action(entry.caption);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isEnabled());
        bool checked = false;
        const auto check = [&](QWidget* window) {
            checked = true;
            EXPECT_EQ(qobject_cast<shell::PlaceholderForm*>(window), nullptr) << "the bar's form is not built";
            const QMap<QString, QStringList> keys = accessKeys(window);
            for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
                EXPECT_EQ(it.value().size(), 1)
                    << it.key().toStdString() << ": " << it.value().join(QStringLiteral(", ")).toStdString();
            closeWindow(window);
        };
        const int before = int(workspace.subWindowList().size());
        // A modal window is checked while it is shown.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) check(modal);
        });
        bar->trigger();
        FormDriver::settle();
        const QList<QMdiSubWindow*> windows = workspace.subWindowList(QMdiArea::CreationOrder);
        if (!checked && windows.size() > before) check(windows.last()->widget());
        FormDriver::settle();
        EXPECT_TRUE(checked) << "no window opened";
    });
}

INSTANTIATE_TEST_SUITE_P(MenuWindows, AccessKeyTest, ::testing::ValuesIn(windowBars()),
                         [](const ::testing::TestParamInfo<shell::MenuBarEntry>& info) {
                             const QString form = info.param.formName.isEmpty() ? QStringLiteral("help") : info.param.formName;
                             return std::to_string(info.index) + "_" + form.toStdString();
                         });

}  // namespace
}  // namespace orlex

