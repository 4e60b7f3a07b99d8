// Tick rules and the header's column inversion of the rights grid.
#include "shell/users/RightsGrid.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "framework/stdforms.h"
#include "platform/db/Cursor.h"
#include "shell/users/RightsCatalogue.h"

namespace orlex::shell::users {
namespace {

// Shows a user's rights rows with ten tick columns and keeps the flags ok0 to ok9 in step when
// ticks change. The constructor binds the columns and hooks into cell writes and the header's
// mouse events. A tick in the usable column goes through usableTicked() for one row; a right click
// on a header goes through eventFilter() to invertColumn() for all rows. Both write through the
// shared cursor, so each must see to its row position.
std::string flagField(int flag) { return "ok" + std::to_string(flag); }

RightsFlags flagsOf(const db::Cursor& rows) {
    RightsFlags flags{};
    for (int n = 0; n < RightsGrid::kFlagCount; ++n) flags[std::size_t(n)] = rows.value(flagField(n)).logicalValue();
    return flags;
}

void writeFlags(db::Cursor& rows, const RightsFlags& flags) {
    for (int n = 0; n < RightsGrid::kFlagCount; ++n) rows.replace(flagField(n), db::Value::logical(flags[std::size_t(n)]));
}

}  // namespace

RightsGrid::RightsGrid(framework::stdforms& form, QWidget* parent) : xbrowse(form, parent) {
    pbrowselect = QStringLiteral("useritem_v");
    // One character per bound column, in order: two "0" for code and name, ten "1" for the ticks,
    // "0" for the remark. A column added or moved below needs the same change here.
    pbrowmark = QStringLiteral("0011111111110");
    pallowaddrows = false;
    QList<framework::GridColumn> columns{{QStringLiteral("funno"), QStringLiteral("代 號")},
                                         {QStringLiteral("funname"), QStringLiteral("功 能 名 稱")}};
    const char* const captions[kFlagCount] = {"可用", "新增", "查詢", "修改", "刪除",
                                              "列印", "螢幕", "印表", "檔案", "預留"};
    for (int n = 0; n < kFlagCount; ++n)
        columns.append({QString::fromStdString(flagField(n)), QString::fromUtf8(captions[n]), true});
    columns.append({QStringLiteral("rem"), QStringLiteral("特  別  說  明")});
    bind(columns);
    for (QWidget* button : {static_cast<QWidget*>(Scmdbtn1), static_cast<QWidget*>(Scmdbtn2),
                            static_cast<QWidget*>(Scmdbtn3)})
        button->hide();
    QHeaderView* header = Grid1->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    // Mouse events of a header arrive at its viewport, so a filter on the header itself would miss
    // the clicks.
    header->viewport()->installEventFilter(this);
    model()->cellWritten = [this](const QModelIndex& index) {
        if (index.column() == kFirstFlagColumn) usableTicked(index);
    };
}

bool RightsGrid::entry() const { return framework::EditStateMachine::isEntry(formSet().pCondflag()); }

void RightsGrid::enterGrid(bool toRememberedCell) {
    // The rows come from the catalogue only: an empty grid gets no blank row.
    db::Cursor* rows = cursor();
    if (rows && rows->count() == 0) return;
    xbrowse::enterGrid(toRememberedCell);
}

void RightsGrid::usableTicked(const QModelIndex& index) {
    db::Cursor* rows = cursor();
    if (!rows) return;
    // The cursor need not stand on the ticked row, so it is moved there before the flags are read
    // and written.
    rows->goModelRow(index.row());
    writeFlags(*rows, afterUsableChanged(flagsOf(*rows)));
}

void RightsGrid::invertColumn(int column) {
    db::Cursor* rows = cursor();
    // Column 2 gives flag 0 and column 11 flag 9. Code and name give negative numbers and the
    // remark gives 10, so the range test below turns them away, as it does the -1 of a click
    // beside the columns.
    const int flag = column - kFirstFlagColumn;
    if (!entry() || !rows || flag < 0 || flag >= kFlagCount) return;
    Grid1->setFocus(Qt::OtherFocusReason);
    const long at = rows->position();
    if (const QModelIndex current = Grid1->currentIndex(); current.isValid())
        Grid1->setCurrentIndex(model()->index(current.row(), 0));
    for (rows->goTop(); !rows->eof(); rows->skip()) {
        RightsFlags flags = flagsOf(*rows);
        flags[std::size_t(flag)] = !flags[std::size_t(flag)];
        // Inverting the usable column overwrites the whole row, unlike a single tick: a row with
        // only ok3 on gets all ten flags on, where afterUsableChanged() would leave ok3 as the
        // only other one.
        if (flag == 0) flags.fill(flags[0]);
        writeFlags(*rows, flags);
    }
    rows->goTop();
    // The position is used as a distance from the first row: with 3, the cursor goes to the top
    // and then three rows on; with 0 it stays at the top.
    if (at > 0) rows->skip(at);
    formSet().refresh();
}

bool RightsGrid::eventFilter(QObject* watched, QEvent* event) {
    QHeaderView* header = Grid1->horizontalHeader();
    // The header's right click is the inversion, never the form's edit menu.
    if (watched == header->viewport() && event->type() == QEvent::ContextMenu) return true;
    if (watched == header->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            invertColumn(header->logicalIndexAt(mouse->position().toPoint()));
            // The press is consumed here and the context menu event above, because Qt delivers
            // them separately and either could otherwise reach the base class.
            return true;
        }
    }
    return xbrowse::eventFilter(watched, event);
}

}  // namespace orlex::shell::users
