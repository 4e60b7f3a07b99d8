// Declarations of the asset list windows.
#include "register/forms/AssetLists.h"

#include "framework/LookupColumn.h"
#include "framework/PickListForm.h"
#include "framework/stdforms.h"
#include "platform/text/NumberMask.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::assets {

using framework::GridColumn;
using framework::PickListDeclaration;
using framework::SortChoice;

namespace {

// Field names pass through Latin-1 and headers through UTF-16, so Chinese text belongs only in the
// header argument.
GridColumn column(const char* field, const char16_t* header) { return {QString::fromLatin1(field), QString::fromUtf16(header)}; }

// Builds the 13-wide amount mask with the decimals taken from mark 201. A blank or non-numeric
// mark converts to 0, which gives a mask without decimals.
QString amountMask(const core::AppState& state) {
    const int decimals = state.marks.getmark(201, 1).toInt();
    return QString::fromStdString(text::getpiccomma(13, decimals));
}

// Opens a list whose declaration depends on the data session it works in.
ui::RegisteredPickLists::Opener sessionOpener(const framework::FormEnvironment& environment,
                                              std::function<PickListDeclaration(db::DataSession&)> declare) {
    // The environment and the declaring function are captured by value, because the opener runs
    // long after the registering call has returned.
    return [environment, declare](const ui::PickRequest& request) {
        framework::FormEnvironment own = environment;
        // A list opened from a form works in that form's session. For any other caller, or none,
        // the cast gives null and the registered environment's session stays, so that one has to
        // be set, as the next line dereferences it.
        if (auto* caller = qobject_cast<framework::stdforms*>(request.caller)) own.session = &caller->session();
        // The declaration is built anew at each opening, so lookup columns and masks follow the
        // session and settings of that moment.
        return framework::PickListForm::open(own, declare(*own.session), request);
    };
}

}  // namespace

// Splits the settings string into four slots of nine positions, eight for the caption and one for
// the flag. Hidden fields are returned too, so that index n keeps standing for field n + 1.
QList<UserField> userFields(const core::AppState& state) {
    QList<UserField> fields;
    for (int n = 0; n < 4; ++n) {
        // For n = 2 the slot starts at 19: the caption is 19 to 26 and the flag is 27.
        const int start = 1 + 9 * n;
        fields.append({state.marks.getNmark(QStringLiteral("4"), start, 8).trimmed(),
                       state.marks.getNmark(QStringLiteral("4"), start + 8, 1) == QStringLiteral("1")});
    }
    return fields;
}

// Needs the session because three columns are lookups: the row holds a code such as kindno, and
// the column shows the kindname found for it in astkind.
PickListDeclaration seekasset(db::DataSession& session) {
    PickListDeclaration d;
    d.name = QStringLiteral("seekasset");
    d.caption = QStringLiteral("資產查詢視窗");
    d.family = PickListDeclaration::Family::Pick;
    d.view = QStringLiteral("asset_sv");
    using framework::lookupColumn;
    d.columns = {column("astno", u"資產編號"), column("astname", u"資產名稱"), column("astspec", u"規格"),
                 lookupColumn(session, QStringLiteral("資產類別"), QStringLiteral("kindno"), QStringLiteral("astkind"),
                              QStringLiteral("kindno"), QStringLiteral("kindname")),
                 lookupColumn(session, QStringLiteral("所屬部門"), QStringLiteral("deptno"), QStringLiteral("dept"),
                              QStringLiteral("deptno"), QStringLiteral("deptname")),
                 lookupColumn(session, QStringLiteral("目前狀況"), QStringLiteral("condno"), QStringLiteral("usecond"),
                              QStringLiteral("condno"), QStringLiteral("condname"))};
    return d;
}

