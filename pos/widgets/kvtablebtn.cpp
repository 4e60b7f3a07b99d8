/*
 * Runs a table button over a record that keeps a whole area in one row, with ppkno as the suffix
 * of the button's columns. A click goes to the set-up branch or, by the host's pcmdtype, to open,
 * clear or change. The shared TableHostState carries the command, the list of chosen tables and
 * the source of a move from one click to the next. Outside set-up mode a click first stops the
 * host's timer; open and the end of a move start it again, while clear and an accepted source
 * leave it stopped.
 */
#include "pos/widgets/kvtablebtn.h"

#include <QTime>
#include <QTimer>

#include "framework/slabel.h"
#include "framework/stextbox.h"
#include "pos/core/TableStore.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/TableHost.h"

namespace orlex::pos {
namespace {

const QString kChannelRead = QStringLiteral("S 無法建立通道,請重新進入系統");

// change and changeTarget each build a store of their own, so whatever the second click needs from
// the first must lie in TableHostState.
TableStore liteStore(TableHost& host) {
    return TableStore(host.dataSession(), host.pos().server, host.tables().psqlquery, true);
}

void timerOn(TableHost& host) {
    if (QTimer* t = host.timer1()) t->start();
}

// The timer starts only after the message has returned, and the fixed false lets a caller return
// this call as its own failure.
bool failedRead(TableHost& host) {
    host.pos().msgbox(kChannelRead);
    timerOn(host);
    return false;
}

QTime nowOf(const PosEnvironment& env) { return env.ui.clock ? env.ui.clock->now().time() : QTime::currentTime(); }

// A message in Chinese or, under the host's English switch, in English.
QString say(const PosEnvironment& env, const QString& chinese, const QString& english) {
    return env.english() ? english : chinese;
}

}  // namespace

kvtablebtn::kvtablebtn(framework::stdforms& form, QWidget* parent, const QString& name) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    const TableFace face = buildTableFace(form, this);
    tableform = face.tableform;
    tbname = face.tbname;
    tbintime = face.tbintime;
    tbinpno = face.tbinpno;
    tbnowcond = face.tbnowcond;
    timebar = new QFrame(this);
    timebar->setObjectName(QStringLiteral("timebar"));
    timebar->setStyleSheet(QStringLiteral("background: rgb(255,128,0);"));
    timebar->resize(0, 6);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->hide();
    execbtn = new ClickSurface(this, QStringLiteral("execbtn"));
    execbtn->setCursor(Qt::PointingHandCursor);
    connect(execbtn, &ClickSurface::clicked, this, [this] { click(); });
    // These two calls come last because setTableColour styles tableform and setBorder draws on
    // execbtn, so both must exist by now.
    setTableColour(colour_);
    setBorder(TableBorder::None);
}

void kvtablebtn::setBorder(TableBorder border) {
    border_ = border;
    showBorder(execbtn, border);
}

void kvtablebtn::setTableColour(int rgb) {
    colour_ = rgb;
    // Red is the lowest byte: 0x0080FF gives rgb(255,128,0).
    tableform->setStyleSheet(QStringLiteral("background: rgb(%1,%2,%3); border: none;")
                                 .arg(rgb & 0xFF).arg((rgb >> 8) & 0xFF).arg((rgb >> 16) & 0xFF));
}

void kvtablebtn::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int w = width(), h = height();
    tableform->setGeometry(0, 0, w, h);
    execbtn->setGeometry(0, 0, w, h);
    tbname->setGeometry(0, 4, w, 22);
    tbintime->setGeometry(0, 27, w, 20);
    tbinpno->setGeometry(0, 48, w, 20);
    tbnowcond->setGeometry(0, 69, w, 20);
    // The bar is 6 pixels high and so leaves 2 below it: at a height of 100 it covers 92 to 97.
    timebar->move(0, h - 8);
    execbtn->raise();
}

