// The home form's members and start-up. Geometry is fixed: the form is a designed
// surface, the flow diagrams fit themselves into their panels.
#include "shell/home/fmenu.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/home/AdjustButton.h"
#include "framework/getkey.h"
#include "framework/TextBox.h"
#include "framework/slabel.h"
#include "platform/text/DateFunctions.h"
#include "platform/ui/forms/CharacterCellMetrics.h"
#include "platform/ui/forms/DialogServices.h"
#include "shell/home/ClickLabel.h"
#include "shell/home/FlowDiagram.h"
#include "shell/home/HomeCalendar.h"
#include "shell/home/HomePictures.h"
#include "shell/home/HomeSideRules.h"
#include "shell/home/HomeZones.h"
#include "shell/home/HotZoneRouter.h"

namespace orlex::shell::home {
namespace {

// Builds the home form, fills it from the session's state and then runs it from a timer and the
// user's clicks. createMembers lays out header, tabs, stacked panels, sidebar and footer;
// initFirstForm writes pictures, bulletins, links and dates into those widgets; placeIn puts the
// form into the workspace and starts the ticker. Clicks go on to the router, the side rules or the
// functions in the links structure. The widget arrays, picture paths and bulletin keys are shared
// by these steps, so the widgets have to be created before anything fills them.
constexpr int kFormWidth = 1012;
constexpr int kFormHeight = 668;
const QColor kTabStrip(52, 92, 140);
const QColor kPressedTab(255, 222, 40);

// Positions come in as doubles; they are brought to two decimal places here so that setAnchors
// adds its offsets in decimal arithmetic.
text::Decimal hundredths(double value) { return text::Decimal::fromDouble(value, 2); }

// A surface that paints a picture under its children.
class PictureSurface final : public QWidget {
public:
    PictureSurface(const QString& name, QString picture, QString workdir, QWidget* parent)
        : QWidget(parent), picture_(std::move(picture)), workdir_(std::move(workdir)) {
        setObjectName(name);
    }
    // Only the path is kept here. The file is read while painting, where the surface's drawn
    // picture takes over if it cannot be read; an empty path goes back to the drawn picture.
    void setFile(const QString& path) {
        file_ = path;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The picture is requested at the current size on each paint, so it follows a resize
        // without a handler of its own.
        p.drawPixmap(rect(), file_.isEmpty() ? homePicture(picture_, size(), workdir_)
                                             : pictureFile(file_, size(), picture_));
    }

private:
    QString picture_, workdir_, file_;
};

// Keeps the home window centred across the workspace at its top edge as the workspace
// changes size (the main window is maximised after the form was placed).
class TopCentre final : public QObject {
public:
    // The window is the QObject parent, so this helper is deleted with it and Qt then drops the
    // event filter. The constructor places the window at once, which also makes the first call of
    // moved.
    TopCentre(QMdiSubWindow* window, QWidget* viewport, std::function<void()> moved)
        : QObject(window), window_(window), viewport_(viewport), moved_(std::move(moved)) {
        viewport->installEventFilter(this);
        place();
    }
    void place() {
        // A viewport 1920 wide and a window 1012 wide give x = 454. A viewport narrower than the
        // window would give a negative x, so 0 keeps the left edge in view.
        window_->move(qMax(0, (viewport_->width() - window_->width()) / 2), 0);
        // Called after the move, because the callback reads the window's new position.
        if (moved_) moved_();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == viewport_ && event->type() == QEvent::Resize) place();
        // Returning false lets the resize go on to its normal handling; this filter only watches.
        return false;
    }

private:
    QMdiSubWindow* window_;
    QWidget* viewport_;
    std::function<void()> moved_;
};

QLabel* caption(const QString& text, QWidget* parent, bool bold = false) {
    auto* label = new QLabel(text, parent);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

QFrame* box(const QString& name, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    // The selector names the one frame. QLabel derives from QFrame, so a plain QFrame rule would
    // also put the border and background on the labels inside the box.
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: rgba(255,255,255,215); border: 1px solid #9fb8d4;"
                                        " border-radius: 8px; }").arg(name));
    return frame;
}

