#include "maintenance/forms/delerp.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "maintenance/ErpLinkSwitch.h"
#include "platform/ui/Clock.h"

namespace orlex::maintenance {

namespace {

QLabel* boxed(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(4);
    return label;
}

QFrame* line(QWidget* parent, QFrame::Shape shape) {
    auto* l = new QFrame(parent);
    l->setFrameShape(shape);
    return l;
}

}  // namespace

delerp::delerp(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("delerp"), SessionKind::Shared, int(framework::EditState::Edit)) {
    pxytype = 5;  // centred
}

void delerp::createMembers() {
    form1()->setWindowTitle(QStringLiteral("ERP 連結設定"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* layout = new QHBoxLayout(form1());

    auto* steps = new QVBoxLayout;
    for (const char* text : {"ERP 連結設定步驟", "(一)執行本功能", "本功能會與進銷存資料庫為資料來源",
                             "且會自動刪除本獨立系統使用之資料", "(二)脫離本功能,執行系統參數設定之", "1.ERP連結使用",
                             "2.進銷存及會計管理系統設定路徑 "})
        steps->addWidget(new QLabel(QString::fromUtf8(text), form1()));
    steps->addStretch();
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("連結"), form1());
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("放棄"), form1());
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    steps->addLayout(buttons);
    layout->addLayout(steps);

    // The diagram: the decision analysis above, the seven systems around the link line.
    auto* diagram = new QGridLayout;
    diagram->addWidget(boxed(QStringLiteral("決策分析"), form1()), 0, 0, 1, 3, Qt::AlignCenter);
    diagram->addWidget(line(form1(), QFrame::VLine), 1, 1);
    const char* systems[] = {"進銷存貨", "出口貿易", "進口貿易", "製造生管", "會計總帳", "人事薪資", "固定資產"};
    for (int i = 0; i < 7; ++i) {
        const int row = 2 + i / 3 * 2;
        diagram->addWidget(boxed(QString::fromUtf8(systems[i]), form1()), row, i % 3);
        if (i % 3 == 0) diagram->addWidget(line(form1(), QFrame::HLine), row + 1, 0, 1, 3);
    }
    layout->addLayout(diagram);

    connect(Command1, &QPushButton::clicked, this, [this] { link(); });
    connect(Command2, &QPushButton::clicked, this, [this] { release(); });
}

void delerp::link() {
    ErpLinkSwitch link;
    link.workdir = QDir(state().workdir).filesystemAbsolutePath();
    link.releaseData = releaseData;
    link.takeUpData = takeUpData;
    const QDateTime now = environment().ui.clock ? environment().ui.clock->now() : QDateTime::currentDateTime();
    const ErpLinkResult result = link.run(state().marks, now);
    if (!result.done) {
        messages().msgbox(result.message);
        return;
    }
    messages().msgbox(QStringLiteral("S資料連結完成,請重新進入系統"));
    release();
}

}  // namespace orlex::maintenance
