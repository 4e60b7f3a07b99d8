// The members of the slip print window: their print cursors and head values.
#include "slips/forms/SlipPrint.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/TempFiles.h"
#include "platform/report/output/ReportOutput.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::slips {

namespace {

// Prints one stored slip, with each kind of slip described by a row of the table here rather than
// by a class of its own. createMembers builds the number field and the print setter from that row,
// and the print setter calls run for each output. run gathers the slip into a cursor, lets
// variables turn its first row into head values, hands both to the report output and then removes
// the cursor. The amount format goes through the shared application state as well as into the
// report variables, and the session's selected alias is put back at the end.
struct MemberRow {
    SlipMember member;
    const char* window;
    const char16_t* caption;
    const char16_t* numberCaption;
    const char* table;
    const char* tag;
    const char* numberList;
    const char* layout;
    bool singleAsset;  // one row on A5 landscape, amounts through cPripic
    const char* sql;   // the slip's rows for :t, a missing asset or department leaving its fields empty
    // Declares the columns that the joins add to the slip's own fields, under the names used in
    // `sql`. The two must change together: a column added to the SELECT needs its definition here.
    // In the quantity change the asset's department is called adeptno, because deptno is taken by
    // the one from the slip's head.
    std::initializer_list<db::FieldDef> joined;
};

const MemberRow& rowOf(SlipMember member) {
    using db::FieldDef;
    // Static because `joined` is an initializer_list, which refers to its elements without owning
    // them. Inside this array they live as long as the program, so the reference returned by rowOf
    // and its field list stay valid after the call.
    static const MemberRow rows[] = {
        {SlipMember::Reduction, "pdessetf", u"資產減損單列印", u"減損單號", "desset", "dessetn", "seekdesset", "rpdesset1", true,
         "SELECT d.*, coalesce(a.kindno, '') AS kindno, coalesce(a.keeperno, '') AS keeperno, coalesce(a.unit, '') AS unit, "
         "coalesce(a.titleno, '') AS titleno, coalesce(a.astspeci, '') AS astspeci, coalesce(g.deptname, '') AS deptname "
         "FROM desset d LEFT JOIN asset a ON a.astno = d.astno LEFT JOIN dept g ON g.deptno = d.deptno WHERE d.tradeno = :t",
         {FieldDef::C("kindno", 10), FieldDef::C("keeperno", 10), FieldDef::C("unit", 4), FieldDef::C("titleno", 10),
          FieldDef::M("astspeci"), FieldDef::C("deptname", 20)}},
        {SlipMember::ValueChange, "pasidprif", u"資產增減值表單列印", u"異動單號", "asidpri", "asidprin", "seekasidpri",
         "rpasidpri1", true,
         "SELECT v.*, coalesce(a.astname, '') AS astname, coalesce(a.getdate, '') AS getdate, "
         "coalesce(a.inccost, 0) AS inccost, coalesce(a.getcost, 0) AS getcost, coalesce(a.descost, 0) AS descost "
         "FROM asidpri v LEFT JOIN asset a ON a.astno = v.astno WHERE v.tradeno = :t",
         {FieldDef::C("astname", 150), FieldDef::D("getdate"), FieldDef::N("inccost", 14, 4), FieldDef::N("getcost", 14, 4),
          FieldDef::N("descost", 14, 4)}},
        {SlipMember::Transfer, "pastranf", u"資產移轉單列印", u"移轉單號", "astran", "astrann", "seekastran", "rpastran1", false,
         "SELECT i.*, coalesce(h.titleno, '') AS titleno, coalesce(h.reasno, '') AS reasno, coalesce(h.datadate, '') AS datadate "
         "FROM astitem i LEFT JOIN astran h ON h.tradeno = i.tradeno WHERE i.tradeno = :t ORDER BY i.line_no, i._recno",
         {FieldDef::C("titleno", 10), FieldDef::C("reasno", 10), FieldDef::D("datadate")}},
        {SlipMember::Quantity, "pasmovef", u"資產異動單列印", u"異動單號", "asmove", "asmoven", "seekasmove", "rpasmove1", false,
         "SELECT i.*, coalesce(a.astname, '') AS astname, coalesce(a.astspec, '') AS astspec, coalesce(a.inplace, '') AS inplace, "
         "coalesce(a.deptno, '') AS adeptno, coalesce(h.reasno, '') AS reasno, coalesce(h.datadate, '') AS datadate, "
         "coalesce(h.supno, '') AS supno, coalesce(h.deptno, '') AS deptno, coalesce(h.keeperno, '') AS keeperno "
         "FROM asmitem i LEFT JOIN asset a ON a.astno = i.astno LEFT JOIN asmove h ON h.tradeno = i.tradeno "
         "WHERE i.tradeno = :t ORDER BY i.line_no, i._recno",
         {FieldDef::C("astname", 150), FieldDef::C("astspec", 20), FieldDef::C("inplace", 60), FieldDef::C("adeptno", 10),
          FieldDef::C("reasno", 10), FieldDef::D("datadate"), FieldDef::C("supno", 10), FieldDef::C("deptno", 10),
          FieldDef::C("keeperno", 10)}},
    };
    for (const MemberRow& row : rows)
        if (row.member == member) return row;
    // Reached only by a member without a row; it then gets the reduction's row, so a new
    // SlipMember needs its own row above.
    return rows[0];
}

// A head value: a text ('c', trailing blanks removed), number ('n') or date ('d') from the
// row's `field`, or, with a `table`, the `shown` name of the row whose `key` equals it.
struct HeadRow {
    SlipMember member;
    char kind;
    const char* name;
    const char* field;
    // Left as an empty string, not null, when the value comes straight from the field: variables
    // decides by looking at the first character.
    const char* table = "";
    const char* key = "";
    const char* shown = "";
};

using M = SlipMember;
// A row with a table becomes a lookup. cReasname, for example, takes reasno from the slip and runs
// SELECT reasname FROM reason WHERE reasno = :k LIMIT 1. The `field` must be a column of the
// member's print cursor, either the slip's own or a joined one. Rows of other members are skipped,
// so the same name may appear once for each member.
const HeadRow kHeads[] = {
    {M::Reduction, 'c', "cTradeno", "tradeno"},
    {M::Reduction, 'c', "cAstno", "astno"},
    {M::Reduction, 'c', "cAstname", "astname"},
    {M::Reduction, 'd', "dGetdate", "getdate"},
    {M::Reduction, 'n', "nGetcost", "getcost"},
    {M::Reduction, 'n', "nTidcost", "idcost"},
    {M::Reduction, 'n', "nTotcost", "totcost"},
    {M::Reduction, 'c', "cReasno", "reasno"},
    {M::Reduction, 'c', "cReasname", "reasno", "reason", "reasno", "reasname"},
    {M::Reduction, 'd', "dDatadate", "datadate"},
    {M::Reduction, 'c', "cDeptname", "deptname"},
    {M::Reduction, 'c', "cInplace", "inplace"},
    {M::Reduction, 'n', "nTdepcost", "tdepcost"},
    {M::Reduction, 'n', "nAmount", "amount"},
    {M::Reduction, 'c', "cCondno", "condno"},
    {M::Reduction, 'c', "cCondname", "condno", "usecond", "condno", "condname"},
    {M::Reduction, 'n', "nTradeQty", "tradeqty"},
    {M::Reduction, 'c', "cUnit", "unit"},
    {M::Reduction, 'c', "cRemark", "remark"},
    {M::Reduction, 'c', "cKeeperno", "keeperno"},
    {M::Reduction, 'c', "cKeepname", "keeperno", "keeper", "keeperno", "keepname"},
    {M::Reduction, 'c', "cKindno", "kindno"},
    {M::Reduction, 'c', "cKindname", "kindno", "astkind", "kindno", "kindname"},
    {M::Reduction, 'c', "cAstspeci", "astspeci"},
    {M::Reduction, 'c', "cTitleno", "titleno"},
    {M::Reduction, 'c', "cTitlename", "titleno", "company", "titleno", "titlename"},

    {M::ValueChange, 'c', "cTradeno", "tradeno"},
    {M::ValueChange, 'c', "cAstno", "astno"},
    {M::ValueChange, 'c', "cAstname", "astname"},
    {M::ValueChange, 'd', "dGetdate", "getdate"},
    {M::ValueChange, 'n', "nGetcost", "getcost"},
    {M::ValueChange, 'n', "nInccost", "inccost"},
    {M::ValueChange, 'n', "nDescost", "descost"},
    {M::ValueChange, 'c', "cIreasno", "ireasno"},
    {M::ValueChange, 'c', "cIreasname", "ireasno", "reason", "reasno", "reasname"},
    {M::ValueChange, 'n', "nIncamo", "incamo"},
    {M::ValueChange, 'c', "cDreasno", "dreasno"},
    {M::ValueChange, 'c', "cDreasname", "dreasno", "reason", "reasno", "reasname"},
    {M::ValueChange, 'n', "nDesamo", "desamo"},
    {M::ValueChange, 'c', "cMemo", "memo"},
    {M::ValueChange, 'd', "dDatadate", "datadate"},
    {M::ValueChange, 'c', "cDeptno", "deptno"},
    {M::ValueChange, 'c', "cInplace", "inplace"},
    {M::ValueChange, 'c', "cRemark", "remark"},

    {M::Transfer, 'c', "cTitleno", "titleno"},
    {M::Transfer, 'c', "cTitlename", "titleno", "company", "titleno", "titlename"},
    {M::Transfer, 'c', "cReasno", "reasno"},
    {M::Transfer, 'c', "cReasname", "reasno", "reason", "reasno", "reasname"},
    {M::Transfer, 'd', "dDatadate", "datadate"},

    {M::Quantity, 'c', "cTradeno", "tradeno"},
    {M::Quantity, 'c', "cReasno", "reasno"},
    {M::Quantity, 'c', "cReasname", "reasno", "reason", "reasno", "reasname"},
    {M::Quantity, 'c', "cDeptno", "deptno"},
    {M::Quantity, 'c', "cDeptname", "deptno", "dept", "deptno", "deptname"},
    {M::Quantity, 'c', "cSupno", "supno"},
    {M::Quantity, 'c', "cSupname", "supno", "sup", "supno", "supname"},
    {M::Quantity, 'c', "cKeeperno", "keeperno"},
    {M::Quantity, 'c', "cKeepname", "keeperno", "keeper", "keeperno", "keepname"},
    {M::Quantity, 'd', "dDatadate", "datadate"},
};

// The quantity change's counterparty: the first of supplier, department, custodian named.
struct Counterparty {
    const char* code;
    const char* name;
    const char16_t* codeText;
    const char16_t* nameText;
};
// The order is the precedence. A slip with supplier S01 and department D02 prints S01 with the
// supplier captions, and the department does not reach cNo or cName. Every code and name listed
// here must also be a quantity head value in kHeads, since variables reads them back without
// testing whether they are there.
const Counterparty kCounterparties[] = {
    {"cSupno", "cSupname", u"廠商代號: ", u"廠商名稱: "},
    {"cDeptno", "cDeptname", u"部門代號: ", u"部門名稱: "},
    {"cKeeperno", "cKeepname", u"保管人代號: ", u"保管人名稱: "},
};

QString latin(const char* s) { return QString::fromLatin1(s); }

}  // namespace

