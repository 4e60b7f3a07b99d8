/*
 * Prints one custody card per selected asset by running the card layout once for each row of the
 * report table. declareCriteria() builds the controls and criteria() reads them for the query.
 * produce() then walks the resulting table, copies the current row into a fresh set of variables
 * and calls output(). Since output() may disturb the current record and work area, produce() sets
 * both again for every row.
 */
#include "reports/forms/pastkp.h"

#include "platform/text/Big5.h"

namespace orlex::reports {

pastkp::pastkp(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : ReportWindow(environment, services, QStringLiteral("pastkp"), QStringLiteral("資產保管卡列印")) {}

std::vector<std::pair<QString, QString>> pastkp::tablesRead() const {
    return {{QStringLiteral("asset"), QStringLiteral("assetn")}, {QStringLiteral("dept"), QStringLiteral("deptn")},
            {QStringLiteral("company"), QStringLiteral("companyn")}, {QStringLiteral("astkind"), QStringLiteral("kindn")},
            {QStringLiteral("sup"), QStringLiteral("supn")}};
}

void pastkp::declareCriteria() {
    Astno = codeRange(QStringLiteral("資產編號"), QStringLiteral("seekasset"), QStringLiteral("asset"),
                      QStringLiteral("astno"), 20, 1, 2);
    Deptno = codeField(QStringLiteral("所屬部門"), QStringLiteral("seekdept"), QStringLiteral("dept"),
                       QStringLiteral("deptno"), 10, QStringLiteral("deptname"));
    Titleno = codeField(QStringLiteral("所屬公司"), QStringLiteral("seekcompany"), QStringLiteral("company"),
                        QStringLiteral("titleno"), 10, QStringLiteral("titlename"));
    Datatype = dataTypeOption();
}

CardCriteria pastkp::criteria() const {
    CardCriteria c;
    // Both bounds are padded to 20, the length the range was declared with in declareCriteria(),
    // while department and company go on as typed.
    c.assetFrom = text::big5Pad(textOf(Astno->xbeginno), 20);
    c.assetTo = text::big5Pad(textOf(Astno->xendno), 20);
    c.department = textOf(Deptno->Text1);
    c.company = textOf(Titleno->Text1);
    c.dataType = Datatype->value();
    return c;
}

// Takes the place of a single output over the whole table. It does not remove the table: that is
// left to the caller, which has to do it after the early return as well.
void pastkp::produce(const framework::PrintRequest& request, db::Cursor& table) {
    // Answered here with a message of type W, and before any output, so an empty selection opens
    // no preview.
    if (table.count() == 0) {
        messages().msgbox(english() ? QStringLiteral("WNo such data") : QStringLiteral("W無此資料"));
        return;
    }
    const std::string dateType = state().getmark(31, 1).toStdString();
    // Kept because the work area has to be selected again by name after each output.
    const std::string alias = table.alias();
    for (long row = 0; row < table.count(); ++row) {
        // The position is worked out from the top each time and does not rely on where output()
        // left the record. For row 2 this is goTop() and then skip(2), the third record; row 0 is
        // reached by goTop() alone.
        table.goTop();
        if (row > 0) table.skip(row);
        // Both helpers read the record the table stands on at the moment of the call, so they may
        // be used only after the positioning above and before output().
        const auto text = [&table](const char* field) { return report::ReportValue::text(table.value(field).text()); };
        const auto number = [&table](const char* field) { return report::ReportValue::number(table.value(field).number()); };
        const text::Date acquired = table.value("getdate").dateValue();
        // The date goes to the layout whole and also in three parts, which follow the date
        // setting: 2023-03-15 prints as 0112/03/15 under type "0".
        const CardDate parts = cardDate(acquired, dateType);
        // Created anew for each row, so no value of the previous asset can remain on the next
        // card.
        report::ReportVariables card;
        card.set("cAmodec", report::ReportValue::text(state().cAmodec.toStdString()));
        card.set("lcAstno", text("astno"));
        card.set("lcAstname", text("astname"));
        card.set("lnGetcost", number("getcost"));
        card.set("lnCusey", number("cusey"));
        card.set("lcAstspeci", text("astspeci"));
        card.set("lcInplace", text("inplace"));
        card.set("ldDatadate", report::ReportValue::date(acquired));
        card.set("ldYear", report::ReportValue::text(parts.year));
        card.set("ldMonth", report::ReportValue::text(parts.month));
        card.set("ldDay", report::ReportValue::text(parts.day));
        card.set("lcKindno", text("kindno"));
        card.set("lcKindname", text("kindname"));
        card.set("lcSupno", text("supno"));
        // Blank when the supplier code has no row in sup: the tests have an asset with code S9,
        // and its card shows no supplier name.
        card.set("lcSupname", text("supname"));
        card.set("lcDeptno", text("deptno"));
        card.set("lcDeptname", text("deptname"));
        // The card layout prints its values once per run, whatever the rows.
        output(request, layout(), card);
        // Makes the report table current again, for the next goTop() and, after the last card, for
        // the caller.
        session().select(alias);
    }
}

}  // namespace orlex::reports
