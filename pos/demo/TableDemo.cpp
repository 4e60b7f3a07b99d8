/*
 * Runs a floor plan of tables in one window, in a full or a lite form, over local tables built at
 * start. A touch on a table leads through the host dialogs to a modal order window, whose order is
 * kept in memory under a number that the table's order record also carries. That shared number is
 * what brings the order back at the next touch. Time, state and amount go to the table's own
 * record, and the repaint set up at the end reads them from there. The environment, session and
 * dialogs are shared by reference and must outlive the host.
 */
#include "pos/demo/TableDemo.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <memory>

#include "platform/db/Cursor.h"
#include "platform/ui/SystemClock.h"
#include "platform/ui/SystemHostIdentity.h"
#include "platform/ui/desktop/BeepSoundService.h"
#include "platform/ui/desktop/DialogMessageService.h"
#include "platform/ui/desktop/StatusWindow.h"
#include "pos/core/TableStore.h"
#include "pos/demo/DemoHostDialogs.h"
#include "pos/testing/LiteTableStandIn.h"
#include "pos/testing/OrderingStandIn.h"
#include "pos/testing/TableStandIn.h"
#include "pos/testing/fixture/PosCatalogue.h"
#include "pos/testing/fixture/PosTables.h"
#include "pos/widgets/ClickSurface.h"
#include "pos/widgets/TableHost.h"
#include "pos/widgets/kvtablebtn.h"
#include "pos/widgets/tablebtn.h"

namespace orlex::pos::demo {
namespace {

// The demo's table dialogs over the ordering stand-in; every other call goes to the
// ordering demo's dialogs.
class TableDemoDialogs final : public HostDialogs {
public:
    // The inner dialogs are created with the server flag off, so they read goods from the local
    // tables.
    TableDemoDialogs(PosEnvironment& env, db::DataSession& session, bool lite)
        : env_(env), session_(session), lite_(lite), ordering_(env, session, false) {}

