/*
 * Builds and paints the full table button and keeps it in step with the table's row. A click goes
 * to TableOps through the host found above the button, while refreshTable reads the row, paints
 * it, draws the time bar and passes the state on to bound member tables and their buttons.
 * setUpForSplit and setUpForRestore configure a button from a TableSetup, without a read. Colour
 * and curvature are kept as fields because a change of either rewrites the whole style of
 * tableform. buildTableFace and showBorder take their widgets as arguments and serve kvtablebtn
 * too.
 */
#include "pos/widgets/tablebtn.h"

#include <QPixmap>
#include <QTime>
#include <QTimer>

#include "framework/FormWindow.h"
#include "framework/slabel.h"
#include "framework/stextbox.h"
#include "pos/core/TableStore.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/TableHost.h"
#include "pos/widgets/TableOps.h"

namespace orlex::pos {
namespace {

QString rgbText(int rgb) {
    // The lowest byte is red, unlike the usual web order: 0xFF0000 gives rgb(0,0,255).
    return QStringLiteral("rgb(%1,%2,%3)").arg(rgb & 0xFF).arg((rgb >> 8) & 0xFF).arg((rgb >> 16) & 0xFF);
}

QLabel* light(QWidget* parent, const char* name, const QPixmap& pixmap) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(pixmap);
    label->setScaledContents(true);
    label->hide();
    return label;
}

}  // namespace

TableHost* tableHostOf(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget()) {
        // The first FormWindow on the way up decides: if its form set is no TableHost the result
        // is null, and the search does not go on above it.
        if (auto* form = qobject_cast<framework::FormWindow*>(w)) return dynamic_cast<TableHost*>(&form->formSet());
    }
    return nullptr;
}

BorderLook borderLook(TableBorder border) {
    switch (border) {
    case TableBorder::Setup: return {255, 0, 0, 1, 2};
    case TableBorder::Selected: return {0, 0, 255, 1, 3};
    case TableBorder::Member: return {0, 255, 0, 1, 3};
    case TableBorder::None: break;
    }
    return {};
}

void makeDisplayOnly(framework::stextbox* box) {
    box->setFocusPolicy(Qt::NoFocus);
    box->setReadOnly(true);
    box->setFrame(false);
    // Mouse events pass through the box to what lies behind it; with the focus policy above,
    // neither mouse nor keyboard can enter it.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setStyleSheet(QStringLiteral("background: transparent;"));
}

tablebtn::tablebtn(framework::stdforms& form, QWidget* parent, const QString& name) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    auto picture = [&form](const char* file) {
        const core::AppState* state = form.environment().state;
        // Without an application state there is no work path, so the light gets an empty pixmap
        // instead of a file.
        return state ? QPixmap(state->workPath(QStringLiteral("jpg/") + QString::fromLatin1(file))) : QPixmap();
    };
    const TableFace face = buildTableFace(form, this);
    tableform = face.tableform;
    tbname = face.tbname;
    tbintime = face.tbintime;
    tbinpno = face.tbinpno;
    tbnowcond = face.tbnowcond;
    const QPixmap point = picture("kvpoint.gif");
    notelight = light(this, "notelight", point);
    timebar = new QFrame(this);
    timebar->setObjectName(QStringLiteral("timebar"));
    timebar->setStyleSheet(QStringLiteral("background: rgb(255,128,0);"));
    prnlight = light(this, "prnlight", picture("kvbook1.gif"));
    notelight2 = light(this, "notelight2", point);
    tbnowlock = new framework::stextbox(form, this, QStringLiteral("tbnowlock"));
    makeDisplayOnly(tbnowlock);
    tbnowlock->setText(QStringLiteral("  "));
    execbtn = new ClickSurface(this, QStringLiteral("execbtn"));
    execbtn->setCursor(Qt::PointingHandCursor);
    connect(execbtn, &ClickSurface::clicked, this, [this] { click(); });
    timebar->resize(0, 6);
    // Both calls need finished members: the colour is written to tableform and the border to
    // execbtn.
    setTableColour(colour_);
    setBorder(TableBorder::None);
}

void showBorder(ClickSurface* execbtn, TableBorder border) {
    const BorderLook look = borderLook(border);
    // Style 0 means no border, whatever width the look carries.
    execbtn->setBorder(QColor(look.red, look.green, look.blue), look.style == 0 ? 0 : look.width);
}

TableFace buildTableFace(framework::stdforms& form, QWidget* button) {
    TableFace face;
    face.tableform = new QFrame(button);
    face.tableform->setObjectName(QStringLiteral("tableform"));
    face.tbname = new framework::slabel(button, QString());
    face.tbname->setObjectName(QStringLiteral("tbname"));
    face.tbname->setWordWrap(true);
    face.tbname->setAlignment(Qt::AlignCenter);
    auto box = [&](const char* boxName, const QString& text) {
        auto* b = new framework::stextbox(form, button, QString::fromLatin1(boxName));
        makeDisplayOnly(b);
        b->setAlignment(Qt::AlignCenter);
        b->setText(text);
        return b;
    };
    // These texts only hold the place until a refresh or a set-up writes the table's own values.
    face.tbintime = box("tbintime", QStringLiteral("NOSHOW"));
    face.tbinpno = box("tbinpno", QStringLiteral("NT$10000"));
    face.tbnowcond = box("tbnowcond", QStringLiteral("  "));
    return face;
}

