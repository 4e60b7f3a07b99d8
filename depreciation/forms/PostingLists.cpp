// Declarations of the posting slip's list windows.
#include "depreciation/forms/PostingLists.h"

#include "framework/LookupColumn.h"
#include "framework/PickListForm.h"
#include "framework/PickListTable.h"
#include "framework/stdforms.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::depreciation {

using framework::GridColumn;
using framework::PickListDeclaration;
using framework::SortChoice;

namespace {

// Headers are UTF-16 literals because the captions are Chinese, while field names are plain ASCII.
GridColumn column(const char* field, const char16_t* header) { return {QString::fromLatin1(field), QString::fromUtf16(header)}; }

// `code` is passed twice, as the field of the list's row and as the key column of `table`, so this
// fits only tables whose key has the same name as the row's field, as kindno has in astkind.
GridColumn nameOf(db::DataSession& session, const char16_t* header, const char* code, const char* table, const char* name) {
    return framework::lookupColumn(session, QString::fromUtf16(header), QString::fromLatin1(code), QString::fromLatin1(table),
                                   QString::fromLatin1(code), QString::fromLatin1(name));
}

// The processing date as the date text of the date-type setting, so that the order
// follows the text (chronological only for the year-first formats).
QString dateTextOrder(const QString& dateType) {
    // Builds SQL text, not a value. `substr` counts from 1, so a stored 20240315 is cut into 2024,
    // 03 and 15.
    const QString y = QStringLiteral("substr(datadate, 1, 4)"), m = QStringLiteral("substr(datadate, 5, 2)"),
                  d = QStringLiteral("substr(datadate, 7, 2)");
    const QString slash = QStringLiteral(" || '/' || ");
    // Type "1" turns 20240315 into 03/15/2024, which sorts by month before year.
    if (dateType == QStringLiteral("1")) return m + slash + d + slash + y;
    if (dateType == QStringLiteral("2")) return y + slash + m + slash + d;
    if (dateType == QStringLiteral("3")) return d + slash + m + slash + y;
    // Every other setting, an empty one included, gives 2024.03.15.
    return y + QStringLiteral(" || '.' || ") + m + QStringLiteral(" || '.' || ") + d;
}

}  // namespace

// Works on a copy of the table's declaration and replaces only its columns, so the caption, key
// width and the rest come from the table. When the table has no such entry, the columns are set on
// a default declaration.
PickListDeclaration seekasdep(db::DataSession& session) {
    const PickListDeclaration* declared = framework::PickListTable::find(QStringLiteral("seekasdep"));
    PickListDeclaration d = declared ? *declared : PickListDeclaration{};
    d.columns = {column("tradeno", u"攤提單號"), column("datadate", u"處理日期"),
                 nameOf(session, u"資產類別", "kindno", "astkind", "kindname"),
                 nameOf(session, u"所屬部門", "deptno", "dept", "deptname")};
    return d;
}

// The returned declaration keeps a reference to `state` in `handBack`, so the state must outlive
// it.
PickListDeclaration lookasdep(db::DataSession& session, core::AppState& state) {
    PickListDeclaration d;
    d.name = QStringLiteral("lookasdep");
    d.caption = QStringLiteral("資產折舊提列查詢視窗");
    d.family = PickListDeclaration::Family::Result;
    d.keyWidth = 10;
    d.columns = {column("tradeno", u"攤提單號"), column("datadate", u"處理日期"),
                 nameOf(session, u"所屬部門", "deptno", "dept", "deptname"),
                 nameOf(session, u"資產類別", "kindno", "astkind", "kindname")};
    // The chosen number travels through `cTradeno`, which the slip form reads once the window has
    // closed. The key NOSHOW stands for no choice and becomes an empty number.
    d.handBack = [&state](const QString& key) { state.cTradeno = key == QStringLiteral("NOSHOW") ? QString() : key; };
    return d;
}

// Needs no session, because kindname and deptname are read as fields of the rows themselves. The
// SELECT in `asdep::browse` must therefore go on supplying every field named here.
PickListDeclaration lookasdepbrs(core::AppState& state) {
    PickListDeclaration d;
    d.name = QStringLiteral("lookasdepbrs");
    d.caption = QStringLiteral("提列折舊資料瀏覽");
    d.family = PickListDeclaration::Family::Browse;
    d.keyWidth = 10;
    d.columns = {column("tradeno", u"提列單號"), column("datadate", u"處理日期"), column("kindno", u"資產類別"),
                 column("kindname", u"類別名稱"), column("deptno", u"所屬部門"),  column("deptname", u"部門名稱"),
                 column("bdate", u"攤提起始日"), column("edate", u"攤提終止日")};
    const auto sort = [](const char16_t* caption, const char* field, const QString& expression = {}) {
        return SortChoice{QString::fromUtf16(caption), QString(), QString::fromLatin1(field), expression};
    };
    // Only the date needs an expression of its own; the other choices leave it empty and sort by
    // their field. Setting 31 is read when the declaration is built.
    d.sortChoices = {sort(u"提列單號", "tradeno"), sort(u"處理日期", "datadate", dateTextOrder(state.marks.getmark(31, 1))),
                     sort(u"資產類別", "kindno"), sort(u"所屬部門", "deptno")};
    d.handBack = [&state](const QString& key) { state.cTradeno = key == QStringLiteral("NOSHOW") ? QString() : key; };
    return d;
}

// The names registered here are the ones the slip form asks for, such as seekasdep in its number
// field and lookasdepbrs in `browse`, so both sides must change together. The lambdas copy the
// state pointer rather than refer to `environment`, but the state itself must live as long as the
// lists.
void registerPostingLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    core::AppState* state = environment.state;
    lists.add(QStringLiteral("seekasdep"), framework::PickListForm::opener(environment, [](db::DataSession& s) { return seekasdep(s); }));
    lists.add(QStringLiteral("lookasdep"),
              framework::PickListForm::opener(environment, [state](db::DataSession& s) { return lookasdep(s, *state); }));
    lists.add(QStringLiteral("lookasdepbrs"),
              framework::PickListForm::opener(environment, [state](db::DataSession&) { return lookasdepbrs(*state); }));
}

}  // namespace orlex::depreciation