QLabel* boxTitle(const QString& text, QWidget* parent) {
    auto* title = new QLabel(text, parent);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("background: #2a609c; color: white; font-weight: bold; border-radius: 5px;"
                                        " padding: 3px;"));
    return title;
}

}  // namespace

fmenu::fmenu(const framework::FormEnvironment& environment, HomeLinks links)
    : stdforms(environment, QStringLiteral("fmenu"), SessionKind::Private, int(framework::EditState::Edit)),
      links_(std::move(links)) {
    const auto& defaults = siblingDefaults();
    for (int n = 0; n < 6; ++n) {
        // The defaults are copied into the form's own members, and launch reads those members at
        // the click, so a value changed in between is the one that gets used.
        siblingFolder(n) = defaults[size_t(n)].folder;
        siblingProgram(n) = defaults[size_t(n)].program;
    }
}

fmenu::~fmenu() = default;

// Maps an index to the member that holds the path and returns a reference, so the constructor can
// write through it. The index is clamped: -1 gives the first member and 9 the sixth.
QString& fmenu::siblingFolder(int n) {
    QString* folders[] = {&psys01path, &psys02path, &psys03path, &psys04path, &psys05path, &psys06path};
    return *folders[qBound(0, n, 5)];
}

QString& fmenu::siblingProgram(int n) {
    QString* programs[] = {&psys01exe, &psys02exe, &psys03exe, &psys04exe, &psys05exe, &psys06exe};
    return *programs[qBound(0, n, 5)];
}

void fmenu::createMembers() {
    // The bulletin board, the ticker and the bulletin clicks all read through this store, so it is
    // made before any of them can run.
    store_ = std::make_unique<BulletinStore>(session());
    QWidget* form = form1();
    form->setObjectName(QStringLiteral("Form1"));
    form->setWindowTitle(QStringLiteral("首頁"));
    form->setFixedSize(kFormWidth, kFormHeight);
    auto* surface = new PictureSurface(QString(), QStringLiteral("asv50"), state().workdir, form);
    auto* outer = new QVBoxLayout(form);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(surface);
    auto* layout = new QVBoxLayout(surface);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(buildTabStrip());
    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 8, 8, 4);
    body->setSpacing(8);
    auto* panels = new QWidget(surface);
    stack_ = new QStackedLayout(panels);
    panels_[0] = buildHomePanel();
    stack_->addWidget(panels_[0]);
    const auto& flowDefs = flowPanels();
    for (size_t n = 0; n < flowDefs.size(); ++n) {
        const FlowPanelDef& def = flowDefs[n];
        flows_[n] = new FlowDiagram(QString::fromLatin1(def.name), def.lanes, def.zones, def.links,
                                    [this](const HotZoneDef& zone) {
                                        // A router is made for each click from the form's state at
                                        // that moment, so no decision about rights is carried over
                                        // from an earlier click.
                                        HotZoneRouter(state(), messages(), links_.openForm)
                                            .click(QString::fromLatin1(zone.form), zone.menu, zone.bar);
                                    },
                                    panels);
        // The home panel holds place 0, so flow panel n becomes stack page n + 1: the first flow
        // diagram is page 1 and is opened by Tab2.
        panels_[n + 1] = flows_[n];
        stack_->addWidget(flows_[n]);
    }
    body->addWidget(panels, 1);
    body->addWidget(buildSidebar());
    layout->addLayout(body, 1);
    // The footer comes after the sidebar because buildFooter styles and connects exit1_, which
    // buildSidebar creates.
    layout->addWidget(buildFooter());

    // The timer is only prepared here; placeIn starts it, so no message is fetched by it while the
    // form is still being set up.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("scromsg"));
    timer_->setInterval(200);
    connect(timer_, &QTimer::timeout, this, [this] { tickTicker(); });
}

