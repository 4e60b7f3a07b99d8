/*
 * Builds a working table plan for tests: buttons are drawn from tstable rows, and a side panel
 * picks a mode and writes its effect back to those rows. A mode button stores pcmdtype and empties
 * the selection; tables are then picked into ppklist, and the 執行 button runs carryOut, which
 * updates the rows, ends the mode and redraws. The rows hold the truth, so drawArea discards the
 * buttons and builds them anew, while timer1 only refreshes the ones present. Widgets share state_
 * through tables(), and the database methods here each make a TableStore from the current
 * psqlquery.
 */
#include "pos/testing/TableStandIn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/slabel.h"
#include "pos/core/TableStore.h"
#include "pos/testing/StandInFormSet.h"
#include "pos/testing/TableModeButtons.h"

namespace orlex::pos::testing {

TableStandIn::TableStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs,
                           const TableHostState& initial)
    : stdforms(standInEnvironment(pos, session), QStringLiteral("tstable")),
      pos_(pos),
      session_(session),
      dialogs_(dialogs),
      state_(initial) {
    timer1_.setInterval(30000);
    // tablectn_ is still null here. createMembers starts the timer as its last step, so the
    // timeout finds the container in place.
    connect(&timer1_, &QTimer::timeout, this, [this] {
        for (tablebtn* b : tablectn_->findChildren<tablebtn*>(Qt::FindDirectChildrenOnly)) refreshTable(*this, *b);
    });
}

// Gives null outside 2 to 11 and also before createMembers has filled getkeys_, so a caller has to
// test the result.
QLineEdit* TableStandIn::setupField(int k) {
    if (k < 2 || k > 11 || !getkeys_[k]) return nullptr;
    return getkeys_[k]->Text1;
}

void TableStandIn::createMembers() {
    form1()->setWindowTitle(QStringLiteral("桌位"));
    auto* outer = new QHBoxLayout(form1());
    tablectn_ = new QWidget(form1());
    tablectn_->setObjectName(QStringLiteral("tablectn"));
    tablectn_->setMinimumSize(620, 420);
    outer->addWidget(tablectn_, 1);
    auto* side = new QVBoxLayout;
    stextbox1_ = new framework::stextbox(*this, form1(), QStringLiteral("stextbox1"));
    side->addWidget(stextbox1_);
    // The numbers are the values carryOut tests: 1 clears, 2 reserves, 5 and 6 merge. With 0, 3 or
    // 4 it writes no row, but still drops the picks and ends the mode.
    const TableMode modes[] = {{0, "點餐"}, {1, "清桌"}, {2, "保留"}, {3, "換桌"}, {4, "拆桌"}, {5, "併桌"}, {6, "併桌結帳"}};
    addModeButtons<tablebtn>(*this, form1(), side, modes);
    auto* run = new QPushButton(QStringLiteral("執行"), form1());
    run->setObjectName(QStringLiteral("carryout"));
    run->setFocusPolicy(Qt::NoFocus);
    connect(run, &QPushButton::clicked, this, [this] { carryOut(); });
    side->addWidget(run);
    auto* release = new QPushButton(QStringLiteral("解除點餐鎖定"), form1());
    release->setObjectName(QStringLiteral("releaselock"));
    release->setFocusPolicy(Qt::NoFocus);
    connect(release, &QPushButton::clicked, this, [this] {
        if (tablebtn* b = button(state_.pprepkno ? state_.pprepkno : 0)) releaseLock(b->pnowtableno);
    });
    side->addWidget(release);
    // Entries 0 and 1 are blank so that the index equals the field number, as in getkeys_ and
    // setupField.
    const char* const captions[] = {"", "", "形狀", "寬", "高", "顏色", "字型", "桌號", "桌名", "序號", "左", "上"};
    for (int k = 2; k <= 11; ++k) {
        getkeys_[k] = new framework::getkey(*this, form1(), QStringLiteral("getkey%1").arg(k));
        getkeys_[k]->Label1->setText(QString::fromUtf8(captions[k]));
        side->addWidget(getkeys_[k]);
    }
    side->addStretch(1);
    outer->addLayout(side);
    drawArea();
    timer1_.start();
}

