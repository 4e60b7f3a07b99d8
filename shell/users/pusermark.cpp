// The user print's window and run method.
#include "shell/users/pusermark.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/common/TableHelpers.h"
#include "core/common/TempFiles.h"
#include "framework/slabel.h"
#include "platform/db/Cursor.h"

namespace orlex::shell::users {
namespace {

// The variables of the layout and the user row's fields they come from.
constexpr std::pair<const char*, const char*> kUserVariables[] = {
    {"cLogno", "logno"},       {"cLogname", "logname"},   {"cDeptno", "deptno"},     {"cAddress", "address"},
    {"cTel", "tel"},           {"cLogname2", "logname2"}, {"cLogname3", "logname3"}, {"cLogname4", "logname4"},
    {"cLogname5", "logname5"}, {"cRem", "rem"},
};

}  // namespace

// The services are kept by reference and must outlive this form. The code is kept as a copy, for
// createMembers to show in the box.
pusermark::pusermark(const framework::FormEnvironment& environment, const UsersServices& services, const QString& cLogno)
    : stdforms(environment, QStringLiteral("pusermark"), SessionKind::Shared, int(framework::EditState::Edit)),
      services_(services),
      cLogno_(cLogno) {}

// Builds a read-only box with the user's code above the print setter. The widgets are children of
// form1(), which owns them through Qt's parent rule.
void pusermark::createMembers() {
    form1()->setWindowTitle(QStringLiteral("使用者密碼列印視窗"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* layout = new QVBoxLayout(form1());
    auto* code = new QHBoxLayout;
    code->addWidget(new framework::slabel(form1(), QStringLiteral("使用識別碼")));
    Text1 = new QLineEdit(cLogno_, form1());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    code->addWidget(Text1);
    layout->addLayout(code);
    Prtseter2 = new framework::prtseter(*this, services_.printSetter, form1());
    // The print setter calls back with the chosen printing options, and run does the work.
    Prtseter2->setRunMethod([this](const framework::PrintRequest& request) { run(request); });
    layout->addWidget(Prtseter2);
}

// Prints the user row the views stand on, not a user looked up by cLogno_. The user's fields
// travel as report variables, and the rights rows as a temporary table that the layout reads as
// the selected work area.
void pusermark::run(const framework::PrintRequest& request) {
    db::DataSession& s = session();
    db::Cursor* user = s.cursor("usermark_v");
    db::Cursor* rights = s.cursor("useritem_v");
    const auto definition = s.tableDef("useritem");
    // With a view, the table definition or the report output missing, the method returns silently
    // and creates nothing.
    if (!user || !rights || !definition || !services_.reportOutput) return;

    report::ReportVariables variables;
    for (const auto& [name, field] : kUserVariables)
        variables.set(name, report::ReportValue::text(user->value(field).text()));

    // The rights rows go to a temporary table of their own; its blank logid is left out.
    db::TableDef rows = *definition;
    rows.name = "RIGHTSPRINT";
    std::erase_if(rows.fields, [](const db::FieldDef& f) { return f.name == "logid"; });
    // The tags are dropped along with the field. `rows` is a copy, so the session's own definition
    // of useritem keeps both.
    rows.tags.clear();
    core::TempFiles temp(state());
    const QString path = temp.tempfile(QStringLiteral("F"));
    const std::string alias = state()._xalias.toStdString();
    db::DbResult created;
    db::Cursor* copy = s.createFreeTable(path.toStdString(), rows, alias, &created);
    if (!copy) {
        messages().msgbox(QStringLiteral("W暫存檔無法建立:") + QString::fromStdString(created.message));
        // From here on each way out selects the user view again, as the users form expects.
        s.select("usermark_v");
        return;
    }
    // Copying moves the rights cursor, so its place is noted and restored by counting from the
    // top: with `at` 2, goTop and skip(2) return to the third row. At 0 goTop alone is enough.
    const long at = rights->position();
    copy->appendFrom(*rights);
    rights->goTop();
    if (at > 0) rights->skip(at);
    // The copy must be selected and at its first row before the report starts.
    s.select(alias);
    copy->goTop();
    variables.set(report::ReportOutput::kPageTotal.toStdString(), report::ReportValue::number(-1));
    services_.reportOutput(s).xReport2(request.lnPrint, QStringLiteral("rpumark"), request.lnBpageno,
                                       request.lnEpageno, request.lcXr2exp_prg, variables);
    // The temporary table is removed only after xReport2 has returned, since the report reads from
    // it.
    core::TableHelpers(state(), messages(), s).deltemp(path, QStringLiteral("1"));
    s.select("usermark_v");
}

}  // namespace orlex::shell::users