void tablebtn::setBorder(TableBorder border) {
    border_ = border;
    showBorder(execbtn, border);
}

void tablebtn::setTableColour(int rgb) {
    colour_ = rgb;
    // A new style sheet replaces the old one as a whole, so the colour is written together with
    // the radius; alone it would lose the rounded corners.
    setCurvature(curvature_);
}

void tablebtn::setCurvature(int tbtype) {
    curvature_ = tbtype;
    // Scales 0 to 99 to a radius of at most half the shorter side: at 80 by 60, 99 gives 60 * 99 /
    // 198 = 30 and 50 gives 15. Values outside that range are clamped.
    const int radius = std::min(tableform->width(), tableform->height()) * std::clamp(tbtype, 0, 99) / 198;
    tableform->setStyleSheet(QStringLiteral("background: %1; border: none; border-radius: %2px;")
                                 .arg(rgbText(colour_))
                                 .arg(radius));
}

void tablebtn::applyBar(const std::optional<TimeBar>& bar) {
    // No value leaves the bar and its lights as they stand; resetting them is the work of
    // clearBar.
    if (!bar) return;
    timebar->resize(bar->width, timebar->height());
    notelight->setVisible(bar->firstLight);
    notelight2->setVisible(bar->secondLight);
}

void tablebtn::clearBar() {
    timebar->resize(0, timebar->height());
    notelight->hide();
    notelight2->hide();
    prnlight->hide();
}

void tablebtn::layoutMembers() {
    const int w = width(), h = height();
    tableform->setGeometry(0, 0, w, h);
    execbtn->setGeometry(0, 0, w, h);
    const int inner = std::max(0, w - 1);
    // The name keeps its place, but a y of 0 counts as not yet placed and becomes 4. The boxes
    // stack below it: y 4 and height 22 put tbintime at 26, tbinpno at 46 and tbnowcond at 66.
    tbname->setGeometry(tbname->x(), tbname->y() ? tbname->y() : 4, inner, 22);
    tbintime->setGeometry(0, tbname->geometry().bottom() + 1, inner, 20);
    tbinpno->setGeometry(0, tbintime->geometry().bottom() + 1, inner, 20);
    tbnowcond->setGeometry(0, tbinpno->geometry().bottom() + 1, inner, 20);
    tbnowlock->setGeometry(w - 34, h - 30, 32, 20);
    timebar->move(0, h - 8);
    notelight->setGeometry(w - 20, 2, 16, 16);
    notelight2->setGeometry(w - 38, 2, 16, 16);
    prnlight->setGeometry(2, 2, 16, 16);
    // The radius depends on the size of tableform, so it is worked out again after the new
    // geometry.
    setCurvature(curvature_);
    execbtn->raise();
}

void tablebtn::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    layoutMembers();
}

bool tablebtn::click() {
    TableHost* host = tableHostOf(this);
    // The TableOps object lives for this one click; without a host the click does nothing and
    // returns false.
    return host && TableOps(*host, *this).click();
}

// ---- status refresh

namespace {

void paintFromRow(TableHost& host, tablebtn& b, const db::Record& row) {
    const TableDisplaySettings s = TableDisplaySettings::of(host.pos());
    const QString status = rowText(row, "nowcond");
    // Field and box are set together, so code that reads pnowcond sees the status on screen. The
    // time bar and the lights are left to the caller.
    b.pnowcond = status;
    b.tbnowcond->setText(status);
    b.tbintime->setText(rowText(row, "intime"));
    b.tbinpno->setText(peopleText(s, rowLong(row, "inpeople"), status, rowNumber(row, "tamount")));
    b.setTableColour(statusColour(host.colours(), status, rowLong(row, "tbcolor")));
}

QTime now(TableHost& host) {
    return host.pos().ui.clock ? host.pos().ui.clock->now().time() : QTime::currentTime();
}

}  // namespace

