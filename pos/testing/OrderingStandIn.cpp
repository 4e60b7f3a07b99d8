/*
 * Runs a whole ordering form: menu, kind and goods pages beside a panel with the order grid and
 * its boxes. The constructor opens the order's header and line views in buffered mode and binds
 * the order buffer to them; saveOrder() sends both to their tables. The grid is a picture of the
 * buffer: refreshGrid() paints it from the order, and a row the user selects goes back into the
 * order as its current line. movingGrid_ keeps these two directions apart. Subclasses reuse the
 * panel and detail table and hook into currentLineChosen().
 */
#include "pos/testing/OrderingStandIn.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "pos/widgets/Pager.h"
#include "pos/widgets/gmenubtn.h"
#include "pos/widgets/kmenubtn.h"
#include "pos/widgets/mmenubtn.h"

namespace orlex::pos::testing {
namespace {

// The order must agree with the header labels in orderPanel() and the cells in refreshGrid();
// column numbers kept in pActivecol count along it from 1.
const char* const kGridColumns[] = {"line_no", "goodname2", "tradeqty", "saleprice", "okind", "rem"};

}  // namespace

OrderingStandIn::OrderingStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs,
                                 HostProcedures& procedures, const OrderingState& initial)
    : StandInFormSet(QStringLiteral("tsorder"), pos, session, dialogs, procedures),
      state_(initial),
      session_(session),
      screen_(session, pos.host.workdir) {
    // The open order: a new header row in outp_v and its lines in opitem_v, both buffered
    // until the host saves them.
    const std::string selected = session_.selectedAlias();
    // Reads outpno when called, not when the views are opened, so a number set later is the one
    // used.
    const auto number = [this](const std::string&) { return std::optional(db::Value::character(outpno.toStdString())); };
    db::Cursor* header = session_.openView("outp_v", {}, true, number);
    db::Cursor* lines = session_.openView("opitem_v", {}, true, number);
    // Table buffering has to be on for both views before the blank header is appended, or that row
    // would not be held back until saveOrder(). If a view cannot be opened or buffered, there is
    // no header row and the buffer stays unbound.
    if (header && lines && header->setBuffering(db::Buffering::OptimisticTable).ok() &&
        lines->setBuffering(db::Buffering::OptimisticTable).ok()) {
        header->appendBlank();
        header->replace("outpno", db::Value::character(outpno.toStdString()));
        buffer_.bind(session_);
    }
    // Opening the views must not change the work area the caller had selected.
    if (!selected.empty()) session_.select(selected);
}

bool OrderingStandIn::saveOrder() {
    db::Cursor* header = session_.cursor("outp_v");
    db::Cursor* lines = session_.cursor("opitem_v");
    // The header goes first, and when its update fails the lines are not sent. A view that is not
    // open also gives false.
    return header && lines && header->tableUpdate().ok() && lines->tableUpdate().ok();
}

void OrderingStandIn::createMembers() {
    form1()->setWindowTitle(QStringLiteral("點餐"));
    auto* outer = new QHBoxLayout(form1());
    auto* pages = new QVBoxLayout;
    outer->addLayout(pages, 3);
    pages->addWidget(page(form1(), "menuctn", state_.pmtotbtn, 5, [](QWidget* p, int k) {
        return new mmenubtn(p, QStringLiteral("mbtn%1").arg(k));
    }, new pointbtn(nullptr)));
    pages->addWidget(page(form1(), "kindctn", state_.pktotbtn, 5, [](QWidget* p, int k) {
        return new kmenubtn(p, QStringLiteral("kbtn%1").arg(k));
    }, new pointbtn(nullptr)));
    pages->addWidget(page(form1(), "goodctn", state_.pgtotbtn, 5, [this](QWidget* p, int k) {
        return new gmenubtn(*this, p, QStringLiteral("gbtn%1").arg(k));
    }, new pointbtn(nullptr)));
    pages->addStretch();
    outer->addWidget(orderPanel(), 2);

    createDetailTable();

    PanelPlans plans(pos(), catalog());
    const MenuPlan plan = plans.firstMenuPage(state_);
    applyOrderingPlan(*this, plan, true);
    firstFillOk_ = plan.ok;
}

