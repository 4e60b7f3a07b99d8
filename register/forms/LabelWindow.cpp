/*
 * Turns the criteria on a label window into a print run. The derived windows declare the fields,
 * labelCriteria() gathers their values for the query, and produce() receives the resulting working
 * table. It asks for the copies, fills a temporary print table from the working table, prints it
 * and removes it again. The steps share one data session, so the selected table matters and is put
 * back after each detour.
 */
#include "register/forms/LabelWindow.h"

#include "core/common/TableHelpers.h"
#include "core/common/TempFiles.h"
#include "framework/DialogWindow.h"
#include "platform/text/Big5.h"
#include "register/forms/asetsfmt.h"

namespace orlex::assets {

LabelWindow::LabelWindow(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                         const QString& name, const QString& caption)
    : ReportWindow(environment, services, name, caption),
      queryAsset([](const framework::FormEnvironment& e) { asetsfmt::ask(e); }) {}

std::vector<std::pair<QString, QString>> LabelWindow::tablesRead() const {
    return {{QStringLiteral("asset"), QStringLiteral("assetn")},    {QStringLiteral("astkind"), QStringLiteral("kindn")},
            {QStringLiteral("dept"), QStringLiteral("deptn")},      {QStringLiteral("keeper"), QStringLiteral("keepern")},
            {QStringLiteral("company"), QStringLiteral("companyn")}, {QStringLiteral("usecond"), QStringLiteral("condn")},
            {QStringLiteral("chkas"), QStringLiteral("chkasn")}};
}

framework::FormEnvironment LabelWindow::dialogEnvironment() const {
    framework::FormEnvironment own = environment();
    // Dialogs opened from here must work in this window's session to see its tables.
    own.session = &session();
    return own;
}

void LabelWindow::declareAssetRange() {
    Astno = codeRange(QStringLiteral("資產編號"), QStringLiteral("seekasset"), QStringLiteral("asset"),
                      QStringLiteral("astno"), 20, 1, 2);
    // Each handler captures its own end, so a right click fills only the box that was clicked.
    for (framework::bgetkey* end : {Astno->xbeginno, Astno->xendno})
        end->rightClickAction = [this, end] { queryInto(end); };
}

void LabelWindow::queryInto(framework::bgetkey* end) {
    // The query window answers through shared state, so a marker is set first. If it is still
    // there afterwards nothing was picked, and the box keeps its text.
    state().cAstno = QStringLiteral("NOSHOW");
    const std::string selected = session().selectedAlias();
    queryAsset(dialogEnvironment());
    // Restores the table that was selected before the query; with none selected there is nothing
    // to restore.
    if (!selected.empty()) session().select(selected);
    if (state().cAstno != QStringLiteral("NOSHOW")) end->setText(state().cAstno.trimmed());
    end->setFocus(Qt::OtherFocusReason);
}

void LabelWindow::declareCodes() {
    Kindno = codeField(QStringLiteral("資 產 類 別"), QStringLiteral("seekastkind"), QStringLiteral("astkind"),
                       QStringLiteral("kindno"), 10, QStringLiteral("kindname"));
    Deptno = codeField(QStringLiteral("部 門 代 號"), QStringLiteral("seekdept"), QStringLiteral("dept"),
                       QStringLiteral("deptno"), 10, QStringLiteral("deptname"));
    Keeperno = codeField(QStringLiteral("保管人代號"), QStringLiteral("seekkeeper"), QStringLiteral("keeper"),
                         QStringLiteral("keeperno"), 10, QStringLiteral("keepname"));
    // No name field is passed here, unlike the three codes above.
    Titleno = codeField(QStringLiteral("公司代號"), QStringLiteral("seekcompany"), QStringLiteral("company"),
                        QStringLiteral("titleno"), 10);
}

// The asset numbers and the company are padded to their full byte widths, so "A1" becomes A1 and
// 18 blanks. The other codes go in as typed. The declare methods must have run first, since the
// fields are dereferenced.
LabelCriteria LabelWindow::labelCriteria() const {
    LabelCriteria c;
    c.assetFrom = text::big5Pad(textOf(Astno->xbeginno), 20);
    c.assetTo = text::big5Pad(textOf(Astno->xendno), 20);
    c.kind = textOf(Kindno->Text1);
    c.department = textOf(Deptno->Text1);
    c.keeper = textOf(Keeperno->Text1);
    c.company = text::big5Pad(textOf(Titleno->Text1), 10);
    // Datatype stays null unless a window creates it; type 1 is then used.
    c.dataType = Datatype ? Datatype->value() : 1;
    return c;
}

// Only the answer "2" counts as a cancel. Any other, an empty one included, leaves "1" and the run
// goes on.
bool LabelWindow::askCopies() {
    cOkmark = QStringLiteral("1");
    const QString answer = framework::openDialog(*this, QStringLiteral("plabbroc"));
    if (answer == QStringLiteral("2")) cOkmark = answer;
    return cOkmark != QStringLiteral("2");
}

void LabelWindow::produce(const framework::PrintRequest& request, db::Cursor& working) {
    db::DataSession& data = session();
    const std::string workingAlias = working.alias();
    working.goTop();
    // Cancelling returns before the print table exists, so there is nothing to clean up.
    if (!askCopies()) return;
    core::TempFiles temp(state());
    const QString path = temp.tempfile(QStringLiteral("F"));
    const std::string printAlias = state()._xalias.toStdString();
    lastPrintPath_ = path;
    db::DbResult made;
    db::Cursor* print = data.createFreeTable(path.toStdString(), db::TableDef{"LABELS", working.fields(), {}}, printAlias, &made);
    // The result of the fill replaces that of the creation, so one check below covers both; a null
    // cursor means that the table was never made.
    if (print) made = fillPrintTable(data, workingAlias, printAlias);
    if (!print || !made.ok()) {
        messages().msgbox(QStringLiteral("W列印資料無法產生:") + QString::fromStdString(made.message));
    } else {
        data.select(printAlias);
        print->goTop();
        report::ReportVariables variables;
        output(request, layout(), variables);
    }
    // Success and failure both come through here. The table is closed before its file is erased,
    // as an open file may not be removable.
    data.close(printAlias);
    core::TableHelpers(state(), messages(), data).erasetemp(path);
    // The caller gets its working table back as the selected one.
    data.select(workingAlias);
}

}  // namespace orlex::assets
