// Declarations of the transfer slip lists and the registration of the transfer's windows.
#include "accounting/forms/TransferLists.h"

#include "accounting/forms/astacchelp.h"
#include "accounting/forms/astaccsfmt.h"
#include "accounting/forms/pastacc.h"
#include "framework/PickListForm.h"
#include "framework/PickListTable.h"
#include "framework/stdforms.h"
#include "platform/text/Big5.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::accounting {

using framework::GridColumn;
using framework::PickListDeclaration;
using framework::SortChoice;

namespace {

// Builds the declarations of four list windows and registers openers, by name, for these and for
// three dialogs. The two seek lists start from their entry in PickListTable and get their columns
// here, while the two look lists are composed here in full and pass the chosen number to cAstaccno
// in the shared AppState. registerTransferWindows must run before a form opens one of these
// windows by name, and the AppState must outlive the registrations, because the hand-back
// functions keep a reference to it.
GridColumn column(const char* field, const char16_t* header) { return {QString::fromLatin1(field), QString::fromUtf16(header)}; }

// Returns a copy, so the caller can set columns without touching the shared table. A name the
// table lacks gives a default declaration instead of a null dereference.
PickListDeclaration declared(const char* name) {
    const PickListDeclaration* d = framework::PickListTable::find(QString::fromLatin1(name));
    return d ? *d : PickListDeclaration{};
}

// Copies the registered environment and swaps in the caller's data session, so the dialog works on
// the cursors its caller has open. A null caller, or one that is not a stdforms, keeps the
// registered session.
framework::FormEnvironment callerEnvironment(const framework::FormEnvironment& environment, const ui::PickRequest& request) {
    framework::FormEnvironment own = environment;
    if (auto* caller = qobject_cast<framework::stdforms*>(request.caller)) own.session = &caller->session();
    return own;
}

// Six letters and four blanks make ten characters, the same as lookastacc's keyWidth.
const QString kNoShow = QStringLiteral("NOSHOW    ");

}  // namespace

PickListDeclaration seekastacc() {
    PickListDeclaration d = declared("seekastacc");
    // The list shows the period too; only the number and the date choose.
    d.columns = {column("astaccno", u"轉帳單號"), column("datadate", u"轉帳日期"), column("astbdate", u"攤提起始日"),
                 column("astedate", u"攤提終止日")};
    return d;
}

PickListDeclaration seekastk() {
    PickListDeclaration d = declared("seekastk");
    d.columns = {column("kindno", u"項次"), column("kindname", u"資  產  類  別  名  稱")};
    return d;
}

PickListDeclaration lookastacc(core::AppState& state) {
    PickListDeclaration d;
    d.name = QStringLiteral("lookastacc");
    d.caption = QStringLiteral("提列折舊轉帳資料瀏覽");
    d.family = PickListDeclaration::Family::Result;
    d.keyWidth = 10;
    d.cancelKey = kNoShow;
    d.columns = {column("astaccno", u"轉帳單號 "), column("datadate", u"轉帳日期"), column("deptname", u"所屬部門名稱"),
                 column("kindname", u"資產類別名稱")};
    // Stores the cancel key like any other key; astacc::search recognises it by its first six
    // characters.
    d.handBack = [&state](const QString& key) { state.cAstaccno = key; };
    return d;
}

PickListDeclaration lookastaccbrs(core::AppState& state) {
    PickListDeclaration d;
    d.name = QStringLiteral("lookastaccbrs");
    d.caption = QStringLiteral("攤提作業轉帳資料瀏覽");
    d.family = PickListDeclaration::Family::Browse;
    d.keyWidth = 10;
    d.columns = {column("astaccno", u"轉帳單號"), column("datadate", u"轉帳日期"), column("kindno", u"資產類別"),
                 column("kindname", u"資產名稱"), column("astbdate", u"攤提日期從"), column("astedate", u"攤提日期止")};
    const auto sort = [](const char16_t* caption, const char* field, const char* expression = "") {
        return SortChoice{QString::fromUtf16(caption), QString(), QString::fromLatin1(field), QString::fromLatin1(expression)};
    };
    // The browse cursor carries the date's text as `datetext` (see the transfer form's browse).
    d.sortChoices = {sort(u"轉帳單號", "astaccno"), sort(u"轉帳日期", "datadate", "datetext"), sort(u"資產類別", "kindno"),
                     sort(u"資產名稱", "kindname")};
    // A bare NOSHOW is dropped here, so cAstaccno keeps the value it had before the window opened.
    d.handBack = [&state](const QString& key) {
        if (key != QStringLiteral("NOSHOW")) state.cAstaccno = key;
    };
    return d;
}

void registerTransferWindows(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment,
                             const framework::PrintSetterServices& printing) {
    // The lambdas below copy this pointer; capturing the environment reference would leave them
    // dangling after this function returns.
    core::AppState* state = environment.state;
    lists.add(QStringLiteral("seekastacc"), framework::PickListForm::opener(environment, seekastacc()));
    lists.add(QStringLiteral("seekastk"), framework::PickListForm::opener(environment, seekastk()));
    lists.add(QStringLiteral("lookastacc"),
              framework::PickListForm::opener(environment, [state](db::DataSession&) { return lookastacc(*state); }));
    lists.add(QStringLiteral("lookastaccbrs"),
              framework::PickListForm::opener(environment, [state](db::DataSession&) { return lookastaccbrs(*state); }));
    // The environment is captured by value because the opener runs long after registration. This
    // opener returns the dialog's answer; the print and help openers return an empty string, as
    // they choose nothing.
    lists.add(QStringLiteral("astaccsfmt"), [environment](const ui::PickRequest& request) {
        return astaccsfmt::ask(callerEnvironment(environment, request));
    });
    lists.add(QStringLiteral("pastacc"), [environment, printing](const ui::PickRequest& request) {
        pastacc::ask(callerEnvironment(environment, request), printing, request.startValue);
        return QString();
    });
    lists.add(QStringLiteral("astacchelp"), [environment](const ui::PickRequest& request) {
        astacchelp::ask(callerEnvironment(environment, request));
        return QString();
    });
}

}  // namespace orlex::accounting
