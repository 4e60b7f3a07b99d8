/*
 * Carries out one click on a table button. click() turns away a paid table unless command 1 is
 * active, hands a button in set-up mode to setupSelect(), and otherwise stops the table timer and
 * dispatches on the host's pcmdtype. What must last from one click to the next, such as the picked
 * keys, the source of a change or the head of a merge, is kept in TableHostState, so a later click
 * can finish what an earlier one began. Operations that finish within the click start the timer
 * again, while those waiting for more picks leave it stopped. Database access goes through store_,
 * and messages and dialogs through the host.
 */
#include "pos/widgets/TableOps.h"

#include <QLineEdit>
#include <QTimer>

#include "framework/slabel.h"
#include "framework/stextbox.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/host/ProgramLauncher.h"
#include "platform/ui/Clock.h"
#include "platform/ui/HostIdentity.h"
#include "pos/core/SecondScreen.h"
#include "pos/core/TableRecords.h"
#include "pos/core/WorkTable.h"
#include "pos/widgets/TableHost.h"
#include "pos/widgets/tablebtn.h"

namespace orlex::pos {
namespace {

const QString kChannelRead = QStringLiteral("S 無法建立通道,請重新進入系統");
const QString kChannelWrite = QStringLiteral("W通道無法建立,請重新進入");

// Surrounding blanks are cut before the value is built, and text({}) gives an empty character
// value, which is how fields are blanked below.
db::Value text(const QString& v) { return db::Value::character(v.trimmed().toStdString()); }
db::Value num(long v) { return db::Value::numeric(text::Decimal(v)); }
db::Value num(const text::Decimal& v) { return db::Value::numeric(v); }

// The environment's clock wins over the system time when there is one. The result is zero-padded
// 24-hour text such as 09:05.
QString nowText(const PosEnvironment& env) {
    const QTime t = env.ui.clock ? env.ui.clock->now().time() : QTime::currentTime();
    return t.toString(QStringLiteral("HH:mm"));
}

}  // namespace

// section() cuts at the first "#", so "TILL2 # anna" gives "TILL2"; a text without "#" is returned
// whole. open() compares the result with the record's opuser to tell its own lock from another
// station's.
QString stationId(const PosEnvironment& env) {
    if (env.getNmark(QStringLiteral("0"), 96, 1) == QStringLiteral("!") && env.ui.host)
        return env.ui.host->networkIdentity().section(QLatin1Char('#'), 0, 0).trimmed();
    return env.host._xsysrunid.trimmed();
}

// Only references to the host and the button are kept, so both must outlive this object.
TableOps::TableOps(TableHost& host, tablebtn& button)
    : host_(host), button_(button), store_(host.dataSession(), host.pos().server, host.tables().psqlquery) {}

// A host may have no timer, hence the null test. Starting a timer that already runs begins its
// interval afresh.
void TableOps::timerOn() {
    if (QTimer* t = host_.timer1()) t->start();
}

void TableOps::timerOff() {
    if (QTimer* t = host_.timer1()) t->stop();
}

// Returns false so that a caller can end with "return failedRead()". It starts the timer that
// click() stopped, but it rolls nothing back: a caller inside a transaction must do that first, as
// changeTarget() does.
bool TableOps::failedRead() {
    host_.pos().msgbox(kChannelRead);
    timerOn();
    return false;
}

// The rollback comes before the message, so no transaction stays open while the box waits for the
// user. In server mode the fixed channel text is shown, otherwise the error itself. The timer is
// left alone, so the caller has to start it.
void TableOps::failedWrite(const std::string& error) {
    store_.rollback();
    host_.pos().msgbox(store_.serverMode() ? kChannelWrite : QStringLiteral("W") + QString::fromStdString(error));
}

// The list looks like ",12,7". Adding a comma at the end and searching with commas on both sides
// makes key 7 match ",7,", while key 1 does not match inside ",12,".
bool TableOps::selected(long pkno) const {
    return (host_.tables().ppklist + QLatin1Char(',')).contains(QLatin1Char(',') + QString::number(pkno) + QLatin1Char(','));
}

// Adds the leading comma that selected() relies on. It does not look for duplicates itself;
// clear() asks selected() first.
void TableOps::select(long pkno) { host_.tables().ppklist += QLatin1Char(',') + QString::number(pkno); }

bool TableOps::click() {
    TableHostState& st = host_.tables();
    // A paid table answers only to command 1, which runs clear(). The test reads the caption shown
    // on the button and comes before timerOff(), so a refusal leaves the timer as it was.
    if (button_.tbnowcond->text().trimmed() == kPaid && st.pcmdtype != 1) {
        host_.pos().msgbox(QStringLiteral("S  請先清桌後,再行點餐!"));
        return false;
    }
    // Set-up mode branches off before the timer is stopped, so setupSelect() has no timer to
    // restore.
    if (button_.prunmode >= 1) return setupSelect();
    // From here on the operation called decides when the timer runs again; a new return path in
    // one of them must settle this too.
    timerOff();
    switch (st.pcmdtype) {
    case 0: return open();
    case 1: return clear();
    case 2: return reserve();
    case 3: return change();
    case 4: return split();
    // Both commands share merge(), which tells them apart only when a member table is dining.
    case 5:
    case 6: return merge();
    // An unknown command does nothing, so the stop above is undone at once.
    default: timerOn(); return true;
    }
}

bool TableOps::setupSelect() {
    TableHostState& st = host_.tables();
    // While either flag is set, the click changes neither the selection nor the set-up fields.
    if (st.ptablesize || st.ptablemove) return true;
    // Key 0 means nothing was selected before. The earlier button may be gone from the container,
    // so the lookup can give null. Clearing the old border before setting the new one also lets a
    // second click on the same button end with the set-up border.
    if (st.pprepkno != 0) {
        if (tablebtn* before = tableButton<tablebtn>(host_.tablectn(), st.pprepkno)) before->setBorder(TableBorder::None);
    }
    const TableRows view = store_.setupRow(st.pnowareano, button_.ppkno);
    if (const db::Record* row = view.first()) {
        const char* const fields[] = {"tbtype", "tbwidth", "tbheight", "tbcolor", "tbfont",
                                      "tableno", "tablename", "pkno", "tbleft", "tbtop"};
        // Field boxes are numbered from 2, so box 2 takes fields[0], tbtype, and box 11 takes
        // fields[9], tbtop. The array order and the box numbers must change together.
        for (int k = 2; k <= 11; ++k) {
            QLineEdit* box = host_.setupField(k);
            if (!box) continue;
            const db::Value v = row->get(fields[k - 2]);
            box->setText(v.kind() == db::ValueKind::Numeric ? QString::fromStdString(v.number().toString())
                                                            : QString::fromStdString(v.text()).trimmed());
        }
    }
    button_.setBorder(TableBorder::Setup);
    st.pprepkno = button_.ppkno;
    return true;
}

// ---- open for ordering

bool TableOps::open() {
    TableHostState& st = host_.tables();
    PosEnvironment& env = host_.pos();
    // Opening a table drops a source table remembered by an unfinished change, so the next change
    // starts with its first step.
    st.poldpkno = 0;
    if (button_.pnowcond.trimmed() == kReserved) {
        env.msgbox(QStringLiteral("W本桌保留中,無法執行點餐作業!"));
        timerOn();
        return true;
    }
    // Staff verification.
    QString staff, schno;
    // The first mark decides whether a dialog asks for the staff member or the number comes from
    // the logged-in user's record. Only the dialog path can fill schno.
    if (env.getNmark(QStringLiteral("8"), 369, 1) == QStringLiteral("0")) {
        StaffCheck check;
        if (env.getNmark(QStringLiteral("7"), 323, 1) == QStringLiteral("0")) host_.dialogs().class2(check);
        else host_.dialogs().class3(check);
        staff = check.cUserno.trimmed();
        schno = check.cSchno.trimmed();
    } else {
        const TableRows user = store_.staffOf(env.host._xnowuser);
        if (!user.ok) return failedRead();
        if (user.first()) staff = rowText(*user.first(), "salesno");
    }
    // A refusal is noted in a flag instead of returning, so the click still reaches the repaint
    // and the timer start at the end.
    bool refused = false;
    if (staff.isEmpty()) {
        env.msgbox(QStringLiteral("S 請輸入正確的資訊"));
        refused = true;
    }
    const QString station = stationId(env);
    const QString tableno = button_.pnowtableno.trimmed();
    const QString area = st.pnowareano.trimmed();
    const TableRows read = store_.tableAt(tableno, area);
    if (!read.ok) return failedRead();
    // With no row found an empty record stands in, and hasRow keeps the difference, because a lock
    // can only be taken on an existing row.
    const db::Record row = read.first() ? *read.first() : db::Record();
    const bool hasRow = read.first() != nullptr;
    bool takeLock = false;
    auto heldBy = [&env](const QString& holder) {
        env.msgbox(QStringLiteral("S 目前此桌") + holder + QStringLiteral("已在點餐中"));
    };
    // Three cases follow: locked by another station refuses the click; locked by this station goes
    // on without taking the lock again; unlocked asks for the lock, provided the row exists.
    if (hasRow && rowLong(row, "opmark") == 1) {
        if (rowText(row, "opuser") != station) {
            heldBy(rowText(row, "opuser"));
            refused = true;
        }
    } else {
        takeLock = hasRow;
    }
    // The checkout lock, on the server only; a table without the column is never locked.
    bool payRefused = false;
    if (store_.serverMode()) {
        const long paylock = rowLong(row, "paylock");
        QLineEdit* mode = host_.stextbox1();
        // With this text in the mode box the click flips the checkout lock: 1 is written as 0 and
        // ordering goes on in the same click, while 0 is written as 1 and ordering is refused. The
        // box is then cleared, so the flip applies to one click only.
        if (mode && mode->text().trimmed() == QStringLiteral("鎖定處理")) {
            const TableWrite w = store_.setPaylock(tableno, area, paylock == 1 ? 0 : 1);
            if (!w.ok) env.msgbox(kChannelWrite);
            if (paylock == 1) {
                env.msgbox(QStringLiteral("S ") + tableno + QStringLiteral("用餐結帳鎖定已解鎖,目前可再加點餐!"));
            } else {
                payRefused = true;
                env.msgbox(QStringLiteral("S ") + tableno + QStringLiteral("用餐結帳鎖定,目前無法再加點餐!"));
            }
            st.paddlock = false;
            mode->clear();
        } else if (paylock == 1) {
            env.msgbox(QStringLiteral("S ") + tableno + QStringLiteral("目前此桌用餐結帳鎖定,無法加點餐!"));
            payRefused = true;
            st.paddlock = false;
        }
    }
    if (!refused && !payRefused) {
        // An empty number leaves the one already held by the host in place.
        if (!schno.isEmpty()) st.xSchno = schno;
        bool taken = false;
        if (takeLock) {
            // One conditional write: another station that took the lock since the read
            // keeps it, and this click shows who holds it.
            std::string error;
            TableWrite w;
            // This transaction covers the lock alone. It is committed before the ordering dialog
            // opens, so the lock is visible to other stations and no transaction stays open while
            // the order is entered.
            if (store_.begin(&error)) {
                w = store_.takeStationLock(tableno, area, station);
                // A failed commit is turned into a failed write, so the test on w.ok below covers
                // begin, write and commit alike.
                if (w.ok && !store_.commit(&error)) w = {false, 0, error};
                if (!w.ok) store_.rollback();
            } else {
                w = {false, 0, error};
            }
            // One changed row means the lock is ours. A successful write with 0 rows means its
            // condition no longer held, so the row is read again to name the present holder.
            taken = w.ok && w.rows == 1;
            if (!w.ok) {
                env.msgbox(store_.serverMode() ? kChannelWrite : QStringLiteral("W") + QString::fromStdString(w.error));
                refused = true;
            } else if (!taken) {
                const TableRows again = store_.tableAt(tableno, area);
                if (!again.ok) return failedRead();
                heldBy(again.first() ? rowText(*again.first(), "opuser") : QString());
                refused = true;
            }
        }
        if (!refused) {
            host_.dialogs().output4(5, 1, tableno, nowText(env), area, staff, st.paddmode ? 1 : 0);
            // Only a lock taken by this click is released. If the station already held it on
            // entry, taken is still false and the lock stays.
            if (taken) {
                const TableWrite w = store_.releaseStationLock(tableno, area, station);
                if (!w.ok) env.msgbox(store_.serverMode() ? kChannelWrite : QStringLiteral("W") + QString::fromStdString(w.error));
            }
            st.paddmode = false;
            if (env.getNmark(QStringLiteral("3"), 91, 1) == QStringLiteral("2")) {
                SecondScreen screen(host_.dataSession(), env.host.workdir);
                // The summary table is ensured before the second screen's program is asked to
                // start; without a launcher only the table is prepared.
                screen.ensureSummaryTable();
                if (host::ProgramLauncher* launcher = host_.launcher())
                    screen.startRequest(*launcher, host_.secondScreenProgram());
            }
        }
    }
    // Refused clicks come here as well, so the button is refreshed after a refusal by another
    // station's lock too. The result of this refresh is what click() returns.
    const bool painted = refreshTable(host_, button_);
    timerOn();
    return painted;
}

// ---- clear and reserve

bool TableOps::clear() {
    TableHostState& st = host_.tables();
    button_.setBorder(TableBorder::Selected);
    // The picked list is the guard against adding a table twice. The timer stays stopped here,
    // because the picking is still going on.
    if (selected(button_.ppkno)) {
        host_.pos().msgbox(QStringLiteral("W本桌已選入,不必重覆選取"));
        return true;
    }
    select(button_.ppkno);
    // A merged table brings its whole group into the list. The clicked table is already listed, so
    // the loop passes over it, and a member without a button here is still listed by its key.
    if (button_.ptablebind == 1) {
        const TableRows group = store_.mergeGroup(st.pnowareano, button_.pnowtableno);
        if (!group.ok) return failedRead();
        for (const db::Record& r : group.rows) {
            const long pkno = rowLong(r, "pkno");
            if (selected(pkno)) continue;
            select(pkno);
            if (tablebtn* b = tableButton<tablebtn>(host_.tablectn(), pkno)) b->setBorder(TableBorder::Selected);
        }
    }
    return true;
}

// Only picks the table: nothing is written to the database, and the timer stays off for further
// picks.
bool TableOps::reserve() {
    button_.setBorder(TableBorder::Selected);
    select(button_.ppkno);
    return true;
}

// ---- change of table

void TableOps::endChange() {
    // Closes a change whether it succeeded, was declined or failed. A poldpkno of 0 makes the next
    // change() a first step, and command 0 makes the next click open a table.
    TableHostState& st = host_.tables();
    st.poldpkno = 0;
    st.poldtableno.clear();
    st.poldtradeno.clear();
    st.pcmdtype = 0;
    timerOn();
}

bool TableOps::change() {
    TableHostState& st = host_.tables();
    // poldpkno doubles as the step marker: 0 means this click chooses the source, and another
    // value means the source is known and this click chooses the target.
    if (st.poldpkno != 0) return changeTarget();
    const QString status = button_.pnowcond.trimmed();
    auto refuse = [this, &st](const QString& message) {
        host_.pos().msgbox(message);
        st.pcmdtype = 0;
        timerOn();
        return true;
    };
    // A source may have no status, be dining or be paid; another status, such as reserved, ends
    // the command.
    if (!status.isEmpty() && status != kDining && status != kPaid)
        return refuse(QStringLiteral("W本桌") + status + QStringLiteral(",無法執行換桌作業!"));
    if (button_.ptablebind == 1) return refuse(QStringLiteral("W本桌已併桌,無法執行換桌作業!"));
    const TableRows order = store_.orderOf(button_.pnowtableno);
    if (!order.ok) return failedRead();
    // Without an order there is nothing to move. Its tradeno is stored below because
    // changeTarget() moves the order by that number.
    if (!order.first()) return refuse(QStringLiteral("W本桌無點餐資料,不須執行換桌作業!"));
    st.poldpkno = button_.ppkno;
    st.poldtableno = button_.pnowtableno.trimmed();
    st.poldtradeno = rowText(*order.first(), "tradeno");
    button_.setBorder(TableBorder::Selected);
    return true;
}

bool TableOps::changeTarget() {
    TableHostState& st = host_.tables();
    PosEnvironment& env = host_.pos();
    // Unlike endChange(), this refusal keeps poldpkno, so the source remains remembered until
    // open() or endChange() clears it.
    auto refuse = [this, &st, &env](const QString& message) {
        env.msgbox(message);
        st.pcmdtype = 0;
        timerOn();
        return true;
    };
    if (!button_.pnowcond.trimmed().isEmpty())
        return refuse(QStringLiteral("W本桌不是空桌,無法執行換桌作業,請重新點選"));
    if (button_.ptablebind == 1) return refuse(QStringLiteral("W本桌已併桌,無法執行換桌作業,請重新點選"));
    const QString target = button_.pnowtableno.trimmed();
    // Only answer 6 goes ahead. Other answers end the change before a transaction is begun.
    if (env.msgbox(QStringLiteral("Y確定換桌至") + target + QStringLiteral("?")) != 6) {
        endChange();
        return true;
    }
    std::string error;
    if (!store_.begin(&error)) {
        failedWrite(error);
        endChange();
        return true;
    }
    // The order of steps matters: the order moves to the target, the source's state is read, the
    // source is emptied, and then the target is filled. Reading after emptyTable() would carry
    // blank values over to the target.
    const TableWrite moved = store_.moveOrder(st.poldtradeno, target);
    if (!moved.ok) {
        failedWrite(moved.error);
        endChange();
        return true;
    }
    const TableRows source = store_.tableByNumber(st.poldtableno);
    if (!source.ok) {
        // failedRead() does not roll back, so the moved order has to be undone here first.
        store_.rollback();
        failedRead();
        endChange();
        return false;
    }
    // If the source row is not found, the emptying is skipped and the target is filled with the
    // default state.
    TableState state;
    if (const db::Record* r = source.first()) {
        state.nowcond = rowText(*r, "nowcond");
        state.intime = rowText(*r, "intime");
        state.inpeople = rowLong(*r, "inpeople");
        state.tamount = rowNumber(*r, "tamount");
        state.btableno = rowText(*r, "btableno");
        state.prncond = rowLong(*r, "prncond");
        const TableWrite emptied = store_.emptyTable(st.poldtableno);
        if (!emptied.ok) {
            failedWrite(emptied.error);
            endChange();
            return true;
        }
    }
    const TableWrite filled = store_.fillTable(target, state);
    if (!filled.ok) {
        failedWrite(filled.error);
        endChange();
        return true;
    }
    if (!store_.commit(&error)) {
        failedWrite(error);
        endChange();
        return true;
    }
    env.msgbox(QStringLiteral("S換桌完成!"));
    // The old button must be found before endChange(), which sets poldpkno to 0.
    if (tablebtn* old = tableButton<tablebtn>(host_.tablectn(), st.poldpkno)) {
        old->setBorder(TableBorder::None);
        old->clearBar();
    }
    endChange();
    return true;
}

// ---- split and restore

bool TableOps::split() {
    TableHostState& st = host_.tables();
    // The record is read afresh instead of relying on the button's properties, since another
    // station may have changed the table in the meantime.
    const TableRows read = store_.tableByPk(st.pnowareano, button_.ppkno);
    if (!read.ok) return failedRead();
    auto refuse = [this, &st](const QString& message) {
        host_.pos().msgbox(message);
        st.pcmdtype = 0;
        timerOn();
        return true;
    };
    if (!read.first()) return refuse(QStringLiteral("W本桌已撤桌無法執行拆桌作業,請重新選擇"));
    const db::Record row = *read.first();
    if (rowLong(row, "tablebind") == 1) return refuse(QStringLiteral("W本桌已併桌,無法再執行拆桌作業,請重新選擇"));
    if (rowText(row, "nowcond") == kReserved) return refuse(QStringLiteral("W本桌保留中,無法執行拆桌作業,請重新選擇"));
    // divide() writes kvmark 1 and tablebind 2 on the mother and its sons, so a table already
    // split goes to restore(), and one merged with tablebind 1 has been refused above.
    return rowLong(row, "kvmark") == 1 ? restore(row) : divide(row);
}

bool TableOps::restore(const db::Record& mother) {
    TableHostState& st = host_.tables();
    PosEnvironment& env = host_.pos();
    auto endSplit = [this, &st] {
        st.pcmdtype = 0;
        timerOn();
        return true;
    };
    if (rowText(mother, "nowcond") == kDining) {
        env.msgbox(QStringLiteral("W本桌用餐中,無法取消拆桌作業,請重新選擇"));
        return endSplit();
    }
    const long pkno = rowLong(mother, "pkno");
    // Only the mother has its own key in mpkno; sons carry the mother's. The command stays active
    // after this message, so the next click can choose the mother.
    if (rowLong(mother, "mpkno") != pkno) {
        env.msgbox(QStringLiteral("W還原拆桌請點選主桌,請重新選擇"));
        timerOn();
        return true;
    }
    if (env.msgbox(QStringLiteral("Y確定執行還原拆桌處理?")) != 6) return endSplit();
    const QString area = st.pnowareano;
    const TableRows group = store_.splitGroup(area, pkno);
    if (!group.ok) return failedRead();
    // The whole group is checked before a transaction is begun, so one dining son stops the
    // restore with nothing written.
    for (const db::Record& r : group.rows) {
        if (rowText(r, "nowcond") == kDining) {
            env.msgbox(QStringLiteral("W桌位") + rowText(r, "tableno") + QStringLiteral("用餐中無法取消拆桌!"));
            return endSplit();
        }
    }
    std::string error;
    if (!store_.begin(&error)) {
        failedWrite(error);
        return endSplit();
    }
    // With mother 5 and sons 21 and 22, record 5 is kept with its split marks and act fields
    // reset, while 21 and 22 are deleted and collected here. Their buttons are removed only after
    // the commit.
    std::vector<long> sons;
    for (const db::Record& r : group.rows) {
        const long k = rowLong(r, "pkno");
        TableWrite w;
        if (k == pkno) {
            w = store_.updateTable(area, pkno,
                                   {db::FieldAssignment::set("kvmark", num(0)), db::FieldAssignment::set("tablebind", num(0)),
                                    db::FieldAssignment::set("acttop", num(0)), db::FieldAssignment::set("actleft", num(0)),
                                    db::FieldAssignment::set("actheight", num(0)), db::FieldAssignment::set("actwidth", num(0)),
                                    db::FieldAssignment::set("nowcond", text({})), db::FieldAssignment::set("intime", text({})),
                                    db::FieldAssignment::set("inpeople", num(0)), db::FieldAssignment::set("tamount", num(0))});
        } else {
            w = store_.deleteTable(area, k);
            sons.push_back(k);
        }
        if (!w.ok) {
            failedWrite(w.error);
            return endSplit();
        }
    }
    if (!store_.commit(&error)) {
        failedWrite(error);
        return endSplit();
    }
    // Position and size come from the tb fields of the mother's record. divide() stores the split
    // layout in the act fields and leaves these untouched, so they still hold the place from
    // before the split.
    TableSetup setup;
    setup.pkno = pkno;
    setup.tableno = rowText(mother, "tableno");
    setup.tablename = rowText(mother, "tablename");
    setup.usetime = rowNumber(mother, "usetime");
    setup.tbtype = rowLong(mother, "tbtype");
    setup.tbcolor = rowLong(mother, "tbcolor");
    setup.tbfont = rowText(mother, "tbfont");
    setup.top = int(rowLong(mother, "tbtop"));
    setup.left = int(rowLong(mother, "tbleft"));
    setup.width = int(rowLong(mother, "tbwidth"));
    setup.height = int(rowLong(mother, "tbheight"));
    setUpForRestore(host_, button_, setup);
    // Deleting a null pointer does nothing, so a son without a button needs no test.
    for (const long k : sons) delete tableButton<tablebtn>(host_.tablectn(), k);
    env.msgbox(QStringLiteral("S桌位併桌已取消完成!"));
    return endSplit();
}

bool TableOps::divide(const db::Record& mother) {
    TableHostState& st = host_.tables();
    PosEnvironment& env = host_.pos();
    db::DataSession& session = host_.dataSession();
    const QString area = st.pnowareano.trimmed();
    const QString motherNo = rowText(mother, "tableno");
    const long motherPk = rowLong(mother, "pkno");
    button_.pnowtableno = motherNo;

    // The dialog's working table: the fields of the table record, no rows.
    QString lcWork_mark = QStringLiteral("1");
    const WorkTable table(session, env, tableRowDef());
    host_.dialogs().sptable(motherNo, area, motherPk, QString::fromStdString(table.file().string()),
                            QString::fromStdString(table.alias()),
                            lcWork_mark);
    st.pcmdtype = 0;
    // A missing or unopenable working table is handled like a dialog that returned mark "0": the
    // split is given up before anything is written.
    db::Cursor* work = table.cursor() ? table.reopened() : nullptr;
    if (lcWork_mark == QStringLiteral("0") || !work) {
        env.msgbox(QStringLiteral("W放棄拆桌作業"));
        timerOn();
        return true;
    }
    // The rows are copied into memory, because they are walked twice: once to count the sons and
    // once to write them.
    std::vector<db::Record> rows;
    for (work->goTop(); !work->eof(); work->skip()) {
        db::Record r;
        for (const db::FieldDef& f : work->fields()) r.set(f.name, work->value(f.name));
        rows.push_back(std::move(r));
    }
    long sons = 0;
    // The row bearing the mother's number is not a son. Rows A1, A1-1 and A1-2 under mother A1
    // give 2.
    for (const db::Record& r : rows) sons += rowText(r, "tableno") == motherNo ? 0 : 1;

    std::string error;
    auto fail = [&](const std::string& why) {
        failedWrite(why);
        timerOn();
        return true;
    };
    if (!store_.begin(&error)) return fail(error);
    // The area's numbers are raised first, so a second station splitting in the area
    // waits for this one and gets the numbers after them.
    long lastNumber = 0;
    if (sons > 0) {
        const std::optional<long> raised = store_.raiseAreaNumber(area, sons, &error);
        if (!raised) return fail(error);
        // raiseAreaNumber() gives the number after raising. If it returns 42 for 2 sons,
        // lastNumber is 40 and the sons get keys 41 and 42.
        lastNumber = *raised - sons;
    }
    // Read after the raise, so a second station waiting there cannot use the same line numbers.
    // With a last line of 12, the sons get 13 and 14.
    const std::optional<text::Decimal> lastLine = store_.lastLine(area, &error);
    if (!lastLine) return fail(error);
    const text::Decimal motherUse = rowNumber(mother, "usetime");
    std::vector<TableSetup> setups;
    long k = 0;
    for (const db::Record& r : rows) {
        TableSetup t;
        t.tableno = rowText(r, "tableno");
        t.usetime = motherUse;
        t.tbtype = rowLong(mother, "tbtype");
        t.tbcolor = rowLong(mother, "tbcolor");
        t.tbfont = rowText(mother, "tbfont");
        t.top = int(rowLong(r, "tbtop"));
        t.left = int(rowLong(r, "tbleft"));
        t.width = int(rowLong(r, "tbwidth"));
        t.height = int(rowLong(r, "tbheight"));
        TableWrite w;
        if (t.tableno == motherNo) {
            t.pkno = motherPk;
            t.nowcond = rowText(mother, "nowcond");
            t.intime = rowText(mother, "intime");
            t.inpeople = rowLong(mother, "inpeople");
            t.tamount = rowNumber(mother, "tamount");
            t.usetime = rowNumber(r, "usetime");
            t.prncond = rowLong(r, "prncond");
            // The new layout goes into the act fields only. Writing it to the tb fields would lose
            // the place that restore() puts the mother back to.
            w = store_.updateTable(area, motherPk,
                                   {db::FieldAssignment::set("sonmark", num(0)), db::FieldAssignment::set("kvmark", num(1)),
                                    db::FieldAssignment::set("tablebind", num(2)),
                                    db::FieldAssignment::set("acttop", r.get("tbtop")),
                                    db::FieldAssignment::set("actleft", r.get("tbleft")),
                                    db::FieldAssignment::set("actheight", r.get("tbheight")),
                                    db::FieldAssignment::set("actwidth", r.get("tbwidth")),
                                    db::FieldAssignment::set("mtableno", text(motherNo)),
                                    db::FieldAssignment::set("mpkno", num(motherPk))});
        } else {
            ++k;
            t.pkno = lastNumber + k;
            w = store_.insertTable(
                {"areano", "pkno", "line_no", "tableno", "tbpamt", "tbtype", "tbcolor", "tbfont", "usetime", "tbtop",
                 "tbleft", "tbwidth", "tbheight", "acttop", "actleft", "actwidth", "actheight", "mpkno", "mtableno",
                 "sonmark", "kvmark", "tablebind", "tablename", "btableno", "nowcond", "intime", "opuser", "inpeople",
                 "tamount", "prncond", "savemark", "opmark"},
                {text(area), num(t.pkno), num(*lastLine + text::Decimal(k)), text(t.tableno), num(rowNumber(r, "tbpamt")),
                 num(t.tbtype), num(t.tbcolor), text(t.tbfont), num(motherUse), r.get("tbtop"), r.get("tbleft"),
                 r.get("tbwidth"), r.get("tbheight"), r.get("tbtop"), r.get("tbleft"), r.get("tbwidth"), r.get("tbheight"),
                 num(motherPk), text(motherNo), num(1), num(1), num(2), text({}), text({}), text({}), text({}), text({}),
                 num(0), num(0), num(0), num(0), num(0)});
        }
        if (!w.ok) return fail(w.error);
        setups.push_back(t);
    }
    if (!store_.commit(&error)) return fail(error);
    framework::stdforms& form = host_.formSet();
    // The clicked button goes on as the mother, and each son gets a new one in the container. The
    // name comes from the key, such as Tablebtn41.
    for (const TableSetup& t : setups) {
        tablebtn* b = t.pkno == motherPk ? &button_ : nullptr;
        if (!b) {
            b = new tablebtn(form, host_.tablectn(), QStringLiteral("Tablebtn") + QString::number(t.pkno));
        }
        setUpForSplit(host_, *b, t);
    }
    env.msgbox(QStringLiteral("W") + motherNo + QStringLiteral("拆桌作業完成!"));
    timerOn();
    return true;
}

// ---- merge

bool TableOps::merge() {
    TableHostState& st = host_.tables();
    PosEnvironment& env = host_.pos();
    const QString status = button_.pnowcond.trimmed();
    // An empty paddtableno means no head has been chosen yet, so this click chooses it; later
    // clicks add members.
    const bool head = st.paddtableno.trimmed().isEmpty();
    // A refused head switches the timer on; member clicks leave it off.
    auto refuse = [this, head, &env](const QString& message) {
        env.msgbox(message);
        if (head) timerOn();
        return true;
    };
    // A dining table may be the head under both commands. As a member it is refused under command
    // 5 and accepted under command 6.
    const bool statusRefused = status == kReserved || status == kPaid || (!head && st.pcmdtype == 5 && status == kDining);
    if (statusRefused) return refuse(QStringLiteral("W本桌") + status + QStringLiteral("無法執行併桌作業,請重新選擇"));
    const TableRows read = store_.tableByPk(st.pnowareano, button_.ppkno);
    if (!read.ok) return failedRead();
    if (!read.first()) return refuse(QStringLiteral("W本桌已撤桌無法執行併桌作業,請重新選擇"));
    if (rowLong(*read.first(), "tablebind") == 1) return refuse(QStringLiteral("W本桌已併桌,無法再執行併桌作業,請重新選擇"));
    // The head is kept in its own two fields and is not added to ppklist, which receives the
    // members only.
    if (head) {
        st.paddtableno = rowText(*read.first(), "tableno");
        st.paddtablepk = rowLong(*read.first(), "pkno");
        button_.setBorder(TableBorder::Selected);
        return true;
    }
    button_.setBorder(TableBorder::Member);
    select(button_.ppkno);
    return true;
}

}  // namespace orlex::pos
