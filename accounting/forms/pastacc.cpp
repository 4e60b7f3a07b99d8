// One print run per voucher over a page table of its lines and padding rows.
#include "accounting/forms/pastacc.h"

#include <QVBoxLayout>

#include <map>

#include "core/common/TableHelpers.h"
#include "core/common/TempFiles.h"
#include "platform/report/output/ReportOutput.h"
#include "platform/text/NumberMask.h"

namespace orlex::accounting {

namespace {

// Prints the vouchers found in the cursor accitem_v of the caller's data session. Building the
// window hands run() to the print control as its run method. run() first gathers the lines in
// memory by voucher number, then makes a temporary page table for one voucher at a time, prints it
// through the layout rpastacc and drops it before the next. Because the transfer form works in the
// same session, the line cursor's place is restored and an alias is selected again at the end.
constexpr const char* kLines = "accitem_v";

// One voucher gathered from its lines. Date and title are taken from the first of them in cursor
// order; debit and credit are the sums of pricea and priceb.
struct Voucher {
    std::vector<std::vector<std::pair<std::string, db::Value>>> lines;  // field values in the lines' order
    text::Date accdate;
    std::string titleno;
    text::Decimal debit, credit;
};

}  // namespace

pastacc::pastacc(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                 const QString& astaccno)
    : stdforms(environment, QStringLiteral("pastacc")), services_(services), astaccno_(astaccno) {}

// The window lives on the stack and exec() holds the caller until it is closed.
void pastacc::ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                  const QString& astaccno) {
    pastacc window(environment, services, astaccno);
    window.start();
    window.exec();
}

