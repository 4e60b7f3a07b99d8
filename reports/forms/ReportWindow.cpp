/*
 * Shared base for report windows: it builds the criteria rows, describes them in text, and turns a
 * print request into a temporary table and a printed report. createMembers() opens the tables,
 * lets the subclass declare its rows through the helpers here, and adds the print panel, whose
 * requests come back to run(). The helpers share grid_, rows_ and describers_, so the order of
 * declaration shapes the form, the widget names and the criteria text. Starting values that need
 * data are filled at the membersCreated signal.
 */
#include "reports/forms/ReportWindow.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "accounting/forms/getlgitemno.h"
#include "core/common/NameLookups.h"
#include "core/common/TableHelpers.h"
#include "core/common/TempFiles.h"
#include "framework/FieldBinding.h"
#include "reports/ReportTable.h"
#include "platform/text/Big5.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"
#include "platform/report/output/ReportOutput.h"

namespace orlex::reports {

// Builds no rows yet. declareCriteria() and tablesRead() are virtual, and a call from this
// constructor would not reach the subclass, so that work waits for createMembers().
ReportWindow::ReportWindow(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                           const QString& name, const QString& caption, int designedState)
    : stdforms(environment, name, SessionKind::Private, designedState), services_(services), caption_(caption) {
    pxytype = 5;  // centred
}

// The steps depend on each other: the tables are opened and ordered first, grid_ must exist before
// declareCriteria() adds rows to it, and the print panel goes in last so that it sits below them.
void ReportWindow::createMembers() {
    form1()->setWindowTitle(caption_);
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    const int decimals = state().marks.getmark(201, 1).toInt();
    // Kept in the form state, from where produce() copies both values into the report variables.
    state().cAmodec = QString::number(decimals);
    state().cAmopic = QString::fromStdString(text::getpiccomma(13, decimals));
    for (const auto& [table, tag] : tablesRead()) {
        // A table that does not open is passed over, and an empty tag leaves its order untouched.
        if (db::Cursor* open = session().use(table.toStdString())) {
            if (!tag.isEmpty()) open->setOrder(tag.toStdString());
        }
    }
    auto* layout = new QVBoxLayout(form1());
    grid_ = new QGridLayout;
    layout->addLayout(grid_);
    declareCriteria();
    Prtseter2 = new framework::prtseter(*this, services_, form1());
    Prtseter2->setRunMethod([this](const framework::PrintRequest& request) { run(request); });
    layout->addWidget(Prtseter2);
}

void ReportWindow::initFirstForm() { stdforms::initFirstForm(); }

// Moves rows_ on, so a helper that puts rows_ into a widget name must build that name before
// calling this.
void ReportWindow::addRow(QWidget* widget, bool blankMeansAll) {
    grid_->addWidget(widget, rows_, 0);
    if (blankMeansAll) grid_->addWidget(new QLabel(QStringLiteral("(空白表全部)"), form1()), rows_, 1);
    ++rows_;
}

// One code box with a picker on the given table. When nameField is given, a read-only box beside
// it shows the name belonging to the code; it takes no focus, so tabbing skips it.
framework::fgetkey* ReportWindow::codeField(const QString& caption, const QString& list, const QString& table,
                                            const QString& key, int width, const QString& nameField) {
    auto* field = new framework::fgetkey(*this, form1(), QStringLiteral("Fgetkey_") + key);
    field->Label1->setText(caption);
    field->Text1->pshowform = list;
    field->Text1->pshowselect = table;
    field->Text1->pshowkey = key;
    field->Text1->pshoworder = orderOf(table);
    field->Text1->setByteWidth(width);
    if (!nameField.isEmpty()) {
        auto* name = new QLineEdit(field);
        name->setObjectName(QStringLiteral("Name_") + key);
        name->setReadOnly(true);
        name->setFocusPolicy(Qt::NoFocus);
        field->layout()->addWidget(name);
        nameBoxes_.insert(field, name);
        // editingFinished comes from the user leaving the box or pressing Enter, so text set by
        // code does not refresh the name by itself.
        connect(field->Text1, &QLineEdit::editingFinished, this,
                [this, field, table, key, nameField] { showName(field, table, key, nameField); });
    }
    // Evaluated at print time, not now. With the caption 公司代號 and the code A01 it yields "公司代號:
    // A01"; a blank code yields an empty string, which criteriaText() drops.
    describers_.push_back([field] {
        const QString code = field->Text1->text().trimmed();
        return code.isEmpty() ? QString() : field->Label1->text().trimmed() + QStringLiteral(": ") + code;
    });
    addRow(field, true);
    return field;
}

// Valid for fields that codeField() made with a name box, since the box found in nameBoxes_ is
// used without a null check.
void ReportWindow::showName(framework::fgetkey* field, const QString& table, const QString& key, const QString& nameField) {
    const std::string code = text::rtrim(textOf(field->Text1));
    const db::Value name = core::NameLookups(session()).getname(db::Value::character(code), table.toStdString(),
                                                               key.toStdString(), nameField.toStdString());
    nameBoxes_.value(field)->setText(QString::fromStdString(name.text()));
}

// Two code boxes that share one picker setup. The start and end values go to pdispvalue of the
// lower and upper box in that order.
framework::pchoice_w* ReportWindow::codeRange(const QString& caption, const QString& list, const QString& table,
                                              const QString& key, int width, int startValue, int endValue) {
    auto* range = new framework::pchoice_w(*this, form1(), QStringLiteral("Pchoice_") + key);
    range->Slabel1->setText(caption + QStringLiteral(" 從"));
    for (framework::bgetkey* box : {range->xbeginno, range->xendno}) {
        box->pshowform = list;
        box->pshowselect = table;
        box->pshowkey = key;
        box->pshoworder = orderOf(table);
        box->setByteWidth(width);
    }
    // Set separately because the two ends may differ, as in a call with 1 and 2.
    range->xbeginno->pdispvalue = startValue;
    range->xendno->pdispvalue = endValue;
    describeRange(range->Slabel1, range->xbeginno, range->xendno);
    addRow(range, false);
    return range;
}

// The table and field names are joined into the SQL text, because identifiers cannot be bound as
// parameters; callers must pass fixed names and not user input.
framework::pchoice_x* ReportWindow::dateRange(const QString& caption, const QString& table, const QString& field) {
    auto* range = new framework::pchoice_x(*this, form1(), QStringLiteral("Pchoice_") + field);
    range->Slabel1->setText(caption + QStringLiteral(" 從"));
    // The earliest and the latest date of the field; undated rows give no start value.
    connect(this, &stdforms::membersCreated, range, [this, range, table, field] {
        const std::string f = field.toStdString();
        const auto edge = [&](const char* function) {
            const auto value = session().queryValue(std::string("SELECT ") + function + "(" + f + ") FROM " +
                                                    table.toStdString() + " WHERE coalesce(" + f + ", '') <> ''");
            // No value, or a text that is no date, leaves the box blank instead of failing.
            const auto date = value ? text::Date::fromDtos(value->text()) : std::nullopt;
            return date ? framework::FieldBinding::displayText(db::Value::date(*date), dateFormat()) : QString();
        };
        range->xbeginno->setText(edge("min"));
        range->xendno->setText(edge("max"));
    });
    describeRange(range->Slabel1, range->xbeginno, range->xendno);
    addRow(range, false);
    return range;
}

// Like dateRange() but without a query: both ends start at the session's _xtoday. With no field
// name to use, the widget is named after its row number.
framework::pchoice_x* ReportWindow::todayRange(const QString& caption) {
    auto* range = new framework::pchoice_x(*this, form1(), QStringLiteral("Pchoice_") + QString::number(rows_));
    range->Slabel1->setText(caption + QStringLiteral(" 從"));
    connect(this, &stdforms::membersCreated, range, [this, range] {
        const QString today = framework::FieldBinding::displayText(db::Value::date(state()._xtoday), dateFormat());
        range->xbeginno->setText(today);
        range->xendno->setText(today);
    });
    describeRange(range->Slabel1, range->xbeginno, range->xendno);
    addRow(range, false);
    return range;
}

// Unlike the single fields, a range is described even when both ends are blank, so it does not
// drop out of the criteria text.
void ReportWindow::describeRange(QLabel* caption, QLineEdit* from, QLineEdit* to) {
    describers_.push_back([caption, from, to] {
        QString label = caption->text().trimmed();
        // Removes the two characters, blank and 從, that the range helpers append: "部門代號 從" with
        // 100 and 200 becomes "部門代號: 100 至 200".
        if (label.endsWith(QStringLiteral(" 從"))) label.chop(2);
        return label + QStringLiteral(": ") + from->text().trimmed() + QStringLiteral(" 至 ") + to->text().trimmed();
    });
}

// Joins the parts in the order the rows were declared, with two blanks between them. Each call
// reads the current widget contents.
QString ReportWindow::criteriaText() const {
    QStringList parts;
    for (const auto& describe : describers_)
        if (const QString part = describe(); !part.isEmpty()) parts << part;
    return parts.join(QStringLiteral("  "));
}

// Returns the new row both as the result and through box. The row has a QHBoxLayout, which
// option() relies on.
QWidget* ReportWindow::captioned(const QString& caption, QWidget*& box) {
    box = new QWidget(form1());
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    if (!caption.isEmpty()) line->addWidget(new QLabel(caption, box));
    return box;
}

framework::chkbox* ReportWindow::checkBox(const QString& caption) {
    auto* box = new framework::chkbox(*this, form1(), QStringLiteral("Chkbox_") + QString::number(rows_), caption);
    // A ticked box is described by its own caption alone; an unticked one adds nothing.
    describers_.push_back([box] { return box->isChecked() ? box->text() : QString(); });
    addRow(box, false);
    return box;
}

// Several boxes in one row that counts as a single entry in the criteria text.
std::vector<framework::chkbox*> ReportWindow::checkBoxes(const QString& caption, const QStringList& captions) {
    QWidget* row = nullptr;
    captioned(caption, row);
    std::vector<framework::chkbox*> boxes;
    for (const QString& text : captions) {
        // rows_ stays the same during the loop, so the box index is what tells the names apart:
        // row 4 gives Chkbox_4_0, Chkbox_4_1 and so on.
        auto* box = new framework::chkbox(*this, row, QStringLiteral("Chkbox_%1_%2").arg(rows_).arg(boxes.size()), text);
        row->layout()->addWidget(box);
        boxes.push_back(box);
    }
    // Holds its own copy of the pointer list, as the local one is returned to the caller. Ticking
    // A and C gives the caption followed by ": A,C".
    describers_.push_back([caption, boxes] {
        QString ticked;
        for (framework::chkbox* box : boxes)
            if (box->isChecked()) ticked += (ticked.isEmpty() ? QString() : QStringLiteral(",")) + box->text();
        return ticked.isEmpty() ? QString() : caption + QStringLiteral(": ") + ticked;
    });
    addRow(row, false);
    return boxes;
}

// A drop-down filled from the table when membersCreated fires, not during the call. The visible
// text is code and name, while the item data holds the padded code alone.
framework::combo* ReportWindow::codeList(const QString& caption, const QString& table, const QString& key,
                                         const QString& nameField, int width) {
    QWidget* row = nullptr;
    captioned(caption, row);
    auto* list = new framework::combo(*this, row, QStringLiteral("Combo_") + key);
    row->layout()->addWidget(list);
    connect(this, &stdforms::membersCreated, list, [this, list, table, key, nameField, width] {
        // The empty first entry stands for no restriction and is there even if the query fails.
        list->addItem(QString(), QString());
        const std::string sql = "SELECT " + key.toStdString() + ", " + nameField.toStdString() + " FROM " +
                                table.toStdString() + " ORDER BY " + key.toStdString() + " COLLATE BIG5";
        // The rows use an alias of their own, _xalias plus "_l", which is closed after the loop so
        // that the next list can take it again.
        if (db::Cursor* rows = session().query(sql, {}, state()._xalias.toStdString() + "_l")) {
            for (rows->goTop(); !rows->eof(); rows->skip()) {
                const std::string code = text::big5Pad(rows->value(key.toStdString()).text(), width);
                list->addItem(QString::fromStdString(code + " " + rows->value(nameField.toStdString()).text()),
                              QString::fromStdString(code));
            }
            session().close(state()._xalias.toStdString() + "_l");
        }
    });
    describers_.push_back([caption, list] {
        return list->currentData().toString().trimmed().isEmpty() ? QString()
                                                                  : caption + QStringLiteral(": ") + list->currentText().trimmed();
    });
    addRow(row, true);
    return list;
}

// Reads the item data, so the name is not included. A null list or no selection gives an empty
// string, and a code keeps the padding from codeList().
std::string ReportWindow::codeOf(const framework::combo* list) {
    return list ? list->currentData().toString().toStdString() : std::string();
}

// Skips the lookup for a blank code. Trailing blanks are cut before the search, leading ones are
// kept.
std::string ReportWindow::nameOf(const std::string& code, const char* table, const char* key, const char* nameField) {
    if (text::alltrim(code).empty()) return {};
    return core::NameLookups(session()).getname(db::Value::character(text::rtrim(code)), table, key, nameField).text();
}

// Null and empty values are ignored, and with none left the result is blank. Text is compared
// character by character, so "9" would rank above "10"; the stored values need equal width for a
// true maximum.
QString ReportWindow::highest(const QString& table, const QString& field) {
    const std::string f = field.toStdString();
    const auto value = session().queryValue("SELECT max(" + f + ") FROM " + table.toStdString() + " WHERE coalesce(" + f +
                                            ", '') <> ''");
    return value ? QString::fromStdString(value->text()) : QString();
}

// Asks for a short code and puts the account found for it into the field. A blank answer leaves
// the field as it was.
void ReportWindow::accountByShortCode(framework::bgetkey* field) {
    framework::FormEnvironment own = environment();
    // The copied environment is pointed at this window's session, so the dialog works on the same
    // data session as the form.
    own.session = &session();
    const QString shortCode = accounting::getlgitemno::ask(own);
    if (shortCode.trimmed().isEmpty()) return;
    field->setText(accounting::getlgitemno::accountOf(session(), shortCode));
}

// The first entry for a table wins; a table not in tablesRead() gives an empty tag.
QString ReportWindow::orderOf(const QString& table) const {
    for (const auto& [name, tag] : tablesRead())
        if (name == table) return tag;
    return {};
}

// A plain typed field without a picker. listField() builds on it.
framework::getkey* ReportWindow::textField(const QString& caption, int width, bool blankMeansAll) {
    auto* field = new framework::getkey(*this, form1(), QStringLiteral("Getkey_") + QString::number(rows_));
    field->Label1->setText(caption);
    field->Text1->setByteWidth(width);
    describers_.push_back([field] {
        const QString typed = field->Text1->text().trimmed();
        return typed.isEmpty() ? QString() : field->Label1->text().trimmed() + QStringLiteral(": ") + typed;
    });
    addRow(field, blankMeansAll);
    return field;
}

// The user can type into the field or use the button; a click replaces the whole text with what
// the picker returns, even if that is empty.
framework::getkey* ReportWindow::listField(const QString& caption, int width, std::function<QString()> picker) {
    framework::getkey* field = textField(caption, width, true);
    auto* button = new QPushButton(QStringLiteral("輸入"), field);
    // textField() has already moved rows_ on, so subtracting 1 gives the button the number of its
    // field: Getkey_3 gets Input_3.
    button->setObjectName(QStringLiteral("Input_") + QString::number(rows_ - 1));
    button->setFocusPolicy(Qt::NoFocus);
    field->layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, [field, picker = std::move(picker)] { field->Text1->setText(picker()); });
    return field;
}

