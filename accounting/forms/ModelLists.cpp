// Declarations of the entry model lists and the registration of the model's windows.
#include "accounting/forms/ModelLists.h"

#include "accounting/forms/itemsfmt.h"
#include "accounting/forms/modelsfmt.h"
#include "accounting/forms/pitems.h"
#include "accounting/forms/pmodel.h"
#include "framework/PickListForm.h"
#include "framework/PickListTable.h"
#include "framework/stdforms.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::accounting {

using framework::PickListDeclaration;

namespace {

// Declares the entry model lists over one shared pair of columns and registers them, together with
// the query and print windows, under the names they are opened by. Two of the lists hand the
// chosen key back by writing it to cModelno in the program state, so that state must outlive the
// registered openers. The query and print windows run on the session of the form that asked for
// them, where there is one.
const QList<framework::GridColumn> kColumns{{QStringLiteral("modelno"), QStringLiteral("分錄代號")},
                                            {QStringLiteral("mname"), QStringLiteral("用途名稱")}};

// Changes a copy, so the registered environment keeps its own session. The cast gives null for a
// caller that is no stdforms, and the copy then stays on the environment's session.
framework::FormEnvironment callerEnvironment(const framework::FormEnvironment& environment, const ui::PickRequest& request) {
    framework::FormEnvironment own = environment;
    if (auto* caller = qobject_cast<framework::stdforms*>(request.caller)) own.session = &caller->session();
    return own;
}

}  // namespace

PickListDeclaration seekmodel() {
    // The table's entry supplies everything except the columns; without an entry the declaration
    // has only the columns set.
    const PickListDeclaration* declared = framework::PickListTable::find(QStringLiteral("seekmodel"));
    PickListDeclaration d = declared ? *declared : PickListDeclaration{};
    d.columns = kColumns;
    return d;
}

PickListDeclaration lookmodel(core::AppState& state) {
    PickListDeclaration d;
    d.name = QStringLiteral("lookmodel");
    d.caption = QStringLiteral("傳票分錄資料瀏覽視窗");
    d.family = PickListDeclaration::Family::Result;
    d.keyWidth = 5;
    d.columns = kColumns;
    // Captures the state by reference, so the declaration must not be used after the state is
    // gone.
    d.handBack = [&state](const QString& key) { state.cModelno = key; };
    return d;
}

PickListDeclaration lookmodelbrs(core::AppState& state) {
    PickListDeclaration d;
    d.name = QStringLiteral("lookmodelbrs");
    d.caption = QStringLiteral("傳票分錄資料瀏覽");
    d.family = PickListDeclaration::Family::Browse;
    d.keyWidth = 5;
    d.columns = kColumns;
    d.sortChoices = {{QStringLiteral("分錄代號"), QString(), QStringLiteral("modelno"), QString()},
                     {QStringLiteral("用途名稱"), QString(), QStringLiteral("mname"), QString()}};
    d.handBack = [&state](const QString& key) {
        // The key "NOSHOW" is no model number, so the earlier choice in cModelno is kept;
        // lookmodel makes no such exception.
        if (key != QStringLiteral("NOSHOW")) state.cModelno = key;
    };
    return d;
}

void registerModelWindows(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment,
                          const framework::PrintSetterServices& printing) {
    // The openers copy this pointer instead of referring to the environment parameter, which may
    // be gone when they run. It must not be null, as they dereference it.
    core::AppState* state = environment.state;
    // This declaration is built once, at registration, so a table entry added later is not picked
    // up; the next two lists pass a function that builds theirs.
    lists.add(QStringLiteral("seekmodel"), framework::PickListForm::opener(environment, seekmodel()));
    lists.add(QStringLiteral("lookmodel"),
              framework::PickListForm::opener(environment, [state](db::DataSession&) { return lookmodel(*state); }));
    lists.add(QStringLiteral("lookmodelbrs"),
              framework::PickListForm::opener(environment, [state](db::DataSession&) { return lookmodelbrs(*state); }));
    // The environment is captured by value and the session chosen per request, so one registration
    // serves callers on different sessions.
    lists.add(QStringLiteral("modelsfmt"), [environment](const ui::PickRequest& request) {
        return modelsfmt::ask(callerEnvironment(environment, request));
    });
    lists.add(QStringLiteral("lookitems"), framework::PickListForm::opener(environment, lookitems()));
    lists.add(QStringLiteral("itemsfmt"), [environment](const ui::PickRequest& request) {
        return itemsfmt::ask(callerEnvironment(environment, request));
    });
    // Print windows have no key to hand back, hence the empty string.
    lists.add(QStringLiteral("pitems"), [environment, printing](const ui::PickRequest& request) {
        pitems::ask(callerEnvironment(environment, request), printing);
        return QString();
    });
    lists.add(QStringLiteral("pmodel"), [environment, printing](const ui::PickRequest& request) {
        pmodel::ask(callerEnvironment(environment, request), printing, request.caller);
        return QString();
    });
}

}  // namespace orlex::accounting
