// The model print's table of lines and its run.
#include "accounting/forms/pmodel.h"

#include <QVBoxLayout>

#include <set>

#include "core/common/TableHelpers.h"
#include "core/common/TempFiles.h"
#include "platform/report/output/ReportOutput.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::accounting {

// Prints the lines of the entry models in a code range, from a window that stays open beside its
// caller. run() joins the lines to their models in a temporary cursor, then copies them into a
// free table with further columns for the source names and the account name, and prints that table
// through the layout rpmodel. The joined cursor is closed once it is copied, the print table after
// the report. The work is done in the caller's session, so the alias selected on entry is selected
// again after printing.
pmodel::pmodel(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : stdforms(environment, QStringLiteral("pmodel"), SessionKind::Shared, int(framework::EditState::Edit)),
      services_(services) {}

void pmodel::ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                 QObject* caller) {
    // On the heap because show() returns at once. The window goes when it is released or when its
    // caller is destroyed, whichever comes first. deleteLater waits for the event loop, so the
    // window is not destroyed inside its own signal. Connecting before start() means a release
    // during it is seen too.
    auto* window = new pmodel(environment, services);
    if (caller) window->setParent(caller);
    connect(window, &stdforms::released, window, &QObject::deleteLater);
    window->start();
    window->show();
}

// A number other than 1 and 2, such as 0, gives an empty name, and the column stays blank.
QString pmodel::debitSourceName(int number) {
    switch (number) {
    case 1: return QStringLiteral("折舊額");
    case 2: return QStringLiteral("累積折舊");
    default: return {};
    }
}

// Adds 3 to the debit names, so a wording changed there changes on both sides. On the debit side 3
// stays blank.
QString pmodel::creditSourceName(int number) {
    return number == 3 ? QStringLiteral("單別總額") : debitSourceName(number);
}

void pmodel::createMembers() {
    form1()->setWindowTitle(QStringLiteral("傳票分錄設定資料列印"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* layout = new QVBoxLayout(form1());
    Pchoice_w1 = new framework::pchoice_w(*this, form1());
    Pchoice_w1->Slabel1->setText(QStringLiteral("分錄代號 從"));
    for (framework::bgetkey* box : {Pchoice_w1->xbeginno, Pchoice_w1->xendno}) {
        box->pshowform = QStringLiteral("seekmodel");
        box->pshowselect = QStringLiteral("model");
        box->pshowkey = QStringLiteral("modelno");
        // Five bytes, as run() cuts the bounds and as the modelno column of the print table holds.
        box->setByteWidth(5);
    }
    // The start stays blank, the end is the highest code.
    if (const auto highest = session().queryValue("SELECT modelno FROM model ORDER BY modelno COLLATE BIG5 DESC LIMIT 1"))
        Pchoice_w1->xendno->setText(QString::fromStdString(highest->text()));
    Prtseter1 = new framework::prtseter(*this, services_, form1());
    Prtseter1->setRunMethod([this](const framework::PrintRequest& request) { run(request); });
    layout->addWidget(Pchoice_w1);
    layout->addWidget(Prtseter1);
}

void pmodel::run(const framework::PrintRequest& request) {
    if (!services_.reportOutput) return;
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    // A blank start becomes the empty string, which no code sorts before, so the range then begins
    // at the first model.
    const auto bound = [](framework::bgetkey* box) { return text::rtrim(text::big5Cut(box->text().toStdString(), 5)); };
    const std::string first = bound(Pchoice_w1->xbeginno), last = bound(Pchoice_w1->xendno);
    db::Params p;
    p.set("first", db::Value::character(first));
    p.set("last", db::Value::character(last));
    core::TempFiles temp(state());
    const std::string joined = temp.tempfile(QStringLiteral("C")).toStdString();
    // The inner join leaves out lines whose model is missing, and a model without lines does not
    // appear. rowid settles the order of lines within a model.
    db::Cursor* lines = data.query(
        "SELECT l.modelno, m.mname, l.itemno, l.dbno1, l.dbno2, l.smark FROM modeli l JOIN model m ON m.modelno = l.modelno "
        "WHERE l.modelno >= :first AND l.modelno <= :last ORDER BY l.modelno COLLATE BIG5, l.rowid",
        p, joined);
    if (!lines) return;

    db::TableDef def;
    def.name = "MODELPRINT";
    def.fields = {db::FieldDef::C("modelno", 5),  db::FieldDef::C("mname", 40),   db::FieldDef::C("itemno", 8),
                  db::FieldDef::N("dbno1", 2),     db::FieldDef::C("dbname1", 10), db::FieldDef::N("dbno2", 2),
                  db::FieldDef::C("dbname2", 10),  db::FieldDef::L("smark"),       db::FieldDef::C("itemname", 40)};
    const QString path = temp.tempfile(QStringLiteral("F"));
    const std::string alias = temp.tempfile(QStringLiteral("C")).toStdString();
    db::DbResult created;
    db::Cursor* print = data.createFreeTable(path.toStdString(), def, alias, &created);
    if (!print) {
        // The close after the loop is not reached on this path, so the joined cursor is closed
        // here.
        data.close(joined);
        messages().msgbox(QStringLiteral("W暫存檔無法建立:") + QString::fromStdString(created.message));
        return;
    }
    std::set<std::string> models;
    for (lines->goTop(); !lines->eof(); lines->skip()) {
        print->appendBlank();
        // These six fields carry the same name in both tables; the two source names and the
        // account name are filled in below.
        for (const char* field : {"modelno", "mname", "itemno", "dbno1", "dbno2", "smark"}) print->replace(field, lines->value(field));
        const int debit = lines->value("dbno1").integerValue(), credit = lines->value("dbno2").integerValue();
        print->replace("dbname1", db::Value::character(debitSourceName(debit).toStdString()));
        print->replace("dbname2", db::Value::character(creditSourceName(credit).toStdString()));
        db::Params account;
        account.set("itemno", lines->value("itemno"));
        // An account that is not in items leaves the name blank, and the line still prints.
        const auto name = data.queryValue("SELECT itemname FROM items WHERE itemno = :itemno LIMIT 1", account);
        print->replace("itemname", db::Value::character(name ? name->text() : std::string()));
        // A set counts a model once: three lines of one model and two of another give nFcounter 2.
        models.insert(lines->value("modelno").text());
    }
    data.close(joined);
    print->goTop();
    data.select(alias);

    using report::ReportValue;
    report::ReportVariables variables;
    variables.set("cBmodelno", ReportValue::text(first));
    variables.set("cEmodelno", ReportValue::text(last));
    variables.set("nFcounter", ReportValue::number(int(models.size())));
    variables.set("_xtitle", ReportValue::text(state()._xtitle.toStdString()));
    variables.set(report::ReportOutput::kPageTotal.toStdString(), ReportValue::number(-1));
    services_.reportOutput(data).xReport2(request.lnPrint, QStringLiteral("rpmodel"), request.lnBpageno, request.lnEpageno,
                                          request.lcXr2exp_prg, variables);
    data.close(alias);
    // The file goes to deltemp after its table has been closed.
    core::TableHelpers(state(), messages(), data).deltemp(path, QStringLiteral("1"));
    if (!remembered.empty()) data.select(remembered);
}

}  // namespace orlex::accounting