    // Shows the order window for one table, then stores what it left. The table's number leads to
    // its order record, that record to an order number, and the number to the order kept in
    // orders_. A table without a record starts with an empty order.
    void output4(int, int, const QString& tableNo, const QString& time, const QString& area, const QString&,
                 int) override {
        // Declared before the ordering host, so the host is destroyed first while the dialog that
        // holds its form still exists.
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("點餐 ") + tableNo);
        auto* layout = new QVBoxLayout(&dialog);
        OrderingState initial;
        initial.pmtotbtn = 5;
        initial.pktotbtn = 6;
        initial.pgtotbtn = 10;
        // The ordering host gets ordering_ rather than this object, so its own calls, such as
        // granted goods or processes, reach the real demo dialogs and not the empty overrides
        // below.
        testing::OrderingStandIn host(env_, session_, ordering_, procedures_, initial);
        host.start();
        // The table's order as the order form left it, when the table has one.
        TableStore store(session_, env_.server, false, lite_);
        const TableRows held = store.orderOf(tableNo);
        QString tradeno = held.first() ? rowText(*held.first(), "tradeno") : QString();
        // Both halves are needed: a record whose number is not in orders_ opens an empty order,
        // though the number itself is used again when the order is stored.
        if (const auto kept = orders_.find(tradeno); !tradeno.isEmpty() && kept != orders_.end()) {
            // The kept order goes into the buffer first, because the grid is redrawn from it. The
            // amount box is filled separately.
            host.orderBuffer().commit(kept->second);
            host.refreshGrid();
            host.setBox(QStringLiteral("getkey6"),
                        QString::fromStdString(orderAmount(kept->second, env_.amountDecimals()).toString()));
        }
        layout->addWidget(host.form1());
        auto* done = new QPushButton(QStringLiteral("完成"), &dialog);
        QObject::connect(done, &QPushButton::clicked, &dialog, &QDialog::accept);
        layout->addWidget(done);
        dialog.resize(900, 640);
        // The result is not looked at, so closing the window by its frame stores the order just as
        // the button does.
        dialog.exec();
        const Order& order = host.orderBuffer().order();
        const text::Decimal amount = orderAmount(order, env_.amountDecimals());
        // The order form's own work: the order kept under its number, the table's order
        // record (what a change of table moves) and the table's state in its record.
        if (tradeno.isEmpty() && !order.lines.empty()) {
            // The counter is raised before use, so the first new number is D00001. D00000 stays
            // free for the order seeded at start.
            tradeno = QStringLiteral("D") + QString::number(++lastOrder_).rightJustified(5, QLatin1Char('0'));
            store.insert("toutp", {"tradeno", "deskno"},
                         {db::Value::character(tradeno.toStdString()), db::Value::character(tableNo.toStdString())});
        }
        // A table that already has a number is stored even when all its lines were removed, so the
        // old lines do not come back at the next touch.
        if (!tradeno.isEmpty()) orders_[tradeno] = order;
        if (lite_) {
            // Lite tables have no record each: an area row holds numbered fields for its tables.
            // The number is what follows the first character, so "A05" gives 5 and its start time
            // is read from ttime5.
            const long n = tableNo.mid(1).toLong();
            const TableRows row = store.areaRow(area);
            const QString start = row.first() ? rowText(*row.first(), "ttime" + std::to_string(n)) : QString();
            // A start time already present is kept, so reopening an order does not restart the
            // table's clock.
            store.setAreaTable(area, n, start.isEmpty() ? time : start, 2, amount);
            return;
        }
        const TableRows row = store.tableAt(tableNo, area);
        // Without a table record the order is still kept, but there is no state to write.
        if (!row.first()) return;
        const QString start = rowText(*row.first(), "intime");
        store.update("tstable",
                     {db::FieldAssignment::set("nowcond", db::Value::character(kDining.toStdString())),
                      db::FieldAssignment::set("intime", db::Value::character((start.isEmpty() ? time : start).toStdString())),
                      db::FieldAssignment::set("inpeople", db::Value::numeric(2)),
                      db::FieldAssignment::set("tamount", db::Value::numeric(amount))},
                     "LTRIM(RTRIM(tableno)) = ?", {db::Value::character(tableNo.toStdString())});
    }
    // Staff checks are answered at once with a fixed user number, without a prompt.
    void class2(StaffCheck& check) override { check.cUserno = QStringLiteral("S01"); }
    void class3(StaffCheck& check) override { check.cUserno = QStringLiteral("S01"); }
    // Cuts the mother into two halves side by side.
    void sptable(const QString& motherTable, const QString& area, long motherPkno, const QString&, const QString& alias,
                 QString&) override {
        TableStore store(session_, env_.server, false);
        const TableRows mother = store.tableByPk(area, motherPkno);
        db::Cursor* work = session_.cursor(alias.toStdString());
        // With no mother row or no open work table nothing is appended, and the caller finds its
        // table unchanged.
        if (!mother.first() || !work) return;
        const db::Record& m = *mother.first();
        // Each half loses 2 and the second starts 4 further on, so the pair stays within the
        // mother's width. For a width of 100 each half is 48, the second starts at left + 52 and
        // ends at left + 100.
        const long top = rowLong(m, "tbtop"), left = rowLong(m, "tbleft"), width = rowLong(m, "tbwidth") / 2 - 2;
        for (int k = 0; k < 2; ++k) {
            work->appendBlank();
            // The first half keeps the mother's number and the second gets a suffix: A03 becomes
            // A03 and A03-1.
            work->replace("tableno", db::Value::character((k ? motherTable + QStringLiteral("-1") : motherTable).toStdString()));
            work->replace("tbtop", db::Value::numeric(top));
            work->replace("tbleft", db::Value::numeric(left + k * (width + 4)));
            work->replace("tbwidth", db::Value::numeric(width));
            work->replace("tbheight", db::Value::numeric(rowLong(m, "tbheight")));
            work->replace("usetime", db::Value::numeric(rowLong(m, "usetime")));
            work->tableUpdate();
        }
    }

    // The option and quantity calls are passed on unchanged, so the prompts behave as in the
    // ordering demo.
    void tsbomadd1(int a, int b, long kind, long row, const QString& menu, int mode, const QString& source,
                   OptionResults& r) override { ordering_.tsbomadd1(a, b, kind, row, menu, mode, source, r); }
    void mtsbomadd1(int a, int b, long kind, long row, const QString& menu, int mode, const QString& source,
                    OptionResults& r) override { ordering_.mtsbomadd1(a, b, kind, row, menu, mode, source, r); }
    void tsbomadd2(int a, int b, long kind, long row, const QString& menu, int mode, OptionResults& r) override {
        ordering_.tsbomadd2(a, b, kind, row, menu, mode, r);
    }
    void mtsbomadd2(int a, int b, long kind, long row, const QString& menu, int mode, OptionResults& r) override {
        ordering_.mtsbomadd2(a, b, kind, row, menu, mode, r);
    }
    void tqtyadd(int a, int b, text::Decimal& q) override { ordering_.tqtyadd(a, b, q); }
    void mtqtyadd(int a, int b, text::Decimal& q) override { ordering_.mtqtyadd(a, b, q); }
    void qtyadd(int a, int b, int m, text::Decimal& q) override { ordering_.qtyadd(a, b, m, q); }
    // These calls stop here and are not passed to ordering_; the caller's variables stay as they
    // came.
    void getitemg(GrantedGoods&) override {}
    void gettsmenui2(const QString&, const QString&) override {}
    void prbom1(ProcessChoice&) override {}
    void prbom1k(ProcessChoice&) override {}
    void peopleadd(int, int, int, text::Decimal&) override {}
    text::Decimal readweight(const QString&, const QString&) override { return {}; }
    void startSecondScreen() override {}
    void shape7() override {}
    void shape9() override {}
    void shape48() override {}