// Declares 18 fixed columns and then appends the user fields whose flag is set, so the list has
// between 18 and 22. Codes are shown as stored, without names, which is why no session is needed
// here.
PickListDeclaration lookaset(const core::AppState& state) {
    PickListDeclaration d;
    d.name = QStringLiteral("lookaset");
    d.caption = QStringLiteral("資產資訊查詢視窗");
    d.family = PickListDeclaration::Family::Result;
    d.keyWidth = 20;
    d.cancelKey = QString();
    d.columns = {column("astno", u"資產編號"),     column("datadate", u"建檔日期"), column("astname", u"資產名稱"),
                 column("astspec", u"資產規格"),   column("unit", u"單位"),
                 framework::maskedColumn(QStringLiteral("totcost"), QStringLiteral("合計成本"), amountMask(state)),
                 column("condno", u"目前狀況"),    column("kindno", u"資產類別"),   column("asfixno", u"分類代號"),
                 column("mstyle", u"廠牌"),        column("macno", u"機號"),        column("mactype", u"機型"),
                 column("getdate", u"取得日期"),   column("pedate", u"保固止日"),   column("titleno", u"公司代號"),
                 column("keeperno", u"保管人員"),  column("deptno", u"部門代號"),   column("inplace", u"所在位置")};
    const QList<UserField> user = userFields(state);
    for (int n = 0; n < user.size(); ++n) {
        // The column name comes from the slot, not from the number of columns shown. With flags 1,
        // 0, 1, 1 the list gets udcname1, udcname3 and udcname4, each under its own caption.
        if (user.at(n).shown) d.columns.append({QStringLiteral("udcname%1").arg(n + 1), user.at(n).caption});
    }
    return d;
}

// Shows category and condition both as code and as name, and offers a choice of sort orders. The
// cost column follows the same decimals setting as the amounts in lookaset.
PickListDeclaration lookassetbrs(db::DataSession& session, const core::AppState& state) {
    PickListDeclaration d;
    d.name = QStringLiteral("lookassetbrs");
    d.caption = QStringLiteral("資產增加單資料瀏覽");
    d.family = PickListDeclaration::Family::Browse;
    d.keyWidth = 20;
    const int decimals = state.marks.getmark(201, 1).toInt();
    // The two name columns are made beforehand so that each can be placed directly after its code
    // column in the list below.
    GridColumn kindName = framework::lookupColumn(session, QStringLiteral("類別名稱"), QStringLiteral("kindno"),
                                                  QStringLiteral("astkind"), QStringLiteral("kindno"), QStringLiteral("kindname"));
    GridColumn condName = framework::lookupColumn(session, QStringLiteral("狀況名稱"), QStringLiteral("condno"),
                                                  QStringLiteral("usecond"), QStringLiteral("condno"), QStringLiteral("condname"));
    d.columns = {column("astno", u"資產編號"),      column("astname", u"資產名稱"), column("astspec", u"規格"),
                 column("reasno", u"增加原因代碼"), column("kindno", u"資產類別"),  kindName,
                 column("condno", u"目前狀況"),     condName,                       column("inplace", u"所在位置"),
                 column("getdate", u"取得日期"),
                 framework::maskedColumn(QStringLiteral("getcost"), QStringLiteral("取得成本"),
                                         QString::fromStdString(text::getpiccomma(13, decimals))),
                 column("keeperno", u"保管人代號")};
    // Shorthand for a sort choice. The second member stays empty, and the expression is left empty
    // unless the caller gives one.
    const auto sort = [](const char16_t* caption, const char* field, const char* expression = "") {
        return SortChoice{QString::fromUtf16(caption), QString(), QString::fromLatin1(field), QString::fromLatin1(expression)};
    };
    // Only the asset name passes an expression, which limits its sort value to the first 60
    // characters. The other choices name just their field.
    d.sortChoices = {sort(u"資產編號", "astno"), sort(u"資產名稱", "astname", "substr(astname, 1, 60)"),
                     sort(u"規格", "astspec"),   sort(u"增加原因代碼", "reasno"),
                     sort(u"資產類別", "kindno"), sort(u"目前狀況", "condno")};
    return d;
}

void registerAssetLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    lists.add(QStringLiteral("seekasset"), sessionOpener(environment, [](db::DataSession& s) { return seekasset(s); }));
    // The openers keep this raw pointer and read through it at each opening, so the state must
    // outlive the registered lists. A settings change then shows the next time a list opens.
    const core::AppState* state = environment.state;
    // The session argument is ignored because lookaset has no lookup columns.
    lists.add(QStringLiteral("lookaset"), sessionOpener(environment, [state](db::DataSession&) { return lookaset(*state); }));
    lists.add(QStringLiteral("lookassetbrs"),
              sessionOpener(environment, [state](db::DataSession& s) { return lookassetbrs(s, *state); }));
}

}  // namespace orlex::assets