QWidget* fmenu::buildHeader() {
    // applyCustomPictures finds this surface by its object name, so the name must be the same in
    // both places and belong to one widget of the form.
    auto* header = new PictureSurface(QStringLiteral("Banner"), QStringLiteral("kvbanner_w"), state().workdir, form1());
    header->setFixedHeight(70);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(14, 6, 14, 6);
    pictures_[0] = new QLabel(header);
    pictures_[0]->setObjectName(QStringLiteral("Logo"));
    pictures_[1] = new QLabel(header);
    pictures_[1]->setObjectName(QStringLiteral("Titlepic"));
    row->addWidget(pictures_[0]);
    row->addSpacing(10);
    row->addWidget(pictures_[1]);
    row->addStretch();
    auto* subtitle = new QLabel(QStringLiteral("Fixed Asset Management"), header);
    subtitle->setStyleSheet(QStringLiteral("color: rgba(255,255,255,200); font-style: italic; font-size: 15px;"));
    row->addWidget(subtitle, 0, Qt::AlignBottom);
    // These calls give the labels their first pictures and fixed sizes; applyCustomPictures
    // repeats them for a label that has a custom file.
    setPicture(pictures_[0], QStringLiteral("m1"), 0, QSize(54, 54));
    setPicture(pictures_[1], QStringLiteral("m2"), 1, QSize(330, 46));
    return header;
}

QWidget* fmenu::buildTabStrip() {
    auto* strip = new QWidget(form1());
    strip->setObjectName(QStringLiteral("Tabs"));
    // A plain child widget does not paint its palette's window colour by itself; without this flag
    // the picture of the surface behind would show through.
    strip->setAutoFillBackground(true);
    QPalette p = strip->palette();
    p.setColor(QPalette::Window, kTabStrip);
    strip->setPalette(p);
    strip->setFixedHeight(34);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(4);
    // The captions stand in the order of the stack pages, since the same index n is handed to
    // showPanel.
    const QString captions[kPanels] = {QStringLiteral("首     頁"), QStringLiteral("基本流程"), QStringLiteral("異動作業"),
                                       QStringLiteral("攤提流程")};
    for (int n = 0; n < kPanels; ++n) {
        auto* t = new ClickLabel(QStringLiteral("Tab%1").arg(n + 1), captions[n], strip);
        QFont f = t->font();
        f.setBold(true);
        f.setPixelSize(15);
        t->setFont(f);
        t->setAlignment(Qt::AlignCenter);
        t->setMinimumWidth(120);
        t->setTextColour(Qt::black);
        // The colour changes on the press and the page on the click. All tabs are recoloured, so
        // the one pressed before turns black again; tabs_ is read when the handler runs, after the
        // loop has filled it.
        connect(t, &ClickLabel::pressed, this, [this, n] {
            for (int m = 0; m < kPanels; ++m) tabs_[size_t(m)]->setTextColour(m == n ? kPressedTab : QColor(Qt::black));
        });
        connect(t, &ClickLabel::clicked, this, [this, n] { showPanel(n); });
        tabs_[size_t(n)] = t;
        row->addWidget(t);
    }
    row->addStretch();
    return strip;
}

