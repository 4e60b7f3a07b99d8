// The slip list members, declared from tables, and the registration of the slip windows.
#include "slips/forms/SlipLists.h"

#include <span>

#include "framework/LookupColumn.h"
#include "framework/PickListForm.h"
#include "framework/PickListTable.h"
#include "framework/stdforms.h"
#include "platform/db/DateTextSql.h"
#include "platform/text/Decimal.h"
#include "platform/text/NumberMask.h"
#include "platform/text/DateFunctions.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "slips/forms/SlipPrint.h"
#include "slips/forms/SlipQuery.h"

namespace orlex::slips {

using framework::GridColumn;
using framework::PickListDeclaration;
using framework::SortChoice;
using Family = PickListDeclaration::Family;

namespace {

// Turns constant rows of text into the pick, result and browse lists that the slip windows open by
// name. The rows are joined by list name: one names the list and its family, others add its
// columns, others its sort choices. slipList collects the rows of one name into a declaration and
// passes the column rows through columnOf, where this enum picks how a cell gets its text.
// registerSlipWindows binds the names to openers that call slipList with a session. The chosen
// number travels back through cTradeno of the shared AppState, so that state must outlive the
// lists.
enum class Shown {
    Field,        // the row's field
    Trimmed,      // the row's field without leading and trailing blanks
    Name,         // `name` of the `table` row whose `key` equals the row's field
    AssetDept,    // the department name of the asset's own department
    AssetAmount,  // the asset's `name` amount, rounded to the amount decimals
    Amount,       // the row's field through the amount mask
};

// One column of one list. `list` must match a ListRow name exactly, as a row with an unknown name
// is dropped without any message. `table`, `key` and `name` matter for Shown::Name;
// Shown::AssetAmount reads `name` alone, and there `field` is not consulted because the lookup
// goes by astno.
struct ColumnRow {
    const char* list;
    Shown shown;
    const char* field;
    const char16_t* header;
    const char* table = "";
    const char* key = "";
    const char* name = "";
};

// `family` decides how far slipList goes: a Pick list stops after its columns, a Result list adds
// its hand-back, and a Browse list adds hand-back, tint and sort choices.
struct ListRow {
    const char* name;
    Family family;
    const char16_t* caption;
};

// Read for Browse lists only, since slipList returns before the sort rows for the other two
// families; a row for such a list would have no effect.
struct SortRow {
    const char* list;
    const char16_t* caption;
    const char* field;
};

// A name here is also the name the window is registered under, so a new list needs its row here
// first and then its column rows. Names must stay unique: the search does not stop at a match, and
// a second row would overwrite family and caption.
constexpr ListRow kLists[] = {
    {"seekdesset", Family::Pick, u"資產減損單資料查詢"},
    {"seekasidpri", Family::Pick, u"資產增減值查詢"},
    {"seekastran", Family::Pick, u"資產轉移單查詢視窗"},
    {"seekasmove", Family::Pick, u"資產異動單查詢視窗"},
    {"lookdesset", Family::Result, u"資產資訊查詢視窗"},
    {"lookasidpri", Family::Result, u"資產資訊查詢視窗"},
    {"lookastran", Family::Result, u"資產移轉查詢視窗"},
    {"lookasmove", Family::Result, u"資產異動查詢視窗"},
    {"lookdessetbrs", Family::Browse, u"資產減損單資料瀏覽"},
    {"lookasidpbrs", Family::Browse, u"資產增減值資料瀏覽"},
    {"lookastranbrs", Family::Browse, u"資產移轉單資料瀏覽"},
    {"lookasmovebrs", Family::Browse, u"資產異動單資料瀏覽"},
};

// Columns appear in the order of the rows, and lookastran depends on that order for its second
// chooser. The row's field and the key may differ in name: in lookasidpbrs the ireasno row takes
// the slip's ireasno, finds the reason whose reasno equals it and shows that reasname; the dreasno
// row does the same with the same table.
constexpr ColumnRow kColumns[] = {
    {"seekdesset", Shown::Field, "tradeno", u"減損單號"},
    {"seekdesset", Shown::Field, "astno", u"資產編號"},
    {"seekdesset", Shown::Field, "deptno", u"所屬部門"},

    {"seekasidpri", Shown::Field, "tradeno", u"異動單號"},
    {"seekasidpri", Shown::Field, "astno", u"資產編號"},
    {"seekasidpri", Shown::Name, "astno", u"資產名稱", "asset", "astno", "astname"},
    {"seekasidpri", Shown::Field, "datadate", u"異動日期"},
    {"seekasidpri", Shown::Field, "deptno", u"所屬部門"},
    {"seekasidpri", Shown::AssetAmount, "astno", u"取得成本", "", "", "getcost"},
    {"seekasidpri", Shown::AssetAmount, "astno", u"增值累計", "", "", "inccost"},
    {"seekasidpri", Shown::AssetAmount, "astno", u"減值累計", "", "", "descost"},
    {"seekasidpri", Shown::AssetAmount, "astno", u"成本合計", "", "", "totcost"},

    {"seekastran", Shown::Field, "tradeno", u"轉移單號"},
    {"seekastran", Shown::Field, "datadate", u"異動日期"},
    {"seekastran", Shown::Name, "reasno", u"移轉原因", "reason", "reasno", "reasname"},
    {"seekastran", Shown::Trimmed, "memo", u"摘要"},

    {"seekasmove", Shown::Field, "tradeno", u"異動單號"},
    {"seekasmove", Shown::Field, "datadate", u"異動日期"},
    {"seekasmove", Shown::Name, "reasno", u"異動原因", "reason", "reasno", "reasname"},
    {"seekasmove", Shown::Name, "supno", u"廠商名稱", "sup", "supno", "supname"},
    {"seekasmove", Shown::Name, "deptno", u"部門名稱", "dept", "deptno", "deptname"},
    {"seekasmove", Shown::Name, "keeperno", u"保管人名稱", "keeper", "keeperno", "keepname"},

    {"lookdesset", Shown::Field, "tradeno", u"減損單號"},
    {"lookdesset", Shown::Field, "astno", u"資產編號"},
    {"lookdesset", Shown::Name, "astno", u"資產名稱", "asset", "astno", "astname"},
    {"lookdesset", Shown::AssetDept, "astno", u"所屬部門"},
    {"lookdesset", Shown::Name, "reasno", u"減損原因", "reason", "reasno", "reasname"},

    {"lookasidpri", Shown::Field, "tradeno", u"異動單號"},
    {"lookasidpri", Shown::Field, "astno", u"資產編號"},
    {"lookasidpri", Shown::Name, "astno", u"資產名稱", "asset", "astno", "astname"},
    {"lookasidpri", Shown::Name, "deptno", u"所屬部門", "dept", "deptno", "deptname"},
    {"lookasidpri", Shown::Field, "datadate", u"異動日期"},

    {"lookastran", Shown::Field, "tradeno", u"移轉單號"},
    {"lookastran", Shown::Field, "datadate", u"異動日期"},
    {"lookastran", Shown::Name, "titleno", u"公司名稱", "company", "titleno", "titlename"},
    {"lookastran", Shown::Name, "reasno", u"移轉原因", "reason", "reasno", "reasname"},
    {"lookastran", Shown::Field, "memo", u"摘要"},

    {"lookasmove", Shown::Field, "tradeno", u"異動單號"},
    {"lookasmove", Shown::Field, "datadate", u"異動日期"},
    {"lookasmove", Shown::Name, "supno", u"廠商名稱", "sup", "supno", "supname"},
    {"lookasmove", Shown::Name, "reasno", u"異動原因", "reason", "reasno", "reasname"},
    {"lookasmove", Shown::Name, "deptno", u"部門名稱", "dept", "deptno", "deptname"},
    {"lookasmove", Shown::Name, "keeperno", u"保管人名稱", "keeper", "keeperno", "keepname"},

    {"lookdessetbrs", Shown::Field, "tradeno", u"減損單號"},
    {"lookdessetbrs", Shown::Field, "datadate", u"減損日期"},
    {"lookdessetbrs", Shown::Field, "astno", u"資產編號"},
    {"lookdessetbrs", Shown::Field, "astname", u"資產名稱"},
    {"lookdessetbrs", Shown::Field, "deptno", u"所屬部門"},
    {"lookdessetbrs", Shown::Field, "reasno", u"減損原因代號"},
    {"lookdessetbrs", Shown::Name, "reasno", u"減損原因名稱", "reason", "reasno", "reasname"},
    {"lookdessetbrs", Shown::Field, "condno", u"處分狀況"},
    {"lookdessetbrs", Shown::Name, "condno", u"狀況名稱", "usecond", "condno", "condname"},
    {"lookdessetbrs", Shown::Amount, "amount", u"處分金額"},
    {"lookdessetbrs", Shown::Field, "getdate", u"取得日期"},
    {"lookdessetbrs", Shown::Amount, "getcost", u"取得成本"},
    {"lookdessetbrs", Shown::Field, "inplace", u"所在位置"},

    {"lookasidpbrs", Shown::Field, "tradeno", u"異動單號"},
    {"lookasidpbrs", Shown::Field, "datadate", u"異動日期"},
    {"lookasidpbrs", Shown::Field, "astno", u"資產編號"},
    {"lookasidpbrs", Shown::Field, "astname", u"資產名稱"},
    {"lookasidpbrs", Shown::Field, "deptno", u"所屬部門"},
    {"lookasidpbrs", Shown::Field, "ireasno", u"增值原因代號"},
    {"lookasidpbrs", Shown::Name, "ireasno", u"增值原因名稱", "reason", "reasno", "reasname"},
    {"lookasidpbrs", Shown::Field, "dreasno", u"減值原因代號"},
    {"lookasidpbrs", Shown::Name, "dreasno", u"減值原因名稱", "reason", "reasno", "reasname"},
    {"lookasidpbrs", Shown::Field, "memo", u"異動摘要"},
    {"lookasidpbrs", Shown::Amount, "inccost", u"增值累計"},
    {"lookasidpbrs", Shown::Amount, "descost", u"減值累計"},
    {"lookasidpbrs", Shown::Field, "inplace", u"所在位置"},

    {"lookastranbrs", Shown::Field, "tradeno", u"移轉單號"},
    {"lookastranbrs", Shown::Field, "datadate", u"移轉日期"},
    {"lookastranbrs", Shown::Field, "reasno", u"移轉原因"},
    {"lookastranbrs", Shown::Field, "reasname", u"原因名稱"},
    {"lookastranbrs", Shown::Field, "memo", u"摘要"},
    {"lookastranbrs", Shown::Field, "titleno", u"公司代號"},
    {"lookastranbrs", Shown::Name, "titleno", u"公司名稱", "company", "titleno", "titlename"},

    {"lookasmovebrs", Shown::Field, "tradeno", u"異動單號"},
    {"lookasmovebrs", Shown::Field, "datadate", u"異動日期"},
    {"lookasmovebrs", Shown::Field, "reasno", u"原因代號"},
    {"lookasmovebrs", Shown::Field, "reasname", u"異動原因"},
    {"lookasmovebrs", Shown::Field, "supno", u"廠商代號"},
    {"lookasmovebrs", Shown::Field, "supname", u"廠商名稱"},
    {"lookasmovebrs", Shown::Field, "deptno", u"部門代號"},
    {"lookasmovebrs", Shown::Field, "deptname", u"部門名稱"},
    {"lookasmovebrs", Shown::Field, "keeperno", u"保管人代號"},
    {"lookasmovebrs", Shown::Field, "keepname", u"保管人名稱"},
};

// The date's sort key is its text ("datadate").
constexpr SortRow kSorts[] = {
    {"lookdessetbrs", u"減損單號", "tradeno"}, {"lookdessetbrs", u"減損日期", "datadate"},
    {"lookdessetbrs", u"資產編號", "astno"},   {"lookdessetbrs", u"資產名稱", "astname"},
    {"lookdessetbrs", u"所屬部門", "deptno"},  {"lookdessetbrs", u"減損原因代號", "reasno"},
    {"lookdessetbrs", u"處分狀況", "condno"},

    {"lookasidpbrs", u"異動單號", "tradeno"},  {"lookasidpbrs", u"異動日期", "datadate"},
    {"lookasidpbrs", u"資產編號", "astno"},    {"lookasidpbrs", u"資產名稱", "astname"},
    {"lookasidpbrs", u"所屬部門", "deptno"},   {"lookasidpbrs", u"增值原因代號", "ireasno"},
    {"lookasidpbrs", u"減值原因代號", "dreasno"},

    {"lookastranbrs", u"移轉單號", "tradeno"}, {"lookastranbrs", u"移轉日期", "datadate"},
    {"lookastranbrs", u"移轉原因", "reasno"},

    {"lookasmovebrs", u"異動單號", "tradeno"}, {"lookasmovebrs", u"異動日期", "datadate"},
    {"lookasmovebrs", u"原因代號", "reasno"},  {"lookasmovebrs", u"廠商代號", "supno"},
    {"lookasmovebrs", u"部門代號", "deptno"},  {"lookasmovebrs", u"保管人代號", "keeperno"},
};

// For the plain ASCII names of lists, tables and fields. The Chinese captions are char16_t and go
// through fromUtf16 instead; passed through here they would be garbled.
QString latin(const char* s) { return QString::fromLatin1(s); }

// The asset's amount by its number through the amount mask (rounded to the amount
// decimals); empty when the asset row no longer exists (like the name column).
GridColumn assetAmount(db::DataSession& session, const QString& header, const QString& field, const QString& decimals) {
    // Text that is no number, or is empty, counts as 0 decimals. So " 2 " gives 2, "7" is held to
    // 4 and "-1" to 0.
    const int places = std::clamp(decimals.trimmed().toInt(), 0, 4);
    // Both the row's field and the key of the asset table are astno; `field` is the amount to
    // show, such as getcost.
    return framework::lookupColumn(session, header, QStringLiteral("astno"), QStringLiteral("asset"), QStringLiteral("astno"),
                                   field, QString::fromStdString(text::getpiccomma(13, places)));
}

// Builds the grid column for one table row. The computed columns run later, when a cell is asked
// for, so they copy `field` and must not capture `c` or other locals by reference.
GridColumn columnOf(const ColumnRow& c, db::DataSession& session, core::AppState& state) {
    const QString header = QString::fromUtf16(c.header), field = latin(c.field);
    switch (c.shown) {
    case Shown::Field: return {field, header};
    case Shown::Trimmed: {
        GridColumn column{field, header};
        // Replaces the plain field text, so blanks padding the memo do not reach the grid.
        column.compute = [field](const framework::RowValue& row) { return row(field).toString().trimmed(); };
        return column;
    }
    case Shown::Name: return framework::lookupColumn(session, header, field, latin(c.table), latin(c.key), latin(c.name));
    case Shown::AssetDept: {
        GridColumn column{field, header};
        // Holds the session by reference, so it must live as long as the grid column does. A query
        // runs for each computed cell.
        column.compute = [&session, field](const framework::RowValue& row) {
            db::Params p;
            // Bound as a parameter, so a quote inside an asset number cannot break the statement.
            p.set("a", db::Value::character(row(field).toString().toStdString()));
            const auto v = session.queryValue(
                "SELECT g.deptname FROM asset a JOIN dept g ON g.deptno = a.deptno WHERE a.astno = :a LIMIT 1", p);
            // Blank when the asset is gone or its deptno has no dept row, as the inner join then
            // yields nothing. The department is the one the asset has now, which may differ from a
            // deptno stored in the slip.
            return v ? QString::fromStdString(v->text()) : QString();
        };
        return column;
    }
    // Mark 201 is read once, while the column is built; a later change of the mark shows when the
    // list is built again.
    case Shown::AssetAmount: return assetAmount(session, header, latin(c.name), state.getmark(201, 1));
    case Shown::Amount: return framework::maskedColumn(field, header, state.cAmopic);
    }
    // Not reached for the enumerators above, which all return; it gives the function a value on
    // every path.
    return {field, header};
}

}  // namespace

// Returns a declaration with an empty name when `name` is not in kLists; the comparison is
// case-sensitive. `state` is kept by pointer in the hand-backs and is also written here for
// seekasidpri, so building a list is not free of side effects.
PickListDeclaration slipList(const QString& name, db::DataSession& session, core::AppState& state) {
    PickListDeclaration d;
    for (const ListRow& l : kLists) {
        if (name != latin(l.name)) continue;
        // A Pick list starts from the declaration already held under its name, if there is one,
        // and keeps whatever is not overwritten below. Hence name, family and caption are set
        // after the copy.
        if (l.family == Family::Pick)
            if (const PickListDeclaration* declared = framework::PickListTable::find(name)) d = *declared;
        d.name = name;
        d.family = l.family;
        d.caption = QString::fromUtf16(l.caption);
    }
    if (d.name.isEmpty()) return d;
    // The copied declaration may bring its own columns; without this the ones from kColumns would
    // be added behind them.
    d.columns.clear();
    // Leaves the decimals of mark 201 in the shared state as well, as raw text without the clamp
    // that assetAmount applies.
    if (d.family == Family::Pick && name == QStringLiteral("seekasidpri")) state.cAmodec = state.getmark(201, 1);
    for (const ColumnRow& c : kColumns)
        if (name == latin(c.list)) d.columns.append(columnOf(c, session, state));
    if (d.family == Family::Pick) return d;
    d.keyWidth = 10;
    core::AppState* s = &state;
    if (d.family == Family::Result) {
        // The cancel answer is padded to ten characters, the key width set above: NOSHOW and four
        // blanks. Code comparing cTradeno after a Result list must allow for those blanks.
        d.handBack = [s](const QString& key) { s->cTradeno = key == QStringLiteral("NOSHOW") ? QStringLiteral("NOSHOW    ") : key; };
        d.cancelKey = QStringLiteral("NOSHOW");
        // Counted from 0: tradeno is 0, datadate 1, titleno 2. Moving the column rows of
        // lookastran means changing this index.
        if (name == QStringLiteral("lookastran")) d.secondChooser = 2;  // 公司名稱
        return d;
    }
    // Unlike a Result list, a cancelled Browse list leaves cTradeno empty, so callers test for
    // emptiness here and not for NOSHOW.
    d.handBack = [s](const QString& key) { s->cTradeno = key == QStringLiteral("NOSHOW") ? QString() : key; };
    d.sortTint = QColor(128, 255, 128);
    const QByteArray dateType = state.getmark(31, 1).toLatin1();
    // Only the first character of mark 31 counts, and an empty mark is taken as '0', which also
    // keeps at(0) within bounds.
    const text::DateFormat format = text::dateFormatFromSetting(dateType.isEmpty() ? '0' : dateType.at(0));
    for (const SortRow& r : kSorts) {
        if (name != latin(r.list)) continue;
        const QString field = latin(r.field);
        // The last member is filled for datadate alone, with SQL that turns the date into text in
        // the format of mark 31; other fields leave it empty and sort by the field itself.
        d.sortChoices.append(SortChoice{QString::fromUtf16(r.caption), QString(), field,
                                        field == QStringLiteral("datadate") ? QString::fromStdString(db::dateTextSql(r.field, format)) : QString()});
    }
    return d;
}

// Registers the lists of kLists first, then the query and print windows, in the same registry.
void registerSlipWindows(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment,
                         const framework::PrintSetterServices& printing) {
    core::AppState* state = environment.state;
    for (const ListRow& l : kLists) {
        const QString name = latin(l.name);
        // The declaration is built when the lambda runs with its session, so the marks are read
        // then and not at registration. `name` is copied because it ends with the loop pass;
        // `state` must be non-null and still alive at that time.
        lists.add(name, framework::PickListForm::opener(
                            environment, [name, state](db::DataSession& s) { return slipList(name, s, *state); }));
    }
    registerSlipQueries(lists, environment);
    registerSlipPrints(lists, environment, printing);
}

}  // namespace orlex::slips
