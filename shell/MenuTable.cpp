// The pads and bars of the menu bar. A separator stands between any two bars of a pad,
// except between the last two bars of the depreciation pad and between help and About.
#include "shell/MenuTable.h"

namespace orlex::shell {
namespace {

// Holds the whole menu as constant rows and turns them into the pad and bar objects that the rest
// of the program reads. buildPads() creates the pads from their captions, then appends each row's
// bar to its pad, filling in the pair for the skip test and the pair for opening the form. pads()
// runs this once and keeps the result; testedBars() picks from it the bars with a skip test. A
// menu change is therefore made in the rows, while their position decides the order on screen.
struct Row {
    // Counted from 1; it selects the pad and also serves as the menu number of the bar's pair.
    int pad;
    BarAction action;
    const char* caption;  // UTF-8
    // Empty for help and exit, which have no form name.
    const char* form;
    // The bar number of the pair, not the position in the pad: pad 4 goes from 2 to 5. 0 marks a
    // bar without a pair.
    int bar;
    // Stated for each row, not worked out from the position; the first bar of a pad has none.
    bool separatorBefore;
};

constexpr bool kSep = true;
constexpr bool kNoSep = false;

// clang-format off
const Row kRows[] = {
    {1, BarAction::OpenForm, "資產增加單管理系統", "asset", 1, kNoSep},
    {1, BarAction::OpenForm, "資產減損單管理系統", "desset", 2, kSep},
    {1, BarAction::OpenForm, "資產增減值管理系統", "asidpri", 3, kSep},
    {1, BarAction::OpenForm, "資產移轉單管理系統", "astran", 4, kSep},
    {1, BarAction::OpenForm, "資產異動單管理系統", "asmove", 5, kSep},
    {2, BarAction::OpenForm, "資產保險單管理系統", "risk", 1, kNoSep},
    {2, BarAction::OpenForm, "資產借出單管理系統", "brout", 2, kSep},
    {2, BarAction::OpenForm, "資產歸還單管理系統", "bkin", 3, kSep},
    {2, BarAction::OpenForm, "資產維修單管理系統", "asfix", 4, kSep},
    {2, BarAction::OpenForm, "資產盤點單管理系統", "chkas", 5, kSep},
    {3, BarAction::OpenForm, "資產標籤列印處理", "plabelc", 1, kNoSep},
    {3, BarAction::OpenForm, "資產條碼列印處理", "pasbarcode", 2, kSep},
    {4, BarAction::OpenForm, "資產攤提作業管理系統", "asprice", 1, kNoSep},
    {4, BarAction::OpenForm, "資產提列折舊管理系統", "asdep", 2, kSep},
    {4, BarAction::OpenForm, "期間資產提列折舊報表", "pasdep", 5, kSep},
    {4, BarAction::OpenForm, "資產整批攤提作業處理", "astdep", 6, kSep},
    {4, BarAction::OpenForm, "部門分攤比例設定處理", "deptdrate", 7, kSep},
    {4, BarAction::OpenForm, "部門資產攤提分攤明細", "pdepasrate", 8, kNoSep},
    {5, BarAction::OpenForm, "會計科目建立系統", "items", 1, kNoSep},
    {5, BarAction::OpenForm, "傳票分錄設定系統", "model", 2, kSep},
    {5, BarAction::OpenForm, "資產提列折舊轉帳", "astacc", 3, kSep},
    {6, BarAction::OpenForm, "保管人員建立系統", "keeper", 1, kNoSep},
    {6, BarAction::OpenForm, "部門資料建立系統", "dept", 2, kSep},
    {6, BarAction::OpenForm, "公司資料建立系統", "company", 3, kSep},
    {6, BarAction::OpenForm, "廠商資料建立系統", "sup", 4, kSep},
    {6, BarAction::OpenForm, "公  布  欄資料建立", "pubmsg", 5, kSep},
    {7, BarAction::OpenForm, "資產類別建立系統", "astkind", 1, kNoSep},
    {7, BarAction::OpenForm, "財產分類建立系統", "asno", 2, kSep},
    {7, BarAction::OpenForm, "資產狀況建立系統", "usecond", 3, kSep},
    {7, BarAction::OpenForm, "異動原因建立系統", "reason", 4, kSep},
    {8, BarAction::OpenForm, "固定資產清冊表", "passet1", 1, kNoSep},
    {8, BarAction::OpenForm, "部門資產清冊表", "pastdept", 2, kSep},
    {8, BarAction::OpenForm, "資產減損明細表", "pdesset", 3, kSep},
    {8, BarAction::OpenForm, "資產移轉明細表", "pastran", 4, kSep},
    {8, BarAction::OpenForm, "資產異動明細表", "pasmove", 5, kSep},
    {8, BarAction::OpenForm, "資產存放明細表", "pastin", 6, kSep},
    {8, BarAction::OpenForm, "資產保管卡列印", "pastkp", 7, kSep},
    {8, BarAction::OpenForm, "資產增減值明細", "pasidpri", 8, kSep},
    {8, BarAction::OpenForm, "資產增減值總計", "pasidpri2", 9, kSep},
    {8, BarAction::OpenForm, "資產保險明細表", "pdayrisk", 10, kSep},
    {8, BarAction::OpenForm, "資產借出明細表", "pdaybor", 11, kSep},
    {8, BarAction::OpenForm, "資產歸還明細表", "pdaybkin", 12, kSep},
    {8, BarAction::OpenForm, "資產維修明細表", "pdayasfix", 13, kSep},
    {8, BarAction::OpenForm, "資產盤點明細表", "pdaychkas", 14, kSep},
    {8, BarAction::OpenForm, "資產保固明細表", "pdayasp", 15, kSep},
    {8, BarAction::OpenForm, "資產折舊統計表", "passetlist", 16, kSep},
    {9, BarAction::Reindex, "系統資料索引", "autondx", 1, kNoSep},
    {9, BarAction::OpenForm, "片語資料建立", "phrase", 2, kSep},
    {9, BarAction::OpenForm, "參數設定建立", "setmark", 3, kSep},
    {9, BarAction::OpenForm, "系統權限設定", "usermark", 4, kSep},
    {9, BarAction::OpenForm, "系統資料檢核", "chkall", 5, kSep},
    {9, BarAction::OpenForm, "公司抬頭設定", "settitle", 6, kSep},
    {9, BarAction::OpenForm, "資料備份處理", "pbackup", 7, kSep},
    {9, BarAction::OpenForm, "資料還原處理", "preduce", 8, kSep},
    {9, BarAction::OpenForm, "資料傳輸處理", "dataio", 10, kSep},
    {9, BarAction::OpenForm, "ERP連結設定", "delerp", 11, kSep},
    {9, BarAction::Help, "系統操作說明", "", 0, kSep},
    {9, BarAction::About, "軟體版本說明", "versview", 0, kNoSep},
    {9, BarAction::Exit, "結束系統作業", "", 0, kSep},
};
// clang-format on

const char* const kPadCaptions[] = {"增減作業", "異動作業", "標籤條碼", "折舊作業", "自動分錄",
                                    "基本資料", "參考檔案", "各式報表", "系統維護"};

QList<MenuPad> buildPads() {
    QList<MenuPad> pads;
    // The pads must all exist before the rows are read, because each row reaches its pad by index.
    for (const char* caption : kPadCaptions) pads.append({QString::fromUtf8(caption), {}});
    for (const Row& row : kRows) {
        MenuBarEntry entry;
        entry.action = row.action;
        entry.caption = QString::fromUtf8(row.caption);
        entry.formName = QString::fromLatin1(row.form);
        entry.separatorBefore = row.separatorBefore;
        // Without a bar number both halves of the pair stay 0, although the row has a pad. The
        // About row has pad 9 and bar 0, so its menu remains 0 and skipTested() is false.
        if (row.bar != 0) {
            entry.menu = row.pad;
            entry.bar = row.bar;
        }
        // A form is opened with the pair it is tested with: "pasdep" has 4 and 5 in both. Help,
        // About and exit match neither branch and keep 0, 0 for opening.
        if (row.action == BarAction::OpenForm) {
            entry.openMenu = entry.menu;
            entry.openBar = entry.bar;
        } else if (row.action == BarAction::Reindex) {
            // Tested with (9, 1) but opened with the cell (19, 10).
            entry.openMenu = 19;
            entry.openBar = 10;
        }
        // Pad 1 is at index 0. A row's pad must lie between 1 and the number of captions, or the
        // index falls outside the list.
        pads[row.pad - 1].bars.append(entry);
    }
    return pads;
}

}  // namespace

const QList<MenuPad>& MenuTable::pads() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QList<MenuPad> all = buildPads();
    return all;
}

// Returns copies, so changing the result does not alter the menu.
QList<MenuBarEntry> MenuTable::testedBars() {
    QList<MenuBarEntry> bars;
    for (const MenuPad& pad : pads()) {
        for (const MenuBarEntry& bar : pad.bars) {
            // The re-index bar is included, since it is tested with (9, 1) although it opens with
            // another pair.
            if (bar.skipTested()) bars.append(bar);
        }
    }
    return bars;
}

}  // namespace orlex::shell