bool refreshTable(TableHost& host, tablebtn& b) {
    TableStore store(host.dataSession(), host.pos().server, host.tables().psqlquery);
    const QString area = host.tables().pnowareano;
    const TableRows read = store.tableAt(b.pnowtableno, area);
    if (!read.ok) {
        host.pos().msgbox(QStringLiteral("S 無法建立通道,請重新進入系統"));
        return false;
    }
    // A table without a row is no failure; the button stays as it was painted.
    if (!read.first()) return true;
    const db::Record row = *read.first();
    paintFromRow(host, b, row);
    const bool printed = rowLong(row, "prncond") == 1;
    // Up to here the printed mark is only switched on; with a start time, the second setPrinted
    // below can also switch it off.
    if (printed) b.setPrinted(true);
    const QString intime = rowText(row, "intime");
    if (intime.isEmpty()) return true;
    const TableDisplaySettings s = TableDisplaySettings::of(host.pos());
    const std::optional<TimeBar> bar = timeBar(s, intime, now(host), rowNumber(row, "usetime"), b.tableform->width());
    b.applyBar(bar);
    b.setPrinted(printed);
    // Only a row with tablebind 1 hands its state to member tables; for other rows the refresh is
    // complete.
    if (rowLong(row, "tablebind") != 1) return true;
    TableState state;
    state.nowcond = rowText(row, "nowcond");
    state.tamount = rowNumber(row, "tamount");
    state.prncond = rowLong(row, "prncond");
    state.intime = intime;
    state.inpeople = rowLong(row, "inpeople");
    const TableWrite copied = store.copyToMembers(area, b.pnowtableno, state);
    // A failed copy is reported in server mode only and does not stop the refresh; the members are
    // then painted from what their rows hold.
    if (!copied.ok && store.serverMode()) host.pos().msgbox(QStringLiteral("W通道無法建立,請重新進入"));
    // The members are read after the copy, so the rows painted below already carry the state just
    // written.
    const TableRows members = store.members(area, b.pnowtableno);
    if (!members.ok) {
        host.pos().msgbox(QStringLiteral("S 無法建立通道,請重新進入系統"));
        return false;
    }
    // The members' bar derives from this table's bar, which may be empty, and not from their own
    // start times. It is one value for all of them, so it is worked out once before the loop.
    const TimeBar memberTime = memberBar(s, bar);
    for (const db::Record& m : members.rows) {
        tablebtn* member = tableButton<tablebtn>(host.tablectn(), rowLong(m, "pkno"));
        // A member without a button on the page is skipped; its row has been handled by the copy
        // above.
        if (!member) continue;
        paintFromRow(host, *member, m);
        if (rowLong(m, "prncond") == 1) member->setPrinted(true);
        member->timebar->resize(memberTime.width, member->timebar->height());
        member->notelight->setVisible(memberTime.firstLight);
        member->notelight2->setVisible(memberTime.secondLight);
    }
    return true;
}

// ---- button set-up

namespace {

void setUpCommon(tablebtn& b, const TableSetup& t, int bind) {
    b.show();
    b.prunmode = 0;
    b.ppkno = t.pkno;
    b.pnowtableno = t.tableno;
    b.pusetime = t.usetime;
    b.pbtableno.clear();
    // setUpForSplit passes 2 and setUpForRestore 0.
    b.ptablebind = bind;
    b.pnowcond = t.nowcond;
    b.setGeometry(t.left, t.top, t.width, t.height);
    // Qt sends no resize event when the size stays the same, so the layout is run directly.
    b.layoutMembers();
    b.setCurvature(int(t.tbtype));
    const CaptionFont font = captionFont(t.tbfont);
    QFont f = b.tbname->font();
    // Name and size are optional on their own; a missing part keeps what the caption has now.
    if (font.name) f.setFamily(*font.name);
    if (font.size) f.setPointSize(*font.size);
    b.tbname->setFont(f);
}

}  // namespace

void setUpForSplit(TableHost& host, tablebtn& b, const TableSetup& t) {
    const TableDisplaySettings s = TableDisplaySettings::of(host.pos());
    setUpCommon(b, t, 2);
    b.tbname->setText(t.tableno);
    if (s.compactSplit) {
        // The moves must follow setUpCommon, whose layout would put tbintime back under the name.
        b.tbname->move(5, 3);
        b.tbnowcond->hide();
        b.tbinpno->hide();
        b.tbintime->move(b.tbintime->x(), 14);
    }
    b.tbintime->setText(t.intime);
    b.tbinpno->setText(peopleText(s, t.inpeople, t.nowcond, t.tamount));
    b.tbnowcond->setText(t.nowcond);
    b.setTableColour(splitColour(host.colours(), t.nowcond, t.tbcolor));
    // Without a start time there is nothing to measure. clearBar also hides the print light, so
    // prncond is not looked at on this path.
    if (t.intime.trimmed().isEmpty()) {
        b.clearBar();
        return;
    }
    b.applyBar(timeBar(s, t.intime, now(host), t.usetime, b.tableform->width()));
    b.setPrinted(t.prncond == 1);
}

void setUpForRestore(TableHost& host, tablebtn& b, const TableSetup& t) {
    setUpCommon(b, t, 0);
    b.tbname->setText(t.tableno + t.tablename);
    b.tbname->setAlignment(Qt::AlignCenter);
    // Brings back the two boxes that a compact split has hidden; setUpCommon shows only the button
    // itself.
    b.tbnowcond->show();
    b.tbinpno->show();
    b.tbintime->setText(QString());
    b.tbinpno->setText(QStringLiteral("0人"));
    b.tbnowcond->setText(QString());
    // The status is shown as empty here, so the colour comes from the table's own tbcolor and
    // t.nowcond plays no part in it.
    b.setTableColour(ownColour(host.colours(), t.tbcolor));
    b.clearBar();
}

}  // namespace orlex::pos
