// The entry model form's controls, numbering and save steps.
#include "accounting/forms/model.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "accounting/ModelNumbers.h"
#include "framework/editing/DetailRows.h"
#include "framework/DialogWindow.h"
#include "platform/db/Cursor.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::accounting {

namespace {

// Edits one model row in model_v together with its lines in modeli_v. createMembers opens both
// views and ties the fields, grid, toolbar and navigator to them, while two small subclasses send
// grid entry and toolbar actions back into the form. A save goes through saveModel, which prepares
// the lines and settles the code, then through the framework's save, which calls codeFree by way
// of psavecheck. Search and browse leave the wanted code in state().cModelno, and search then has
// standOn move both views to it.
constexpr const char* kModels = "model_v";
constexpr const char* kLines = "modeli_v";

// Numbers the current line on entry to the grid. The base call comes first because numberLine
// works on whichever row is current afterwards.
class ModelLines : public framework::xbrowse {
public:
    ModelLines(accounting::model& form, QWidget* parent) : xbrowse(form, parent), form_(form) {}
    void enterGrid(bool toRememberedCell = true) override {
        xbrowse::enterGrid(toRememberedCell);
        form_.numberLine();
    }

private:
    accounting::model& form_;
};

// Puts the form's own steps around the framework's actions. doSave hands over to saveModel, which
// comes back through baseSave; calling doSave from there instead would recurse without end.
class ModelToolbar : public framework::cmdmenu {
public:
    ModelToolbar(accounting::model& form, QWidget* parent) : cmdmenu(form, parent), form_(form) {}
    void doNew() override {
        // The framework's New has to run first, since startModel writes the proposed code into the
        // current model row and checks nothing about the state itself.
        cmdmenu::doNew();
        form_.startModel();
    }
    void doSave() override { form_.saveModel(); }
    // The framework's save, once the model's lines are ready.
    void baseSave() { cmdmenu::doSave(); }
    void seekprg() override { form_.search(); }
    void printprg() override { form_.print(); }

private:
    accounting::model& form_;
};

// Finds the name for the source number in one line's field. An empty or non-numeric cell becomes 0
// through toInt, and a number without a dbsource row gives an empty name.
QString sourceName(db::DataSession& session, const framework::RowValue& row, const char* field) {
    db::Params p;
    p.set("no", db::Value::numeric(text::Decimal(row(QString::fromLatin1(field)).toInt())));
    const auto v = session.queryValue("SELECT sname FROM dbsource WHERE dbno = :no LIMIT 1", p);
    return v ? QString::fromStdString(v->text()) : QString();
}

}  // namespace

model::model(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("model"), SessionKind::Private) {}

// Serial numbering is the default: just the value "1" switches to typed codes, so a blank mark
// also counts as serial.
bool model::serialCodes() const { return state().getmark(345, 1) != QStringLiteral("1"); }