QWidget* fmenu::buildHomePanel() {
    // Created without a parent: adding it to the stacked layout in createMembers gives it one, and
    // with it an owner.
    auto* home = new QWidget;
    home->setObjectName(QStringLiteral("fmain"));
    auto* row = new QHBoxLayout(home);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    QFrame* faceBox = box(QStringLiteral("Facebox"), home);
    auto* faceColumn = new QVBoxLayout(faceBox);
    pictures_[2] = new QLabel(faceBox);
    pictures_[2]->setObjectName(QStringLiteral("Face"));
    pictures_[2]->setAlignment(Qt::AlignCenter);
    setPicture(pictures_[2], QStringLiteral("kvface"), 2, QSize(300, 400));
    faceColumn->addWidget(pictures_[2], 1);
    auto* motto = new QLabel(QStringLiteral("資產全生命週期管理 · 清冊 · 異動 · 折舊攤提 · 轉帳"), faceBox);
    motto->setAlignment(Qt::AlignCenter);
    motto->setStyleSheet(QStringLiteral("color: #2a609c; font-weight: bold;"));
    faceColumn->addWidget(motto);
    row->addWidget(faceBox, 0);

    QFrame* board = box(QStringLiteral("Pubboard"), home);
    auto* column = new QVBoxLayout(board);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(1);
    column->addWidget(boxTitle(QStringLiteral("公  布  欄"), board));
    const QPixmap dot = homePicture(QStringLiteral("kvdot"), QSize(12, 12), state().workdir);
    for (int n = 0; n < BulletinStore::kBoardLines; ++n) {
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        dots_[size_t(n)] = new ClickLabel(QStringLiteral("Dot%1").arg(n + 1), QString(), board, false);
        dots_[size_t(n)]->setPixmap(dot);
        dots_[size_t(n)]->setFixedSize(14, 20);
        lines_[size_t(n)] = new ClickLabel(QStringLiteral("Pub%1").arg(n + 1), QString(), board);
        lines_[size_t(n)]->setTextColour(QColor(20, 44, 80));
        // The dot and the text share one handler, which carries the line index and not the
        // bulletin's key. The key is looked up in ppub at the click, so refilling the board needs
        // no new connections.
        for (ClickLabel* part : {dots_[size_t(n)], lines_[size_t(n)]})
            connect(part, &ClickLabel::clicked, this, [this, n] { clickBulletin(n); });
        line->addWidget(dots_[size_t(n)]);
        line->addWidget(lines_[size_t(n)], 1);
        column->addLayout(line);
    }
    column->addStretch();
    row->addWidget(board, 1);
    return home;
}

