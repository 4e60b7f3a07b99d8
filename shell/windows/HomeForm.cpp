// Anchors in character cells of the form's font: row and column as fractions.
#include "shell/windows/HomeForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/forms/CharacterCellMetrics.h"

namespace orlex::shell {
namespace {

text::Decimal hundredths(double value) { return text::Decimal::fromDouble(value, 2); }

}  // namespace

HomeForm::HomeForm(core::AppState& state, std::function<void()> onExit, QWidget* parent)
    : QWidget(parent), state_(state), onExit_(std::move(onExit)),
      exit1_(new QPushButton(QStringLiteral("結束系統"), this)),
      exit2_(new QPushButton(QStringLiteral("離開"), this)) {
    setObjectName(kName);
    exit1_->setObjectName(QStringLiteral("exitzone1"));
    exit2_->setObjectName(QStringLiteral("exitzone2"));
    for (QPushButton* zone : {exit1_, exit2_}) {
        zone->setFlat(true);
        zone->setCursor(Qt::PointingHandCursor);
        connect(zone, &QPushButton::clicked, this, [this] {
            if (onExit_) onExit_();
        });
    }
    auto* title = new QLabel(QStringLiteral("固定資產管理系統"), this);
    title->setAlignment(Qt::AlignCenter);
    QFont big = title->font();
    big.setPointSize(big.pointSize() * 2);
    title->setFont(big);
    auto* zones = new QHBoxLayout;
    zones->addWidget(exit1_);
    zones->addStretch();
    zones->addWidget(exit2_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title, 1);
    layout->addLayout(zones);
    setMinimumSize(640, 400);
}

void HomeForm::setAnchors(double topRow, double leftColumn) {
    const text::Decimal top1 = hundredths(topRow) + text::Decimal::fromScaled(25, 2);
    const text::Decimal left1 = hundredths(leftColumn) + text::Decimal::fromScaled(5, 1);
    state_._xtop1 = top1;
    state_._xleft1 = left1;
    state_._xtop2 = top1 + text::Decimal::fromScaled(275, 2);
    state_._xleft2 = left1;
    state_._xtop3 = top1 + text::Decimal::fromScaled(275, 2);
    state_._xleft3 = left1 + text::Decimal::fromScaled(2675, 2);
    state_._xtop4 = top1 + text::Decimal::fromScaled(29, 1);
    state_._xleft4 = left1 + text::Decimal::fromScaled(2675, 2);
}

QMdiSubWindow* HomeForm::placeIn(QMdiArea& workspace) {
    QMdiSubWindow* window = workspace.addSubWindow(this, Qt::FramelessWindowHint);
    window->setObjectName(kName);
    window->resize(sizeHint().expandedTo(minimumSize()));
    const int left = qMax(0, (workspace.viewport()->width() - window->width()) / 2);
    window->move(left, 0);
    window->show();
    window->lower();
    // Stays behind every other window: whenever it is activated it goes back down, once
    // the workspace has finished raising it.
    connect(
        &workspace, &QMdiArea::subWindowActivated, window,
        [window](QMdiSubWindow* active) {
            if (active == window) window->lower();
        },
        Qt::QueuedConnection);
    const ui::CharacterCellMetrics cells(font());
    setAnchors(cells.rowOf(window->y()), cells.columnOf(window->x()));
    return window;
}

}  // namespace orlex::shell