bool kvtablebtn::click() {
    TableHost* host = tableHostOf(this);
    if (!host) return false;
    TableHostState& st = host->tables();
    if (prunmode >= 1) {
        // While either flag is set the click counts as handled and the marked table stays the
        // same.
        if (st.ptablesize || st.ptablemove) return true;
        // pprepkno names the one marked table, 0 for none. The old border goes first, so a second
        // click on the same table still ends with the Setup border.
        if (st.pprepkno != 0) {
            if (auto* before = tableButton<kvtablebtn>(host->tablectn(), st.pprepkno)) before->setBorder(TableBorder::None);
        }
        setBorder(TableBorder::Setup);
        st.pprepkno = ppkno;
        return true;
    }
    if (QTimer* t = host->timer1()) t->stop();
    switch (st.pcmdtype) {
    case 0: return open(*host);
    case 1: return clear(*host);
    case 3: return change(*host);
    default: timerOn(*host); return true;
    }
}

bool kvtablebtn::open(TableHost& host) {
    TableHostState& st = host.tables();
    PosEnvironment& env = host.pos();
    // Opening a table drops the source of a half-finished move, so the next change click is a
    // first click again.
    st.poldpkno = 0;
    host.dialogs().output4(5, 1, pnowtableno.trimmed(), nowOf(env).toString(QStringLiteral("HH:mm")),
                           st.pnowareano.trimmed(), env.host._xnowuser, st.paddmode ? 1 : 0);
    // The flag serves a single opening: output4 gets it as 1 or 0, and the next click finds it
    // false.
    st.paddmode = false;
    const bool painted = refresh(host);
    timerOn(host);
    return painted;
}

bool kvtablebtn::refresh(TableHost& host) {
    PosEnvironment& env = host.pos();
    TableStore store = liteStore(host);
    const TableRows read = store.areaRow(host.tables().pnowareano);
    if (!read.ok) {
        env.msgbox(kChannelRead);
        return false;
    }
    // An area without a row is no failure; the button keeps its present look.
    if (!read.first()) return true;
    const db::Record& row = *read.first();
    // The button's number picks the columns: ppkno 7 reads ttime7, tmqty7, tamo7 and tabcolor7.
    // The table counts as dining exactly when its start time is not empty.
    const std::string n = std::to_string(ppkno);
    const QString ttime = rowText(row, "ttime" + n);
    const bool dining = !ttime.isEmpty();
    pnowcond = liteStatus(dining, env.english());
    tbnowcond->setText(pnowcond);
    tbintime->setText(ttime);
    tbinpno->setText(litePeopleText(rowLong(row, "tmqty" + n), rowNumber(row, "tamo" + n), env.amountDecimals()));
    setTableColour(liteColour(host.colours(), dining, rowLong(row, "tabcolor" + n)));
    if (dining) {
        TableDisplaySettings s;
        // This button has no warning lights, so both thresholds are 0 and only the width of the
        // bar is used.
        s.firstWarn = s.secondWarn = 0;
        if (const auto bar = timeBar(s, ttime, nowOf(env), rowNumber(row, "usetime"), tableform->width()))
            timebar->resize(bar->width, timebar->height());
    }
    return true;
}

bool kvtablebtn::clear(TableHost& host) {
    TableHostState& st = host.tables();
    setBorder(TableBorder::Selected);
    const QString n = QString::number(ppkno);
    // Commas on both sides make the search match whole numbers: with the list ",12", table 1 looks
    // for ",1," in ",,12," and is not taken for a repeat.
    if ((QLatin1Char(',') + st.ppklist + QLatin1Char(',')).contains(QLatin1Char(',') + n + QLatin1Char(','))) {
        host.pos().msgbox(say(host.pos(), QStringLiteral("W本桌已選入,不必重覆選取"),
                              QStringLiteral("WThis table has been selected,do not have to repeat the selected")));
    } else {
        st.ppklist += QLatin1Char(',') + n;
    }
    return true;
}

