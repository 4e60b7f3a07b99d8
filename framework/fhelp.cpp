// Help bar actions.
#include "framework/fhelp.h"

#include <QHBoxLayout>

#include "framework/stdforms.h"
#include "platform/host/ProgramLauncher.h"
#include "platform/ui/forms/DialogServices.h"
#include "platform/ui/forms/KeyMap.h"

namespace orlex::framework {

// Builds a bar of three buttons, each paired with a picture, that start a calculator, show a help
// topic and show a month calendar. The services behind them come from the form's environment and
// are tested at each click. A missing help or calendar service makes the click do nothing, while a
// missing calculator brings a message.
fhelp::fhelp(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent), form_(form) {
    setObjectName(name);
    const auto button = [this](const char* objectName, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(ui::KeyMap::accessKeyCaption(caption), this);
        b->setObjectName(QLatin1String(objectName));
        b->setToolTip(tip);
        return b;
    };
    cacul = button("cacul", QStringLiteral("計算\\<X"), QStringLiteral("計算機"));
    kvhelp = button("kvhelp", QStringLiteral("說明\\<Z"), QStringLiteral("操作說明"));
    cale = button("cale", QStringLiteral("日曆\\<Y"), QStringLiteral("萬年曆"));
    const auto picture = [&form](const char* file) { return form.state().workPath(QStringLiteral("jpg/") + QLatin1String(file)); };
    Image1 = new ClickableImage(this, QStringLiteral("Image1"), picture("kvcalc2.gif"));
    Image2 = new ClickableImage(this, QStringLiteral("Image2"), picture("kvcala2.gif"));
    Image3 = new ClickableImage(this, QStringLiteral("Image3"), picture("kvhelp2.gif"));
    connect(cacul, &QPushButton::clicked, this, &fhelp::startCalculator);
    connect(kvhelp, &QPushButton::clicked, this, &fhelp::showHelp);
    connect(cale, &QPushButton::clicked, this, &fhelp::showCalendar);
    // Pictures press their button instead of calling the action, so a disabled button also stops
    // its picture.
    connect(Image1, &ClickableImage::clicked, cacul, &QPushButton::click);
    connect(Image2, &ClickableImage::clicked, cale, &QPushButton::click);
    connect(Image3, &ClickableImage::clicked, kvhelp, &QPushButton::click);
    auto* layout = new QHBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{Image1, cacul, Image3, kvhelp, Image2, cale}) layout->addWidget(w);
}

// The order is the order of preference: startCalculator takes the first program it finds.
QStringList fhelp::calculatorPrograms() {
    return {QStringLiteral("CALC.EXE"), QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
            QStringLiteral("galculator"), QStringLiteral("xcalc")};
}

void fhelp::startCalculator() {
    if (host::ProgramLauncher* launcher = form_.environment().launcher) {
        for (const QString& name : calculatorPrograms()) {
            const QString program = launcher->findProgram(name);
            // An empty path means the name was not found, and the next one is tried.
            if (!program.isEmpty()) {
                launcher->startDetached(program, {});
                return;
            }
        }
    }
    // Reached both without a launcher and when no name in the list was found.
    form_.messages().msgbox(form_.english() ? QStringLiteral("SNo calculator program is installed on this workstation")
                                            : QStringLiteral("S本機未安裝計算機程式"));
}

// A form without a topic of its own is found in the help table by its caption, which is
// the title of its entry there.
void fhelp::showHelp() {
    const auto* dialogs = form_.environment().ui.dialogs;
    const QString topic = ptopic.trimmed().isEmpty() ? form_.form1()->windowTitle().trimmed() : ptopic.trimmed();
    // With a blank ptopic and a blank window title there is nothing to look up, so no help opens.
    if (!topic.isEmpty() && dialogs && dialogs->help) dialogs->help->showTopic(topic);
}

void fhelp::showCalendar() {
    const auto* dialogs = form_.environment().ui.dialogs;
    if (!dialogs || !dialogs->calendar) return;
    // The calendar is handed the window colour of the form's palette.
    dialogs->calendar->showMonthCalendar(form_.english() ? QStringLiteral("Calendar") : QStringLiteral("萬年曆"),
                                         form_.form1()->palette().color(QPalette::Window));
    // The form is refreshed only after a calendar call; the early return above skips it.
    form_.refresh();
}

}  // namespace orlex::framework