bool TableStandIn::drawArea() {
    // The old buttons go before the query runs, so a new button never shares its Tablebtn name
    // with an old one. If the query then fails, the plan stays empty.
    for (tablebtn* b : tablectn_->findChildren<tablebtn*>(Qt::FindDirectChildrenOnly)) delete b;
    TableStore store(session_, pos_.server, state_.psqlquery);
    // Both sides are trimmed, so padding blanks in areano or pnowareano do not hide a table.
    const TableRows rows = store.select("tstable", "LTRIM(RTRIM(areano)) = ?",
                                        {db::Value::character(state_.pnowareano.trimmed().toStdString())}, "line_no");
    if (!rows.ok) return false;
    for (const db::Record& r : rows.rows) {
        const long pkno = rowLong(r, "pkno");
        auto* b = new tablebtn(*this, tablectn_, QStringLiteral("Tablebtn") + QString::number(pkno));
        b->ppkno = pkno;
        b->pnowtableno = rowText(r, "tableno");
        b->pusetime = rowNumber(r, "usetime");
        b->ptablebind = int(rowLong(r, "tablebind"));
        b->pbtableno = rowText(r, "btableno");
        // A row with kvmark 1 takes its place and size from the act columns and shows the table
        // number alone; other rows use the tb columns and add tablename.
        const bool split = rowLong(r, "kvmark") == 1;
        b->setGeometry(int(rowLong(r, split ? "actleft" : "tbleft")), int(rowLong(r, split ? "acttop" : "tbtop")),
                       int(rowLong(r, split ? "actwidth" : "tbwidth")), int(rowLong(r, split ? "actheight" : "tbheight")));
        b->setCurvature(int(rowLong(r, "tbtype")));
        b->tbname->setText(b->pnowtableno + (split ? QString() : rowText(r, "tablename")));
        const CaptionFont font = captionFont(rowText(r, "tbfont"));
        QFont f = b->tbname->font();
        if (font.name) f.setFamily(*font.name);
        if (font.size) f.setPointSize(*font.size);
        b->tbname->setFont(f);
        b->layoutMembers();
        b->tbintime->clear();
        b->tbinpno->clear();
        b->tbnowcond->clear();
        // Qt does not show a child added to an already visible parent, as happens when carryOut
        // redraws.
        b->show();
        refreshTable(*this, *b);
    }
    return true;
}

void TableStandIn::carryOut() {
    TableStore store(session_, pos_.server, state_.psqlquery);
    const QString area = state_.pnowareano;
    const QStringList picked = state_.ppklist.split(QLatin1Char(','), Qt::SkipEmptyParts);
    auto set = [](const char* f, const db::Value& v) { return db::FieldAssignment::set(f, v); };
    const db::Value blank = db::Value::character("");
    const db::Value zero = db::Value::numeric(0);
    for (const QString& k : picked) {
        const long pkno = k.toLong();
        if (state_.pcmdtype == 1) {
            store.updateTable(area, pkno, {set("nowcond", blank), set("intime", blank), set("inpeople", zero),
                                           set("tamount", zero), set("prncond", zero), set("tablebind", zero),
                                           set("btableno", blank)});
        } else if (state_.pcmdtype == 2) {
            store.updateTable(area, pkno, {set("nowcond", db::Value::character(kReserved.toStdString()))});
        } else if ((state_.pcmdtype == 5 || state_.pcmdtype == 6) && pkno != state_.paddtablepk) {
            // With ppklist "3,4,5", paddtablepk 3 and paddtableno "A3", rows 4 and 5 get tablebind
            // 1 and btableno "A3". Row 3 is passed over here and bound after the loop.
            store.updateTable(area, pkno,
                              {set("tablebind", db::Value::numeric(1)),
                               set("btableno", db::Value::character(state_.paddtableno.toStdString()))});
        }
    }
    // The table merged into is bound as well, but its btableno is left as it was.
    if ((state_.pcmdtype == 5 || state_.pcmdtype == 6) && state_.paddtablepk)
        store.updateTable(area, state_.paddtablepk, {set("tablebind", db::Value::numeric(1))});
    state_.pcmdtype = 0;
    state_.ppklist.clear();
    state_.paddtableno.clear();
    state_.paddtablepk = 0;
    drawArea();
    timer1_.start();
}

bool TableStandIn::releaseLock(const QString& tableno) {
    TableStore store(session_, pos_.server, state_.psqlquery);
    return store.releaseStationLock(tableno, state_.pnowareano).ok;
}

}  // namespace orlex::pos::testing
