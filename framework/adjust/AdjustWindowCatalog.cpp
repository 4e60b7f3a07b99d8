// The table of adjust windows.
#include "framework/adjust/AdjustWindowCatalog.h"

namespace orlex::framework {
namespace {

// Builds the fixed table of window definitions from a few shape helpers and answers look-ups by
// name. The process and asset shapes start from the entry shape and replace some of its fields,
// while print windows are made from a form name, their layouts and an optional chooser. The
// finished table and the generic window live in function-local statics, filled on first use and
// unchanged afterwards, so the pointers that find() hands out stay valid. The caption constants
// are initialised at start-up, so static initialisers in other source files must not ask for the
// table.
const QString kEntryCaption = QStringLiteral("調整視窗");
const QString kProcessCaption = QStringLiteral("調整處理視窗");
const QString kScreenCaption = QStringLiteral("欄位名稱調整(Screen)");

AdjustItem screen(const QString& caption = kScreenCaption, const QString& script = {}) {
    // An empty script makes the item edit the window's own script: in the window of dept that is
    // scr_dept.
    return {caption, AdjustAction::Screen, script, false};
}

AdjustWindowDefinition entryWindow(const QString& form) {
    AdjustWindowDefinition window;
    window.name = QStringLiteral("scr_") + form;
    window.caption = kEntryCaption;
    // Both items are the same on purpose of the table: item 1 and item 2 edit the same script, and
    // the tests expect to see two.
    window.items = {screen(), screen()};
    return window;
}

// astacc and model: the designed report item stays hidden, the screen item is chosen.
AdjustWindowDefinition processWindow(const QString& form) {
    AdjustWindowDefinition window = entryWindow(form);
    window.caption = kProcessCaption;
    // The hidden item still takes number 1, so firstShownItem() gives 2 here. No layouts are set,
    // which is why the report item must not become choosable as it stands.
    window.items = {{QStringLiteral("傳票格式調整(Report)"), AdjustAction::Report, {}, true}, screen()};
    return window;
}

AdjustWindowDefinition assetWindow() {
    AdjustWindowDefinition window = entryWindow(QStringLiteral("asset"));
    // Only the first item falls back to scr_asset; the other three name the scripts they edit.
    window.items = {screen(),
                    screen(QStringLiteral("瀏灠欄位名稱調整(Screen)"), QStringLiteral("scr_lookassetbrs")),
                    screen(QStringLiteral("查詢視窗欄位調整(Screen)"), QStringLiteral("scr_asetsfmt")),
                    screen(QStringLiteral("查詢瀏灠視窗欄位調整"), QStringLiteral("scr_lookaset"))};
    return window;
}

// `layouts` is ordered by chooser state: entry 0 for the unticked box or option 1, entry 1 for the
// ticked box or option 2. With a single entry, layoutFor() returns that entry for either state.
AdjustWindowDefinition printWindow(const QString& form, QStringList layouts, AdjustChooser chooser = {}) {
    AdjustWindowDefinition window;
    window.name = QStringLiteral("scr_") + form;
    window.variant = AdjustWindowDefinition::Variant::Print;
    window.caption = kProcessCaption;
    // The order fixes the item numbers: 1 report, 2 screen, 3 export. Code that hides an item
    // reaches it by this position.
    window.items = {{QStringLiteral("報表格式調整(Report)"), AdjustAction::Report, {}, false},
                    screen(),
                    {QStringLiteral("匯出程式調整(Export)"), AdjustAction::Export, {}, false}};
    window.layouts = std::move(layouts);
    window.chooser = std::move(chooser);
    return window;
}

AdjustChooser checkBox(const QString& caption) { return {AdjustChooser::Kind::CheckBox, {caption}, {}, {}}; }
AdjustChooser options(QStringList captions, const QString& label = {}, QStringList notes = {}) {
    return {AdjustChooser::Kind::Options, std::move(captions), label, std::move(notes)};
}

// Yields 57 definitions: 20 entry windows, the asset window, 2 process windows, 27 print windows
// with one layout, 6 with two, and pusermark. The test table has to grow along with this one,
// since it compares the counts.
QList<AdjustWindowDefinition> buildWindows() {
    QList<AdjustWindowDefinition> all;
    for (const char* form : {"dept", "sup", "company", "astkind", "keeper", "usecond", "reason", "asno", "phrase",
                             "asprice", "deptdrate", "desset", "asidpri", "astran", "asmove", "chkas", "brout", "bkin",
                             "asfix", "risk"})
        all << entryWindow(QLatin1String(form));
    all << assetWindow() << processWindow(QStringLiteral("astacc")) << processWindow(QStringLiteral("model"));

    // Print forms whose layout is "r" followed by another name.
    const std::pair<const char*, const char*> plain[] = {
        {"psup", "rpsup"},           {"pasno", "rpasno"},           {"passet", "rpasset"},
        {"paspricef", "rpasprice1"}, {"pasdepf", "rpasdep1"},       {"pdessetf", "rpdesset1"},
        {"pasidprif", "rpasidpri1"}, {"pastranf", "rpastran1"},     {"pasmovef", "rpasmove1"},
        {"pdaychkas", "rpdaychkas"}, {"pbrout", "rpbrout"},         {"pitems", "rpitems"},
        {"pastacc", "rpastacc"},     {"pmodel", "rpmodel"},         {"pdesset", "rpdesset"},
        {"pastran", "rpastran"},     {"pasmove", "rpasmove"},       {"pastin", "rpastin"},
        {"pastkp", "rpastkp"},       {"pasidpri", "rpasidpri"},     {"pasidpri2", "rpasidpri2"},
        {"pdayrisk", "rpdayrisk"},   {"pdaybor", "rpdaybor"},       {"pdaybkin", "rpdaybkin"},
        {"pdayasfix", "rpdayasfix"}, {"pdayasp", "rpdayasp"},       {"passetlist", "rpassetlist"},
    };
    // The pairs are spelled out because the layout can't be derived from the form name alone:
    // passet gives rpasset, but paspricef drops its last letter and gives rpasprice1.
    for (const auto& [form, layout] : plain) all << printWindow(QLatin1String(form), {QLatin1String(layout)});

    // Layouts, captions and notes run in parallel: option 2, the A4 sheet, goes with the second
    // note and with lplabelc.
    AdjustWindowDefinition labels =
        printWindow(QStringLiteral("plabelc"), {QStringLiteral("lplabelt"), QStringLiteral("lplabelc")},
                    options({QStringLiteral("連續標籤紙"), QStringLiteral("A4 標籤紙")}, {},
                            {QStringLiteral("1排(10.10*3.8)cm, 版面配置(10.10*3.8)cm"),
                             QStringLiteral("2排(10*3.8cm,前留1.8cm), 版面配置(A4)")}));
    // The flag has to be set before the append, because the list stores a copy. The tests expect
    // these two layouts with the extension lbx instead of rpx.
    labels.labelLayouts = true;
    all << labels;
    all << printWindow(QStringLiteral("pdepasrate"), {QStringLiteral("rpdepasrate"), QStringLiteral("rpdepasrate2")},
                       options({QStringLiteral("分攤(簡)"), QStringLiteral("完整")}));
    all << printWindow(QStringLiteral("pasdep"), {QStringLiteral("rpasdep"), QStringLiteral("rpasdep2")},
                       options({QStringLiteral("格式一"), QStringLiteral("格式二")}, QStringLiteral("報表格式")));
    all << printWindow(QStringLiteral("pchkas"), {QStringLiteral("rpchkas"), QStringLiteral("rpchkas2")},
                       checkBox(QStringLiteral("資產類別分張")));
    all << printWindow(QStringLiteral("passet1"), {QStringLiteral("rpasset1"), QStringLiteral("rpasset11")},
                       checkBox(QStringLiteral("提列月份")));
    all << printWindow(QStringLiteral("pastdept"), {QStringLiteral("rpastdept"), QStringLiteral("rpastdept1")},
                       checkBox(QStringLiteral("依部門列表")));

    AdjustWindowDefinition users = printWindow(QStringLiteral("pusermark"), {QStringLiteral("rpumark")});
    // Index 1 is the screen item. It is hidden and not removed, so the export item keeps number 3.
    users.items[1].hidden = true;
    users.closePicture = QStringLiteral("kvquit.bmp");
    all << users;
    return all;
}

AdjustWindowDefinition buildGeneric() {
    AdjustWindowDefinition window;
    window.name = AdjustWindowCatalog::kGenericWindow;
    window.variant = AdjustWindowDefinition::Variant::Generic;
    window.caption = kEntryCaption;
    // The item names no script; the window takes it from the cAdjPrgname it is opened with.
    window.items = {screen()};
    return window;
}

}  // namespace

const QList<AdjustWindowDefinition>& AdjustWindowCatalog::windows() {
    static const QList<AdjustWindowDefinition> all = buildWindows();
    return all;
}

const AdjustWindowDefinition& AdjustWindowCatalog::generic() {
    static const AdjustWindowDefinition window = buildGeneric();
    return window;
}

// Blanks around the name are dropped, so " Scr_dept " finds scr_dept. The generic window is tested
// by itself because windows() leaves it out. The result points into static storage and must not be
// deleted.
const AdjustWindowDefinition* AdjustWindowCatalog::find(const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.compare(kGenericWindow, Qt::CaseInsensitive) == 0) return &generic();
    for (const AdjustWindowDefinition& window : windows())
        if (window.name.compare(wanted, Qt::CaseInsensitive) == 0) return &window;
    return nullptr;
}

}  // namespace orlex::framework
