// Declarations of the plan list windows.
#include "depreciation/forms/PlanLists.h"

#include "framework/LookupColumn.h"
#include "framework/PickListForm.h"
#include "framework/PickListTable.h"
#include "framework/stdforms.h"
#include "platform/text/Big5.h"
#include "platform/text/NumberMask.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::depreciation {

using framework::GridColumn;
using framework::PickListDeclaration;
using framework::SortChoice;

namespace {

// Field names are plain Latin-1, while headers are UTF-16 literals because they hold Chinese text.
GridColumn column(const char* field, const char16_t* header) { return {QString::fromLatin1(field), QString::fromUtf16(header)}; }

// A choice goes into cAstno padded to 20; a cancel leaves it as it was.
std::function<void(const QString&)> intoAstno(core::AppState& state) {
    // The closure keeps a reference to the state, which must therefore outlive the declaration and
    // any list opened from it.
    return [&state](const QString& key) {
        if (key == QStringLiteral("NOSHOW")) return;
        // "A1" is stored as A1 followed by 18 blanks, the same width as the list's key.
        state.cAstno = QString::fromStdString(text::big5Pad(key.toStdString(), 20));
    };
}

}  // namespace

// Needs no session, since its columns are all plain fields and none is looked up in another table.
PickListDeclaration lookasprice(core::AppState& state) {
    PickListDeclaration d;
    d.name = QStringLiteral("lookasprice");
    d.caption = QStringLiteral("資產分攤建立查詢視窗");
    d.family = PickListDeclaration::Family::Result;
    d.keyWidth = 20;
    d.columns = {column("astno", u"資產編號"), column("astname", u"資產名稱"), column("kindno", u"資產類別"),
                 column("datadate", u"建檔日期")};
    d.handBack = intoAstno(state);
    return d;
}

// The session serves the two name columns, which find the category name in astkind by kindno and
// the condition name in usecond by condno.
PickListDeclaration lookaspricebrs(db::DataSession& session, core::AppState& state) {
    PickListDeclaration d;
    d.name = QStringLiteral("lookaspricebrs");
    d.caption = QStringLiteral("攤提作業資料瀏覽");
    d.family = PickListDeclaration::Family::Browse;
    d.keyWidth = 20;
    // Read once, while the declaration is built, and fixed into the mask of getcost; a later
    // change of the setting shows only in a newly built declaration.
    const int decimals = state.marks.getmark(201, 1).toInt();
    d.columns = {column("astno", u"資產編號"),
                 column("astname", u"資產名稱"),
                 column("astspec", u"規格"),
                 column("kindno", u"資產類別"),
                 framework::lookupColumn(session, QStringLiteral("類別名稱"), QStringLiteral("kindno"), QStringLiteral("astkind"),
                                         QStringLiteral("kindno"), QStringLiteral("kindname")),
                 column("condno", u"目前狀況"),
                 framework::lookupColumn(session, QStringLiteral("狀況名稱"), QStringLiteral("condno"), QStringLiteral("usecond"),
                                         QStringLiteral("condno"), QStringLiteral("condname")),
                 column("getdate", u"取得日期"),
                 framework::maskedColumn(QStringLiteral("getcost"), QStringLiteral("取得成本"),
                                         QString::fromStdString(text::getpiccomma(13, decimals))),
                 column("nodosec", u"剩餘期數")};
    // Sets just the caption and the field of a sort choice; the two other strings stay empty.
    const auto sort = [](const char16_t* caption, const char* field) {
        return SortChoice{QString::fromUtf16(caption), QString(), QString::fromLatin1(field), QString()};
    };
    // Sorting is offered on the list's own fields only, not on the looked-up names.
    d.sortChoices = {sort(u"資產編號", "astno"), sort(u"資產名稱", "astname"), sort(u"規格", "astspec"),
                     sort(u"資產類別", "kindno"), sort(u"目前狀況", "condno")};
    // Unlike intoAstno, this stores the key just as the list hands it over, without padding it. A
    // cancel leaves cAstno alone.
    d.handBack = [&state](const QString& key) {
        if (key != QStringLiteral("NOSHOW")) state.cAstno = key;
    };
    return d;
}

PickListDeclaration lookaspitem(core::AppState& state) {
    PickListDeclaration d;
    d.name = QStringLiteral("lookaspitem");
    d.caption = QStringLiteral("資產分攤建立查詢視窗");
    d.family = PickListDeclaration::Family::Result;
    d.columns = {column("secno", u"期別"),     column("bdepdate", u"起始日期"), column("edepdate", u"終止日期"),
                 column("depdate", u"攤提日期"), column("initdep", u"攤提初期值"), column("depcost", u"折舊費用"),
                 column("accdep", u"累計折舊"), column("baldep", u"期末帳面")};
    // The choice is a period, so it goes into cSecno and leaves the asset number in cAstno as it
    // was.
    d.handBack = [&state](const QString& key) {
        if (key != QStringLiteral("NOSHOW")) state.cSecno = key;
    };
    return d;
}

// Builds on the declaration registered under this name and replaces its columns, so that the
// asset's name, category and entry date can be looked up through the given session.
PickListDeclaration seekasprice(db::DataSession& session) {
    const PickListDeclaration* declared = framework::PickListTable::find(QStringLiteral("seekasprice"));
    // A copy, so the shared table's entry is not changed. If the name is not registered, an empty
    // declaration takes its place and carries only the columns set below.
    PickListDeclaration d = declared ? *declared : PickListDeclaration{};
    // Makes a column that takes the row's astno to the asset table and shows one field from there.
    const auto fromAsset = [&session](const QString& header, const char* field) {
        return framework::lookupColumn(session, header, QStringLiteral("astno"), QStringLiteral("asset"), QStringLiteral("astno"),
                                       QString::fromLatin1(field));
    };
    d.columns = {column("astno", u"資產編號"), fromAsset(QStringLiteral("資產名稱"), "astname"),
                 fromAsset(QStringLiteral("資產類別"), "kindno"), fromAsset(QStringLiteral("建檔日期"), "datadate")};
    return d;
}

// Each opener builds its declaration from the session it is given when it is called, not now, so
// lookups run in that session.
void registerPlanLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    // The closures below copy this pointer rather than refer to the environment, which may be gone
    // when a list opens. The state itself must still exist then.
    core::AppState* state = environment.state;
    lists.add(QStringLiteral("seekasprice"), framework::PickListForm::opener(environment, [](db::DataSession& s) { return seekasprice(s); }));
    lists.add(QStringLiteral("lookasprice"), framework::PickListForm::opener(environment, [state](db::DataSession&) { return lookasprice(*state); }));
    lists.add(QStringLiteral("lookaspricebrs"),
              framework::PickListForm::opener(environment, [state](db::DataSession& s) { return lookaspricebrs(s, *state); }));
    lists.add(QStringLiteral("lookaspitem"), framework::PickListForm::opener(environment, [state](db::DataSession&) { return lookaspitem(*state); }));
}

}  // namespace orlex::depreciation