// The window name comes from the parameter through a static method, because member_ is not yet set
// while the base class is being constructed.
SlipPrint::SlipPrint(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                     SlipMember member)
    : stdforms(environment, windowName(member), SessionKind::Shared, int(framework::EditState::Edit)),
      services_(services),
      member_(member) {}

QString SlipPrint::windowName(SlipMember member) { return latin(rowOf(member).window); }

// The window is a local object that lasts until exec returns, so nothing it built may be kept by
// the caller.
void SlipPrint::ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                    SlipMember member) {
    SlipPrint window(environment, services, member);
    window.start();
    window.exec();
}

// Needs no case for the single slips apart from the paper hint: captions, pick list, table and
// index tag all come from the member's row.
void SlipPrint::createMembers() {
    const MemberRow& m = rowOf(member_);
    form1()->setWindowTitle(QString::fromUtf16(m.caption));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* layout = new QVBoxLayout(form1());
    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QString::fromUtf16(m.numberCaption));
    Fgetkey1->Text1->pshowform = latin(m.numberList);
    Fgetkey1->Text1->pshowselect = latin(m.table);
    Fgetkey1->Text1->pshowkey = QStringLiteral("tradeno");
    Fgetkey1->Text1->pshoworder = latin(m.tag);
    Fgetkey1->Text1->setByteWidth(10);
    // The number in the shared state may carry padding, as the query window pads it to ten bytes.
    // It is trimmed here, so "A123      " appears as "A123", and gather trims the end again before
    // comparing.
    Fgetkey1->Text1->setText(state().cTradeno.trimmed());
    layout->addWidget(Fgetkey1);
    if (m.singleAsset) layout->addWidget(new QLabel(QStringLiteral("(版面:A5紙張 橫印)"), form1()));
    Prtseter1 = new framework::prtseter(*this, services_, form1());
    // The callback keeps a pointer to this window, so the print setter must not outlive it. The
    // slip is read afresh on each call, and a number changed between two outputs takes effect.
    Prtseter1->setRunMethod([this](const framework::PrintRequest& request) { run(request); });
    layout->addWidget(Prtseter1);
}