    // An order already taken for a table, as a dining table's order form left it.
    void keepOrder(const QString& tradeno, const Order& order) { orders_[tradeno] = order; }

private:
    PosEnvironment& env_;
    db::DataSession& session_;
    bool lite_;
    std::map<QString, Order> orders_;  // by the order number of the table's order record
    long lastOrder_ = 0;
    DemoHostDialogs ordering_;
    HostProcedures procedures_;
};

// A01 is dining with an order of two goods, so its order shows again when it is touched
// and a change of table has an order to move.
void seedDiningTable(PosEnvironment& env, db::DataSession& session, TableDemoDialogs& dialogs) {
    Order order;
    const struct {
        const char* goodno;
        const char* name;
        long gpkno;
        int quantity, price;
    } goods[] = {{"G031", "牛肉麵", 31, 1, 150}, {"G032", "陽春麵", 32, 2, 60}};
    for (const auto& g : goods) {
        OrderLine line;
        // The keys are taken from the order itself, so lines added later in the order window
        // continue from them.
        line.pkno = order.takeLineKey();
        line.bpkno = order.takeBundle();
        line.line_no = line.pkno;
        line.goodno = QString::fromLatin1(g.goodno);
        line.goodname2 = QString::fromUtf8(g.name);
        line.tsmno = QStringLiteral("M01");
        line.tskno = 2;
        line.tsgno = g.gpkno;
        line.tradeqty = g.quantity;
        line.saleprice = line.saleprice2 = g.price;
        order.append(line);
    }
    TableStore store(session, env.server, false);
    // Places the start 40 minutes back, so the table already shows time in use. QTime wraps at
    // midnight: at 00:10 the start is 23:30.
    const QString start = QTime::currentTime().addSecs(-40 * 60).toString(QStringLiteral("HH:mm"));
    store.update("tstable",
                 {db::FieldAssignment::set("nowcond", db::Value::character(kDining.toStdString())),
                  db::FieldAssignment::set("intime", db::Value::character(start.toStdString())),
                  db::FieldAssignment::set("inpeople", db::Value::numeric(2)),
                  db::FieldAssignment::set("tamount", db::Value::numeric(orderAmount(order, env.amountDecimals())))},
                 "LTRIM(RTRIM(tableno)) = ?", {db::Value::character("A01")});
    // The record and the kept order must carry the same number, or output4 would open A01 with an
    // empty order.
    store.insert("toutp", {"tradeno", "deskno"}, {db::Value::character("D00000"), db::Value::character("A01")});
    dialogs.keepOrder(QStringLiteral("D00000"), order);
}

// After every touch on a table, once its operation has ended, the floor plan shows every
// table from its record again (a change of table alters two), as the timer would later.
// The repaint lives as long as the result is kept.
std::shared_ptr<std::function<void()>> repaintAfterTouches(framework::stdforms& host, bool lite) {
    auto* tables = dynamic_cast<TableHost*>(&host);
    // A host that is not a TableHost has no plan to repaint, and the caller gets null.
    if (!tables) return nullptr;
    auto repaint = std::make_shared<std::function<void()>>();
    *repaint = [tables, lite, weak = std::weak_ptr<std::function<void()>>(repaint)] {
        QWidget* plan = tables->tablectn();
        for (ClickSurface* surface : plan->findChildren<ClickSurface*>()) {
            // Each run looks through all surfaces again, so buttons made since the last one are
            // connected too. The property marks those already connected; without it every repaint
            // would add another connection and one touch would trigger ever more repaints.
            if (surface->property("repaintsPlan").toBool()) continue;
            surface->setProperty("repaintsPlan", true);
            // Connected after the button's own touch, so it runs once the operation ended.
            QObject::connect(surface, &ClickSurface::clicked, plan, [weak] {
                // The zero timer waits for the event loop, so the repaint does not run inside the
                // click. The timer's copy of the pointer keeps the function alive until then.
                if (auto again = weak.lock()) QTimer::singleShot(0, [again] { (*again)(); });
            });
        }
        if (lite) {
            for (kvtablebtn* b : plan->findChildren<kvtablebtn*>(Qt::FindDirectChildrenOnly)) b->refresh(*tables);
        } else {
            for (tablebtn* b : plan->findChildren<tablebtn*>(Qt::FindDirectChildrenOnly)) refreshTable(*tables, *b);
        }
    };
    (*repaint)();
    return repaint;
}

}  // namespace

