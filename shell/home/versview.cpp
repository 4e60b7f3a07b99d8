// Rows in a grid beside the company picture; the links go through the same rules as
// the home form's.
#include "shell/home/versview.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "shell/home/AdjustButton.h"
#include "shell/home/ClickLabel.h"
#include "shell/home/HomePictures.h"
#include "shell/home/HomeSideRules.h"

namespace orlex::shell::home {

// Builds the About window in two stages: createMembers makes and connects the widgets, then
// initFirstForm fills in the link texts and decides on the adjust button. The second stage uses
// the pointers set by the first, so the order matters. A click on a link reads the address
// property at that moment, not the label's text, so an address changed after opening is used even
// though the label still shows the old one. The links leave the window open, while the exit
// picture and Escape release it.
versview::versview(const framework::FormEnvironment& environment, framework::AdjustServices adjust)
    : stdforms(environment, QStringLiteral("versview")), adjust_services_(std::move(adjust)) {
    psetbackcolor = 0;
    pxytype = 5;
}

void versview::createMembers() {
    QWidget* form = form1();
    form->setWindowTitle(QStringLiteral("關於寇梵ERP管理系統"));
    // Without this a child widget does not fill its own background, and the palette colour set
    // below might not be painted.
    form->setAutoFillBackground(true);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, QColor(236, 243, 250));
    form->setPalette(palette);
    auto* row = new QHBoxLayout(form);
    row->setContentsMargins(16, 16, 16, 12);
    row->setSpacing(16);
    auto* picture = new QLabel(form);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(homePicture(QStringLiteral("kvface"), QSize(150, 190), state().workdir));
    row->addWidget(picture, 0, Qt::AlignTop);

    // The grid is made without a parent and belongs to the row layout once it is added there.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    const auto caption = [form](const QString& text) {
        auto* label = new QLabel(text, form);
        label->setStyleSheet(QStringLiteral("color: #163e6c; font-weight: bold;"));
        return label;
    };
    // Both links start without text, because the addresses are put in by initFirstForm.
    web_ = new ClickLabel(QStringLiteral("Lburl"), QString(), form);
    web_->setToolTip(QStringLiteral("點此可連結寇梵ERP全球資訊網"));
    mail_ = new ClickLabel(QStringLiteral("Lbmail"), QString(), form);
    mail_->setToolTip(QStringLiteral("點此可以email連絡寇梵"));
    for (ClickLabel* link : {web_, mail_}) link->setTextColour(QColor(20, 80, 160));
    auto* name = new QLabel(QStringLiteral("寇梵固定資產管理系統"), form);
    // The version is trimmed before joining, so a padded "06.00.0077 " shows as "Ver 06.00.0077".
    version_ = new ClickLabel(QStringLiteral("Lbversion"), QStringLiteral("Ver ") + state()._xverno.trimmed(), form, false);
    version_->setCursor(Qt::ArrowCursor);
    grid->addWidget(caption(QStringLiteral("寇梵網站")), 0, 0);
    grid->addWidget(web_, 0, 1);
    grid->addWidget(caption(QStringLiteral("與我們聯絡")), 1, 0);
    grid->addWidget(mail_, 1, 1);
    grid->addWidget(caption(QStringLiteral("軟體名稱")), 2, 0);
    grid->addWidget(name, 2, 1);
    grid->addWidget(caption(QStringLiteral("版        序")), 3, 0);
    grid->addWidget(version_, 3, 1);
    auto* buttons = new QHBoxLayout;
    adjust_ = new QPushButton(form);
    adjust_->setObjectName(QStringLiteral("Kvadjust"));
    adjust_->setIcon(homePicture(QStringLiteral("kvadjust"), QSize(24, 24), state().workdir));
    adjust_->setFixedSize(34, 34);
    exit_ = new ClickLabel(QStringLiteral("Exitpic"), QString(), form, false);
    exit_->setPixmap(homePicture(QStringLiteral("exit"), QSize(72, 34), state().workdir));
    buttons->addStretch();
    buttons->addWidget(adjust_);
    buttons->addWidget(exit_);
    grid->addLayout(buttons, 4, 0, 1, 2);
    // The empty row 5 takes up the spare height and keeps the rows above it together when the
    // window is enlarged.
    grid->setRowStretch(5, 1);
    row->addLayout(grid, 1);
    form->setMinimumSize(520, 240);

    connect(web_, &ClickLabel::clicked, this, [this] { openWeb(); });
    connect(mail_, &ClickLabel::clicked, this, [this] { mailMaker(); });
    connect(exit_, &ClickLabel::clicked, this, [this] { release(); });
    // Escape leaves the window as the exit picture does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), form), &QShortcut::activated, this, [this] { release(); });
    connect(adjust_, &QPushButton::clicked, this, [this] { adjustScript(); });
}

void versview::initFirstForm() {
    // The marker file is looked up once per window here; creating or deleting it later changes
    // nothing until another About window is opened.
    adjust_->setVisible(QFile::exists(state().workPath(QStringLiteral("sysinit.set"))));
    stdforms::initFirstForm();
    // An address that is not set leaves its label empty; the matching click is still connected and
    // leads to the shared rule's message.
    web_->setText(pkorvane_url);
    mail_->setText(pkorvane_mail);
}

QString versview::versionText() const { return version_->text(); }

void versview::openWeb() { openWebAddress(pkorvane_url, environment().launcher, messages()); }

void versview::mailMaker() {
    // The form's own session goes along by pointer, so the mail rule works on the session this
    // window was opened with.
    mailTo(pkorvane_mail, state(), messages(), environment().ui, environment().launcher, &session());
}

void versview::adjustScript() { editAdjustmentScript(*this, adjust_services_); }

}  // namespace orlex::shell::home