// Accepts a null or empty cursor and still sets every head value of the member, so the layout
// finds each name with an empty text, a default number or an empty date. It moves the cursor to
// its first row as a side effect.
report::ReportVariables SlipPrint::variables(db::Cursor* rows) {
    using report::ReportValue;
    report::ReportVariables v;
    // The null test comes first and goTop runs before eof is read, so the answer does not depend
    // on where the cursor stood.
    const bool any = rows && (rows->goTop(), !rows->eof());
    db::DataSession& data = session();
    for (const HeadRow& h : kHeads) {
        if (h.member != member_) continue;
        // The empty character value is a placeholder for a missing row. The number and date
        // branches test `any` before converting, so they do not try to read a number or date from
        // it.
        const db::Value value = any ? rows->value(h.field) : db::Value::character("");
        if (h.kind == 'n') {
            v.set(h.name, ReportValue::number(any ? value.number() : text::Decimal()));
        } else if (h.kind == 'd') {
            v.set(h.name, ReportValue::date(any ? value.dateValue() : text::Date()));
        } else if (*h.table) {
            db::Params p;
            p.set("k", db::Value::character(text::rtrim(value.text())));
            // Table and column names are joined into the statement because a parameter can carry
            // only a value; they come from kHeads and not from input. Without a row no lookup is
            // made, and a code that is not on file gives an empty name instead of stopping the
            // print.
            const auto name = any ? data.queryValue(std::string("SELECT ") + h.shown + " FROM " + h.table + " WHERE " + h.key +
                                                        " = :k LIMIT 1",
                                                    p)
                                  : std::nullopt;
            v.set(h.name, ReportValue::text(name ? text::rtrim(name->text()) : std::string()));
        } else {
            v.set(h.name, ReportValue::text(text::rtrim(value.text())));
        }
    }
    if (member_ == SlipMember::Quantity) {
        // Both texts always reach the layout, empty when the slip names no counterparty.
        QString no, name;
        for (const Counterparty& c : kCounterparties) {
            // Reads the head values set by the loop above, so this block has to stay after it.
            // They are already trimmed, which lets a code of blanks count as not named.
            const std::string code = v.get(c.code)->asText();
            if (code.empty()) continue;
            no = QString::fromUtf16(c.codeText) + QString::fromStdString(code);
            name = QString::fromUtf16(c.nameText) + QString::fromStdString(v.get(c.name)->asText());
            break;
        }
        v.set("cNo", ReportValue::text(no.toStdString()));
        v.set("cName", ReportValue::text(name.toStdString()));
    }
    if (rowOf(member_).singleAsset) {
        // Text that is not a number converts to 0, and the clamp holds the result between 0 and 4:
        // "2" gives 2, an empty mark gives 0 and "7" gives 4.
        const int decimals = std::clamp(state().getmark(201, 1).trimmed().toInt(), 0, 4);
        // Written to the application state too, where both values remain after this print. Lined
        // slips skip the block and leave whatever was there before.
        state().cPridec = QString::number(decimals);
        state().cPripic = QString::fromStdString(text::getimk(14, std::to_string(decimals)));
        v.set("cPridec", ReportValue::text(state().cPridec.toStdString()));
        v.set("cPripic", ReportValue::text(state().cPripic.toStdString()));
        v.set("nAmodec", ReportValue::number(text::Decimal(decimals)));
    }
    v.set("_xtitle", ReportValue::text(state()._xtitle.toStdString()));
    v.set(report::ReportOutput::kPageTotal.toStdString(), ReportValue::number(-1));
    return v;
}