QWidget* fmenu::buildSidebar() {
    auto* side = new QWidget(form1());
    side->setFixedWidth(252);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    QFrame* info = box(QStringLiteral("Infobox"), side);
    auto* grid = new QGridLayout(info);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    int r = 0;
    // Caption and value share a row, so r advances only with the second of the two.
    grid->addWidget(caption(QStringLiteral("系統:"), info, true), r, 0);
    grid->addWidget(caption(QStringLiteral("固定資產管理系統"), info), r++, 1);
    grid->addWidget(caption(QStringLiteral("版序:"), info, true), r, 0);
    grid->addWidget(caption(QStringLiteral("Ver ") + state()._xverno.trimmed(), info), r++, 1);
    // Both the half-width blank and the full-width U+3000 are removed, so a title spaced out for
    // display elsewhere reads as one run and wraps to the narrow column.
    auto* title = caption(QString(state()._xtitle).remove(QLatin1Char(' ')).remove(QChar(0x3000)), info, true);
    title->setObjectName(QStringLiteral("Lbtitle"));
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("color: #8a3b12;"));
    grid->addWidget(title, r++, 0, 1, 2);
    const QString tip = QStringLiteral("點此可連結寇梵ERP全球資訊網");
    designer_ = new ClickLabel(QStringLiteral("Lbdesign"), QStringLiteral("設計:"), info, false);
    designer_->setCursor(Qt::ArrowCursor);
    maker_ = new ClickLabel(QStringLiteral("Lbmaker"), kMakerName, info);
    web_ = new ClickLabel(QStringLiteral("Lburl"), QStringLiteral("網址:"), info);
    mail_ = new ClickLabel(QStringLiteral("Lbmail"), QStringLiteral("信箱:"), info);
    for (ClickLabel* link : {maker_, web_, mail_}) {
        link->setToolTip(tip);
        link->setTextColour(QColor(20, 80, 160));
    }
    QFont bold = designer_->font();
    bold.setBold(true);
    designer_->setFont(bold);
    grid->addWidget(designer_, r, 0);
    grid->addWidget(maker_, r++, 1);
    grid->addWidget(web_, r++, 0, 1, 2);
    grid->addWidget(mail_, r++, 0, 1, 2);
    connect(maker_, &ClickLabel::clicked, this, [this] { openWeb(); });
    connect(web_, &ClickLabel::clicked, this, [this] { openWeb(); });
    connect(mail_, &ClickLabel::clicked, this, [this] { mailMaker(); });
    // The order here is the order of the values in initFirstForm, which fills the fields by index.
    // infoValue finds them by these captions, so a changed caption also changes what its callers
    // must ask for.
    const QString fields[] = {QStringLiteral("帳號"), QStringLiteral("時間"), QStringLiteral("電腦"), QStringLiteral("系統")};
    for (int n = 0; n < 4; ++n) {
        auto* field = new framework::getkey(*this, info, QStringLiteral("Getkey%1").arg(n + 1));
        field->Label1->setText(fields[n]);
        field->Text1->setReadOnly(true);
        info_[size_t(n)] = field;
        grid->addWidget(field, r++, 0, 1, 2);
    }
    column->addWidget(info);

    QFrame* calendar = box(QStringLiteral("Calendar"), side);
    auto* days = new QHBoxLayout(calendar);
    days->setContentsMargins(6, 4, 6, 4);
    // Block 0 is today and block 1 tomorrow; initFirstForm fills them by adding n days to the
    // current date.
    for (int n = 0; n < 2; ++n) {
        auto* block = new QWidget(calendar);
        block->setAutoFillBackground(true);
        QPalette p = block->palette();
        p.setColor(QPalette::Window, n == 0 ? QColor(36, 84, 140) : QColor(70, 110, 160));
        block->setPalette(p);
        auto* v = new QVBoxLayout(block);
        v->setContentsMargins(4, 2, 4, 2);
        v->setSpacing(0);
        days_[size_t(n)].yearMonth = new QLabel(block);
        days_[size_t(n)].day = new QLabel(block);
        days_[size_t(n)].weekday = new QLabel(block);
        QFont big = days_[size_t(n)].day->font();
        big.setPixelSize(30);
        big.setBold(true);
        days_[size_t(n)].day->setFont(big);
        for (QLabel* l : {days_[size_t(n)].yearMonth, days_[size_t(n)].day, days_[size_t(n)].weekday}) {
            l->setAlignment(Qt::AlignCenter);
            v->addWidget(l);
        }
        days->addWidget(block);
    }
    column->addWidget(calendar);

    QFrame* siblings = box(QStringLiteral("Siblings"), side);
    auto* sgrid = new QGridLayout(siblings);
    sgrid->setContentsMargins(6, 4, 6, 4);
    sgrid->setSpacing(4);
    // The order must match siblingDefaults, because the button's index is all that launch gets to
    // choose the folder and program.
    const char* const names[] = {"TELMA", "VOSKA", "RUNEL", "BIRKAS", "MERIX", "LOPRI"};
    for (int n = 0; n < 6; ++n) {
        auto* b = new QPushButton(QString::fromLatin1(names[n]), siblings);
        b->setObjectName(QStringLiteral("Sys%1").arg(n + 1, 2, 10, QLatin1Char('0')));
        b->setCursor(Qt::PointingHandCursor);
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #3f78b4; border-radius: 4px; padding: 3px;"
                                        " font-weight: bold; } QPushButton:hover { background: #e0a020; }"));
        connect(b, &QPushButton::clicked, this, [this, n] { launch(n); });
        launchers_[size_t(n)] = b;
        // Two rows of three: MERIX has n = 4 and lands in row 1, column 1, while its object name
        // counts from one and is Sys05.
        sgrid->addWidget(b, n / 3, n % 3);
    }
    column->addWidget(siblings);

    auto* tools = new QHBoxLayout;
    service_ = new ClickLabel(QStringLiteral("Kvservice"), QString(), side, false);
    service_->setPixmap(homePicture(QStringLiteral("kvservice"), QSize(30, 30), state().workdir));
    service_->setToolTip(QStringLiteral("點此可連結寇梵ERP全球資訊網"));
    connect(service_, &ClickLabel::clicked, this, [this] { openWeb(); });
    adjust_ = new QPushButton(side);
    adjust_->setObjectName(QStringLiteral("Kvadjust"));
    adjust_->setIcon(homePicture(QStringLiteral("kvadjust"), QSize(26, 26), state().workdir));
    adjust_->setIconSize(QSize(26, 26));
    adjust_->setFixedSize(34, 34);
    // The button is shown only if the script file is in the working folder when the sidebar is
    // built.
    adjust_->setVisible(QFile::exists(state().workPath(QStringLiteral("sysinit.set"))));
    connect(adjust_, &QPushButton::clicked, this, [this] { adjustScript(); });
    exit1_ = new QPushButton(QStringLiteral("結束系統"), side);
    exit1_->setObjectName(QStringLiteral("exitzone1"));
    tools->addWidget(service_);
    tools->addWidget(adjust_);
    tools->addStretch();
    tools->addWidget(exit1_);
    column->addLayout(tools);
    column->addStretch();
    return side;
}