// Builds the data, wires the services and the host into one window and stays in the event loop
// until the application ends. It returns 1 when the tables cannot be built, otherwise the loop's
// exit code.
int runTableDemo(QApplication& app, const QStringList& args) {
    // Declared first and so removed last, after the session and the host that use files in it are
    // gone.
    QTemporaryDir temporary;
    const qsizetype at = args.indexOf(QStringLiteral("--workdir"));
    // A "--workdir" with nothing after it falls back to the temporary folder.
    const QString workdir = at >= 0 && at + 1 < args.size() ? args[at + 1] : temporary.path();
    const bool lite = args.contains(QStringLiteral("--lite"));
    QDir().mkpath(workdir + QStringLiteral("/jpg"));
    for (const char* picture : {"kvback.bmp", "kvnext.bmp", "kvpoint.gif", "kvbook1.gif"}) {
        const QString name = QString::fromLatin1(picture);
        // QFile::copy does not overwrite, so a work folder used before keeps the pictures it has.
        // A failed copy does not stop the start.
        QFile::copy(QStringLiteral(ORLEX_POS_DIST_DIR "/jpg/") + name, workdir + QStringLiteral("/jpg/") + name);
    }
    db::DataSession session;
    std::string error;
    // The second build runs only if the first succeeded, so error describes the step that failed.
    const bool built = testing::PosCatalogue::buildLocal(workdir + QStringLiteral("/data"), session, &error) &&
                       (lite ? testing::PosTables::buildLiteLocal(workdir + QStringLiteral("/tables"), session, &error)
                             : testing::PosTables::buildLocal(workdir + QStringLiteral("/tables"), session, &error));
    if (!built) {
        qCritical("posdemo: %s", error.c_str());
        return 1;
    }
    PosEnvironment env;
    env.host.workdir = workdir;
    env.host.marks.normalise();
    env.host.marks.setMark(QStringLiteral("8"), 369, QStringLiteral("1"));
    env.host.marks.setMark(QStringLiteral("7"), 340, QStringLiteral("1"));
    env.host._xformrgb = core::AppState::kDefaultFormColour;
    env.host._xnowuser = QStringLiteral("A01");
    env.host._xsysrunid = QStringLiteral("DEMO");
    env.lcFont_Default_mark = QStringLiteral("1");
    QWidget window;
    window.setWindowTitle(QStringLiteral("posdemo 桌位"));
    ui::DialogMessageService messages(&window);
    ui::StatusWindow status(&window);
    ui::SystemClock clock;
    ui::SystemHostIdentity identity;
    ui::BeepSoundService sound;
    // The environment stores plain addresses of these locals. They are declared before the dialogs
    // and the host, and so outlive both.
    env.ui = {&messages, &status, &clock, &identity, &sound, nullptr};
    TableDemoDialogs dialogs(env, session, lite);
    TableHostState initial;
    initial.pnowareano = QStringLiteral("A");
    auto* layout = new QVBoxLayout(&window);
    std::unique_ptr<framework::stdforms> host;
    if (lite) host = std::make_unique<testing::LiteTableStandIn>(env, session, dialogs, initial);
    else host = std::make_unique<testing::TableStandIn>(env, session, dialogs, initial);
    // Seeding comes before the start and the first repaint, so A01 appears as dining from the
    // beginning. The lite form starts without a seeded order.
    if (!lite) seedDiningTable(env, session, dialogs);
    host->start();
    // Must stay in a named variable until the loop ends: if the result were dropped, the weak
    // pointers would be empty and touches would repaint nothing.
    const auto repainting = repaintAfterTouches(*host, lite);
    layout->addWidget(host->form1());
    window.resize(900, 640);
    window.show();
    return app.exec();
}

}  // namespace orlex::pos::demo