// The order of the captions matters, because criteria() passes the chosen position on as a number
// and not as text.
framework::opkey* ReportWindow::dataTypeOption() {
    return option(QStringLiteral("資料型態"), {QStringLiteral("排除無帳"), QStringLiteral("僅列印無帳"), QStringLiteral("全部")});
}

// One choice from several captions in a row.
framework::opkey* ReportWindow::option(const QString& caption, const QStringList& captions) {
    QWidget* box = nullptr;
    captioned(caption, box);
    auto* group = new framework::opkey(*this, box, QStringLiteral("Opkey_") + QString::number(rows_), captions);
    // The cast reaches the addWidget() overload with a stretch factor, which QLayout lacks. It
    // holds because captioned() installs a QHBoxLayout.
    static_cast<QHBoxLayout*>(box->layout())->addWidget(group, 1);
    describers_.push_back([caption, group] {
        // The value doubles as the button id; if no button has it, the row is left out of the
        // criteria text.
        const QRadioButton* chosen = group->button(group->value());
        return chosen ? caption + QStringLiteral(": ") + chosen->text() : QString();
    });
    addRow(box, false);
    return group;
}

// Leaves blanks as typed; callers trim where they need to.
std::string ReportWindow::textOf(const QLineEdit* box) { return box ? box->text().toStdString() : std::string(); }

