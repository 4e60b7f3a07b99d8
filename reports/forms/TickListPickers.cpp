/*
 * Runs two tick-list pickers from declaration to answer. registerReportLists() makes each list
 * known under its name; pickConditions() and pickKinds() then go through ask(), which copies the
 * code table into a temporary selection table, has the pick service show the list and returns the
 * codes. The Picker constants feed both sides, so the list's columns and the table's fields carry
 * the same names.
 */
#include "reports/forms/TickListPickers.h"

#include "core/common/TableHelpers.h"
#include "core/common/TempFiles.h"
#include "framework/PickListForm.h"
#include "framework/stdforms.h"
#include "platform/ui/forms/DialogServices.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::reports {
namespace {

// The names go straight into SQL text and field definitions, so they must be fixed identifiers
// like the constants below; the widths become those of the selection table's character fields.
struct Picker {
    const char* list;
    const char* table;
    const char* key;
    int keyWidth;
    const char* name;
    int nameWidth;
};
constexpr Picker kConditions{"condsel", "usecond", "condno", 5, "condname", 20};
constexpr Picker kKinds{"astkindsel", "astkind", "kindno", 10, "kindname", 40};

framework::PickListDeclaration declaration(const Picker& p, const char* caption, const char* keyHeader,
                                           const char* nameHeader) {
    framework::PickListDeclaration d;
    d.name = QString::fromUtf8(p.list);
    d.caption = QString::fromUtf8(caption);
    d.family = framework::PickListDeclaration::Family::Selection;
    d.columns = {{QString::fromUtf8(p.key), QString::fromUtf8(keyHeader)},
                 {QString::fromUtf8(p.name), QString::fromUtf8(nameHeader)},
                 {QStringLiteral("selmark"), QStringLiteral("是否篩選"), true}};
    d.centred = true;
    return d;
}

// Builds the selection table, asks the picker and removes the table; "" unless confirmed.
QString ask(framework::stdforms& caller, const Picker& p) {
    db::DataSession& data = caller.session();
    // The selection table becomes the selected one further down, so the caller's alias is noted
    // here and selected again at the end, if there was one.
    const std::string remembered = data.selectedAlias();
    core::TempFiles temp(caller.state());
    const QString path = temp.tempfile(QStringLiteral("F"));
    const std::string alias = caller.state()._xalias.toStdString();
    QString answer;
    db::DbResult result;
    // The constant 1 AS selmark is what ticks every row at the start. The query has its own alias,
    // ending in _q, because it is open together with the table it fills.
    db::Cursor* rows = data.query(std::string("SELECT ") + p.key + ", " + p.name + ", 1 AS selmark FROM " + p.table +
                                      " ORDER BY " + p.key + " COLLATE BIG5",
                                  {}, alias + "_q", &result);
    db::TableDef def{"SELECTION",
                     {db::FieldDef::C(p.key, p.keyWidth), db::FieldDef::C(p.name, p.nameWidth), db::FieldDef::N("selmark", 1, 0)},
                     {}};
    // If the query failed, no table is tried, and result still holds the query's reason for the
    // message below.
    db::Cursor* table = rows ? data.createFreeTable(path.toStdString(), def, alias, &result) : nullptr;
    if (table) {
        table->appendFrom(*rows);
        data.close(alias + "_q");
        data.select(alias);
        table->goTop();
        const auto* dialogs = caller.environment().ui.dialogs;
        ui::PickRequest request;
        request.form = QString::fromUtf8(p.list);
        request.caller = &caller;
        // Without a pick service the result counts as noShow(), just like a closed list, so answer
        // stays empty.
        const QString picked = dialogs && dialogs->picks ? dialogs->picks->pick(request) : ui::noShow();
        if (picked != ui::noShow()) answer = picked;
    } else {
        if (rows) data.close(alias + "_q");
        caller.messages().msgbox(QStringLiteral("W暫存檔無法建立:") + QString::fromStdString(result.message));
    }
    core::TableHelpers(caller.state(), caller.messages(), data).erasetemp(path);
    if (!remembered.empty()) data.select(remembered);
    return answer;
}

}  // namespace

framework::PickListDeclaration condsel(core::AppState& state) {
    framework::PickListDeclaration d = declaration(kConditions, "資產狀況選取視窗", "狀況編號", "狀況名稱");
    // Holds state by reference, so the AppState must outlive the declaration and whatever is
    // opened from it.
    d.handBack = [&state](const QString& codes) { state.cCondno = codes; };
    return d;
}

framework::PickListDeclaration astkindsel() { return declaration(kKinds, "資產類別選取視窗", "類別代號", "類別名稱"); }

QString pickConditions(framework::stdforms& caller) {
    caller.state().cCondno.clear();
    // The list's handBack may write cCondno while ask() is running; assigning the return value
    // afterwards settles it, so a cancel leaves it empty.
    caller.state().cCondno = ask(caller, kConditions);
    return caller.state().cCondno;
}

QString pickKinds(framework::stdforms& caller, QString& cKindno) {
    cKindno.clear();
    cKindno = ask(caller, kKinds);
    return cKindno;
}

void registerReportLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    // The name must equal the list member of the Picker, which ask() sends as request.form.
    lists.add(QStringLiteral("condsel"), framework::PickListForm::opener(environment, condsel(*environment.state)));
    lists.add(QStringLiteral("astkindsel"), framework::PickListForm::opener(environment, astkindsel()));
}

}  // namespace orlex::reports