// Takes the number as it stands in the field at this moment and binds it as a parameter. The
// result can be null, and run tests for that; an unknown number is a different case, a cursor
// without rows.
db::Cursor* SlipPrint::gather(const std::string& alias) {
    db::Params p;
    p.set("t", db::Value::character(text::rtrim(Fgetkey1->Text1->text().toStdString())));
    return session().query(rowOf(member_).sql, p, alias, nullptr, std::vector<db::FieldDef>(rowOf(member_).joined));
}

void SlipPrint::run(const framework::PrintRequest& request) {
    const MemberRow& m = rowOf(member_);
    db::DataSession& data = session();
    // Noted before the print cursor is created, so that the caller's work area can be selected
    // again at the end. An empty name means that nothing was selected, and then nothing is
    // restored.
    const std::string remembered = data.selectedAlias();
    // The one-row slips go into a cursor, the lined ones into a temporary table.
    const QString file = core::TempFiles(state()).tempfile(m.singleAsset ? QStringLiteral("C") : QStringLiteral("F"));
    // Taken from the application state after the tempfile call, not from its return value, which
    // serves the file removal below. The two lines must keep their order.
    const std::string alias = state()._xalias.toStdString();
    db::Cursor* rows = gather(alias);
    report::ReportVariables handed = variables(rows);
    // An empty cursor is still printed, with empty head values. Only a missing cursor or a missing
    // output service skips the report.
    if (rows && services_.reportOutput) {
        // Back to the first row, since the layout needs all rows and variables has used the cursor
        // already.
        rows->goTop();
        services_.reportOutput(data).xReport2(request.lnPrint, latin(m.layout), request.lnBpageno, request.lnEpageno,
                                              request.lcXr2exp_prg, handed);
    }
    // Closed after the report has read the rows and before the table's files are removed.
    if (rows) data.close(alias);
    if (!m.singleAsset) {
        const QFileInfo table(file);
        QDir folder = table.absoluteDir();
        // The pattern needs a dot after the full name: for F12 it finds F12.dbf but neither
        // F123.dbf nor a file called just F12. entryList gives bare names, which remove resolves
        // against the same folder.
        for (const QString& left : folder.entryList({table.fileName() + QStringLiteral(".*")}, QDir::Files)) folder.remove(left);
    }
    if (!remembered.empty()) data.select(remembered);
}

void registerSlipPrints(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment,
                        const framework::PrintSetterServices& printing) {
    for (SlipMember member : kSlipMembers) {
        // Environment and services are captured by value because the callback is kept by the lists
        // and runs long after this function has returned.
        lists.add(SlipPrint::windowName(member), [environment, printing, member](const ui::PickRequest& request) {
            // A copy for this one call, so that replacing the session does not change the
            // registered environment. A form that opens the window lends its own session, which
            // must stay alive until ask returns; other callers get the registered one.
            framework::FormEnvironment own = environment;
            if (auto* caller = qobject_cast<framework::stdforms*>(request.caller)) own.session = &caller->session();
            SlipPrint::ask(own, printing, member);
            // Printing picks nothing, so the answer to the pick request is empty.
            return QString();
        });
    }
}

}  // namespace orlex::slips
