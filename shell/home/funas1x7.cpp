// The map's zones over its picture; in the workspace it turns frameless, maximised and
// lowered once it is placed there.
#include "shell/home/funas1x7.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QVBoxLayout>

#include "shell/home/ClickLabel.h"
#include "shell/home/FlowDiagram.h"
#include "shell/home/HomePictures.h"
#include "shell/home/HomeSideRules.h"
#include "shell/home/HomeZones.h"
#include "shell/home/HotZoneRouter.h"

namespace orlex::shell::home {
namespace {

// Lays clickable areas over a background picture and passes the clicks to the program around it.
// createMembers stacks the bar picture, the title row with its web and closing labels, and the
// FlowDiagram, whose zones reach links_.openForm through a HotZoneRouter. initFirstForm needs the
// bar made there, and the event filter installed there reshapes the workspace window once the form
// is shown.
class MapSurface final : public QWidget {
public:
    MapSurface(QString workdir, QWidget* parent) : QWidget(parent), workdir_(std::move(workdir)) {}

protected:
    // The picture is requested at the widget's current size on each paint, so it follows a resize
    // or the later maximising.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(rect(), homePicture(QStringLiteral("funas1x7"), size(), workdir_));
    }

private:
    QString workdir_;
};

}  // namespace

funas1x7::funas1x7(const framework::FormEnvironment& environment, HomeLinks links)
    : stdforms(environment, QStringLiteral("funas1x7")), links_(std::move(links)) {}

void funas1x7::createMembers() {
    QWidget* form = form1();
    form->setWindowTitle(QString());
    auto* surface = new MapSurface(state().workdir, form);
    auto* outer = new QVBoxLayout(form);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(surface);
    auto* layout = new QVBoxLayout(surface);
    layout->setContentsMargins(12, 8, 12, 8);
    bar_ = new QLabel(surface);
    bar_->setObjectName(QStringLiteral("Bar"));
    static_cast<QLabel*>(bar_)->setPixmap(homePicture(QStringLiteral("bar"), QSize(900, 24), state().workdir));
    layout->addWidget(bar_);
    auto* top = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("固定資產管理系統 · 功能圖"), surface);
    title->setStyleSheet(QStringLiteral("color: #163e6c; font-size: 20px; font-weight: bold;"));
    top->addWidget(title);
    top->addStretch();
    const QString captions[] = {QStringLiteral("政府服務網"), QStringLiteral("寇梵網站"), QStringLiteral("客戶服務")};
    for (int n = 0; n < 3; ++n) {
        browsers_[size_t(n)] = new ClickLabel(QStringLiteral("Web%1").arg(n + 1), captions[n], surface);
        browsers_[size_t(n)]->setTextColour(QColor(20, 80, 160));
        top->addWidget(browsers_[size_t(n)]);
        // The address is read at the click, so a property set after createMembers still counts; n
        // is captured by value because the loop variable is gone by then.
        connect(browsers_[size_t(n)], &ClickLabel::clicked, this, [this, n] {
            const QString* pages[] = {&pgov_url, &pkorvane_url, &pservice_url};
            openWebAddress(*pages[n], environment().launcher, messages());
        });
    }
    closing_ = new ClickLabel(QStringLiteral("Closezone"), QString(), surface, false);
    closing_->setPixmap(homePicture(QStringLiteral("exit"), QSize(72, 32), state().workdir));
    // exitRun is tested because calling an empty std::function throws; without it the click just
    // releases the form.
    connect(closing_, &ClickLabel::clicked, this, [this] {
        release();
        if (links_.exitRun) links_.exitRun();
    });
    top->addWidget(closing_);
    layout->addLayout(top);
    zones_ = new FlowDiagram(QStringLiteral("Zones"), pictureMapLanes(), pictureMapZones(), {},
                             [this](const HotZoneDef& zone) {
                                 HotZoneRouter(state(), messages(), links_.openForm)
                                     .click(QString::fromLatin1(zone.form), zone.menu, zone.bar);
                             },
                             surface);
    layout->addWidget(zones_, 1);
    form->installEventFilter(this);
}

void funas1x7::initFirstForm() {
    stdforms::initFirstForm();
    // This needs bar_ from createMembers. The file is looked for only here, so one that appears
    // later does not bring the bar up.
    bar_->setVisible(QFile::exists(state().workPath(QStringLiteral("sysinit.bar"))));
}

// Climbs from the form to the workspace window around it, at whatever depth. Outside a workspace
// the climb ends at null and nothing changes; either way the event goes on to the base.
bool funas1x7::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form1() && event->type() == QEvent::Show) {
        QWidget* frame = form1()->parentWidget();
        while (frame && !qobject_cast<QMdiSubWindow*>(frame)) frame = frame->parentWidget();
        // setWindowFlags hides the window, so showMaximized has to follow it, and that can send
        // the form another Show event. The frameless flag, set by then, stops the second pass from
        // repeating the work. lower comes last because showing may bring the window forward.
        if (auto* window = qobject_cast<QMdiSubWindow*>(frame); window && !(window->windowFlags() & Qt::FramelessWindowHint)) {
            window->setWindowFlags(Qt::FramelessWindowHint);
            window->showMaximized();
            window->lower();
        }
    }
    return stdforms::eventFilter(watched, event);
}

}  // namespace orlex::shell::home