void OrderingStandIn::createDetailTable() {
    // The host supplies the detail table of the second screen.
    std::error_code ec;
    // An existing file is kept with its rows. The error code form does not throw; a check that
    // fails counts as "not there" and the creation is tried.
    if (std::filesystem::exists(screen_.detailFile(), ec)) return;
    const std::string selected = session_.selectedAlias();
    // What is needed is the file on disk, so the alias is closed again at once.
    if (session_.createFreeTable(screen_.detailFile(), SecondScreen::detailDef(), "scr2_datai_new"))
        session_.close("scr2_datai_new");
    if (!selected.empty()) session_.select(selected);
}

QWidget* OrderingStandIn::orderPanel() {
    auto* panel = new QWidget(form1());
    auto* layout = new QVBoxLayout(panel);
    fgetkey2 = new framework::fgetkey(*this, panel, QStringLiteral("fgetkey2"));
    fgetkey2->Label1->setText(QStringLiteral("客戶"));
    layout->addWidget(fgetkey2);
    xbrowse1 = new QTableWidget(0, int(std::size(kGridColumns)), panel);
    xbrowse1->setObjectName(QStringLiteral("xbrowse1"));
    xbrowse1->setHorizontalHeaderLabels({QStringLiteral("序"), QStringLiteral("品名"), QStringLiteral("數量"),
                                         QStringLiteral("單價"), QStringLiteral("類"), QStringLiteral("備註")});
    xbrowse1->verticalHeader()->hide();
    xbrowse1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A row the cashier selects becomes the order's current line (the views' record
    // pointer with it), so a taste or the keypad acts on that line.
    connect(xbrowse1, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // Moves made by the program are ignored, as are row -1, which Qt reports when no cell is
        // current, and a change of column within the current line. Without the first check a
        // repaint could commit a different current line.
        if (movingGrid_ || row < 0 || row >= int(buffer_.order().lines.size()) || row == buffer_.order().current) return;
        Order order = buffer_.order();
        order.current = row;
        // The changed copy is committed before the hook runs, so currentLineChosen() already sees
        // the new line.
        buffer_.commit(std::move(order));
        currentLineChosen();
    });
    layout->addWidget(xbrowse1, 1);
    auto* boxes = new QFormLayout;
    const auto field = [&](const char* name, const char* caption) {
        auto* f = new framework::getkey(*this, panel, QString::fromLatin1(name));
        f->Label1->setText(QString::fromUtf8(caption));
        boxes->addRow(f);
        return f;
    };
    getkey6 = field("getkey6", "金額");
    getkey7 = field("getkey7", "稅額");
    getkey11 = field("getkey11", "發票");
    // The cashier types the customer, the tax and the invoice kind in any state.
    fgetkey2->Text1->setEntryRule(framework::EntryRule::Always);
    for (framework::getkey* f : {getkey7, getkey11}) f->Text1->setEntryRule(framework::EntryRule::Always);
    for (int n = 1; n <= 10; ++n) {
        auto* box = new framework::stextbox(*this, panel, QStringLiteral("stextbox%1").arg(n));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        boxes->addRow(QStringLiteral("stextbox%1").arg(n), box);
    }
    layout->addLayout(boxes);
    return panel;
}

QString OrderingStandIn::customerNumber() const { return fgetkey2->Text1->text(); }
QString OrderingStandIn::invoiceKind() const { return getkey11->Text1->text(); }
text::Decimal OrderingStandIn::taxBox() const {
    // An empty or unreadable tax box counts as a default Decimal instead of an error.
    return text::Decimal::parse(getkey7->Text1->text().toStdString()).value_or(text::Decimal());
}

void OrderingStandIn::setBox(const QString& name, const QString& value) {
    // These two are composite controls whose text lives in Text1, so they are handled by member.
    // Other names are looked up as line edits in lower case, since Qt matches object names by
    // case: "STEXTBOX3" finds stextbox3. A name that is not found is ignored.
    if (name.compare(QStringLiteral("getkey6"), Qt::CaseInsensitive) == 0) return getkey6->Text1->setText(value);
    if (name.compare(QStringLiteral("getkey7"), Qt::CaseInsensitive) == 0) return getkey7->Text1->setText(value);
    if (auto* box = form1()->findChild<QLineEdit*>(name.toLower())) box->setText(value);
}