// Null, blank and unparseable input all come back as a default-constructed date. The field
// definition merely tells the parser to expect a date; its name has no effect on the result here.
text::Date ReportWindow::dateOf(const QLineEdit* box) const {
    if (!box || box->text().trimmed().isEmpty()) return {};
    const auto value = framework::FieldBinding::parseText(box->text(), db::FieldDef::D("d"), dateFormat());
    return value ? value->dateValue() : text::Date();
}

// Handles one print request from start to end: build the temporary table, print it or tell the
// user why not, then clean up. Without an output service, or when accepted() refuses, it returns
// before creating anything.
void ReportWindow::run(const framework::PrintRequest& request) {
    if (!services_.reportOutput || !accepted()) return;
    db::DataSession& data = session();
    // Remembered because building and printing change the selected alias; it is restored at the
    // end if there was one.
    const std::string remembered = data.selectedAlias();
    core::TempFiles temp(state());
    const QString path = temp.tempfile(QStringLiteral("F"));
    const std::string alias = state()._xalias.toStdString();
    // Still holds the path after the cleanup below has run.
    lastTablePath_ = path;
    const std::string scratch = alias + "_q";
    db::DbResult built;
    db::Cursor* table = buildTable(path.toStdString(), alias, scratch, &built);
    // A failed build is handled before the row count, so table is known to be non-null when
    // count() is called.
    if (!table || !built.ok()) {
        messages().msgbox(QStringLiteral("W列印資料無法產生:") + QString::fromStdString(built.message));
    } else if (checksEmpty() && table->count() == 0) {
        messages().msgbox(english() ? QStringLiteral("SNo data found") : QStringLiteral("S 查無資料"));
    } else {
        // The table is selected and placed on its first row because the default produce() ignores
        // the cursor and works from the session.
        data.select(alias);
        table->goTop();
        produce(request, *table);
    }
    data.close(alias);  // erasetemp closes by name, not by this alias
    core::TableHelpers(state(), messages(), data).erasetemp(path);
    if (!remembered.empty()) data.select(remembered);
}