bool kvtablebtn::change(TableHost& host) {
    TableHostState& st = host.tables();
    PosEnvironment& env = host.pos();
    // A source number other than 0 means the first click is done, so this click names the target.
    if (st.poldpkno != 0) return changeTarget(host);
    const QString status = pnowcond.trimmed();
    auto refuse = [&](const QString& message) {
        env.msgbox(message);
        st.pcmdtype = 0;
        timerOn(host);
        return true;
    };
    // An empty status passes here and leaves the decision to the order look-up below; a status
    // other than the dining text is refused.
    if (!status.isEmpty() && status != liteStatus(true, env.english()))
        return refuse(say(env, QStringLiteral("W本桌") + status + QStringLiteral(",無法執行換桌作業!"),
                          QStringLiteral("WThe table") + status + QStringLiteral(",can not change table!")));
    TableStore store = liteStore(host);
    const TableRows order = store.orderOf(pnowtableno);
    if (!order.ok) return failedRead(host);
    if (!order.first())
        return refuse(say(env, QStringLiteral("W本桌無點餐資料,不須執行換桌作業!"),
                          QStringLiteral("WThis table without order item,not required to perform change table!")));
    // The source is remembered only once its order is found. pcmdtype stays 3, so the next click
    // on a table goes to changeTarget.
    st.poldpkno = ppkno;
    st.poldtradeno = rowText(*order.first(), "tradeno");
    st.poldtableno = pnowtableno.trimmed();
    setBorder(TableBorder::Selected);
    return true;
}

bool kvtablebtn::changeTarget(TableHost& host) {
    TableHostState& st = host.tables();
    PosEnvironment& env = host.pos();
    auto end = [&] {
        st.poldpkno = 0;
        st.poldtableno.clear();
        st.poldtradeno.clear();
        st.pcmdtype = 0;
        timerOn(host);
        return true;
    };
    if (!pnowcond.trimmed().isEmpty()) {
        env.msgbox(say(env, QStringLiteral("W本桌不是空桌,無法執行換桌作業,請重新點選"),
                       QStringLiteral("WThis table not empty table,can not perform,please choice another")));
        st.pcmdtype = 0;
        timerOn(host);
        return true;
    }
    const QString target = pnowtableno.trimmed();
    // Only the answer 6 goes on; another answer drops the move before anything is written.
    if (env.msgbox(say(env, QStringLiteral("Y確定換桌至") + target + QStringLiteral("?"),
                       QStringLiteral("YChange table to ") + target + QStringLiteral("?"))) != 6)
        return end();
    const long o = st.poldpkno;
    // The first character of a table number serves as its area: for a source A05 the row of area A
    // is read and written.
    const QString oldArea = st.poldtableno.left(1), newArea = target.left(1);
    TableStore store = liteStore(host);
    std::string error;
    auto fail = [&](const std::string& why) {
        // The rollback comes before the message, so the transaction does not stay open while the
        // message waits for an answer.
        store.rollback();
        env.msgbox(store.serverMode() ? QStringLiteral("W通道無法建立,請重新進入") : QStringLiteral("W") + QString::fromStdString(why));
        return end();
    };
    // The order and both area rows move in one transaction.
    if (!store.begin(&error)) return fail(error);
    const TableWrite moved = store.moveOrder(st.poldtradeno, target);
    if (!moved.ok) return fail(moved.error);
    const TableRows old = store.areaRow(oldArea);
    if (!old.ok) {
        store.rollback();
        failedRead(host);
        // end is called for its resets alone; its true is dropped because a failed read must
        // return false.
        end();
        return false;
    }
    QString ttime;
    long tmqty = 0;
    text::Decimal tamo;
    // Time, diners and amount must be read before the source's columns are emptied, as the target
    // takes them over. Without a source row the target gets the initial values above.
    if (const db::Record* r = old.first()) {
        const std::string k = std::to_string(o);
        ttime = rowText(*r, "ttime" + k);
        tmqty = rowLong(*r, "tmqty" + k);
        tamo = rowNumber(*r, "tamo" + k);
        const TableWrite emptied = store.setAreaTable(oldArea, o, {}, 0, 0);
        if (!emptied.ok) return fail(emptied.error);
    }
    const TableWrite filled = store.setAreaTable(newArea, ppkno, ttime, tmqty, tamo);
    if (!filled.ok) return fail(filled.error);
    if (!store.commit(&error)) return fail(error);
    env.msgbox(say(env, QStringLiteral("S換桌完成!"), QStringLiteral("SIn other tables to complete!")));
    // The source's button is reset only when the source lies in the shown area.
    if (oldArea == st.pnowareano.trimmed()) {
        if (auto* source = tableButton<kvtablebtn>(host.tablectn(), o)) {
            source->setBorder(TableBorder::None);
            source->timebar->resize(0, source->timebar->height());
            // changeTarget tests this field, so the emptied table can be a target at once, without
            // waiting for a refresh.
            source->pnowcond.clear();
        }
    }
    return end();
}

}  // namespace orlex::pos