QWidget* fmenu::buildFooter() {
    auto* footer = new QWidget(form1());
    footer->setFixedHeight(38);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(8, 2, 8, 6);
    auto* container = new QFrame(footer);
    container->setObjectName(QStringLiteral("Tickerbox"));
    container->setStyleSheet(QStringLiteral("QFrame#Tickerbox { background: #163e6c; border-radius: 6px; }"));
    auto* inner = new QHBoxLayout(container);
    inner->setContentsMargins(8, 2, 8, 2);
    auto* badge = new QLabel(QStringLiteral("最新訊息"), container);
    badge->setStyleSheet(QStringLiteral("color: #ffd84a; font-weight: bold;"));
    tickerBox_ = new QLineEdit(container);
    tickerBox_->setObjectName(QStringLiteral("Text1"));
    // Disabled so that the ticker takes neither focus nor typing; the style sheet's colour has no
    // state condition and so applies to the disabled field as well.
    tickerBox_->setEnabled(false);
    tickerBox_->setFrame(false);
    tickerBox_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: #ffffff; font-size: 14px; }"));
    inner->addWidget(badge);
    inner->addWidget(tickerBox_, 1);
    row->addWidget(container, 1);
    exit2_ = new QPushButton(QStringLiteral("離開"), footer);
    exit2_->setObjectName(QStringLiteral("exitzone2"));
    row->addWidget(exit2_);
    for (QPushButton* zone : {exit1_, exit2_}) {
        zone->setCursor(Qt::PointingHandCursor);
        zone->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #b8402e; border-radius: 5px;"
                                           " padding: 4px 12px; font-weight: bold; } QPushButton:hover { background: #d85a3c; }"));
        connect(zone, &QPushButton::clicked, this, [this] {
            // Both exit buttons end here; when no exit function is set, the click does nothing.
            if (links_.exitRun) links_.exitRun();
        });
    }
    return footer;
}

void fmenu::setPicture(QLabel* label, const QString& name, int which, QSize size) {
    label->setFixedSize(size);
    // An empty path selects the drawn picture. With a custom file, the drawn picture's name still
    // goes along as the fallback for a file that cannot be read, so the label is given a picture
    // request in either case.
    const QString custom = picturePaths_[size_t(which)];
    label->setPixmap(custom.isEmpty() ? homePicture(name, size, state().workdir) : pictureFile(custom, size, name));
}

void fmenu::showPanel(int n) {
    // An index outside the pages leaves the current panel in place.
    if (n < 0 || n >= kPanels) return;
    stack_->setCurrentIndex(n);
}