void model::createMembers() {
    db::DataSession& data = session();
    if (db::Cursor* models = data.openView(kModels)) {
        models->setBuffering(db::Buffering::OptimisticRow);
        models->goTop();
    }
    // Lines are buffered as a table, not by row, because several of them are changed before one
    // save.
    if (db::Cursor* lines = data.openView(kLines)) lines->setBuffering(db::Buffering::OptimisticTable);
    data.select(kModels);
    form1()->setWindowTitle(QStringLiteral("傳票分錄管理系統"));

    auto* layout = new QVBoxLayout(form1());
    auto* head = new QGridLayout;
    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QStringLiteral("分錄代號"));
    Fgetkey1->Text1->setMainKey(true);
    Fgetkey1->Text1->pshowform = QStringLiteral("seekmodel");
    Fgetkey1->Text1->pshowselect = QStringLiteral("model");
    Fgetkey1->Text1->pshowkey = QStringLiteral("modelno");
    Fgetkey1->Text1->setSource(QStringLiteral("model_v.modelno"));
    Getkey1 = new framework::getkey(*this, form1(), QStringLiteral("Getkey1"));
    Getkey1->Label1->setText(QStringLiteral("用途名稱"));
    Getkey1->Text1->setSource(QStringLiteral("model_v.mname"));
    head->addWidget(Fgetkey1, 0, 0);
    head->addWidget(Getkey1, 1, 0, 1, 2);
    layout->addLayout(head);

    Xbrowse1 = new ModelLines(*this, form1());
    Xbrowse1->pbrowselect = QString::fromLatin1(kLines);
    // One character for each of the eight columns below; the zeros fall on the three calculated
    // name columns. Adding or moving a column means changing this string too.
    Xbrowse1->pbrowmark = QStringLiteral("11010101");
    Xbrowse1->bind({{QStringLiteral("line_no"), QStringLiteral("項次")},
                    {QStringLiteral("itemno"), QStringLiteral("科目代號")},
                    {QString(), QStringLiteral("科 目 名 稱"), false,
                     [this](const framework::RowValue& row) {
                         // The name is looked up from the row's code and not stored in the line,
                         // so it follows a changed code; an unknown account shows an empty name.
                         db::Params p;
                         p.set("itemno", db::Value::character(row(QStringLiteral("itemno")).toString().toStdString()));
                         const auto v = session().queryValue("SELECT itemname FROM items WHERE itemno = :itemno LIMIT 1", p);
                         return v ? QString::fromStdString(v->text()) : QString();
                     }},
                    {QStringLiteral("dbno1"), QStringLiteral("借方來源")},
                    {QString(), QStringLiteral("名 稱"), false,
                     [this](const framework::RowValue& row) { return sourceName(session(), row, "dbno1"); }},
                    {QStringLiteral("dbno2"), QStringLiteral("貸方來源")},
                    {QString(), QStringLiteral("名 稱"), false,
                     [this](const framework::RowValue& row) { return sourceName(session(), row, "dbno2"); }},
                    {QStringLiteral("smark"), QStringLiteral("參照"), true}});
    // The account column is 2 here but 1 in onCellChanged, and setChoices below takes 3 and 5 for
    // dbno1 and dbno2: this call counts from one, the others from zero.
    Xbrowse1->setCodeColumn(2, QStringLiteral("seekitem"), {QStringLiteral("items"), QStringLiteral("itemno"), QStringLiteral("itemsn")});
    // Both sources are drop-downs of the shipped amount sources; 0 is a side without amount.
    QList<framework::DetailGridModel::Choice> sources;
    // The sources are copied into a list once, while the form is built, so the cursor can be
    // closed at once. Sources added later do not appear in a form that is already open.
    if (db::Cursor* rows = data.query("SELECT dbno, sname FROM dbsource ORDER BY dbno", {}, "_sources")) {
        for (rows->goTop(); !rows->eof(); rows->skip())
            sources.push_back({QString::fromStdString(rows->value("dbno").number().toString(0)),
                               QString::fromStdString(rows->value("sname").text())});
        data.close("_sources");
        // The query worked under another alias, so the model view is selected again for the
        // toolbar and navigator.
        data.select(kModels);
    }
    for (int column : {3, 5}) Xbrowse1->model()->setChoices(column, sources, QStringLiteral("0"));
    Xbrowse1->model()->choiceRefused = [this](int, const QString&) {
        showFieldMessage(QStringLiteral("此資料不在檔內"), QStringLiteral("Numbers are not file"));
    };
    // Column 1 is the account code, so a line added within the grid gets its number when its
    // account is entered, without leaving and re-entering the grid.
    Xbrowse1->onCellChanged = [this](int, int column) {
        if (column == 1) numberLine();
    };
    layout->addWidget(Xbrowse1, 1);

    Cmdmenu1 = new ModelToolbar(*this, form1());
    Cmdmenu1->ptablename = QString::fromLatin1(kModels);
    Cmdmenu1->pitemtable = QString::fromLatin1(kLines);
    Cmdmenu1->potom = true;
    Cmdmenu1->pviewdbf = true;
    Cmdmenu1->pmainfield = QStringLiteral("modelno");
    Cmdmenu1->psavecheck = [this] { return codeFree(); };
    Fpointer1 = new framework::fpointer(*this, form1());
    Fpointer1->ptablename = QString::fromLatin1(kModels);
    Fpointer1->pmainkey = QStringLiteral("modelno");
    Fpointer1->potom = true;
    Fpointer1->pviewdbf = true;
    Fpointer1->pitemtable = QString::fromLatin1(kLines);
    Fpointer1->browseAction = [this] { browse(); };
    Fhelp1 = new framework::fhelp(*this, form1());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdmenu1);
    bottom->addStretch();
    bottom->addWidget(Fpointer1);
    bottom->addWidget(Fhelp1);
    layout->addLayout(bottom);
}

// Prepares the row that New has left current. Typed codes open the code field and start there;
// serial codes lock it and start at the usage name.
void model::startModel() {
    const bool serial = serialCodes();
    Fgetkey1->setEnabled(!serial);
    if (!serial) {
        Fgetkey1->Text1->setFocus();
        return;
    }
    // This number is a preview and reserves nothing: saveModel takes its own number and stores
    // that one. If the preview fails, the code stays as New left it and no message appears here.
    const ModelNumber next = peekModelNumber(session());
    if (db::Cursor* models = session().cursor(kModels); models && next.ok()) {
        models->replace("modelno", db::Value::character(next.code));
        refresh();
    }
    Getkey1->Text1->setFocus();
}

void model::numberLine() {
    const int state = pCondflag();
    if (state != int(framework::EditState::New) && state != int(framework::EditState::Edit)) return;
    db::Cursor* lines = session().cursor(kLines);
    if (!lines || lines->eof() || lines->bof() || lines->count() == 0) return;
    // A line that already has a number keeps it, so removing a line does not renumber the others.
    if (!lines->value("line_no").number().isZero()) return;
    // currentModelRow counts from zero: the third row is 2 and gets number 3.
    lines->replace("line_no", db::Value::numeric(text::Decimal(long(lines->currentModelRow() + 1))));
    refresh();
}