void pastacc::createMembers() {
    form1()->setWindowTitle(QStringLiteral("資產提列折舊轉帳列印"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* layout = new QVBoxLayout(form1());
    Getkey1 = new framework::getkey(*this, form1(), QStringLiteral("Getkey1"));
    Getkey1->Label1->setText(QStringLiteral("轉帳單號"));
    Getkey1->Text1->setText(astaccno_.trimmed());
    Getkey1->setEnabled(false);
    Prtseter1 = new framework::prtseter(*this, services_, form1());
    Prtseter1->setRunMethod([this](const framework::PrintRequest& request) { run(request); });
    layout->addWidget(Getkey1);
    layout->addWidget(Prtseter1);
}

// Needs the line cursor, the accitem definition and a report service; if one is missing it returns
// with nothing printed and no message.
void pastacc::run(const framework::PrintRequest& request) {
    db::DataSession& data = session();
    db::Cursor* lines = data.cursor(kLines);
    const auto definition = data.tableDef("accitem");
    if (!lines || !definition || !services_.reportOutput) return;
    const std::string remembered = data.selectedAlias();
    // Held within 0 to 4, so a mark of 6 prints with 4. The number and the mask made from it stay
    // in state() after the run.
    const int decimals = std::clamp(state().getmark(201, 1).toInt(), 0, 4);
    state().cPridec = QString::number(decimals);
    state().cPripic = QString::fromStdString(text::getimk(14, std::to_string(decimals)));

    // The vouchers in ascending number, each with its lines in the cursor's order.
    std::map<std::string, Voucher> vouchers;
    // The loop moves the record pointer of a cursor that belongs to the transfer form, so its
    // place is noted here and restored afterwards.
    const long at = lines->recno();
    for (lines->goTop(); !lines->eof(); lines->skip()) {
        // operator[] creates the voucher at its first line, which is why an empty list below marks
        // that line. The lines of a voucher need not stand together. Keys compare as text, so "10"
        // comes before "9".
        Voucher& voucher = vouchers[lines->value("accno").text()];
        if (voucher.lines.empty()) {
            voucher.accdate = lines->value("accdate").dateValue();
            voucher.titleno = lines->value("titleno").text();
        }
        std::vector<std::pair<std::string, db::Value>> values;
        // Read by the field names of accitem, the definition the page table is copied from, so
        // each name finds its column there.
        for (const db::FieldDef& field : definition->fields) values.emplace_back(field.name, lines->value(field.name));
        voucher.lines.push_back(std::move(values));
        voucher.debit = voucher.debit + lines->value("pricea").number();
        voucher.credit = voucher.credit + lines->value("priceb").number();
    }
    if (at > 0) lines->goRecord(at);

    // The page table: the voucher's own columns, the account's name from items and the
    // page each row prints on.
    db::TableDef pageDef = *definition;
    pageDef.name = "ACCPAGE";
    pageDef.tags.clear();
    pageDef.fields.push_back(db::FieldDef::C("acctname", 40));
    pageDef.fields.push_back(db::FieldDef::N("pageno", 5));
    core::TempFiles temp(state());
    core::TableHelpers helpers(state(), messages(), data);
    for (const auto& [accno, voucher] : vouchers) {
        const QString path = temp.tempfile(QStringLiteral("F"));
        const std::string alias = temp.tempfile(QStringLiteral("C")).toStdString();
        db::DbResult created;
        db::Cursor* page = data.createFreeTable(path.toStdString(), pageDef, alias, &created);
        if (!page) {
            // The remaining vouchers are given up too, but the selection step after the loop still
            // runs.
            messages().msgbox(QStringLiteral("W暫存檔無法建立:") + QString::fromStdString(created.message));
            break;
        }
        const int count = int(voucher.lines.size());
        // Rounds up: 23 lines give (23 + 9) / 10 = 3 pages, 20 lines give 2.
        const int pages = (count + kLinesPerPage - 1) / kLinesPerPage;
        int row = 0;
        const auto append = [&](const std::vector<std::pair<std::string, db::Value>>& values) {
            page->appendBlank();
            for (const auto& [name, value] : values) page->replace(name, value);
            // row still counts the rows before this one: 0 to 9 give page 1, 10 gives page 2.
            page->replace("pageno", db::Value::numeric(row / kLinesPerPage + 1));
            ++row;
        };
        for (const auto& values : voucher.lines) {
            append(values);
            db::Params p;
            // The new row is still the current one, so its account number is read back and the
            // name goes into the same row. An unknown account gets a blank name.
            p.set("itemno", page->value("itemno"));
            const auto name = data.queryValue("SELECT itemname FROM items WHERE itemno = :itemno LIMIT 1", p);
            page->replace("acctname", db::Value::character(name ? name->text() : std::string()));
        }
        // With 23 lines the marker is the 24th row and six blank rows fill up to 30. With 29 the
        // marker itself completes the page. With 20 there is neither, or a page without lines
        // would follow.
        if (count % kLinesPerPage != 0) {
            append({{"memo", db::Value::character(kEndMarker.toStdString())}});
            while (row % kLinesPerPage != 0) append({});
        }
        // Appending left the pointer on the last row.
        page->goTop();
        data.select(alias);

        using report::ReportValue;
        report::ReportVariables variables;
        variables.set("cAccno", ReportValue::text(accno));
        variables.set("dAccdate", ReportValue::date(voucher.accdate));
        variables.set("dIndate", ReportValue::date(state()._xtoday));
        variables.set("cTitleno", ReportValue::text(voucher.titleno));
        variables.set("nTpricea", ReportValue::number(voucher.debit));
        variables.set("nTpriceb", ReportValue::number(voucher.credit));
        variables.set("nTotalpage", ReportValue::number(pages));
        variables.set("cPridec", ReportValue::text(state().cPridec.toStdString()));
        variables.set("cPripic", ReportValue::text(state().cPripic.toStdString()));
        variables.set("nPridec", ReportValue::number(decimals));
        variables.set("_xtitle", ReportValue::text(state()._xtitle.toStdString()));
        variables.set(report::ReportOutput::kPageTotal.toStdString(), ReportValue::number(-1));
        services_.reportOutput(data).xReport2(request.lnPrint, QStringLiteral("rpastacc"), request.lnBpageno,
                                              request.lnEpageno, request.lcXr2exp_prg, variables);
        data.close(alias);
        helpers.deltemp(path, QStringLiteral("1"));
    }
    // The transfer form's own cursor is preferred to the alias that was selected on entry.
    if (data.cursor("astacc_v")) data.select("astacc_v");
    else if (!remembered.empty()) data.select(remembered);
}

}  // namespace orlex::accounting