void fmenu::initFirstForm() {
    showPanel(0);
    applyCustomPictures();
    fillBulletinBoard();
    applyColour();
    // The script runs before the designer caption and the two link lines are written, so these
    // show whatever the maker label, the address and the mailbox hold once it is done. Moving it
    // further down would leave them with the earlier values.
    runAdjustmentScript();
    applyDesignerCaption();
    web_->setText(QStringLiteral("網址:") + pkorvane_url);
    mail_->setText(QStringLiteral("信箱:") + pkorvane_mail);
    const text::Date today = state()._xtoday;
    for (int n = 0; n < 2; ++n) {
        const DayBlock block = dayBlock(today.addDays(n));
        DayWidgets& w = days_[size_t(n)];
        w.day->setText(block.day);
        w.yearMonth->setText(block.yearMonth);
        w.weekday->setText(block.weekday);
        // calendarDay recognises a weekend by finding this red in the day label's style sheet, so
        // a new colour has to be changed there too.
        const QString colour = block.weekend ? QStringLiteral("#ff4a4a") : QStringLiteral("#ffffff");
        w.day->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
        w.weekday->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
        w.yearMonth->setStyleSheet(QStringLiteral("color: #dfe9f5;"));
    }
    // The part before the first # is the computer's name: "PC07 # user" gives "PC07 " with its
    // blank. Text without # is kept whole, and without a host service the field stays blank.
    const QString host = environment().ui.host ? environment().ui.host->networkIdentity() : QString();
    const QString values[] = {state()._xnowuser.trimmed(), state()._xlogin_time, host.section(QLatin1Char('#'), 0, 0),
                              links_.operatingSystem};
    for (int n = 0; n < 4; ++n) info_[size_t(n)]->Text1->setText(values[n]);
}

void fmenu::applyCustomPictures() {
    const char* const names[] = {"m1", "m2", "kvface", "kvbanner_w"};
    // These repeat the sizes given when the labels were built. setPicture fixes the label to the
    // size it gets, so a differing value would shift the layout as soon as a custom picture is
    // used. The banner needs none, as its surface scales the file to itself.
    const QSize sizes[] = {QSize(54, 54), QSize(330, 46), QSize(300, 400), QSize()};
    for (int n = 0; n < 4; ++n) {
        // The index doubles as the HomePicture value, 0 for the logo up to 3 for the banner. The
        // path is stored before setPicture is called, because setPicture reads it from this array.
        picturePaths_[size_t(n)] = customPicturePath(state(), HomePicture(n));
        if (picturePaths_[size_t(n)].isEmpty()) continue;
        if (n < 3) setPicture(pictures_[size_t(n)], QString::fromLatin1(names[n]), n, sizes[n]);
        else if (auto* banner = form1()->findChild<PictureSurface*>(QStringLiteral("Banner")))
            banner->setFile(picturePaths_[3]);
    }
}

void fmenu::fillBulletinBoard() {
    // Keys, texts and visibility are reset first, so a board that now has fewer rows keeps nothing
    // of the earlier filling.
    ppub.fill(0);
    for (int n = 0; n < BulletinStore::kBoardLines; ++n) {
        lines_[size_t(n)]->clear();
        lines_[size_t(n)]->hide();
        dots_[size_t(n)]->hide();
    }
    const std::vector<BulletinStore::Line> rows = store_->published();
    for (size_t n = 0; n < rows.size() && n < lines_.size(); ++n) {
        lines_[n]->setText(QString::fromStdString(text::dtoc(rows[n].date, dateFormat())) + QLatin1Char(' ') + rows[n].text);
        lines_[n]->show();
        dots_[n]->show();
        ppub[n] = rows[n].pkno;
    }
}

// The namespace is needed because the member function of the same name would otherwise hide the
// free one.
void fmenu::applyDesignerCaption() { designer_->setText(home::designerCaption(maker_->text())); }

QString fmenu::designerCaption() const { return designer_->text(); }

QString fmenu::infoValue(const QString& name) const {
    for (framework::getkey* field : info_)
        if (field->Label1->text() == name) return field->Text1->text();
    return {};
}

// Reads the texts back from the labels, so it reports what is on display. The index is clamped: 5
// gives block 1.
fmenu::DayTexts fmenu::calendarDay(int which) const {
    const DayWidgets& w = days_[size_t(qBound(0, which, 1))];
    return {w.day->text(), w.yearMonth->text(), w.weekday->text(), w.day->styleSheet().contains(QStringLiteral("#ff4a4a"))};
}