// Checks and completes the lines, settles the code, copies it into the header and lines, then runs
// the framework's save. The line check comes before takeModelNumber, so a save refused for a line
// without sources uses up no serial number.
void model::saveModel() {
    db::DataSession& data = session();
    db::Cursor* models = data.cursor(kModels);
    db::Cursor* lines = data.cursor(kLines);
    if (!models || !lines) return;
    // Numbering precedes the removal of lines without an account. If the second of three lines is
    // dropped, the others go on to the save as 1 and 3.
    framework::DetailRows::numberUnnumbered(*lines);
    // A line with neither source stops the save, lines without an account included.
    for (lines->goTop(); !lines->eof(); lines->skip()) {
        if (lines->value("dbno1").number().isZero() && lines->value("dbno2").number().isZero()) {
            messages().msgbox(QStringLiteral("S只有單方借貸，不可存檔"));
            lines->goTop();
            refresh();
            return;
        }
    }
    std::string code = text::rtrim(Fgetkey1->Text1->text().toStdString());
    // Just a new model under serial numbering takes a number. An edited model, or a typed code,
    // keeps what the code field holds.
    if (pCondflag() == int(framework::EditState::New) && serialCodes()) {
        const ModelNumber taken = takeModelNumber(data);
        if (!taken.ok()) {
            messages().msgbox(QString::fromStdString(taken.message));
            return;
        }
        code = taken.code;
    }
    const db::Value key = db::Value::character(code);
    models->replace("modelno", key);
    // The loop advances only past lines it keeps. After a deletion it starts again at the top
    // instead of relying on the pointer, and lines already handled simply receive the same key
    // again. With a blank second line of three, the first is written twice and the third once.
    for (lines->goTop(); !lines->eof();) {
        if (text::rtrim(lines->value("itemno").text()).empty()) {
            lines->deleteRecord();
            lines->goTop();
            continue;
        }
        lines->replace("modelno", key);
        lines->skip();
    }
    refresh();
    // The cast holds because createMembers always builds Cmdmenu1 as a ModelToolbar. Creating
    // another toolbar class there would break it.
    static_cast<ModelToolbar*>(Cmdmenu1)->baseSave();
    // The cursor is fetched again by alias, so nothing here depends on the earlier pointer
    // outliving the save.
    if (db::Cursor* shown = data.cursor(kLines)) shown->goTop();
    refresh();
}

// Counts the stored models that hold the code about to be saved; one hit refuses the save. It
// reads the code from the view, so saveModel must have written it there first.
bool model::codeFree() {
    db::Cursor* models = session().cursor(kModels);
    if (!models) return true;
    db::Params p;
    p.set("code", models->value("modelno"));
    std::string sql = "SELECT count(*) FROM model WHERE modelno = :code";
    if (pCondflag() != int(framework::EditState::New)) {
        // An edited model keeps its own row.
        p.set("own", db::Value::integer(std::int32_t(models->recno())));
        sql += " AND rowid <> :own";
    }
    const auto held = session().queryValue(sql, p);
    if (held && !held->number().isZero()) {
        messages().msgbox(QStringLiteral("W此編號已存在檔內"));
        return false;
    }
    return true;
}

// Moves the form to a model after rereading the view. The match is on the whole code without
// trailing blanks, so a padded answer such as "A1   " finds "A1". A blank or unknown code ends on
// the first model.
void model::standOn(const QString& modelno) {
    db::DataSession& data = session();
    db::Cursor* models = data.cursor(kModels);
    if (!models) return;
    models->requery();
    models->goTop();
    const std::string wanted = text::rtrim(modelno.toStdString());
    if (!wanted.empty()) models->locate([&wanted](const db::Cursor& c) { return c.value("modelno").text() == wanted; });
    if (models->eof()) models->goTop();
    // The lines are reread after the header has settled, so that they are fetched for the model
    // now current.
    if (db::Cursor* lines = data.cursor(kLines)) lines->requery();
    data.select(kModels);
    refresh();
}

void model::search() {
    const QString answer = framework::openDialog(*this, QStringLiteral("modelsfmt"));
    state().cModelno = answer;
    // A quit leaves the form on the model it was showing.
    if (!answer.startsWith(QStringLiteral("NOSHOW"))) standOn(answer);
}

void model::browse() {
    // Five blanks, the width of a code, clear the earlier answer, so a quit list does not leave an
    // old choice behind.
    state().cModelno = QString(5, QLatin1Char(' '));
    framework::fpointer::Browse how;
    how.listForm = QStringLiteral("lookmodelbrs");
    how.sql = "SELECT * FROM model ORDER BY modelno COLLATE BIG5";
    how.onlyWhenChosen = true;
    how.requeryMain = true;
    const QString chosen = Fpointer1->browse(how);
    if (!chosen.isEmpty()) state().cModelno = chosen;
}

void model::print() {
    framework::openDialog(*this, QStringLiteral("pmodel"));
    // The dialog works with its own selection; the model view is made current again before the
    // form redraws.
    session().select(kModels);
    refresh();
}

}  // namespace orlex::accounting