QString OrderingStandIn::box(const QString& name) const {
    if (name.compare(QStringLiteral("getkey6"), Qt::CaseInsensitive) == 0) return getkey6->Text1->text();
    if (name.compare(QStringLiteral("getkey7"), Qt::CaseInsensitive) == 0) return getkey7->Text1->text();
    auto* box = form1()->findChild<QLineEdit*>(name.toLower());
    return box ? box->text() : QString();
}

void OrderingStandIn::refreshGrid() {
    // Resizing the grid and setting its current cell both emit currentCellChanged; the flag keeps
    // the handler from taking them for a user's choice, and drops back on return.
    const QScopedValueRollback moving(movingGrid_, true);
    const Order& order = buffer_.order();
    xbrowse1->setRowCount(int(order.lines.size()));
    for (int r = 0; r < int(order.lines.size()); ++r) {
        const OrderLine& line = order.lines[std::size_t(r)];
        const QString cells[] = {QString::number(line.line_no), line.goodname2,
                                 QString::fromStdString(line.tradeqty.toString()),
                                 QString::fromStdString(line.saleprice.toString()), line.okind, line.rem};
        for (int c = 0; c < int(std::size(cells)); ++c) xbrowse1->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // pActivecol counts from 1 and the grid from 0: 3 selects index 2, the quantity, and 0 is held
    // at the first column. With no current line the selection is left alone.
    if (order.current >= 0) xbrowse1->setCurrentCell(order.current, std::max(pActivecol - 1, 0));
}

text::Decimal OrderingStandIn::readweight(const QString& setting) {
    ++weightReads;
    const int port = setting.toInt();
    // The port is closed before its number changes. A setting that is no number, or is 0, keeps
    // the port already set.
    if (port > 0 && kvmscomqty_.commPort() != port) {
        kvmscomqty_.setPortOpen(false);
        kvmscomqty_.setCommPort(port);
    }
    if (!kvmscomqty_.portOpen() && !kvmscomqty_.setPortOpen(true)) return {};
    QByteArray line;
    // Reads up to four times, stopping at the first line end, because a weight may arrive in
    // pieces. A weightTimeoutMs of 1000 gives 251 per read; the added 1 keeps the argument above
    // zero for very small settings.
    for (int wait = 0; wait < 4 && line.indexOf('\r') < 0 && line.indexOf('\n') < 0; ++wait)
        line += kvmscomqty_.input(weightTimeoutMs / 4 + 1);
    // A missing mark counts as the full length, so the earlier of the two wins: "1.25\r\n" ends at
    // 4 and yields "1.25". If neither came, end equals the size and the partial text is refused,
    // as its last digits may be lacking.
    const qsizetype end = std::min(line.indexOf('\r') < 0 ? line.size() : line.indexOf('\r'),
                                   line.indexOf('\n') < 0 ? line.size() : line.indexOf('\n'));
    if (end == line.size()) return {};
    const auto weight = text::Decimal::parse(line.left(end).trimmed().toStdString());
    // Zero, negative and unreadable weights give the same default Decimal as a port that will not
    // open.
    return weight && weight->sign() > 0 ? *weight : text::Decimal();
}

// Takes a column counted from 1, so 4 goes to index 3, the price. It is remembered even when no
// row is current, for the next refreshGrid().
void OrderingStandIn::focusGrid(int column) {
    const QScopedValueRollback moving(movingGrid_, true);
    pActivecol = column;
    xbrowse1->setFocus();
    if (xbrowse1->currentRow() >= 0) xbrowse1->setCurrentCell(xbrowse1->currentRow(), column - 1);
}

void OrderingStandIn::activateNextRow() {
    // With the handler silenced, the cell moves down but the order's current line stays the same.
    // On the last row the cell stays where it is.
    const QScopedValueRollback moving(movingGrid_, true);
    ++pActiverow;
    const int row = xbrowse1->currentRow() + 1;
    if (row < xbrowse1->rowCount()) xbrowse1->setCurrentCell(row, pActivecol - 1);
}

}  // namespace orlex::pos::testing