QMdiSubWindow* fmenu::placeIn(QMdiArea& workspace, QWidget* host) {
    QMdiSubWindow* window = workspace.addSubWindow(host, Qt::FramelessWindowHint);
    window->setObjectName(kName);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Takes the larger value in each direction: a hint of 900 by 700 with the form's 1012 by 668
    // gives 1012 by 700, so the fixed form is not cut off.
    window->resize(host->sizeHint().expandedTo(form1()->size()));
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
    showPanel(0);
    // This follows the resize, since centring needs the window's final width. The callback runs at
    // once and again after each resize of the workspace, which keeps the anchors in step with the
    // window's position.
    new TopCentre(window, workspace.viewport(), [this, window] {
        // Window positions are in pixels and the anchors in character rows and columns, so they
        // are converted with the cell size of the form's font.
        const ui::CharacterCellMetrics cells(form1()->font());
        setAnchors(cells.rowOf(window->y()), cells.columnOf(window->x()));
    });
    timer_->start();
    return window;
}

// Derives four anchor points from the window's corner and stores them in the shared state. With
// row 0 and column 40, the first is 0.25 and 40.5; the second lies 2.75 rows lower at 3.00, the
// third is at 3.00 and 67.25, and the fourth at 3.15 and 67.25.
void fmenu::setAnchors(double topRow, double leftColumn) {
    const text::Decimal top1 = hundredths(topRow) + text::Decimal::fromScaled(25, 2);
    const text::Decimal left1 = hundredths(leftColumn) + text::Decimal::fromScaled(5, 1);
    core::AppState& s = state();
    s._xtop1 = top1;
    s._xleft1 = left1;
    s._xtop2 = top1 + text::Decimal::fromScaled(275, 2);
    s._xleft2 = left1;
    s._xtop3 = top1 + text::Decimal::fromScaled(275, 2);
    s._xleft3 = left1 + text::Decimal::fromScaled(2675, 2);
    s._xtop4 = top1 + text::Decimal::fromScaled(29, 1);
    s._xleft4 = left1 + text::Decimal::fromScaled(2675, 2);
}

void fmenu::tickTicker() {
    // The store is asked only on a tick that fetches. While there is no message with order 1, that
    // is each tick, because the fetch flag then stays raised.
    ticker.tick([this](int order) { return store_->tickerText(order); });
    tickerBox_->setAlignment(ticker.rightAligned() ? Qt::AlignRight : Qt::AlignLeft);
    tickerBox_->setText(ticker.shown());
}

void fmenu::clickBulletin(int line) {
    if (line < 0 || line >= BulletinStore::kBoardLines) return;
    const QString memo = store_->fullText(ppub[size_t(line)]);
    // A bulletin whose text is blank opens nothing, so no empty window appears.
    if (memo.trimmed().isEmpty()) return;
    const ui::DialogServices* dialogs = environment().ui.dialogs;
    if (!dialogs || !dialogs->picks) return;
    dialogs->picks->pick({QStringLiteral("fpubmsg"), memo, 5, 20, this, {}});
}

// Shared by the maker's name, the address line and the service picture. The address is read at the
// click, and a null launcher is passed on because openWebAddress answers it with a message.
void fmenu::openWeb() { openWebAddress(pkorvane_url, environment().launcher, messages()); }

void fmenu::mailMaker() {
    mailTo(pkorvane_mail, state(), messages(), environment().ui, environment().launcher, &session());
}

void fmenu::launch(int n) {
    // Without a launcher the click ends silently here, unlike the web and mail links. The range
    // check also keeps a wrong index from being clamped to another program by the path functions.
    if (n < 0 || n >= 6 || !environment().launcher) return;
    launchSibling({siblingFolder(n), siblingProgram(n)}, *environment().launcher, messages());
}

void fmenu::adjustScript() { editAdjustmentScript(*this, links_.adjust); }

}  // namespace orlex::shell::home