// query() is called here, so the criteria are read at print time. The failure details go to the
// caller through result.
db::Cursor* ReportWindow::buildTable(const std::filesystem::path& file, const std::string& alias, const std::string& scratch,
                                     db::DbResult* result) {
    return buildReportTable(session(), query(), columnTypes(), columnsDeclared(), file, alias, scratch, result);
}

// Fills the variables shared by these reports, then lets the subclass add its own, and only then
// prints. The table itself is not passed on; the output works on the session, where run() has
// selected it.
void ReportWindow::produce(const framework::PrintRequest& request, db::Cursor&) {
    report::ReportVariables variables;
    variables.set("cAmodec", report::ReportValue::text(state().cAmodec.toStdString()));
    variables.set("cAmopic", report::ReportValue::text(state().cAmopic.toStdString()));
    variables.set("cCriteria", report::ReportValue::text(criteriaText().toStdString()));
    addVariables(variables);
    output(request, layout(), variables);
}

// Adds the page total, title and date to the caller's variables, so a subclass that calls this
// directly gets them too.
void ReportWindow::output(const framework::PrintRequest& request, const QString& layoutName,
                          report::ReportVariables& variables) {
    variables.set(report::ReportOutput::kPageTotal.toStdString(), report::ReportValue::number(-1));
    variables.set("_xtitle", report::ReportValue::text(state()._xtitle.toStdString()));
    variables.set("_xtoday", report::ReportValue::date(state()._xtoday));
    // The output object is obtained anew for each print from this window's session; the page range
    // and the print target come unchanged from the request.
    services_.reportOutput(session()).xReport2(request.lnPrint, layoutName, request.lnBpageno, request.lnEpageno,
                                                request.lcXr2exp_prg, variables);
}

}  // namespace orlex::reports
